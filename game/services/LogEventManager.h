#pragma once
// Analytics on the services object. Events and user properties that arrive before Init are dropped.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/serialize/Reflect.h"
#include "game/services/EventParameters.h"
#include "game/services/ILogService.h"

namespace game {

class LogEventManager final : public engine::Component {
 public:
  // Starts the platform analytics service. A second call does nothing.
  void Init();
  // Uses the given service in place of the platform one (development runs, tests).
  void InitWith(std::unique_ptr<ILogService> service);
  bool initialized() const { return _logService != nullptr; }

  void LogEvent(const std::string& eventName, const EventParameters& parameters);
  void LogEvent(const std::string& eventName);
  void SetUserProperties(const std::string& userProperty, const std::string& value);

  static void Reflect(engine::TypeBuilder<LogEventManager>& t);

 private:
  std::unique_ptr<ILogService> _logService;
};

}  // namespace game
