#pragma once
// Development analytics: logs every call and keeps the recent events it received, so tests can read the
// events and user properties back.

#include <map>
#include <string>
#include <vector>

#include "engine/platform/AnalyticsSdk.h"

namespace engine {

class DevAnalyticsSdk final : public AnalyticsSdk {
 public:
  struct Event {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
  };

  bool collectionEnabled() const { return _collectionEnabled; }
  const std::vector<Event>& events() const { return _events; }
  const std::map<std::string, std::string>& userProperties() const { return _userProperties; }
  void ClearEvents() { _events.clear(); }

  void SetAnalyticsCollectionEnabled(bool enabled) override;
  void LogEvent(const std::string& name) override;
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;

  // "name=value" with the value's type: 5 (integer), 0.25d (double), "text".
  static std::string Describe(const AnalyticsParameter& parameter);

 private:
  bool _collectionEnabled = false;
  std::vector<Event> _events;
  std::map<std::string, std::string> _userProperties;
};

}  // namespace engine
