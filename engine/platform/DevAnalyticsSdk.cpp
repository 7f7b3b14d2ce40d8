/*
 * Records analytics calls in memory and logs them. Events go into a recent history and user
 * properties into a map; both keep the values as received, while parameter and property values
 * pass through RedactSecrets on their way to the log.
 */
#include "engine/platform/DevAnalyticsSdk.h"

#include "engine/core/Debug.h"
#include "engine/platform/RecentHistory.h"
#include "engine/platform/Secrets.h"

namespace engine {

// std::visit picks the overload by the type held, so the integer 5 gives level=5 and the text 5
// gives level="5".
std::string DevAnalyticsSdk::Describe(const AnalyticsParameter& parameter) {
  struct Visitor {
    std::string operator()(int64_t i) const { return std::to_string(i); }
    std::string operator()(double d) const { return fmt::format("{}d", d); }
    std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
  };
  return parameter.name + "=" + std::visit(Visitor{}, parameter.value);
}

void DevAnalyticsSdk::SetAnalyticsCollectionEnabled(bool enabled) {
  _collectionEnabled = enabled;
  Debug::Log("DevAnalyticsSdk: SetAnalyticsCollectionEnabled {}", enabled);
}

void DevAnalyticsSdk::LogEvent(const std::string& name) {
  AppendRecent(_events, Event{name, {}});
  Debug::Log("DevAnalyticsSdk: LogEvent {}", name);
}

void DevAnalyticsSdk::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  AppendRecent(_events, Event{name, parameters});
  std::string text;
  // Each parameter brings its own leading space, so the text joins straight onto the name: start
  // level=5 mode="easy".
  for (const auto& p : parameters) text += " " + Describe(p);
  Debug::Log("DevAnalyticsSdk: LogEvent {}{}", name, RedactSecrets(text));
}

void DevAnalyticsSdk::SetUserProperty(const std::string& name, const std::string& value) {
  // A later value for the same name replaces the earlier one.
  _userProperties[name] = value;
  Debug::Log("DevAnalyticsSdk: SetUserProperty {} = {}", name, RedactSecrets(value));
}

}  // namespace engine
