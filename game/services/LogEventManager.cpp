/*
 * Forwards events and user properties to a single analytics service that the component owns. Init
 * and InitWith fill the same slot, and the first non-null service to arrive stays there. While the
 * slot is empty, the sending methods write a verbose log line and return.
 */
#include "game/services/LogEventManager.h"

#include "engine/core/Debug.h"
#include "game/services/AnalyticsLogService.h"

namespace game {

void LogEventManager::Reflect(engine::TypeBuilder<LogEventManager>& t) { t.Base<engine::Component>(); }

void LogEventManager::Init() {
  // Tested here as well as in InitWith, so a repeat call does not build a service only to discard
  // it.
  if (_logService) return;
  InitWith(std::make_unique<AnalyticsLogService>());
}

void LogEventManager::InitWith(std::unique_ptr<ILogService> service) {
  // A null service is refused and leaves the slot open for a later call.
  if (_logService || !service) return;
  _logService = std::move(service);
  _logService->Init();
}

void LogEventManager::LogEvent(const std::string& eventName, const EventParameters& parameters) {
  if (!_logService) {
    engine::Debug::LogVerbose("LogEventManager: analytics not started; dropped " + eventName);
    return;
  }
  _logService->LogEvent(eventName, parameters);
}

void LogEventManager::LogEvent(const std::string& eventName) {
  if (!_logService) {
    engine::Debug::LogVerbose("LogEventManager: analytics not started; dropped " + eventName);
    return;
  }
  _logService->LogEvent(eventName);
}

void LogEventManager::SetUserProperties(const std::string& userProperty, const std::string& value) {
  if (!_logService) {
    engine::Debug::LogVerbose("LogEventManager: analytics not started; dropped user property " +
                              userProperty);
    return;
  }
  _logService->LogUserProperties(userProperty, value);
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::LogEventManager)
