#pragma once
// Mixin for components that want to know when a drawable on their own object starts or stops
// being seen by a camera. The Renderer evaluates visibility at the end of every frame (after the
// cameras moved) and calls these on every component of the drawable's object that derives from
// this class, enabled or not. A drawable that gets disabled or deactivated while visible reports
// OnBecameInvisible at once.

namespace engine {

class VisibilityListener {
 public:
  virtual ~VisibilityListener() = default;
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}
};

}  // namespace engine
