#pragma once
// The mapping from world units to surface pixels for one frame, as seen through the main camera.
// World y points up, pixel y points down; one world unit is `pixelsPerUnit` pixels.

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

struct WorldView {
  ScreenInfo screen;
  Vector2 center;  // world point at the middle of the camera's pixel rect
  float pixelsPerUnit = 100;
  Rect pixelRect;  // the camera's part of the surface, in pixels
  Bounds visible;  // world area inside pixelRect

  Vector2 WorldToPixel(Vector2 world) const {
    return {pixelRect.x + pixelRect.width * 0.5f + (world.x - center.x) * pixelsPerUnit,
            pixelRect.y + pixelRect.height * 0.5f - (world.y - center.y) * pixelsPerUnit};
  }
  Vector2 PixelToWorld(Vector2 pixel) const {
    return {center.x + (pixel.x - pixelRect.x - pixelRect.width * 0.5f) / pixelsPerUnit,
            center.y - (pixel.y - pixelRect.y - pixelRect.height * 0.5f) / pixelsPerUnit};
  }
  float ToPixels(float worldLength) const { return worldLength * pixelsPerUnit; }
  // The pixel rect covering a world box.
  Rect ToPixels(const Bounds& b) const {
    Vector2 topLeft = WorldToPixel({b.min().x, b.max().y});
    return {topLeft.x, topLeft.y, b.size.x * pixelsPerUnit, b.size.y * pixelsPerUnit};
  }
};

}  // namespace engine
