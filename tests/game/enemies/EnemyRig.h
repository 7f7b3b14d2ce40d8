#pragma once
// The player's test level (flat ground with its top at y = 0, the player at x = 0, a level in
// Playing) with enemies made from their authored templates. Enemies are started (their first frame
// has run) and, unless asked, their brains are switched off, so a test drives one part at a time.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/World.h"
#include "engine/serialize/SceneLoader.h"
#include "game/enemies/Attack.h"
#include "game/enemies/Character.h"
#include "game/enemies/Health.h"
#include "game/enemies/Movement.h"
#include "game/enemies/brain/AIBrain.h"
#include "tests/game/level/LevelRig.h"
#include "tests/support/TestSupport.h"

namespace enemies_test {

using level_test::DT;
using level_test::LevelRig;

class EnemyTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    rig = std::make_unique<LevelRig>(engine::Vector3{-20, 0.7f, 0});
  }

  // Placed the way a level places it (waypoints and bounds are read where it stands).
  game::Character* Spawn(const std::string& prefab, engine::Vector3 at, bool brainOn = false) {
    const std::vector<game::Character*> before = engine::FindObjectsOfType<game::Character>(true);
    engine::Json scene = {{"objects", {{{"prefab", prefab}, {"position", {at.x, at.y, at.z}}}}}};
    engine::SceneLoader::Build(scene, "enemy test");
    game::Character* root = nullptr;
    for (game::Character* c : engine::FindObjectsOfType<game::Character>(true)) {
      if (std::find(before.begin(), before.end(), c) == before.end() &&
          c->GetComponent<game::Character>() == c && c->transform()->parent() == nullptr)
        root = c;
    }
    LevelRig::Step(1);
    if (root != nullptr && root->brain && !brainOn) root->brain->DeActiveBrain();
    return root;
  }

  // Puts the player at `at` moving at `velocity`, for contact tests that read both.
  void PlacePlayer(engine::Vector3 at, engine::Vector2 velocity) {
    rig->player->transform()->SetPosition(at);
    rig->body->SetPosition({at.x, at.y});
    rig->body->SetVelocity(velocity);
  }

  engine::Collider2D* PlayerCollider() const { return rig->player->GetComponent<engine::Collider2D>(); }
  static float Top(const game::Character* enemy) {
    const engine::Bounds b = enemy->health->collider->bounds();
    return b.center.y + b.size.y / 2;
  }

  std::unique_ptr<LevelRig> rig;
};

}  // namespace enemies_test
