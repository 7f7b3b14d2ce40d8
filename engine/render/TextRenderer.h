#pragma once
// A text placed in the world (signs, labels), drawn at its object's position.
// Scene data: {"type": "TextRenderer", "text": "EXIT", "fontSize": 0.5, "color": "#FFFFFF",
//              "anchor": "MiddleCenter", "boxSize": [4, 1]}
// fontSize and boxSize are world units; the box is centred on the object.

#include <string>

#include "engine/render/Drawable.h"

namespace engine {

class TextRenderer final : public Drawable {
 public:
  std::string text;
  float fontSize = 0.5f;
  Color color = Color::white();
  TextAnchor anchor = TextAnchor::MiddleCenter;
  Vector2 boxSize{4, 1};

  bool GetWorldBounds(Bounds& out) const override;
  void Draw(DrawList& list, const WorldView& view) const override;

  static void Reflect(TypeBuilder<TextRenderer>& t);
};

}  // namespace engine
