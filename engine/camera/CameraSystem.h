#pragma once
// Runs the camera controllers: in each fixed step for the ones that follow in fixed timing, after
// LateUpdate for the others (scaled time) and for every cinematic (unscaled time), then writes
// every camera's pose. Runs before the Renderer's visibility pass.

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/System.h"

namespace engine {

class Camera2D;
class Cinematics;

class CameraSystem final : public System {
 public:
  void OnFixedStep(float step) override;
  void OnAfterLateUpdate() override;

  void Register(Camera2D& camera);
  void Register(Cinematics& cinematic);

 private:
  std::vector<Ref<Camera2D>> _cameras;
  std::vector<Ref<Cinematics>> _cinematics;
  // Snapshots taken each pass, kept so their room is reused.
  std::vector<Camera2D*> _liveCameras;
  std::vector<Ref<Cinematics>> _cinematicsScratch;
};

}  // namespace engine
