#pragma once
// A small level for the player tests: a flat ground whose top is at y = 0, the authored player
// template standing on it at x = 0, a level controller that does not run its own frame (its state is
// set by the test) and a start checkpoint. Frames are 1/64 s long with one physics step each, so
// timer arithmetic is exact in binary and every frame time in a test is a whole number of frames.
//
// FrameHook runs test code inside the frame's update pass, before the player's facade and motor, the
// place where the level controller's relays call the player.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Project.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneLoader.h"
#include "game/level/CheckPoint.h"
#include "game/level/GamePlayController.h"
#include "game/level/player/CharacterAnimation.h"
#include "game/level/player/CharacterAttack.h"
#include "game/level/player/CharacterController.h"
#include "game/level/player/CharacterHealth.h"
#include "game/level/player/CharacterMovement.h"

namespace level_test {

class FrameHook final : public engine::Component {
 public:
  std::function<void()> onUpdate;
  void Update() override {
    if (onUpdate) onUpdate();
  }
  static void Reflect(engine::TypeBuilder<FrameHook>& t) {
    t.Base<engine::Component>().ExecutionOrder(-1000);
  }
};

inline constexpr float DT = 1.0f / 64.0f;

inline engine::GameObject* MakeBox(const std::string& name, engine::Vector2 center, engine::Vector2 size,
                                   const char* layer, bool dynamic = false, float mass = 1) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->SetLayer(engine::Project::LayerIndex(layer));
  go->transform()->SetPosition({center.x, center.y, 0});
  if (dynamic) {
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->SetMass(mass);
    body->SetFreezeRotation(true);
  }
  go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
  return go;
}

struct LevelRig {
  engine::GameObject* ground = nullptr;
  game::GamePlayController* level = nullptr;
  game::CheckPoint* checkPoint = nullptr;
  game::CharacterController* player = nullptr;
  game::CharacterMovement* movement = nullptr;
  game::CharacterHealth* health = nullptr;
  game::CharacterAttack* attack = nullptr;
  game::CharacterAnimation* animation = nullptr;
  engine::Rigidbody2D* body = nullptr;
  FrameHook* hook = nullptr;

  explicit LevelRig(engine::Vector3 playerPosition = {0, 0.7f, 0}) {
    engine::Time::SetFixedDeltaTime(DT);
    ground = MakeBox("Ground", {0, -0.5f}, {200, 1}, "Ground");

    engine::GameObject* levelObject = engine::GameObject::Create("Level");
    level = levelObject->AddComponent<game::GamePlayController>();
    // The controller's own start needs a whole level scene; these tests drive its state directly.
    level->SetEnabled(false);
    level->State = game::GameState::Playing;

    engine::GameObject* respawn = engine::GameObject::Create("Respawn");
    respawn->transform()->SetPosition({-5, 0.7f, 0});
    checkPoint = respawn->AddComponent<game::CheckPoint>();
    level->currentCheckPoint = checkPoint;

    engine::GameObject* p =
        engine::Instantiate(engine::Assets::Get<engine::Prefab>("Player"), playerPosition);
    player = p->GetComponent<game::CharacterController>();
    movement = p->GetComponent<game::CharacterMovement>();
    health = p->GetComponent<game::CharacterHealth>();
    attack = p->GetComponent<game::CharacterAttack>();
    animation = p->GetComponent<game::CharacterAnimation>();
    body = p->GetComponent<engine::Rigidbody2D>();
    level->player = player;

    engine::TypeRegistry::Get().Of<FrameHook>();
    hook = engine::GameObject::Create("Hook")->AddComponent<FrameHook>();
  }

  static void Step(int frames = 1) { engine::World::Current().Frames(frames, DT); }
  float x() const { return player->transform()->position().x; }
  float y() const { return player->transform()->position().y; }
  engine::Vector2 velocity() const { return body->velocity(); }
};

}  // namespace level_test
