#pragma once
// The tweening library's entry points: property tweens, transform shortcuts, punches and shakes,
// sequences, delayed calls, and the world-wide kill / pause operations.
//
//   Tweens::LocalMove(panel, Vector3::zero(), 0.5f)->SetEase(Ease::OutQuad)->SetUpdate(true);
//   Tweens::To([this] { return group->alpha; }, [this](float a) { group->alpha = a; }, 1.0f, 0.5f)
//       ->SetOwner(this)->OnComplete([this] { Opened(); });
//   auto seq = Tweens::CreateSequence();
//   seq->Append(Tweens::LocalMoveY(banner, 0, 0.35f))->AppendInterval(2)->AppendCallback([] { ... });
//
// Shortcuts on a Transform have that transform as target (Kill(transform) finds them) and die with
// it. Tweens made with To/Value have no target unless SetTarget/SetOwner gives one: give SetOwner the
// component their setter and callbacks touch. New tweens use the default ease (OutQuad).

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Transform;

class Tweens final {
 public:
  Tweens() = delete;

  // Any float, int, Vector2, Vector3 or Color property, from its value when the tween starts.
  template <class G, class S>
  static auto To(G getter, S setter, std::decay_t<std::invoke_result_t<G&>> end, float duration) {
    using T = std::decay_t<std::invoke_result_t<G&>>;
    auto t = std::allocate_shared<Tweener<T>>(PoolAllocator<Tweener<T>>{},
                                              typename Tweener<T>::Getter(std::move(getter)),
                                              typename Tweener<T>::Setter(std::move(setter)), end, duration);
    TweenSystem::Get().Add(t);
    return t;
  }
  // A value running from `from` to `to`, handed to `onValue` on every update.
  template <class T>
  static std::shared_ptr<Tweener<T>> Value(T from, T to, float duration,
                                           std::type_identity_t<std::function<void(T)>> onValue) {
    return To([from] { return from; }, std::move(onValue), to, duration);
  }
  // The alpha of a colour property; red, green and blue are read afresh on every update.
  static std::shared_ptr<Tweener<float>> Fade(std::function<Color()> getter,
                                              std::function<void(Color)> setter, float alpha, float duration);

  // Transform shortcuts (world or local position, single axes, z rotation, local scale).
  static std::shared_ptr<Tweener<Vector3>> Move(Transform* transform, Vector3 end, float duration);
  static std::shared_ptr<Tweener<Vector3>> LocalMove(Transform* transform, Vector3 end, float duration);
  static std::shared_ptr<Tweener<float>> MoveX(Transform* transform, float x, float duration);
  static std::shared_ptr<Tweener<float>> MoveY(Transform* transform, float y, float duration);
  static std::shared_ptr<Tweener<float>> LocalMoveX(Transform* transform, float x, float duration);
  static std::shared_ptr<Tweener<float>> LocalMoveY(Transform* transform, float y, float duration);
  static std::shared_ptr<Tweener<float>> Rotate(Transform* transform, float z, float duration,
                                                RotateMode mode = RotateMode::Fast);
  static std::shared_ptr<Tweener<float>> LocalRotate(Transform* transform, float z, float duration,
                                                     RotateMode mode = RotateMode::Fast);
  static std::shared_ptr<Tweener<Vector3>> Scale(Transform* transform, Vector3 end, float duration);
  static std::shared_ptr<Tweener<Vector3>> Scale(Transform* transform, float uniform, float duration);

  // Punch: a swing towards `punch` and back, `vibrato` swings per second dying away, the swings
  // back reaching `elasticity` (0..1) of the way past the start. Ends exactly on the start value.
  static std::shared_ptr<Tweener<Vector3>> Punch(std::function<Vector3()> getter,
                                                 std::function<void(Vector3)> setter, Vector3 punch,
                                                 float duration, int vibrato = 10, float elasticity = 1);
  static std::shared_ptr<Tweener<Vector3>> PunchPosition(Transform* transform, Vector3 punch, float duration,
                                                         int vibrato = 10, float elasticity = 1);
  static std::shared_ptr<Tweener<Vector3>> PunchScale(Transform* transform, Vector3 punch, float duration,
                                                      int vibrato = 10, float elasticity = 1);
  // The z component is the rotation's punch in degrees.
  static std::shared_ptr<Tweener<float>> PunchRotation(Transform* transform, Vector3 punch, float duration,
                                                       int vibrato = 10, float elasticity = 1);

