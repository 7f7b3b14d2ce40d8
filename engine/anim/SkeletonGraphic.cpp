/*
 * Keeps a SkeletonInstance in step with this element's fields and draws it on a canvas. Enabling
 * registers the element with SkeletonSystem, which then advances it each frame while it is active.
 * The accessors and the advance rebuild the instance first when the data field has changed, while
 * drawing uses whatever was last built.
 */
#include "engine/anim/SkeletonGraphic.h"

#include "engine/core/World.h"

namespace engine {

void SkeletonGraphic::Reflect(TypeBuilder<SkeletonGraphic>& t) {
  t.Base<Graphic>()
      .Field("skeletonData", &SkeletonGraphic::skeletonData)
      .Field("initialSkin", &SkeletonGraphic::initialSkin)
      .Field("animationName", &SkeletonGraphic::animationName)
      .Field("loop", &SkeletonGraphic::loop)
      .Field("timeScale", &SkeletonGraphic::timeScale)
      .Field("unscaledTime", &SkeletonGraphic::unscaledTime)
      .Method("SetTimeScale", &SkeletonGraphic::SetTimeScale);
}
ENGINE_REGISTER_TYPE(SkeletonGraphic)

void SkeletonGraphic::Awake() {
  Graphic::Awake();
  Initialize(false);
}

void SkeletonGraphic::OnEnable() { World::Current().GetSystem<SkeletonSystem>().Register(*this, *this); }

void SkeletonGraphic::Initialize(bool overwrite) {
  if (_instance.initialized() && !overwrite) return;
  _instance.Initialize(skeletonData, initialSkin, animationName, loop);
}

void SkeletonGraphic::SetSkeletonData(std::shared_ptr<SkeletonData> data) {
  skeletonData = std::move(data);
  Initialize(true);
}

void SkeletonGraphic::EnsureInitialized() {
  // Comparing pointers catches a skeletonData assigned straight to the field; a change to only
  // initialSkin, animationName or loop does not rebuild. Once built with null data, both sides are
  // null and no rebuild repeats.
  if (!_instance.initialized() || _instance.data() != skeletonData) Initialize(true);
}

AnimationState& SkeletonGraphic::animationState() {
  EnsureInitialized();
  return _instance.state();
}

Skeleton& SkeletonGraphic::skeleton() {
  EnsureInitialized();
  return _instance.skeleton();
}

void SkeletonGraphic::AdvanceSkeleton(float scaledDelta, float unscaledDelta) {
  EnsureInitialized();
  // timeScale applies to either clock: with deltas 0.008 and 0.016, unscaledTime set and timeScale
  // 2, the state advances by 0.032.
  _instance.Update((unscaledTime ? unscaledDelta : scaledDelta) * timeScale);
}

void SkeletonGraphic::Draw(const UIDrawContext& ctx) const {
  if (ctx.list == nullptr || !_instance.data()) return;
  const float unit = _instance.data()->pixelsPerUnit;
  Color tint = color;
  tint.a *= ctx.alpha;
  // Held in a local until the draw call below returns, because that call receives only the raw
  // pointer.
  auto mat = GetMaterialForRendering();
  // Skeleton units scaled by the data's pixelsPerUnit, then through the element's frame.
  struct ElementMap final : SkeletonInstance::ScreenMap {
    const UIDrawContext* ctx;
    float unit;
    ElementMap(const UIDrawContext* context, float pixelsPerUnit) : ctx(context), unit(pixelsPerUnit) {}
    void ToScreen(std::span<Vector2> points) const override {
      for (Vector2& c : points) c = ctx->LocalToScreen(c * unit);
    }
  };
  _instance.Draw(*ctx.list, ctx.key, ElementMap(&ctx, unit), tint, mat.get(),
                 mat ? mat->GetFloat(Material::FILL_PHASE) : 0.0f);
}

}  // namespace engine
