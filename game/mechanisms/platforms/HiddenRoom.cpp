/*
 * Opens the room on the first contact with a living player: the tilemap's alpha fades to 0 and an
 * optional clip plays. Later contacts find `firstTime` set and do nothing.
 */
#include "game/mechanisms/platforms/HiddenRoom.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/SoundManager.h"
#include "game/level/player/CharacterController.h"

namespace game {

void HiddenRoom::Awake() { tilemap = GetComponent<engine::TileMap>(); }

void HiddenRoom::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other == nullptr || !other->gameObject()->CompareTag(PLAYER_TAG)) return;
  const auto* player = other->gameObject()->GetComponent<CharacterController>();
  // A dead player does not use up the reveal, because the flag is set only further down.
  if (player == nullptr || player->IsDead()) return;
  // True once the room has been opened.
  if (firstTime) return;
  FadeTo(0);
  firstTime = true;
  if (_clip) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(_clip, false, 0, nullptr);
  }
}

void HiddenRoom::FadeTo(float endAlpha) {
  if (tweener) tweener->Kill();
  if (!tilemap) return;
  // Starts from the current alpha, so a fade that replaces another at 0.4 goes on from 0.4 without
  // a jump, still over the full FADE_TIME.
  const engine::Color start = tilemap->GetColor();
  engine::TileMap* map = tilemap.get();
  tweener = engine::Tweens::Value(start.a, endAlpha, FADE_TIME,
                                  [map, start](float a) {
                                    map->SetColor({start.r, start.g, start.b, a});
                                  })
                ->SetOwner(this)
                ->OnComplete([map, start, endAlpha] {
                  // Leaves the alpha at exactly the requested value.
                  map->SetColor({start.r, start.g, start.b, endAlpha});
                });
}

void HiddenRoom::Reflect(engine::TypeBuilder<HiddenRoom>& t) {
  t.Base<engine::Component>().Field("_clip", &HiddenRoom::_clip);
}

ENGINE_REGISTER_TYPE(HiddenRoom)

}  // namespace game
