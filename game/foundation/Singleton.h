#pragma once
// Base of the scene managers that others reach through a static accessor. The first instance of T
// registers itself when it is created; a later duplicate destroys its whole object (at the end of the
// frame, so a subclass's own creation work after the base step still runs on a doomed duplicate).
// Instance() reads absent before registration and again once the registered object is destroyed;
// callers test for it and skip their step when it is missing.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/serialize/Reflect.h"
#include "game/foundation/SingletonRegistry.h"

namespace game {

template <class T>
class Singleton : public engine::Component {
 public:
  static T* Instance() { return SingletonRegistry<T>::Instance(); }

  // The registration step; subclasses that add creation work call this first.
  void Awake() override { SingletonRegistry<T>::Register(static_cast<T*>(this), SingletonPolicy::KeepFirst); }

  static void Reflect(engine::TypeBuilder<Singleton>& t) { t.template Base<engine::Component>(); }
};

}  // namespace game
