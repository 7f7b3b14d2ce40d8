#pragma once
// A copyable callable like std::function whose target lives inside the object when it fits in
// CAPACITY bytes, so that making, copying and calling one touches no heap. A larger target still
// works: it is kept on the heap, as std::function would keep it. Moving an InlineFunction never
// throws: a target whose own move (or, for const captures, copy) throws ends the program instead.
//
//   InlineFunction<void(), 48> done = [this, index] { Finished(index); };
//   if (done) done();

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature, size_t CAPACITY = 48>
class InlineFunction;

template <class R, class... Args, size_t CAPACITY>
class InlineFunction<R(Args...), CAPACITY> {
 public:
  InlineFunction() noexcept = default;
  InlineFunction(std::nullptr_t) noexcept {}  // NOLINT(google-explicit-constructor): like std::function

  // Like std::function, implicit; the constraint keeps copies and moves to their own constructors.
  template <class F, class D = std::decay_t<F>>
  requires(!std::is_same_v<D, InlineFunction> && !std::is_same_v<D, std::nullptr_t> &&
           std::is_invocable_r_v<R, D&, Args...>)
      InlineFunction(F&& f) {  // NOLINT(google-explicit-constructor,bugprone-forwarding-reference-overload)
    if constexpr (std::is_constructible_v<bool, const D&>) {
      if (!static_cast<bool>(f)) return;  // an empty std::function or a null pointer stays empty
    }
    if constexpr (FitsInline<D>()) {
      ::new (static_cast<void*>(_storage)) D(std::forward<F>(f));
      _ops = &INLINE_OPS<D>;
    } else {
      *reinterpret_cast<D**>(_storage) = new D(std::forward<F>(f));
      _ops = &HEAP_OPS<D>;
    }
  }

  InlineFunction(const InlineFunction& other) : _ops(other._ops) {
    if (_ops != nullptr) _ops->copy(_storage, other._storage);
  }
  InlineFunction(InlineFunction&& other) noexcept : _ops(other._ops) {
    if (_ops != nullptr) {
      _ops->move(_storage, other._storage);
      other._ops = nullptr;
    }
  }
  InlineFunction& operator=(const InlineFunction& other) {
    if (this != &other) {
      InlineFunction copy(other);
      *this = std::move(copy);
    }
    return *this;
  }
  InlineFunction& operator=(InlineFunction&& other) noexcept {
    if (this != &other) {
      Reset();
      if (other._ops != nullptr) {
        _ops = other._ops;
        _ops->move(_storage, other._storage);
        other._ops = nullptr;
      }
    }
    return *this;
  }
  InlineFunction& operator=(std::nullptr_t) noexcept {
    Reset();
    return *this;
  }
  ~InlineFunction() { Reset(); }

  explicit operator bool() const noexcept { return _ops != nullptr; }
  bool operator==(std::nullptr_t) const noexcept { return _ops == nullptr; }

  // Precondition: not empty.
  R operator()(Args... args) const { return _ops->invoke(_storage, std::forward<Args>(args)...); }

  // True when the target is kept inside the object (or there is none).
  bool IsInline() const noexcept { return _ops == nullptr || _ops->isInline; }

 private:
  struct Ops {
    R (*invoke)(void* storage, Args&&... args);
    void (*copy)(void* to, const void* from);
    void (*move)(void* to, void* from) noexcept;
    void (*destroy)(void* storage) noexcept;
    bool isInline;
  };

  template <class D>
  static constexpr bool FitsInline() {
    return sizeof(D) <= CAPACITY && alignof(D) <= alignof(void*);
  }

  template <class D>
  static constexpr Ops INLINE_OPS = {
      [](void* s, Args&&... args) -> R { return (*static_cast<D*>(s))(std::forward<Args>(args)...); },
      [](void* to, const void* from) { ::new (to) D(*static_cast<const D*>(from)); },
      [](void* to, void* from) noexcept {
        ::new (to) D(std::move(*static_cast<D*>(from)));
        static_cast<D*>(from)->~D();
      },
      [](void* s) noexcept { static_cast<D*>(s)->~D(); },
      true,
  };

  template <class D>
  static constexpr Ops HEAP_OPS = {
      [](void* s, Args&&... args) -> R { return (**static_cast<D**>(s))(std::forward<Args>(args)...); },
      [](void* to, const void* from) { *static_cast<D**>(to) = new D(**static_cast<D* const*>(from)); },
      [](void* to, void* from) noexcept {
        *static_cast<D**>(to) = std::exchange(*static_cast<D**>(from), nullptr);
      },
      [](void* s) noexcept { delete *static_cast<D**>(s); },
      false,
  };

  void Reset() noexcept {
    if (_ops != nullptr) std::exchange(_ops, nullptr)->destroy(_storage);
  }

  static_assert(CAPACITY >= sizeof(void*), "the storage must at least hold a pointer");
  alignas(void*) mutable unsigned char _storage[CAPACITY]{};
  const Ops* _ops = nullptr;
};

}  // namespace engine
