#pragma once
// A UI text: UTF-8 `text` in `color`, `fontSize` canvas units high, placed in the element's
// rectangle by `alignment` and wrapped at its width.
// Scene data: {"type": "Text", "text": "Play", "fontSize": 40, "alignment": "MiddleCenter",
//              "color": "#FFFFFF", "raycastTarget": false}

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Text final : public Graphic {
 public:
  std::string text;
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;

  void SetText(std::string value) { text = std::move(value); }

  void Draw(const UIDrawContext& ctx) const override;
  bool RememberDrawing() override;
  bool DrawsAsBefore() const override;

  static void Reflect(TypeBuilder<Text>& t);

 private:
  // What the last drawing read besides its placement.
  struct Drawn {
    DrawnLook look;
    std::string text;
    int fontSize = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
  };
  Drawn _drawn;
};

}  // namespace engine
