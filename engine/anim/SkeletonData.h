#pragma once
// Skeleton data: what a skeletal character can play and how the stand-in draws it.
// assets/skeletons/NAME.json (format and examples: assets/skeletons/README.md)
//   {"size": [1.2, 1.6], "pivot": [0.5, 0], "pixelsPerUnit": 100, "defaultMix": 0.1,
//    "slots": [{"name": "head", "color": "#FFFFFF", "rect": [-0.3, 1.0, 0.6, 0.6]}],
//    "skins": [{"name": "default", "color": "#3080FF", "size": [1.2, 1.6], "sprite": "hero"}],
//    "animations": [{"name": "run", "duration": 0.6,
//                    "events": [{"name": "footstep", "time": 0.3, "int": 0, "float": 0, "string": ""}]}]}
// Every member is optional. Sizes and rects are world units, relative to the pivot (the point of
// the body box that sits on the object's position); a UI skeleton draws pixelsPerUnit canvas
// units per world unit. Animation order is kept (AnimationNames lists it).
// A missing or malformed file logs its path and gives data with one "default" skin and no
// animations; malformed members are logged with their JSON path and left at their defaults.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/serialize/Json.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneLoader.h"

namespace engine {

struct SkeletonEventData {
  std::string name;
  float time = 0;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;

  static void Reflect(TypeBuilder<SkeletonEventData>& t);
};

struct SkeletonAnimationData {
  std::string name;
  float duration = 0;
  std::vector<SkeletonEventData> events;  // in time order once loaded

  static void Reflect(TypeBuilder<SkeletonAnimationData>& t);
};

struct SkeletonSlotData {
  std::string name;
  Color color = Color::white();  // setup colour
  std::optional<Rect> rect;      // drawn part, if any

  static void Reflect(TypeBuilder<SkeletonSlotData>& t);
};

struct SkeletonSkinData {
  std::string name;
  Color color = Color::white();
  std::optional<Vector2> size;  // body size for this skin (the data's size otherwise)
  std::shared_ptr<Sprite> sprite;

  static void Reflect(TypeBuilder<SkeletonSkinData>& t);
};

class SkeletonData final : public Asset {
 public:
  Vector2 size{1, 1};
  Vector2 pivot{0.5f, 0};
  float pixelsPerUnit = 100;
  float defaultMix = 0;
  std::vector<SkeletonSlotData> slots;
  std::vector<SkeletonSkinData> skins;
  std::vector<SkeletonAnimationData> animations;

  static std::shared_ptr<SkeletonData> LoadAsset(const std::string& name);
  // Data from JSON text already read (tests, tools); `origin` names it in messages.
  static std::shared_ptr<SkeletonData> FromJson(const Json& json, const std::string& origin);

  const SkeletonAnimationData* FindAnimation(std::string_view name) const;
  const SkeletonSkinData* FindSkin(std::string_view name) const;
  const SkeletonSlotData* FindSlot(std::string_view name) const;
  std::vector<std::string> AnimationNames() const;
  const SkeletonSkinData& defaultSkin() const;

  static void Reflect(TypeBuilder<SkeletonData>& t);

 private:
  void Normalize(const std::string& origin);
};

}  // namespace engine
