/*
 * Declares the interface through which LogEventManager starts an analytics backend and then passes
 * it events, with or without parameters, and user properties.
 */
#pragma once

#include <string>

#include "game/services/EventParameters.h"

namespace game {

// One analytics backend behind LogEventManager.
class ILogService {
 public:
  virtual ~ILogService() = default;
  virtual void Init() = 0;
  virtual void LogEvent(const std::string& eventName) = 0;
  virtual void LogEvent(const std::string& eventName, const EventParameters& parameter) = 0;
  virtual void LogUserProperties(const std::string& property, const std::string& value) = 0;
};

}  // namespace game
