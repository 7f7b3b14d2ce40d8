#pragma once
// The part shared by the world and UI skeleton components: the data, the posed skeleton, the
// animation state, and the stand-in look (a body box in the skin's colour or sprite, then every
// slot that has a rectangle, in slot order, in the slot's colour), posed for the animation
// playing (engine/anim/StandInPose.h). Bounds are those of the setup pose.

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/StandInPose.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Material.h"

namespace engine {

class SkeletonInstance final {
 public:
  SkeletonInstance();

  // Rebuilds skeleton and state for `data` (none: an empty skeleton whose state plays nothing):
  // skin `skin` (the default skin when empty or unknown, logged), setup pose, then `animation`
  // on track 0 when not empty. Callbacks added to the old state are gone.
  void Initialize(std::shared_ptr<SkeletonData> data, const std::string& skin, const std::string& animation,
                  bool loop);
  const std::shared_ptr<SkeletonData>& data() const { return _data; }
  bool initialized() const { return _initialized; }

  Skeleton& skeleton() { return _skeleton; }
  const Skeleton& skeleton() const { return _skeleton; }
  AnimationState& state() { return *_state; }
  const AnimationState& state() const { return *_state; }
  // Advances the animation state.
  void Update(float delta);

  // One drawn piece in skeleton units (world units around the pivot), with its final colour.
  struct Part {
    Rect local;
    Color color;
    const Sprite* sprite = nullptr;
    PoseRole role = PoseRole::Figure;  // how the stand-in pose moves it
    int side = 0;
  };
  // `tint` multiplies every colour; the shader of `material` and then `fillPhase` (white flash,
  // 0..1, the caller's effective value) apply after.
  std::vector<Part> Parts(Color tint, const Material* material, float fillPhase) const;
  // The same into `out` (cleared first), for callers that keep a list from frame to frame.
  void FillParts(std::vector<Part>& out, Color tint, const Material* material, float fillPhase) const;
  // Box around every part, skeleton units; false when nothing is drawn.
  bool LocalBounds(Rect& out) const;

  // The pose of the animation track 0 plays now (the setup pose without one).
  StandInPose CurrentPose() const;
  // Maps the corners of the placed parts from skeleton units to pixels, in place.
  class ScreenMap {
   public:
    virtual void ToScreen(std::span<Vector2> points) const = 0;

   protected:
    ~ScreenMap() = default;
  };
  // Draws the parts in the current pose through `toScreen`.
  void Draw(DrawList& list, SortKey key, const ScreenMap& toScreen, Color tint, const Material* material,
            float fillPhase) const;

 private:
  std::shared_ptr<SkeletonData> _data;
  Skeleton _skeleton;
  std::unique_ptr<AnimationState> _state;
  // States replaced from inside their own callbacks, kept until they have returned.
  std::vector<std::unique_ptr<AnimationState>> _replaced;
  bool _initialized = false;
  mutable std::vector<Part> _partsScratch;       // drawing reuses its room every frame
  mutable std::vector<Vector2> _cornersScratch;  // the drawn parts' corners, four a part
};

}  // namespace engine
