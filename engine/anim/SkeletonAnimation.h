#pragma once
// A skeletal character in the world: plays animations of its skeleton data on an AnimationState
// and draws the stand-in look (see SkeletonInstance) at its object's position, rotation and
// scale (a negative x scale mirrors it). Advances in the animate phase by
// deltaTime x timeScale (unscaled time when `unscaledTime` is set).
//
// The component builds its skeleton on Awake from `skeletonData`, `initialSkin` and the starting
// `animationName`/`loop`; when `skeletonData` is changed later, the next access to the state or
// the skeleton rebuilds it (Initialize(true) does so at once). SetVisible hides the drawing but
// keeps the animation running.
// Scene data: {"type": "SkeletonAnimation", "skeletonData": "hero", "initialSkin": "default",
//              "animationName": "idle", "loop": true, "timeScale": 1, "material": "GrayScale",
//              "sortingLayerName": "Default", "sortingOrder": 0}

#include <map>
#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonInstance.h"
#include "engine/anim/SkeletonSystem.h"
#include "engine/render/Drawable.h"
#include "engine/ui/Material.h"

namespace engine {

class SkeletonAnimation final : public Drawable, public SkeletonHost {
 public:
  std::shared_ptr<SkeletonData> skeletonData;
  std::string initialSkin;
  std::string animationName;
  bool loop = false;
  float timeScale = 1;
  bool unscaledTime = false;
  // The mesh's material, shared with every renderer that names it; per-renderer values go
  // through SetPropertyFloat.
  std::shared_ptr<Material> material;

  AnimationState& animationState();
  Skeleton& skeleton();
  // Rebuilds from the fields now; without `overwrite` only when not built yet.
  void Initialize(bool overwrite);
  // Swaps the data and rebuilds with the setup pose.
  void SetSkeletonData(std::shared_ptr<SkeletonData> data);

  bool rendererEnabled() const { return _rendererEnabled; }
  void SetVisible(bool visible) { _rendererEnabled = visible; }
  void SetTimeScale(float scale) { timeScale = scale; }

  // Per-renderer material values (a property block); "_FillPhase" (0..1) flashes it white.
  void SetPropertyFloat(const std::string& name, float value) { _properties[name] = value; }
  float GetPropertyFloat(const std::string& name) const;
  void SetFillPhase(float value) { SetPropertyFloat(Material::FILL_PHASE, value); }
  float fillPhase() const { return GetPropertyFloat(Material::FILL_PHASE); }

  void Awake() override;
  void OnEnable() override;
  void AdvanceSkeleton(float scaledDelta, float unscaledDelta) override;
  bool GetWorldBounds(Bounds& out) const override;
  void Draw(DrawList& list, const WorldView& view) const override;

  static void Reflect(TypeBuilder<SkeletonAnimation>& t);

 protected:
  // Follows the skeleton data, the skin and whether the renderer is on.
  bool OwnBoundsVersion(uint64_t& version) const override;

 private:
  void EnsureInitialized();

  SkeletonInstance _instance;
  bool _rendererEnabled = true;
  std::map<std::string, float, std::less<>> _properties;
  // The last world box and what it was made from: the box in skeleton units is kept while the
  // data and the skin are the same, the world box while the transform chain is too.
  struct BoundsMemo {
    bool valid = false;
    uint64_t stamp = 0;
    const SkeletonData* data = nullptr;
    const SkeletonSkinData* skin = nullptr;
    bool any = false;  // something is drawn
    Rect local;
    Bounds bounds;
  };
  mutable BoundsMemo _boundsMemo;
  // The inputs the box was last asked about with, and a count of their changes.
  struct BoundsKey {
    const SkeletonData* data = nullptr;
    const SkeletonSkinData* skin = nullptr;
    bool rendererEnabled = true;
    uint64_t version = 0;
  };
  mutable BoundsKey _boundsKey;
};

}  // namespace engine
