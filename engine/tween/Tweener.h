#pragma once
// A tween of one property, read through a getter and written through a setter: float, int (rounded
// to the nearest whole number), Vector2, Vector3 or Color. Punches and shakes are tweeners too: a
// row of offsets from the start value, each eased on its own, ending back on the start value.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

// Fast: the end angle is reached the short way round (end angles above 360 are first wrapped to
// 0..360; when the turn would exceed 180 degrees it goes the other way). FastBeyond360: straight
// from the start angle to the end angle, however far.
enum class RotateMode { Fast, FastBeyond360 };

namespace detail {

// The transform properties a tween reads and writes directly, without a getter and setter.
enum class TransformField : uint8_t {
  None,
  Position,
  LocalPosition,
  LocalScale,
  PositionX,
  PositionY,
  LocalPositionX,
  LocalPositionY,
  Rotation,
  LocalRotation,
};

float ReadTransform(const Transform& t, TransformField field, float* /*tag*/);
Vector3 ReadTransform(const Transform& t, TransformField field, Vector3* /*tag*/);

// The writes run every frame for each transform tween, so they are inline; a root's world position
// is its local one (as read through position()), written without going through the world values.
inline void WriteTransform(Transform& t, TransformField field, float value) {
  switch (field) {
    case TransformField::PositionX:
    case TransformField::PositionY: {
      Vector3 p = t.parent() == nullptr ? t.localPosition() : t.position();
      (field == TransformField::PositionX ? p.x : p.y) = value;
      t.SetPosition(p);
      return;
    }
    case TransformField::LocalPositionX:
      t.SetLocalPositionX(value);
      return;
    case TransformField::LocalPositionY:
      t.SetLocalPositionY(value);
      return;
    case TransformField::Rotation:
      t.SetRotation(value);
      return;
    case TransformField::LocalRotation:
      t.SetLocalRotation(value);
      return;
    default:
      return;
  }
}

inline void WriteTransform(Transform& t, TransformField field, Vector3 value) {
  switch (field) {
    case TransformField::Position:
      t.SetPosition(value);
      return;
    case TransformField::LocalPosition:
      t.SetLocalPosition(value);
      return;
    case TransformField::LocalScale:
      t.SetLocalScale(value);
      return;
    default:
      return;
  }
}

template <class T>
inline constexpr bool TRANSFORM_TWEENABLE = std::is_same_v<T, float> || std::is_same_v<T, Vector3>;

inline float TweenAdd(float a, float b) { return a + b; }
inline int TweenAdd(int a, int b) { return a + b; }
inline Vector2 TweenAdd(Vector2 a, Vector2 b) { return a + b; }
inline Vector3 TweenAdd(Vector3 a, Vector3 b) { return a + b; }
inline Color TweenAdd(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

inline float TweenSub(float a, float b) { return a - b; }
inline int TweenSub(int a, int b) { return a - b; }
inline Vector2 TweenSub(Vector2 a, Vector2 b) { return a - b; }
inline Vector3 TweenSub(Vector3 a, Vector3 b) { return a - b; }
inline Color TweenSub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }

// a + change * e
inline float TweenLerp(float a, float change, float e) { return a + change * e; }
inline int TweenLerp(int a, int change, float e) {
  return static_cast<int>(std::lround(static_cast<float>(a) + static_cast<float>(change) * e));
}
inline Vector2 TweenLerp(Vector2 a, Vector2 change, float e) { return a + change * e; }
inline Vector3 TweenLerp(Vector3 a, Vector3 change, float e) { return a + change * e; }
inline Color TweenLerp(Color a, Color change, float e) {
  return {a.r + change.r * e, a.g + change.g * e, a.b + change.b * e, a.a + change.a * e};
}

inline float TweenMagnitude(float v) { return std::fabs(v); }
inline float TweenMagnitude(int v) { return static_cast<float>(std::abs(v)); }
inline float TweenMagnitude(Vector2 v) { return v.magnitude(); }
inline float TweenMagnitude(Vector3 v) { return v.magnitude(); }
inline float TweenMagnitude(Color v) { return std::sqrt(v.r * v.r + v.g * v.g + v.b * v.b + v.a * v.a); }

template <class T>
T TweenZero() {
  if constexpr (std::is_same_v<T, Color>) {
    return Color{0, 0, 0, 0};
  } else {
    return T{};
  }
}

}  // namespace detail

