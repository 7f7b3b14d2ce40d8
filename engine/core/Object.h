#pragma once
// Base of everything the engine owns and the game links to (game objects, components, assets).
// Liveness is shared through a token, so a Ref<T> reads absent once its object is destroyed,
// without ever touching freed memory.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

namespace detail {
struct LifeToken {
  Object* object = nullptr;
};
}  // namespace detail

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Unique for the run, never reused.
  uint64_t GetInstanceID() const { return _instanceId; }
  const std::shared_ptr<detail::LifeToken>& lifeToken() const { return _token; }

 protected:
  friend class World;
  // Called by the owner when the object is destroyed for good: every Ref reads absent from here on.
  void MarkDead() { _token->object = nullptr; }

 private:
  uint64_t _instanceId;
  std::shared_ptr<detail::LifeToken> _token;
};

namespace detail {
// A small dense number per C++ type, handed out on first use; the same in every library of the
// process. Lookups keyed by it compare integers instead of type names.
int NextTypeSlot();
template <class T>
int TypeSlot() {
  static const int slot = NextTypeSlot();
  return slot;
}
}  // namespace detail

// A weak link to an engine object: reads absent (nullptr) once the object is destroyed.
// Keep these across frames instead of raw pointers.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: a null Ref converts like a null pointer
  Ref(T* object) {        // NOLINT: taking a Ref of a live object is the common case
    if (object != nullptr) {
      _token = static_cast<const Object*>(object)->lifeToken();
      _ptr = object;
    }
  }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
      : Ref(static_cast<T*>(other.get())) {}  // NOLINT

  T* get() const { return _token && _token->object != nullptr ? _ptr : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }  // NOLINT: reads like the pointer it guards
  void reset() {
    _token.reset();
    _ptr = nullptr;
  }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* o) const { return get() == o; }

 private:
  std::shared_ptr<detail::LifeToken> _token;
  T* _ptr = nullptr;
};

// True when the pointer names a live object (a destroyed object is never dereferenced by callers
// that hold a Ref; this helper is for code holding a plain pointer within one frame).
inline bool IsAlive(const Object* o) { return o != nullptr && o->lifeToken()->object != nullptr; }

}  // namespace engine
