/*
 * Fetches the image's material once in Awake, then sets its texture offset every frame.
 */
#include "game/frontend/LoopTextureOffset.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace game {

ENGINE_REGISTER_TYPE(LoopTextureOffset)

void LoopTextureOffset::Reflect(engine::TypeBuilder<LoopTextureOffset>& t) {
  t.Base<engine::Component>().Field("speed", &LoopTextureOffset::speed);
}

void LoopTextureOffset::Awake() {
  if (auto* image = GetComponent<engine::Image>()) mat = image->GetMaterial();
}

void LoopTextureOffset::Update() {
  if (!mat) return;
  // Derived from total time, not accumulated: speed 0.1 gives offset 1.0 at ten seconds.
  const float time = engine::Time::time();
  mat->SetTextureOffset(TEXTURE, {time * speed.x, time * speed.y});
}

}  // namespace game
