#pragma once
// Foreground decoration that fades while its area is on screen: when its visibility detector sees
// it, every child but the first fades out (with the level controller's fade settings), and fades
// back in when it is no longer seen. A child without a sprite renderer is passed by.

#include "engine/core/Component.h"
#include "engine/serialize/Reflect.h"
#include "engine/tween/Ease.h"

namespace game {

class OnVisibleFeedback;

class ForeGround final : public engine::Component {
 public:
  engine::Ref<OnVisibleFeedback> detect;
  float fadeOutTime = 0;
  float fadeInTime = 0;
  engine::Ease fadeOutEase = engine::Ease::Linear;
  engine::Ease fadeInEase = engine::Ease::Linear;
  int ChildCount = 0;

  void Start() override;
  void OnVisible(bool visible);

  static void Reflect(engine::TypeBuilder<ForeGround>& t);
};

}  // namespace game