  // Shake: `vibrato` random jolts per second of up to `strength` per axis, each turning away from
  // the last by 180 degrees give or take `randomness` degrees, shrinking to nothing when `fadeOut`.
  // Ends exactly on the start value.
  static std::shared_ptr<Tweener<Vector3>> Shake(std::function<Vector3()> getter,
                                                 std::function<void(Vector3)> setter, float duration,
                                                 Vector3 strength, int vibrato = 10, float randomness = 90,
                                                 bool fadeOut = true);
  static std::shared_ptr<Tweener<Vector3>> ShakePosition(Transform* transform, float duration,
                                                         Vector3 strength, int vibrato = 10,
                                                         float randomness = 90, bool fadeOut = true);
  static std::shared_ptr<Tweener<Vector3>> ShakeScale(Transform* transform, float duration, Vector3 strength,
                                                      int vibrato = 10, float randomness = 90,
                                                      bool fadeOut = true);
  // The z component is the rotation's strength in degrees.
  static std::shared_ptr<Tweener<float>> ShakeRotation(Transform* transform, float duration, Vector3 strength,
                                                       int vibrato = 10, float randomness = 90,
                                                       bool fadeOut = true);

  static std::shared_ptr<Sequence> CreateSequence();
  // Calls `callback` after `seconds` (unscaled unless ignoreTimeScale is false). A tween like any
  // other: it can be paused, killed (Kill(true) calls at once) and given an owner.
  static std::shared_ptr<Sequence> DelayedCall(float seconds, TweenCallback callback,
                                               bool ignoreTimeScale = true);

  // World-wide operations on running tweens outside sequences; each returns how many it touched.
  static int Kill(const Object* target, bool complete = false) {
    return TweenSystem::Get().Kill(static_cast<const void*>(target), complete);
  }
  static int Kill(const void* target, bool complete = false) {
    return TweenSystem::Get().Kill(target, complete);
  }
  static int Complete(const Object* target) { return Kill(target, true); }
  static int KillAll(bool complete = false) { return TweenSystem::Get().KillAll(complete); }
  // Pauses every playing tween and delayed call and plays every paused one.
  static int TogglePauseAll() { return TweenSystem::Get().TogglePauseAll(); }
  static int PauseAll() { return TweenSystem::Get().PauseAll(); }
  static int PlayAll() { return TweenSystem::Get().PlayAll(); }
  // A pause that can be undone exactly: the returned set holds the tweens it paused, and PlayPaused
  // plays those again (tweens started meanwhile run on untouched).
  static std::vector<std::weak_ptr<Tween>> PauseAllPlaying() { return TweenSystem::Get().PauseAllPlaying(); }
  static int PlayPaused(const std::vector<std::weak_ptr<Tween>>& paused) {
    return TweenSystem::Get().PlayPaused(paused);
  }
  // True while a tween with this target plays.
  static bool IsTweening(const Object* target) {
    return TweenSystem::Get().IsTweening(static_cast<const void*>(target));
  }
  static bool IsTweening(const void* target) { return TweenSystem::Get().IsTweening(target); }
  static void SetDefaultEase(Ease ease) { TweenSystem::Get().SetDefaultEase(ease); }
  static Ease DefaultEase() { return TweenSystem::Get().defaultEase(); }

 private:
  static Tweener<Vector3>::Keys PunchKeys(Vector3 punch, float duration, int vibrato, float elasticity);
  static Tweener<Vector3>::Keys ShakeKeys(Vector3 strength, float duration, int vibrato, float randomness,
                                          bool fadeOut);
  static Tweener<float>::Keys ZKeys(const Tweener<Vector3>::Keys& keys);
  template <class T>
  static std::shared_ptr<Tweener<T>> OnTransform(Transform* transform, detail::TransformField field, T end,
                                                 float duration);
};

}  // namespace engine
