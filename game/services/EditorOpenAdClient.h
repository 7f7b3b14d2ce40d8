#pragma once

#include "game/services/IOpenAdClient.h"

namespace game {

// Development app-open client: writes one debug-log line.
class EditorOpenAdClient final : public IOpenAdClient {
 public:
  void ShowAdIfAvailable() override;
};

}  // namespace game
