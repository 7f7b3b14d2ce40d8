/*
 * Maps a move's linear progress to eased progress along quadratic curves.
 */
#include "engine/camera/CameraEase.h"

#include "engine/core/Math.h"

namespace engine {

float EvaluateCameraEase(CameraEase ease, float t) {
  t = Mathf::Clamp01(t);
  switch (ease) {
    case CameraEase::Linear:
      return t;
    case CameraEase::EaseIn:
      return t * t;
    case CameraEase::EaseOut:
      return 1 - (1 - t) * (1 - t);
    case CameraEase::EaseInOut:
      // The halves meet at 0.5: t 0.25 gives 0.125 and t 0.75 gives 0.875.
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
  }
  return t;
}

}  // namespace engine
