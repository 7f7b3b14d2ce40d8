/*
 * Builds the tweens that game code asks for and hands them to the TweenSystem, which advances them
 * from the next frame on. The transform shortcuts go through OnTransform, which ties a tweener to
 * one transform field; the getter and setter variants go through To. Punches and shakes first make
 * an ordinary tweener, then replace its single end value with a row of offset keys, computed in
 * full at creation. Sequences are registered the same way, and a delayed call is a sequence of an
 * interval and a callback.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// The count is `vibrato` per second, cut to a whole number: 10 over 0.55 seconds gives 5, and 10
// over 0.1 seconds gives 1, raised to 2. Two is the least that works: one key to leave the start
// value and one to return to it. It also keeps the n - 1 in the decay divisions above zero.
int Segments(int vibrato, float duration) {
  return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

}  // namespace

namespace detail {

// The unnamed pointer is never read; its type alone picks the overload, since Tweener<T>::Read
// passes a null T*. Fields that hold a whole vector end in the default branch and read as 0.
float ReadTransform(const Transform& t, TransformField field, float* /*tag*/) {
  switch (field) {
    case TransformField::PositionX:
      return t.position().x;
    case TransformField::PositionY:
      return t.position().y;
    case TransformField::LocalPositionX:
      return t.localPosition().x;
    case TransformField::LocalPositionY:
      return t.localPosition().y;
    case TransformField::Rotation:
      return t.rotation();
    case TransformField::LocalRotation:
      return t.localRotation();
    default:
      return 0;
  }
}

Vector3 ReadTransform(const Transform& t, TransformField field, Vector3* /*tag*/) {
  switch (field) {
    case TransformField::Position:
      return t.position();
    case TransformField::LocalPosition:
      return t.localPosition();
    case TransformField::LocalScale:
      return t.localScale();
    default:
      return {};
  }
}

}  // namespace detail

template <class T>
std::shared_ptr<Tweener<T>> Tweens::OnTransform(Transform* transform, detail::TransformField field, T end,
                                                float duration) {
  // Callers use the result without a null check (Rotate sets its mode, PunchPosition its keys), so
  // they get a real tween, already killed, whose setter does nothing.
  if (transform == nullptr) {
    Debug::LogWarning("A transform tween was asked for a missing transform; it does nothing");
    auto dead = To([] { return T{}; }, [](T) {}, end, duration);
    dead->Kill();
    return dead;
  }
  auto t = std::allocate_shared<Tweener<T>>(PoolAllocator<Tweener<T>>{}, transform, field, end, duration);
  TweenSystem::Get().Add(t);
  // The tweener itself keeps only a raw pointer to the transform. The target is what its liveness
  // check goes by, so without this a tween could write to a transform that is gone. The cast gives
  // the same Object pointer type that Tweens::Kill and IsTweening take.
  t->SetTarget(static_cast<const Object*>(transform));
  return t;
}

std::shared_ptr<Tweener<float>> Tweens::Fade(std::function<Color()> getter, std::function<void(Color)> setter,
                                             float alpha, float duration) {
  // This copies `getter`, so it has to come before the next lambda, which moves it away.
  auto get = [getter] { return getter().a; };
  auto set = [getter = std::move(getter), setter = std::move(setter)](float a) {
    Color c = getter();
    c.a = a;
    setter(c);
  };
  return To(get, set, alpha, duration);
}

std::shared_ptr<Tweener<Vector3>> Tweens::Move(Transform* t, Vector3 end, float duration) {
  return OnTransform(t, detail::TransformField::Position, end, duration);
}

std::shared_ptr<Tweener<Vector3>> Tweens::LocalMove(Transform* t, Vector3 end, float duration) {
  return OnTransform(t, detail::TransformField::LocalPosition, end, duration);
}

// Each write reads the current position and replaces only x, so MoveX and MoveY can run on one
// transform together, and y changes made elsewhere survive.
std::shared_ptr<Tweener<float>> Tweens::MoveX(Transform* t, float x, float duration) {
  return OnTransform(t, detail::TransformField::PositionX, x, duration);
}

std::shared_ptr<Tweener<float>> Tweens::MoveY(Transform* t, float y, float duration) {
  return OnTransform(t, detail::TransformField::PositionY, y, duration);
}

std::shared_ptr<Tweener<float>> Tweens::LocalMoveX(Transform* t, float x, float duration) {
  return OnTransform(t, detail::TransformField::LocalPositionX, x, duration);
}

std::shared_ptr<Tweener<float>> Tweens::LocalMoveY(Transform* t, float y, float duration) {
  return OnTransform(t, detail::TransformField::LocalPositionY, y, duration);
}

