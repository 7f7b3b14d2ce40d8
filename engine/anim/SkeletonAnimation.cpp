/*
 * Joins a skeleton instance to the world: it is built from the component's fields, advanced by a
 * delta, measured for its world box and drawn through the object's transform. Access to the state
 * or skeleton, and each advance, first rebuilds the instance if the data field no longer matches
 * it. The const methods for bounds and drawing never rebuild; they work from what the instance
 * holds at that moment. Both bounds methods keep mutable memos, so even these const calls write to
 * the object.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

void SkeletonAnimation::Reflect(TypeBuilder<SkeletonAnimation>& t) {
  t.Base<Drawable>()
      .Field("skeletonData", &SkeletonAnimation::skeletonData)
      .Field("initialSkin", &SkeletonAnimation::initialSkin)
      .Field("animationName", &SkeletonAnimation::animationName)
      .Field("loop", &SkeletonAnimation::loop)
      .Field("timeScale", &SkeletonAnimation::timeScale)
      .Field("unscaledTime", &SkeletonAnimation::unscaledTime)
      .Field("material", &SkeletonAnimation::material)
      .Method("SetVisible", &SkeletonAnimation::SetVisible)
      .Method("SetTimeScale", &SkeletonAnimation::SetTimeScale);
}
ENGINE_REGISTER_TYPE(SkeletonAnimation)

void SkeletonAnimation::Awake() { Initialize(false); }

void SkeletonAnimation::OnEnable() { World::Current().GetSystem<SkeletonSystem>().Register(*this, *this); }

void SkeletonAnimation::Initialize(bool overwrite) {
  if (_instance.initialized() && !overwrite) return;
  _instance.Initialize(skeletonData, initialSkin, animationName, loop);
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<SkeletonData> data) {
  skeletonData = std::move(data);
  Initialize(true);
}

void SkeletonAnimation::EnsureInitialized() {
  // Only the data pointer is compared. A later change to initialSkin, animationName or loop alone
  // takes effect at the next forced Initialize.
  if (!_instance.initialized() || _instance.data() != skeletonData) Initialize(true);
}

AnimationState& SkeletonAnimation::animationState() {
  EnsureInitialized();
  return _instance.state();
}

Skeleton& SkeletonAnimation::skeleton() {
  EnsureInitialized();
  return _instance.skeleton();
}

float SkeletonAnimation::GetPropertyFloat(const std::string& name) const {
  // A value set on this component hides the material's, even when it is 0; with neither a value
  // nor a material the result is 0.
  if (auto it = _properties.find(name); it != _properties.end()) return it->second;
  return material ? material->GetFloat(name) : 0.0f;
}

void SkeletonAnimation::AdvanceSkeleton(float scaledDelta, float unscaledDelta) {
  EnsureInitialized();
  // timeScale applies to whichever delta is chosen: 0.02 s at a timeScale of 0.5 advances the
  // animation by 0.01 s.
  _instance.Update((unscaledTime ? unscaledDelta : scaledDelta) * timeScale);
}

bool SkeletonAnimation::GetWorldBounds(Bounds& out) const {
  if (!_rendererEnabled) return false;
  // The box depends on the data, the skin and where the transform chain puts it (skeleton data
  // does not change once loaded): kept until one of them changes, as visibility and drawing both
  // ask for it in each frame.
  const uint64_t stamp = transform()->changeStamp();
  const SkeletonData* data = _instance.data().get();
  const SkeletonSkinData* skin = _instance.skeleton().skin();
  BoundsMemo& memo = _boundsMemo;
  const bool sameLook = memo.valid && memo.data == data && memo.skin == skin;
  if (!sameLook || memo.stamp != stamp) {
    // Moving the object changes only the stamp, so the local box is kept and just its corners are
    // transformed again. An empty result is remembered in the same way through memo.any.
    if (!sameLook) {
      memo.valid = true;
      memo.data = data;
      memo.skin = skin;
      memo.any = _instance.LocalBounds(memo.local);
    }
    memo.stamp = stamp;
    if (memo.any) {
      const Rect& local = memo.local;
      Vector3 corners[4] = {{local.x, local.y, 0},
                            {local.x + local.width, local.y, 0},
                            {local.x, local.y + local.height, 0},
                            {local.x + local.width, local.y + local.height, 0}};
      // All four corners are needed because a rotation can make any of them the outermost: a 2 x 2
      // box turned by 45 degrees needs a world box about 2.83 wide.
      transform()->TransformPoints(corners, corners, 4);
      Vector2 lo = Vector2(corners[0]);
      Vector2 hi = lo;
      for (const Vector3& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
      }
      // Stored as centre and size: lo (1, 2) and hi (3, 6) give centre (2, 4) and size (2, 4).
      memo.bounds = {(lo + hi) * 0.5f, hi - lo};
    }
  }
  if (!memo.any) return false;
  out = memo.bounds;
  return true;
}

bool SkeletonAnimation::OwnBoundsVersion(uint64_t& version) const {
  const SkeletonData* data = _instance.data().get();
  const SkeletonSkinData* skin = _instance.skeleton().skin();
  BoundsKey& k = _boundsKey;
  // The count rises once per observed change of data, skin or visibility. The transform is not
  // part of the key, so movement alone leaves the version as it was.
  if (k.data != data || k.skin != skin || k.rendererEnabled != _rendererEnabled) {
    k = {data, skin, _rendererEnabled, k.version + 1};
  }
  version = k.version;
  return true;
}

void SkeletonAnimation::Draw(DrawList& list, const WorldView& view) const {
  if (!_rendererEnabled) return;
  // Through the object's transform into the world, then through the view.
  struct WorldMap final : SkeletonInstance::ScreenMap {
    const Transform* t;
    const WorldView* view;
    WorldMap(const Transform* transform, const WorldView* worldView) : t(transform), view(worldView) {}
    void ToScreen(std::span<Vector2> points) const override {
      t->TransformPoints(points.data(), points.size());
      for (Vector2& p : points) p = view->WorldToPixel(p);
    }
  };
  // The map is a temporary that lives until this call returns, and it holds plain pointers to the
  // transform and the view.
  _instance.Draw(list, sortKey(), WorldMap(transform(), &view), Color::white(), material.get(), fillPhase());
}

}  // namespace engine
