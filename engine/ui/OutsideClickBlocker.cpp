/*
 * Draws an optional backdrop, takes hits over the screen or its own rectangle, and turns a click
 * into the onClick event. Drawing and hit testing both follow `fullScreen`, so the tinted area and
 * the blocking area agree.
 */
#include "engine/ui/OutsideClickBlocker.h"

namespace engine {

void OutsideClickBlocker::Reflect(TypeBuilder<OutsideClickBlocker>& t) {
  t.Base<Graphic>()
      .Field("onClick", &OutsideClickBlocker::onClick)
      .Field("fullScreen", &OutsideClickBlocker::fullScreen);
}
ENGINE_REGISTER_TYPE(OutsideClickBlocker)

void OutsideClickBlocker::Draw(const UIDrawContext& ctx) const {
  Color c = color;
  c.a *= ctx.alpha;
  // Zero alpha skips only the drawing; the full-screen hit test reads no colour and still blocks.
  if (c.a <= 0 || ctx.list == nullptr) return;
  if (fullScreen) {
    ctx.list->FillRect({0, 0, ctx.screen.size().x, ctx.screen.size().y}, c, ctx.key);
    return;
  }
  const PixelQuad q = ctx.Project(ctx.localRect());
  ctx.list->FillRect(q.rect, c, ctx.key, q.rotation);
}

bool OutsideClickBlocker::HitTest(const UIDrawContext& ctx, Vector2 screenPoint) const {
  if (!fullScreen) return Graphic::HitTest(ctx, screenPoint);
  // The edges count as inside, so a press exactly on the border is caught too.
  return screenPoint.x >= 0 && screenPoint.y >= 0 && screenPoint.x <= ctx.screen.size().x &&
         screenPoint.y <= ctx.screen.size().y;
}

void OutsideClickBlocker::OnPointerClick(PointerEventData& /*eventData*/) {
  if (isActiveAndEnabled()) onClick.Invoke();
}

}  // namespace engine
