/*
 * Adds one wrapped text command to the draw list and remembers the inputs it came from, so that
 * UISystem can hand the kept command over again while they stay the same.
 */
#include "engine/ui/Text.h"

namespace engine {

void Text::Reflect(TypeBuilder<Text>& t) {
  t.Base<Graphic>()
      .Field("text", &Text::text)
      .Field("fontSize", &Text::fontSize)
      .Field("alignment", &Text::alignment)
      .Method("SetText", &Text::SetText);
}
ENGINE_REGISTER_TYPE(Text)

void Text::Draw(const UIDrawContext& ctx) const {
  if (text.empty() || ctx.list == nullptr) return;
  Color c = color;
  // A color alpha of 0.5 under a group alpha of 0.5 gives 0.25, which the material then receives.
  c.a *= ctx.alpha;
  if (auto mat = GetMaterialForRendering()) c = mat->Apply(c, false);
  const PixelQuad& q = ctx.Project(ctx.localRect());
  DrawCommand& cmd =
      ctx.list->Text(text, q.rect, static_cast<float>(fontSize) * ctx.PixelScale(), c, alignment, ctx.key);
  cmd.rotation = q.rotation;
  cmd.wrap = true;
}

// What Draw reads from the text must be stored here and compared in DrawsAsBefore, or a stale
// command would be repeated; UISystem compares placement and group alpha itself.
bool Text::RememberDrawing() {
  // A final class that keeps GetMaterialForRendering as it is: drawing uses `material`.
  _drawn.look.Remember(*this, material.get());
  _drawn.text = text;
  _drawn.fontSize = fontSize;
  _drawn.alignment = alignment;
  return true;
}

bool Text::DrawsAsBefore() const {
  return _drawn.fontSize == fontSize && _drawn.alignment == alignment &&
         _drawn.look.Same(*this, material.get()) && _drawn.text == text;
}

}  // namespace engine
