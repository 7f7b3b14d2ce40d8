/*
 * Keeps the actions registered by AddOption so that RunOption can call them by name; Start changes
 * the running flag and the count, and neither method requires it first.
 */
#include "engine/platform/DevDebugConsole.h"

#include "engine/core/Debug.h"

namespace engine {

void DevDebugConsole::Start() {
  _startCount++;
  _running = true;
  Debug::Log("DevDebugConsole: Start");
}

void DevDebugConsole::AddOption(const std::string& category, const std::string& name,
                                std::function<void()> action) {
  // The name alone is the key: the same name in another category replaces the earlier action.
  _options[name] = std::move(action);
  Debug::Log("DevDebugConsole: AddOption {}/{}", category, name);
}

bool DevDebugConsole::RunOption(const std::string& name) {
  auto it = _options.find(name);
  if (it == _options.end() || !it->second) return false;
  Debug::Log("DevDebugConsole: running option {}", name);
  // Runs a copy, so an action that registers its own name again does not destroy itself while
  // running.
  auto action = it->second;
  action();
  return true;
}

}  // namespace engine
