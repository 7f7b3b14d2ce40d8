/*
 * Raises the inherited events directly, so handlers run before the delivering call returns.
 */
#include "engine/platform/DevPushMessaging.h"

#include "engine/core/Debug.h"

namespace engine {

void DevPushMessaging::DeliverToken(const std::string& token) {
  // The token itself is kept out of the log line.
  Debug::Log("DevPushMessaging: delivering a registration token");
  tokenReceived.Invoke(token);
}

void DevPushMessaging::DeliverMessage(const PushMessage& message) {
  Debug::Log("DevPushMessaging: delivering a message");
  messageReceived.Invoke(message);
}

}  // namespace engine
