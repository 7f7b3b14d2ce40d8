#pragma once

#include "game/services/ILogService.h"

namespace game {

// Development analytics: every event and user property goes to the debug log (account secrets masked).
class EditorLogService final : public ILogService {
 public:
  void Init() override;
  void LogEvent(const std::string& eventName) override;
  void LogEvent(const std::string& eventName, const EventParameters& parameter) override;
  void LogUserProperties(const std::string& property, const std::string& value) override;
};

}  // namespace game
