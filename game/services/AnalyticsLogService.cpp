/*
 * Passes events and user properties straight to the platform's analytics. Only event parameters
 * are converted, each through its text form, so the type a caller stored doesn't decide the type
 * sent; user property values stay text.
 */
#include "game/services/AnalyticsLogService.h"

#include "engine/platform/Platform.h"
#include "game/services/ValueText.h"

namespace game {

std::vector<engine::AnalyticsParameter> AnalyticsLogService::TypeParameters(
    const EventParameters& parameter) {
  std::vector<engine::AnalyticsParameter> typed;
  typed.reserve(parameter.size());
  for (const auto& [name, value] : parameter.entries()) {
    std::string text = EventParameters::ToText(value);
    // The integer test must come first, since "5" also reads as a double and would lose its
    // integer type. A whole number too large for 64 bits falls through to the double.
    if (auto asInteger = ParseInt64Text(text)) {
      typed.push_back({name, *asInteger});
    } else if (auto asDouble = ParseDoubleText(text)) {
      typed.push_back({name, *asDouble});
    } else {
      typed.push_back({name, text});
    }
  }
  return typed;
}

void AnalyticsLogService::Init() { engine::Platform::Analytics().SetAnalyticsCollectionEnabled(true); }

void AnalyticsLogService::LogEvent(const std::string& eventName) {
  engine::Platform::Analytics().LogEvent(eventName);
}

void AnalyticsLogService::LogEvent(const std::string& eventName, const EventParameters& parameter) {
  engine::Platform::Analytics().LogEvent(eventName, TypeParameters(parameter));
}

void AnalyticsLogService::LogUserProperties(const std::string& property, const std::string& value) {
  engine::Platform::Analytics().SetUserProperty(property, value);
}

}  // namespace game
