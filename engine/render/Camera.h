#pragma once
// An orthographic 2D camera looking down -z at its object's position. The main camera is the
// first enabled camera on an active object tagged "MainCamera", else the first enabled camera.
//
// Coordinate spaces:
// - world: units, y up;
// - viewport: 0..1 across the camera's view, origin bottom left; z is the world z minus the
//   camera's z;
// - screen: pixels of the output surface, origin top left (the same as Input and DrawList);
// - canvas: a canvas of `canvasSize` units centred on the screen, y up, (0, 0) at the centre.
// The camera's rotation is not applied.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/serialize/Reflect.h"

namespace engine {

class Camera final : public Component {
 public:
  // Half the view's height in world units.
  float orthographicSize = 5;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  // Part of the surface this camera draws to, normalised (0..1, origin bottom left).
  Rect rect{0, 0, 1, 1};

  static Camera* main();

  float aspect() const;
  // Pixels of the surface this camera covers, origin top left.
  Rect pixelRect() const;
  // World area seen by the camera.
  Bounds viewBounds() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  // Canvas coordinates of a world point, for a canvas whose rectangle is `canvasSize`.
  Vector2 WorldToCanvasPoint(Vector3 world, Vector2 canvasSize) const;

  static void Reflect(TypeBuilder<Camera>& t);

  // The surface the mappings refer to (the render backend's, by default).
  ScreenInfo screen() const;
};

}  // namespace engine
