/*
 * Writes analytics calls to the debug log as text, turning parameter values into text through
 * EventParameters::ToText.
 */
#include "game/services/EditorLogService.h"

#include "engine/core/Debug.h"
#include "engine/platform/Secrets.h"

namespace game {

void EditorLogService::Init() { engine::Debug::Log("EditorLogService initialized"); }

void EditorLogService::LogEvent(const std::string& eventName) {
  engine::Debug::Log("EditorLogService: event " + eventName);
}

void EditorLogService::LogEvent(const std::string& eventName, const EventParameters& parameter) {
  // Writes one line for each parameter, so an event with an empty parameter list logs nothing
  // here.
  for (const auto& [key, value] : parameter.entries()) {
    std::string line = "EditorLogService: event " + eventName;
    line += "| key: " + key;
    line += " |value: " + EventParameters::ToText(value);
    // Masks the finished line, so the event name and key are covered as well as the value.
    engine::Debug::Log(engine::RedactSecrets(line));
  }
}

void EditorLogService::LogUserProperties(const std::string& property, const std::string& value) {
  engine::Debug::Log(
      engine::RedactSecrets("EditorLogService: UserProperties " + property + " | value: " + value));
}

}  // namespace game
