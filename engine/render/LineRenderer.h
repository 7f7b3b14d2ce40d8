#pragma once
// A polyline of constant width (world units) through its points.
// Scene data: {"type": "LineRenderer", "points": [[0, 0], [2, 1]], "width": 0.1,
//              "color": "#FFFFFF", "useWorldSpace": true, "loop": false}
// With useWorldSpace false the points are in the object's local space.

#include <initializer_list>
#include <span>
#include <vector>

#include "engine/render/Drawable.h"

namespace engine {

class LineRenderer final : public Drawable {
 public:
  std::vector<Vector3> points;
  float width = 0.1f;
  Color color = Color::white();
  bool useWorldSpace = true;
  bool loop = false;

  int positionCount() const { return static_cast<int>(points.size()); }
  // New points start at the origin; fewer points drop the tail.
  void SetPositionCount(int count);
  // Out-of-range indexes are logged and ignored.
  void SetPosition(int index, Vector3 position);
  Vector3 GetPosition(int index) const;
  // Copies into the points' own storage, which a line redrawn every frame keeps.
  void SetPositions(std::span<const Vector3> positions) { points.assign(positions.begin(), positions.end()); }
  void SetPositions(std::initializer_list<Vector3> positions) { points.assign(positions); }

  bool GetWorldBounds(Bounds& out) const override;
  void Draw(DrawList& list, const WorldView& view) const override;

  static void Reflect(TypeBuilder<LineRenderer>& t);

 private:
  Vector3 WorldPoint(const Vector3& p) const;
};

}  // namespace engine
