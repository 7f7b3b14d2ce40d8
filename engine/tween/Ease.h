#pragma once
// The standard easing curves. Values are stored in authored data as these numbers (or names).
// Unset stands for the tween library's default ease (OutQuad unless changed).

#include "engine/serialize/Reflect.h"

namespace engine {

enum class Ease {
  Unset = 0,
  Linear = 1,
  InSine = 2,
  OutSine = 3,
  InOutSine = 4,
  InQuad = 5,
  OutQuad = 6,
  InOutQuad = 7,
  InCubic = 8,
  OutCubic = 9,
  InOutCubic = 10,
  InQuart = 11,
  OutQuart = 12,
  InOutQuart = 13,
  InQuint = 14,
  OutQuint = 15,
  InOutQuint = 16,
  InExpo = 17,
  OutExpo = 18,
  InOutExpo = 19,
  InCirc = 20,
  OutCirc = 21,
  InOutCirc = 22,
  InElastic = 23,
  OutElastic = 24,
  InOutElastic = 25,
  InBack = 26,
  OutBack = 27,
  InOutBack = 28,
  InBounce = 29,
  OutBounce = 30,
  InOutBounce = 31,
};

ENGINE_ENUM_NAMES(Ease, {Ease::Unset, "Unset"}, {Ease::Linear, "Linear"}, {Ease::InSine, "InSine"},
                  {Ease::OutSine, "OutSine"}, {Ease::InOutSine, "InOutSine"}, {Ease::InQuad, "InQuad"},
                  {Ease::OutQuad, "OutQuad"}, {Ease::InOutQuad, "InOutQuad"}, {Ease::InCubic, "InCubic"},
                  {Ease::OutCubic, "OutCubic"}, {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"},
                  {Ease::OutQuart, "OutQuart"}, {Ease::InOutQuart, "InOutQuart"}, {Ease::InQuint, "InQuint"},
                  {Ease::OutQuint, "OutQuint"}, {Ease::InOutQuint, "InOutQuint"}, {Ease::InExpo, "InExpo"},
                  {Ease::OutExpo, "OutExpo"}, {Ease::InOutExpo, "InOutExpo"}, {Ease::InCirc, "InCirc"},
                  {Ease::OutCirc, "OutCirc"}, {Ease::InOutCirc, "InOutCirc"}, {Ease::InElastic, "InElastic"},
                  {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"},
                  {Ease::InBack, "InBack"}, {Ease::OutBack, "OutBack"}, {Ease::InOutBack, "InOutBack"},
                  {Ease::InBounce, "InBounce"}, {Ease::OutBounce, "OutBounce"},
                  {Ease::InOutBounce, "InOutBounce"})

class Easing final {
 public:
  // The overshoot of the Back eases unless a tween sets its own.
  static constexpr float BACK_OVERSHOOT = 1.70158f;

  Easing() = delete;
  // The eased progress for progress t in 0..1: exactly 0 at 0 and 1 at 1 for every ease; Back and
  // Elastic leave 0..1 in between. Unset evaluates as OutQuad.
  static float Evaluate(Ease ease, float t, float overshoot = BACK_OVERSHOOT);
};

}  // namespace engine