std::shared_ptr<Tweener<float>> Tweens::Rotate(Transform* t, float z, float duration, RotateMode mode) {
  auto tween = OnTransform(t, detail::TransformField::Rotation, z, duration);
  // Marks the tween as a rotation, which makes its startup take the short way round in Fast mode.
  // From 350 to 10 the plain change is -340; being over 180 in size it becomes +20, and the tween
  // ends at 370. Setting the mode here is early enough, because the change is only computed when
  // the tween starts.
  tween->SetRotateMode(mode);
  return tween;
}

std::shared_ptr<Tweener<float>> Tweens::LocalRotate(Transform* t, float z, float duration, RotateMode mode) {
  auto tween = OnTransform(t, detail::TransformField::LocalRotation, z, duration);
  tween->SetRotateMode(mode);
  return tween;
}

std::shared_ptr<Tweener<Vector3>> Tweens::Scale(Transform* t, Vector3 end, float duration) {
  return OnTransform(t, detail::TransformField::LocalScale, end, duration);
}

std::shared_ptr<Tweener<Vector3>> Tweens::Scale(Transform* t, float uniform, float duration) {
  return Scale(t, Vector3{uniform, uniform, uniform}, duration);
}

// ---------------------------------------------------------------------------------------------
// Punches and shakes

Tweener<Vector3>::Keys Tweens::PunchKeys(Vector3 punch, float duration, int vibrato, float elasticity) {
  // At 0 the swings back stop at the start value; at 1 they go as far past it as the decay allows.
  elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  const int n = Segments(vibrato, duration);
  // Later swings take longer, like a spring settling; the durations add up to the whole.
  float weights = static_cast<float>(n * (n + 1)) / 2;
  Tweener<Vector3>::Keys keys;
  keys.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    // With 4 keys the weights sum to 10, so a 1 second punch has keys of 0.1, 0.2, 0.3 and 0.4
    // seconds.
    float d = duration * static_cast<float>(i + 1) / weights;
    Vector3 offset;
    if (i == 0) {
      offset = punch;
    } else if (i < n - 1) {
      // With 5 keys and elasticity 1 the offsets are 1, -0.75, 0.5 and -0.25 times the punch, then
      // the last key returns to the start value. Elasticity scales only the odd, backward swings.
      float decay = 1 - static_cast<float>(i) / static_cast<float>(n - 1);
      offset = i % 2 == 1 ? punch * (-elasticity * decay) : punch * decay;
    }
    keys.push_back({offset, d});
  }
  return keys;
}

Tweener<Vector3>::Keys Tweens::ShakeKeys(Vector3 strength, float duration, int vibrato, float randomness,
                                         bool fadeOut) {
  // All random draws happen here, at creation, so a looping shake repeats the same path in each
  // loop.
  RandomGenerator& random = TweenSystem::Get().shakeRandom();
  randomness = std::clamp(randomness, 0.0f, 180.0f);
  const int n = Segments(vibrato, duration);
  const float d = duration / static_cast<float>(n);
  Tweener<Vector3>::Keys keys;
  keys.reserve(static_cast<size_t>(n));
  float angle = static_cast<float>(random.NextDouble()) * 360.0f;
  for (int i = 0; i < n; ++i) {
    Vector3 offset;
    if (i < n - 1) {
      float deviation = (static_cast<float>(random.NextDouble()) * 2 - 1) * randomness;
      // With randomness 90 the direction turns by 90 to 270 degrees from the last jolt; with 0 it
      // flips straight back. The first jolt keeps the random starting angle, and its deviation
      // only affects z.
      if (i > 0) angle += 180.0f + deviation;
      // With 5 keys a fading shake scales its jolts by 1, 0.75, 0.5 and 0.25. Without fading they
      // keep full strength until the last key brings the value back.
      float decay = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(n - 1) : 1.0f;
      float a = angle * DEG2RAD;
      // x and y jolt in a direction of the plane; z (a rotation) swings to alternate sides.
      float side = (i % 2 == 0 ? 1.0f : -1.0f) * std::cos(deviation * DEG2RAD * 0.5f);
      // Halving the deviation keeps the cosine from going negative, as randomness is at most 180,
      // so z really does alternate. With randomness 90 each z jolt has 0.71 to 1 times the decayed
      // strength.
      offset = {strength.x * std::cos(a) * decay, strength.y * std::sin(a) * decay,
                strength.z * side * decay};
    }
    keys.push_back({offset, d});
  }
  return keys;
}

// Reduces vector keys to the one angle a rotation tween writes. The durations are kept, so they
// still add up to the tween's duration.
Tweener<float>::Keys Tweens::ZKeys(const Tweener<Vector3>::Keys& keys) {
  Tweener<float>::Keys out;
  out.reserve(keys.size());
  for (const auto& k : keys) out.push_back({k.offset.z, k.duration});
  return out;
}

