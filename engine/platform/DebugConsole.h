#pragma once
// The in-game debug console: a screen of named options that developers trigger at run time.

#include <functional>
#include <string>

namespace engine {

class DebugConsole {
 public:
  virtual ~DebugConsole() = default;
  virtual void Start() = 0;
  virtual bool IsRunning() const = 0;
  // An option shown under `category`; a second option of the same name replaces the first.
  virtual void AddOption(const std::string& category, const std::string& name,
                         std::function<void()> action) = 0;
};

}  // namespace engine
