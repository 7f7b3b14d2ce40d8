#include "engine/camera/ParallaxLayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Transform.h"

namespace engine {

void ParallaxLayer::Reflect(TypeBuilder<ParallaxLayer>& t) {
  t.Base<Drawable>()
      .Field("sprite", &ParallaxLayer::sprite)
      .Field("parallax", &ParallaxLayer::parallax)
      .Field("fillBelow", &ParallaxLayer::fillBelow);
}
ENGINE_REGISTER_TYPE(ParallaxLayer)

Bounds ParallaxLayer::CopyBounds(Vector2 camera, int index) const {
  const Vector2 size = sprite ? sprite->size : Vector2{0, 0};
  const Vector2 origin = Vector2(transform()->position());
  const float left = origin.x + (1 - parallax.x) * camera.x + static_cast<float>(index) * size.x;
  const float bottom = origin.y + (1 - parallax.y) * camera.y;
  return {{left + size.x / 2, bottom + size.y / 2}, size};
}

bool ParallaxLayer::GetWorldBounds(Bounds& out) const {
  // Wherever the camera looks, the layer is behind it.
  constexpr float EVERYWHERE = std::numeric_limits<float>::max() / 4;
  out = {{0, 0}, {EVERYWHERE, EVERYWHERE}};
  return true;
}

void ParallaxLayer::Draw(DrawList& list, const WorldView& view) const {
  const SortKey key = sortKey();
  const Bounds first = CopyBounds(view.center, 0);
  const float bottom = first.min().y;
  if (fillBelow.a > 0 && bottom > view.visible.min().y) {
    // One pixel into the strip, so no line of sky shows where the fill meets it.
    const float top = std::min(bottom + 1 / view.pixelsPerUnit, view.visible.max().y);
    const Bounds below{{view.visible.center.x, (top + view.visible.min().y) / 2},
                       {view.visible.size.x, top - view.visible.min().y}};
    list.FillRect(view.ToPixels(below), fillBelow, key);
  }
  if (!sprite || first.size.x <= 0 || first.size.y <= 0) return;
  if (first.max().y < view.visible.min().y || bottom > view.visible.max().y) return;
  const int from = static_cast<int>(std::floor((view.visible.min().x - first.min().x) / first.size.x));
  const int to = static_cast<int>(std::floor((view.visible.max().x - first.min().x) / first.size.x));
  // CopyBounds for each copy, with the object's position read once.
  const Vector2 size = first.size;
  const float start = Vector2(transform()->position()).x + (1 - parallax.x) * view.center.x;
  for (int i = from; i <= to; ++i) {
    const Bounds copy{{start + static_cast<float>(i) * size.x + size.x / 2, first.center.y}, size};
    // Copies meet on whole pixels, so no seam of sky shows between them.
    Rect r = view.ToPixels(copy);
    r.x = std::floor(r.x);
    r.width = std::ceil(r.width) + 1;
    sprite->Draw(list, r, Color::white(), key);
  }
}

}  // namespace engine
