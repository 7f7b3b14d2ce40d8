#pragma once
// A world-wide module (physics, tweens, routines, drawing...) that the frame loop calls at fixed
// points of every frame. Modules add themselves to the world on first use, so the core knows none
// of them.

namespace engine {

class Component;
class GameObject;

class System {
 public:
  virtual ~System() = default;

  // Lower runs first within each phase.
  virtual int Priority() const { return 0; }

  // 1. Input: pointer and key events reach their handlers.
  virtual void OnInput() {}
  // 2. Once per fixed step, after the components' FixedUpdate.
  virtual void OnFixedStep(float /*step*/) {}
  // 4. After Update: routines, tasks, scheduler.
  virtual void OnAfterUpdate() {}
  // 5a. Before LateUpdate: tweens and skeletons advance.
  virtual void OnAnimate() {}
  // 5b. After LateUpdate: cameras.
  virtual void OnAfterLateUpdate() {}
  // 6. End of frame, before deferred destruction.
  virtual void OnEndOfFrame() {}
  // 7. Drawing.
  virtual void OnDraw() {}

  // A component is about to be deleted (after its OnDestroy); drop everything it owns.
  virtual void OnComponentDestroyed(Component& /*component*/) {}
  // An object stopped being active in the hierarchy.
  virtual void OnObjectDeactivated(GameObject& /*object*/) {}
  // The world is about to replace the loaded scene.
  virtual void OnSceneUnloading() {}
};

}  // namespace engine
