#pragma once
// The push-messaging service: the device's registration token and incoming messages, raised on the
// main thread. A handler added with an owner stops being called once that owner is destroyed.

#include <string>

#include "engine/serialize/Event.h"

namespace engine {

struct PushMessage {
  std::string from;
  std::string messageId;
};

class PushMessaging {
 public:
  virtual ~PushMessaging() = default;

  Action<const std::string&> tokenReceived;
  Action<const PushMessage&> messageReceived;
};

}  // namespace engine
