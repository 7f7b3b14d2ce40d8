#pragma once
// Development application facts: the identifier comes from PLATFORMER_APP_ID, else DEFAULT_IDENTIFIER;
// tests may set it.

#include <string>

#include "engine/platform/ApplicationInfo.h"

namespace engine {

class DevApplicationInfo final : public ApplicationInfo {
 public:
  static constexpr const char* DEFAULT_IDENTIFIER = "com.platformer.game";

  DevApplicationInfo();
  std::string identifier;
  std::string Identifier() const override { return identifier; }
};

}  // namespace engine