template <class T>
class Tweener final : public TweenApi<Tweener<T>> {
 public:
  using Getter = InlineFunction<T(), 48>;
  using Setter = InlineFunction<void(T), 48>;
  // An offset from the start value, reached `duration` seconds after the previous one.
  struct Key {
    T offset;
    float duration;
  };

  Tweener(Getter getter, Setter setter, T end, float duration)
      : _getter(std::move(getter)), _setter(std::move(setter)), _endParam(end) {
    this->_durationParam = duration;
    this->SetDuration(std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f);
  }
  // A tween of one transform property, read and written directly.
  Tweener(Transform* transform, detail::TransformField field, T end,
          float duration) requires detail::TRANSFORM_TWEENABLE<T>
      : _endParam(end), _transform(transform), _field(field) {
    this->_durationParam = duration;
    this->SetDuration(std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f);
    if constexpr (std::is_same_v<T, float>) {
      using detail::TransformField;
      _planeAxis = field == TransformField::PositionX || field == TransformField::LocalPositionX   ? 0
                   : field == TransformField::PositionY || field == TransformField::LocalPositionY ? 1
                                                                                                   : NO_AXIS;
      _worldAxis = field == TransformField::PositionX || field == TransformField::PositionY;
    }
  }

  // Re-aims the tween at `end`. With snapStartValue it goes on from the property's current value:
  // the loop restarts there and lasts `newDuration`, or what was left of it; a speed-based tween
  // keeps its speed (or takes `newDuration` as its new speed). Without, the start stays and the
  // value moves onto the new path at once. Before the tween has started only the end is replaced.
  std::shared_ptr<Tweener> ChangeEndValue(T end, bool snapStartValue = false, float newDuration = -1) {
    if (this->killed() || this->complete()) return this->Me();
    _endParam = end;
    this->_relative = false;
    if (!this->started()) {
      if (newDuration > 0) {
        this->_durationParam = newDuration;
        this->SetDuration(newDuration);
      }
      return this->Me();
    }
    float remaining = std::max(0.0f, this->duration() - this->loopTime());
    if (snapStartValue) {
      _start = Read();
      _incrementBase = this->loopIndex();
      this->RestartLoopTime();
    }
    _end = end;
    ComputeChange();
    if (this->_speedBased) {
      if (newDuration > 0) this->_durationParam = newDuration;
      this->SetDuration(SpeedDuration());
    } else if (newDuration > 0) {
      this->SetDuration(newDuration);
    } else if (snapStartValue) {
      this->SetDuration(remaining);
    }
    if (!snapStartValue) this->RenderNow();
    return this->Me();
  }

  T startValue() const { return _start; }
  T endValue() const { return _end; }

  std::shared_ptr<Tweener> SetRotateMode(RotateMode mode) requires std::is_same_v<T, float> {
    _rotation = true;
    _rotateMode = mode;
    return this->Me();
  }
  // Punch and shake offsets; their durations add up to the tween's duration.
  using Keys = std::vector<Key, PoolAllocator<Key>>;
  void SetKeys(Keys keys) {
    _keys = std::move(keys);
    this->DropFastStep();
  }

 protected:
  void Startup() override {
    _start = Read();
    if (!_keys.empty()) {
      _end = _start;
      _change = detail::TweenZero<T>();
    } else {
      _end = this->_relative ? detail::TweenAdd(_start, _endParam) : _endParam;
      ComputeChange();
    }
    if (this->_speedBased) this->SetDuration(SpeedDuration());
  }

  void Step(float dt) override {
    this->AdvanceWith(dt, [this](int loop, float time) { Tweener::Render(loop, time); });
    if constexpr (std::is_same_v<T, float>) {
      this->SetFastStep(_planeAxis != NO_AXIS && _keys.empty() && this->PlainState());
    }
  }

  void Render(int loop, float time) override {
    if constexpr (detail::TRANSFORM_TWEENABLE<T>) {
      if (_transform != nullptr) {
        detail::WriteTransform(*_transform, _field, ValueAt(loop, time));
        return;
      }
    }
    _setter(ValueAt(loop, time));
  }

 private:
  friend class TweenSystem;
  static constexpr uint8_t NO_AXIS = 2;

