#pragma once
// Development debug console: logs every call and keeps the options, which tests can run by name.

#include <functional>
#include <map>
#include <string>

#include "engine/platform/DebugConsole.h"

namespace engine {

class DevDebugConsole final : public DebugConsole {
 public:
  bool HasOption(const std::string& name) const { return _options.count(name) != 0; }
  // False when no option has that name.
  bool RunOption(const std::string& name);
  int startCount() const { return _startCount; }

  void Start() override;
  bool IsRunning() const override { return _running; }
  void AddOption(const std::string& category, const std::string& name, std::function<void()> action) override;

 private:
  std::map<std::string, std::function<void()>> _options;
  bool _running = false;
  int _startCount = 0;
};

}  // namespace engine
