/*
 * Checks that a living player has entered, wins the level and then plays the effects without
 * waiting for them.
 */
#include "game/mechanisms/Gate.h"

#include <algorithm>
#include <vector>

#include "engine/async/Wait.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/level/GamePlayController.h"
#include "game/level/player/CharacterController.h"

namespace game {

void Gate::OnTriggerEnter2D(engine::Collider2D* other) {
  if (_passed || other == nullptr || !other->gameObject()->CompareTag(PLAYER_TAG)) return;
  const CharacterController* player = other->gameObject()->GetComponent<CharacterController>();
  if (player == nullptr || player->IsDead()) return;
  GamePlayController* level = GamePlayController::Instance();
  if (level == nullptr || level->State == GameState::End) return;
  // Set before Win, so a contact raised while Win runs is already refused. The checks above return
  // earlier, so a dead player does not use up the gate.
  _passed = true;
  level->Win();
  ShowEffects();
}

engine::Task<> Gate::ShowEffects() {
  if (!winEffect) co_return;
  // Shuffles by sorting on random keys: children A, B, C with keys 0.7, 0.2, 0.5 appear as B, C,
  // A. Refs are held because an effect may be destroyed during the waits.
  std::vector<std::pair<float, engine::Ref<engine::GameObject>>> order;
  order.reserve(static_cast<size_t>(winEffect->childCount()));
  for (int i = 0; i < winEffect->childCount(); ++i) {
    order.emplace_back(engine::Random::Range(0.0f, 1.0f), winEffect->GetChild(i)->gameObject());
  }
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [key, effect] : order) {
    if (effect) effect->SetActive(true);
    co_await engine::Delay(engine::Random::Range(EFFECT_DELAY_MIN, EFFECT_DELAY_MAX));
  }
}

void Gate::Reflect(engine::TypeBuilder<Gate>& t) {
  t.Base<engine::Component>().Field("winEffect", &Gate::winEffect);
}

ENGINE_REGISTER_TYPE(Gate)

}  // namespace game
