#pragma once
// The scene's message banner: drops in, stays `stayDuration` seconds and rises back out to local y
// 400, on scaled game time (it stands still while the game is paused). A new message cuts the
// running one short (completing it at once) and starts again from the drop-in.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class Toast final : public engine::Component {
 public:
  static constexpr float MOVE_DURATION = 0.35f;
  static constexpr float HIDDEN_Y = 400.0f;

  engine::Ref<engine::Text> descriptionTxt;
  float stayDuration = 1.5f;

  void Initialized(const std::string& description);

  static void Reflect(engine::TypeBuilder<Toast>& t);

 private:
  engine::Ref<engine::RectTransform> _rectTransform;
  std::shared_ptr<engine::Sequence> _sequence;
};

}  // namespace game
