/*
 * Draws a sprite or a plain coloured rectangle, whole or partly filled, as one draw-list command.
 * Draw settles the tint first, then either hands over to the radial polygon or crops the rectangle
 * and the source picture together before projecting. RememberDrawing copies the inputs of a
 * drawing into _drawn, and DrawsAsBefore compares them with the current ones. A new field that
 * affects Draw must therefore be added to both, or the UI would replay an outdated command.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <typeinfo>

#include "engine/ui/RectTransform.h"

namespace engine {

void Image::Reflect(TypeBuilder<Image>& t) {
  t.Base<Graphic>()
      .Field("sprite", &Image::sprite)
      .Field("fillAmount", &Image::_fillAmount)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillClockwise", &Image::fillClockwise)
      .Method("SetFillAmount", &Image::SetFillAmount)
      .Method("SetNativeSize", &Image::SetNativeSize);
}
ENGINE_REGISTER_TYPE(Image)

void Image::SetFillAmount(float value) { _fillAmount = Mathf::Clamp01(value); }

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!sprite || rt == nullptr) return;
  // The upper anchor is brought onto the lower one before the size is set, so an element that
  // stretched with its parent stops doing so.
  rt->SetAnchors(rt->anchorMin, rt->anchorMin);
  rt->SetSizeDelta(sprite->size * sprite->pixelsPerUnit);
}

void Image::Draw(const UIDrawContext& ctx) const {
  const float fill = fillAmount();
  if (fill <= 0 || ctx.list == nullptr) return;
  const bool hasImage = sprite && !sprite->image.empty();
  Color tint = color;
  tint.a *= ctx.alpha;
  // A shape without a picture shows its sprite's colour, so a material works on that colour.
  Color spriteColor = sprite ? sprite->color : Color::white();
  if (auto mat = GetMaterialForRendering()) {
    if (sprite && !hasImage) {
      // The sprite's colour is already inside the tint here, so it is reset to white below;
      // otherwise the later multiplication would apply it twice.
      tint = mat->Apply(MultiplyColors(spriteColor, tint), false);
      spriteColor = Color::white();
    } else {
      tint = mat->Apply(tint, hasImage);
    }
  }

  if (fill < 1 && fillMethod == FillMethod::Radial) {
    DrawRadial(ctx, MultiplyColors(spriteColor, tint), fill);
    return;
  }
  Rect local = ctx.localRect();
  std::optional<Rect> source;
  if (fill < 1) {
    if (fillMethod == FillMethod::Horizontal) {
      // Moved before the width shrinks, because the offset needs the full width. With x -100,
      // width 200 and fill 0.25 from origin 1, x becomes 50, the width 50 and the source {0.75, 0,
      // 0.25, 1}: the right quarter of both.
      if (fillOrigin == 1) local.x += local.width * (1 - fill);
      local.width *= fill;
      source = fillOrigin == 1 ? Rect{1 - fill, 0, fill, 1} : Rect{0, 0, fill, 1};
    } else {
      // Local y grows upwards, so origin 1 keeps the top part and origin 0 the bottom.
      if (fillOrigin == 1) local.y += local.height * (1 - fill);
      local.height *= fill;
      // Source rects count from the image's top edge.
      source = fillOrigin == 1 ? Rect{0, 0, 1, fill} : Rect{0, 1 - fill, 1, fill};
    }
  }
  const PixelQuad& q = ctx.Project(local);
  if (!sprite) {
    ctx.list->FillRect(q.rect, tint, ctx.key, q.rotation);
    return;
  }
  DrawCommand& cmd = ctx.list->Image(q.rect, MultiplyColors(spriteColor, tint), ctx.key);
  sprite->WriteImagePath(cmd.imagePath);
  cmd.shape = sprite->shape;
  cmd.flipY = q.flipY;
  cmd.rotation = q.rotation;
  cmd.source = source;
}

bool Image::RememberDrawing() {
  Drawn& d = _drawn;
  if (typeid(*this) == typeid(Image)) {
    // A plain image's material is read from the member directly, which avoids copying a
    // shared_ptr.
    d.look.Remember(*this, material.get());
  } else {
    d.look.Remember(*this, GetMaterialForRendering().get());
  }
  d.fill = _fillAmount;
  d.fillMethod = fillMethod;
  d.fillOrigin = fillOrigin;
  d.fillClockwise = fillClockwise;
  d.sprite = sprite.get();
  // Without a sprite the older copies stay behind harmlessly: DrawsAsBefore does not look at them
  // when the sprite is null.
  if (sprite) {
    d.spriteColor = sprite->color;
    d.shape = sprite->shape;
    d.image = sprite->image;
  }
  return true;
}

bool Image::DrawsAsBefore() const {
  const Drawn& d = _drawn;
  // Comparing bits lets an unchanged NaN still match, which == would not; 0 against -0 merely
  // costs a redraw.
  if (std::bit_cast<uint32_t>(d.fill) != std::bit_cast<uint32_t>(_fillAmount) || d.fillMethod != fillMethod ||
      d.fillOrigin != fillOrigin || d.fillClockwise != fillClockwise || d.sprite != sprite.get()) {
    return false;
  }
  // A plain image draws with `material`; a subclass may draw with another, made on each call.
  if (typeid(*this) == typeid(Image)) {
    if (!d.look.Same(*this, material.get())) return false;
  } else if (!d.look.Same(*this, GetMaterialForRendering().get())) {
    return false;
  }
  // The sprite's fields are compared whatever its address: a sprite made anew where a freed one
  // was draws what its fields say.
  return sprite == nullptr || (SameColorBits(d.spriteColor, sprite->color) && d.shape == sprite->shape &&
                               d.image == sprite->image);
}

void Image::DrawRadial(const UIDrawContext& ctx, Color c, float fill) const {
  constexpr int SEGMENTS = 64;
  const Rect r = ctx.localRect();
  const Vector2 centre = r.center();
  const float hw = r.width / 2;
  const float hh = r.height / 2;
  if (hw <= 0 || hh <= 0) return;
  // A point of the rectangle's border in the direction `degrees` (0 = up, growing clockwise).
  auto border = [&](float degrees) {
    const float a = degrees * DEG2RAD;
    const Vector2 dir{std::sin(a), std::cos(a)};
    // Distance along the direction to the left or right side, and below to the top or bottom; the
    // shorter one meets the border first. A direction parallel to a side gets a huge distance so
    // that the other wins. With half sizes 50 and 20, 45 degrees gives about 70.7 and 28.3, so the
    // point lies (20, 20) from the centre.
    const float tx = std::fabs(dir.x) > EPSILON ? hw / std::fabs(dir.x) : 1e9f;
    const float ty = std::fabs(dir.y) > EPSILON ? hh / std::fabs(dir.y) : 1e9f;
    return centre + dir * std::min(tx, ty);
  };
  const float sweep = fill * 360.0f * (fillClockwise ? 1.0f : -1.0f);
  // Segments follow the fill: 0.25 gives 16 steps over 90 degrees, hence 17 border points plus the
  // centre, the steps + 2 reserved below. Tiny fills still get two steps.
  const int steps = std::max(2, static_cast<int>(std::ceil(SEGMENTS * fill)));
  std::vector<Vector2> points;
  points.reserve(static_cast<size_t>(steps) + 2);
  points.push_back(ctx.LocalToScreen(centre));
  for (int i = 0; i <= steps; ++i)
    points.push_back(ctx.LocalToScreen(border(sweep * static_cast<float>(i) / steps)));
  ctx.list->FillPolygon(points, c, ctx.key);
}

}  // namespace engine
