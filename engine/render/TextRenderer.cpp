/*
 * Draws a string in a world-space box centred on the object's position; Draw gets its box from
 * GetWorldBounds, so empty text has no bounds and adds no command.
 */
#include "engine/render/TextRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

void TextRenderer::Reflect(TypeBuilder<TextRenderer>& t) {
  t.Base<Drawable>()
      .Field("text", &TextRenderer::text)
      .Field("fontSize", &TextRenderer::fontSize)
      .Field("color", &TextRenderer::color)
      .Field("anchor", &TextRenderer::anchor)
      .Field("boxSize", &TextRenderer::boxSize);
}
ENGINE_REGISTER_TYPE(TextRenderer)

bool TextRenderer::GetWorldBounds(Bounds& out) const {
  if (text.empty()) return false;
  // The box is boxSize as it stands; the transform's scale and rotation are not applied.
  out = {Vector2(transform()->position()), boxSize};
  return true;
}

void TextRenderer::Draw(DrawList& list, const WorldView& view) const {
  Bounds b;
  if (!GetWorldBounds(b)) return;
  list.Text(text, view.ToPixels(b), view.ToPixels(fontSize), color, anchor, sortKey());
}

}  // namespace engine