std::shared_ptr<Tweener<Vector3>> Tweens::Punch(std::function<Vector3()> getter,
                                                std::function<void(Vector3)> setter, Vector3 punch,
                                                float duration, int vibrato, float elasticity) {
  // The zero end value is a placeholder: once a tweener has keys, its startup sets the end to the
  // start value. The keys must be in place before the tween starts, which holds because it first
  // advances in the next frame.
  auto t = To(std::move(getter), std::move(setter), Vector3{}, duration);
  t->SetKeys(PunchKeys(punch, duration, vibrato, elasticity));
  return t;
}

std::shared_ptr<Tweener<Vector3>> Tweens::PunchPosition(Transform* t, Vector3 punch, float duration,
                                                        int vibrato, float elasticity) {
  auto tween = OnTransform(t, detail::TransformField::LocalPosition, Vector3{}, duration);
  tween->SetKeys(PunchKeys(punch, duration, vibrato, elasticity));
  return tween;
}

// The offsets are added to the local scale, not multiplied with it: a punch of 0.1 takes a scale
// of 2 to 2.1.
std::shared_ptr<Tweener<Vector3>> Tweens::PunchScale(Transform* t, Vector3 punch, float duration, int vibrato,
                                                     float elasticity) {
  auto tween = OnTransform(t, detail::TransformField::LocalScale, Vector3{}, duration);
  tween->SetKeys(PunchKeys(punch, duration, vibrato, elasticity));
  return tween;
}

// Only punch.z has an effect. No rotate mode is needed, since a tweener with keys adds offsets to
// its start angle and skips the short way calculation.
std::shared_ptr<Tweener<float>> Tweens::PunchRotation(Transform* t, Vector3 punch, float duration,
                                                      int vibrato, float elasticity) {
  auto tween = OnTransform(t, detail::TransformField::LocalRotation, 0.0f, duration);
  tween->SetKeys(ZKeys(PunchKeys(punch, duration, vibrato, elasticity)));
  return tween;
}

std::shared_ptr<Tweener<Vector3>> Tweens::Shake(std::function<Vector3()> getter,
                                                std::function<void(Vector3)> setter, float duration,
                                                Vector3 strength, int vibrato, float randomness,
                                                bool fadeOut) {
  auto t = To(std::move(getter), std::move(setter), Vector3{}, duration);
  t->SetKeys(ShakeKeys(strength, duration, vibrato, randomness, fadeOut));
  return t;
}

// The jolts are relative to the local position, so the shake moves along with a moving parent. A
// nonzero strength.z shifts the local z as well.
std::shared_ptr<Tweener<Vector3>> Tweens::ShakePosition(Transform* t, float duration, Vector3 strength,
                                                        int vibrato, float randomness, bool fadeOut) {
  auto tween = OnTransform(t, detail::TransformField::LocalPosition, Vector3{}, duration);
  tween->SetKeys(ShakeKeys(strength, duration, vibrato, randomness, fadeOut));
  return tween;
}

std::shared_ptr<Tweener<Vector3>> Tweens::ShakeScale(Transform* t, float duration, Vector3 strength,
                                                     int vibrato, float randomness, bool fadeOut) {
  auto tween = OnTransform(t, detail::TransformField::LocalScale, Vector3{}, duration);
  tween->SetKeys(ShakeKeys(strength, duration, vibrato, randomness, fadeOut));
  return tween;
}

// Only strength.z matters. The angle swings to alternate sides of the start angle, beginning on
// the positive side for a positive strength.
std::shared_ptr<Tweener<float>> Tweens::ShakeRotation(Transform* t, float duration, Vector3 strength,
                                                      int vibrato, float randomness, bool fadeOut) {
  auto tween = OnTransform(t, detail::TransformField::LocalRotation, 0.0f, duration);
  tween->SetKeys(ZKeys(ShakeKeys(strength, duration, vibrato, randomness, fadeOut)));
  return tween;
}

// ---------------------------------------------------------------------------------------------
// Sequences and delayed calls

std::shared_ptr<Sequence> Tweens::CreateSequence() {
  // The sequence joins the running set while still empty. As it first advances in the next frame,
  // the caller can fill it during the current one.
  auto s = std::allocate_shared<Sequence>(PoolAllocator<Sequence>{});
  TweenSystem::Get().Add(s);
  return s;
}

std::shared_ptr<Sequence> Tweens::DelayedCall(float seconds, TweenCallback callback, bool ignoreTimeScale) {
  auto s = CreateSequence();
  // The interval has to be appended before the callback, as it is what holds the callback back.
  s->AppendInterval(seconds)->AppendCallback(std::move(callback))->SetUpdate(ignoreTimeScale);
  return s;
}

}  // namespace engine
