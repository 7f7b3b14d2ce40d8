#pragma once
// A sprite asset: assets/sprites/NAME.json
//   {"size": [w, h], "color": "#RRGGBB" | [r, g, b, a], "shape": "rect" | "circle" | "triangle",
//    "image": "sprites/NAME.png", "pixelsPerUnit": 100, "pivot": [0.5, 0.5]}
// Every member is optional. `size` is in world units; without it a PNG gives its pixel size
// divided by pixelsPerUnit, else 1 x 1. The shape is drawn in `color` when there is no PNG or it
// cannot be read. A missing or malformed file logs its path and gives a magenta 1 x 1 rect.

#include <memory>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneLoader.h"  // asset references in data

namespace engine {

class Sprite final : public Asset {
 public:
  Vector2 size{1, 1};
  Color color = Color::white();
  ImageShape shape = ImageShape::Rect;
  std::string image;  // relative to the assets folder; empty for none
  float pixelsPerUnit = 100;
  Vector2 pivot{0.5f, 0.5f};  // normalised, origin bottom left

  static std::shared_ptr<Sprite> LoadAsset(const std::string& name);
  // Magenta rect: what a sprite that failed to load looks like.
  static std::shared_ptr<Sprite> Missing();
  // Full path of the PNG, or empty.
  std::string imagePath() const;
  // The same written into `out`, reusing its room (a draw command's path).
  void WriteImagePath(std::string& out) const;

  static void Reflect(TypeBuilder<Sprite>& t);

  // Appends this sprite drawn into `destination` (pixels) with `tint` multiplied in.
  void Draw(DrawList& list, const Rect& destination, Color tint, SortKey key, bool flipX = false,
            bool flipY = false, float rotation = 0) const;

 private:
  // The full path, kept with the image and the assets root it was made from: drawing copies it
  // while both are as they were and makes it again when either changed.
  struct PathMemo {
    uint64_t rootStamp = 0;
    std::string image;
    std::string path;
  };
  const std::string& FullPath() const;
  mutable PathMemo _pathMemo;
};

// Channel-wise product, as tints combine.
constexpr Color MultiplyColors(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace engine
