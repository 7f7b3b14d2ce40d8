#pragma once
// A skeletal character on a canvas (menus, popups): the same data, skeleton and animation state
// as SkeletonAnimation, drawn as a UI element with its origin at the element's pivot, at
// `pixelsPerUnit` canvas units per skeleton unit, tinted by `color`, through `material`. Not a
// raycast target unless set. Advances in the animate phase by deltaTime x timeScale (unscaled
// when `unscaledTime` is set).
// Scene data: {"type": "SkeletonGraphic", "skeletonData": "hero", "initialSkin": "default",
//              "animationName": "idle", "loop": true, "timeScale": 1, "color": "#FFFFFF"}

#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonInstance.h"
#include "engine/anim/SkeletonSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

class SkeletonGraphic final : public Graphic, public SkeletonHost {
 public:
  std::shared_ptr<SkeletonData> skeletonData;
  std::string initialSkin;
  std::string animationName;
  bool loop = false;
  float timeScale = 1;
  bool unscaledTime = false;

  SkeletonGraphic() { raycastTarget = false; }

  AnimationState& animationState();
  Skeleton& skeleton();
  void Initialize(bool overwrite);
  void SetSkeletonData(std::shared_ptr<SkeletonData> data);
  void SetTimeScale(float scale) { timeScale = scale; }

  void Awake() override;
  void OnEnable() override;
  void AdvanceSkeleton(float scaledDelta, float unscaledDelta) override;
  void Draw(const UIDrawContext& ctx) const override;

  static void Reflect(TypeBuilder<SkeletonGraphic>& t);

 private:
  void EnsureInitialized();

  SkeletonInstance _instance;
};

}  // namespace engine
