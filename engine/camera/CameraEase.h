#pragma once
// The eases the camera package offers for its moves: t in 0..1 to progress in 0..1.

#include "engine/serialize/Reflect.h"

namespace engine {

enum class CameraEase { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3 };
ENGINE_ENUM_NAMES(CameraEase, {CameraEase::Linear, "Linear"}, {CameraEase::EaseIn, "EaseIn"},
                  {CameraEase::EaseOut, "EaseOut"}, {CameraEase::EaseInOut, "EaseInOut"})

// Quadratic curves; t is clamped to 0..1.
float EvaluateCameraEase(CameraEase ease, float t);

}  // namespace engine
