#pragma once
// Development push messaging: nothing arrives unless a test delivers it.

#include <string>

#include "engine/platform/PushMessaging.h"

namespace engine {

class DevPushMessaging final : public PushMessaging {
 public:
  void DeliverToken(const std::string& token);
  void DeliverMessage(const PushMessage& message);
};

}  // namespace engine
