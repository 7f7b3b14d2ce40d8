/*
 * Keeps an editable list of points and draws it as one polyline. Both the bounds and the drawing
 * pass each point through WorldPoint, so they agree on where the line lies in either space.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

void LineRenderer::Reflect(TypeBuilder<LineRenderer>& t) {
  t.Base<Drawable>()
      .Field("points", &LineRenderer::points)
      .Field("width", &LineRenderer::width)
      .Field("color", &LineRenderer::color)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace)
      .Field("loop", &LineRenderer::loop);
}
ENGINE_REGISTER_TYPE(LineRenderer)

void LineRenderer::SetPositionCount(int count) { points.resize(static_cast<size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= positionCount()) {
    Debug::LogWarning("LineRenderer on \"{}\": SetPosition({}) outside {} points", name(), index,
                      positionCount());
    return;
  }
  points[static_cast<size_t>(index)] = position;
}

// Out of range gives a default Vector3, without the warning SetPosition logs.
Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return {};
  return points[static_cast<size_t>(index)];
}

Vector3 LineRenderer::WorldPoint(const Vector3& p) const {
  return useWorldSpace ? p : transform()->TransformPoint(p);
}

bool LineRenderer::GetWorldBounds(Bounds& out) const {
  if (points.empty()) return false;
  // Starts from the first point rather than zero, so the box does not stretch to the world origin.
  Vector2 lo = Vector2(WorldPoint(points[0]));
  Vector2 hi = lo;
  for (const Vector3& p : points) {
    const Vector2 w = Vector2(WorldPoint(p));
    lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
    hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
  }
  // Half the width goes on each side: points (0, 0) and (2, 1) with width 0.1 give center (1, 0.5)
  // and size (2.1, 1.1).
  const Vector2 pad{width / 2, width / 2};
  lo -= pad;
  hi += pad;
  out = {(lo + hi) * 0.5f, hi - lo};
  return true;
}

void LineRenderer::Draw(DrawList& list, const WorldView& view) const {
  if (points.size() < 2) return;
  // The list hands back the vector to fill, so the points are written straight into it. The
  // one-pixel minimum keeps a thin line visible when zoomed out.
  std::vector<Vector2>& pixels =
      list.Polyline(points.size(), color, std::max(1.0f, view.ToPixels(width)), loop, sortKey());
  for (const Vector3& p : points) pixels.push_back(view.WorldToPixel(Vector2(WorldPoint(p))));
}

}  // namespace engine
