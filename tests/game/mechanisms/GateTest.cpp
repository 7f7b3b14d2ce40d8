// The exit gate of level 1-01: the living player wins once; the effects show one by one.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "game/level/player/CharacterController.h"
#include "game/level/player/CharacterHealth.h"
#include "game/mechanisms/Gate.h"
#include "tests/game/level/FlowTestSupport.h"

namespace {

using flow_tests::LevelFlowTest;

TEST_F(LevelFlowTest, Gate_TheLivingPlayerWinsOnce_TheEffectsShowOneByOne) {
  Open(true);
  game::Gate* gate = engine::FindObjectOfType<game::Gate>();
  ASSERT_NE(gate, nullptr);
  engine::GameObject* effects = engine::GameObject::Create("Effects");
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* fx = engine::GameObject::Create("Fx");
    fx->transform()->SetParent(effects->transform());
    fx->SetActive(false);
  }
  gate->winEffect = effects->transform();
  engine::Collider2D* body = level->player->GetComponent<engine::Collider2D>();

  level->player->health->isDead = true;  // a dead player falling through triggers nothing
  gate->OnTriggerEnter2D(body);
  EXPECT_FALSE(level->IsWon());
  level->player->health->isDead = false;

  gate->OnTriggerEnter2D(body);
  gate->OnTriggerEnter2D(body);
  EXPECT_TRUE(level->IsWon());
  auto shown = [&] {
    int n = 0;
    for (int i = 0; i < 4; ++i) n += effects->transform()->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(shown(), 1);
  Seconds(0.62f);
  EXPECT_GE(shown(), 2);
  Seconds(1.3f);
  EXPECT_EQ(shown(), 4);  // the last 0.6 to 1.8 s after the win
  Seconds(1.5f);
  EXPECT_EQ(popups->Count("win"), 1);
  EXPECT_EQ(data->GetLastGameResult()->isWin, true);
}

}  // namespace
