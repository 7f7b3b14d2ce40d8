#pragma once
// Analytics over the platform's analytics service. Every parameter is typed from its text form:
// an integer when the text is a 64-bit integer ("05" travels as 5), else a double when it is a
// number ("0.25"), else text ("01_05"). Numbers are read in the invariant form (a '.' decimal point).

#include <string>
#include <vector>

#include "engine/platform/AnalyticsSdk.h"
#include "game/services/ILogService.h"

namespace game {

class AnalyticsLogService final : public ILogService {
 public:
  void Init() override;
  void LogEvent(const std::string& eventName) override;
  void LogEvent(const std::string& eventName, const EventParameters& parameter) override;
  void LogUserProperties(const std::string& property, const std::string& value) override;

  static std::vector<engine::AnalyticsParameter> TypeParameters(const EventParameters& parameter);
};

}  // namespace game
