#pragma once
// A UI image: a sprite (or a plain colour rectangle without one) tinted by `color`, optionally
// filled to `fillAmount` (0..1) horizontally, vertically or radially.
// Scene data: {"type": "Image", "sprite": "coin", "color": "#FFFFFF", "fillAmount": 1,
//              "fillMethod": "Horizontal" | "Vertical" | "Radial", "fillOrigin": 0,
//              "fillClockwise": true, "material": "GrayScale", "raycastTarget": true}
// fillOrigin: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial starts at the top.
// A radial fill below 1 is drawn as a pie in the image's colour (a PNG is not cut radially).

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class FillMethod { Horizontal = 0, Vertical = 1, Radial = 2 };
ENGINE_ENUM_NAMES(FillMethod, {FillMethod::Horizontal, "Horizontal"}, {FillMethod::Vertical, "Vertical"},
                  {FillMethod::Radial, "Radial"})

class Image : public Graphic {
 public:
  std::shared_ptr<Sprite> sprite;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;

  void SetSprite(std::shared_ptr<Sprite> s) { sprite = std::move(s); }
  // Always within 0..1.
  float fillAmount() const { return Mathf::Clamp01(_fillAmount); }
  void SetFillAmount(float value);
  // Sizes the element to the sprite's pixel size (size x pixelsPerUnit), collapsing its anchors.
  // Without a sprite nothing changes.
  void SetNativeSize();

  void Draw(const UIDrawContext& ctx) const override;
  bool RememberDrawing() override;
  bool DrawsAsBefore() const override;

  static void Reflect(TypeBuilder<Image>& t);

 private:
  void DrawRadial(const UIDrawContext& ctx, Color c, float fill) const;

  float _fillAmount = 1;

  // What the last drawing read besides its placement.
  struct Drawn {
    DrawnLook look;
    float fill = 0;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    const Sprite* sprite = nullptr;
    Color spriteColor;
    ImageShape shape = ImageShape::Rect;
    std::string image;
  };
  Drawn _drawn;
};

}  // namespace engine
