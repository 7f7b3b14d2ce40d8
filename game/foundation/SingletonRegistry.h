#pragma once
// The one registration rule of the scene's single components (managers, the popup stack, the music
// source): one slot per class, and a policy for a second instance. KeepFirst destroys the newcomer;
// KeepNewest destroys the one registered before. The loser's whole object goes, or only the loser
// component when that object carries other work (a music source on a shared object).
// The slot reads empty before registration and again once the registered component is destroyed.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace game {

enum class SingletonPolicy { KeepFirst, KeepNewest };
enum class SingletonLoser { WholeObject, ComponentOnly };

template <class T>
class SingletonRegistry final {
 public:
  SingletonRegistry() = delete;

  static T* Instance() { return Slot().get(); }

  // Registers `candidate` under `policy`; true when it is the registered instance afterwards.
  static bool Register(T* candidate, SingletonPolicy policy,
                       SingletonLoser loser = SingletonLoser::WholeObject) {
    T* current = Slot().get();
    if (current == nullptr || current == candidate) {
      Slot() = candidate;
      return true;
    }
    if (policy == SingletonPolicy::KeepFirst) {
      Remove(candidate, loser);
      return false;
    }
    Remove(current, loser);
    Slot() = candidate;
    return true;
  }

 private:
  static void Remove(T* instance, SingletonLoser loser) {
    if (loser == SingletonLoser::WholeObject) {
      engine::Destroy(instance->gameObject());
    } else {
      engine::Destroy(instance);
    }
  }
  static engine::Ref<T>& Slot() {
    static engine::Ref<T> slot;
    return slot;
  }
};

}  // namespace game