  // The plain frame step of a tween of one axis of the local position, or of the world position
  // of a root (see SetFastStep); false, with nothing done, when the frame needs the full Step.
  // It writes what Render would write.
  [[gnu::always_inline]] bool StepFast(Tween::PlainTiming& timing) requires std::is_same_v<T, float> {
    // A gone target is not touched: the full step kills its tween.
    if (!this->TargetAlive() || (_worldAxis && _transform->parent() != nullptr)) return false;
    float progress = 0;
    bool inside = false;
    if (!this->AdvancePlain(timing, progress, inside)) [[unlikely]] {
      return StepTurn(timing.dt());
    }
    // Inside the loop the linear ease is the progress itself (see ValueAtProgress).
    WritePlain(inside ? _start + _change * progress : ValueAtProgress(progress));
    return true;
  }
  [[gnu::noinline]] bool StepTurn(float dt) requires std::is_same_v<T, float> {
    float endProgress = 0;
    float progress = 0;
    if (!this->TurnPlain(dt, endProgress, progress)) return false;
    WritePlain(ValueAtProgress(endProgress));
    WritePlain(ValueAtProgress(progress));
    return true;
  }
  void WritePlain(float value) {
    if (_planeAxis == 0) {
      _transform->SetLocalPositionX(value);
    } else {
      _transform->SetLocalPositionY(value);
    }
  }

  T Read() const {
    if constexpr (detail::TRANSFORM_TWEENABLE<T>) {
      if (_transform != nullptr) return detail::ReadTransform(*_transform, _field, static_cast<T*>(nullptr));
    }
    return _getter();
  }

  float SpeedDuration() const {
    float speed = this->_durationParam;
    return speed > 0 ? detail::TweenMagnitude(_change) / speed : 0.0f;
  }

  void ComputeChange() {
    if constexpr (std::is_same_v<T, float>) {
      if (_rotation && _rotateMode == RotateMode::Fast && !this->_relative) {
        float start = Mathf::Repeat(_start, 360.0f);
        float end = _end > 360.0f ? std::fmod(_end, 360.0f) : _end;
        float change = end - start;
        float size = std::fabs(change);
        if (size > 180.0f) change = change > 0 ? -(360.0f - size) : 360.0f - size;
        _start = start;
        _change = change;
        _end = start + change;
        return;
      }
    }
    _change = detail::TweenSub(_end, _start);
  }

  T KeyOffset(float time) const {
    T previous = detail::TweenZero<T>();
    for (size_t i = 0; i < _keys.size(); ++i) {
      const Key& k = _keys[i];
      if (time <= k.duration || i + 1 == _keys.size()) {
        float p = k.duration > 0 ? std::clamp(time / k.duration, 0.0f, 1.0f) : 1.0f;
        return detail::TweenLerp(previous, detail::TweenSub(k.offset, previous), this->EaseAt(p));
      }
      time -= k.duration;
      previous = k.offset;
    }
    return previous;
  }

  T ValueAt(int loop, float time) const {
    int steps = this->loopType() == LoopType::Incremental ? loop - _incrementBase : 0;
    T base = _start;
    if (steps > 0) base = detail::TweenLerp(_start, _change, static_cast<float>(steps));
    if (!_keys.empty()) return detail::TweenAdd(base, KeyOffset(time));
    float d = this->duration();
    float p = d > 0 ? time / d : 1.0f;
    if (steps == 0) return ValueAtProgress(p);
    if (p >= 1) return detail::TweenAdd(base, _change);
    if (p <= 0) return base;
    return detail::TweenLerp(base, _change, this->EaseAt(p));
  }
  // The value at progress `p` through a loop that starts from the start value, with no keys.
  T ValueAtProgress(float p) const {
    if (p >= 1) return _end;
    if (p <= 0) return _start;
    return detail::TweenLerp(_start, _change, this->EaseAt(p));
  }

  Getter _getter;
  Setter _setter;
  T _endParam;
  T _start = detail::TweenZero<T>();
  T _end = detail::TweenZero<T>();
  T _change = detail::TweenZero<T>();
  Keys _keys;
  Transform* _transform = nullptr;  // with _field, in place of the getter and setter
  detail::TransformField _field = detail::TransformField::None;
  uint8_t _planeAxis = NO_AXIS;  // the position axis (0 x, 1 y) of a position axis tween
  bool _worldAxis = false;       // that axis is the world position's
  bool _rotation = false;
  RotateMode _rotateMode = RotateMode::Fast;
  int _incrementBase = 0;
};

}  // namespace engine
