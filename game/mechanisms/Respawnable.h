#pragma once

namespace game {

// Everything that resets itself when the player respawns at a checkpoint. Implementers add their own
// OnPlayerRevive to GamePlayController::playerRevive on their first frame and never remove it.
class Respawnable {
 public:
  virtual ~Respawnable() = default;
  virtual void OnPlayerRevive() = 0;
};

}  // namespace game
