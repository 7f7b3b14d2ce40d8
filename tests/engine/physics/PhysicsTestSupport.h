#pragma once
// Tiny physics scenes for the engine_physics tests: objects with bodies and colliders, a contact
// recorder, and stepping in whole fixed steps.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/TestSupport.h"

namespace physics_test {

// Records every contact hook as "<Hook> <other object's name>".
class ContactLog final : public engine::Component, public engine::ContactListener {
 public:
  std::vector<std::string> events;
  std::vector<engine::Collision2D> collisions;

  void OnTriggerEnter2D(engine::Collider2D* other) override { Add("TriggerEnter", other); }
  void OnTriggerStay2D(engine::Collider2D* other) override { Add("TriggerStay", other); }
  void OnTriggerExit2D(engine::Collider2D* other) override { Add("TriggerExit", other); }
  void OnCollisionEnter2D(const engine::Collision2D& c) override { AddCollision("CollisionEnter", c); }
  void OnCollisionStay2D(const engine::Collision2D& c) override { AddCollision("CollisionStay", c); }
  void OnCollisionExit2D(const engine::Collision2D& c) override { AddCollision("CollisionExit", c); }

  // Number of events of one hook (e.g. "TriggerEnter").
  int Count(std::string_view hook) const;

  static void Reflect(engine::TypeBuilder<ContactLog>& t) { t.Base<engine::Component>(); }

 private:
  void Add(const char* hook, engine::Collider2D* other);
  void AddCollision(const char* hook, const engine::Collision2D& c);
};

class PhysicsTest : public testing_support::WorldTest {
 protected:
  static constexpr float STEP = 0.02f;

  void SetUp() override;
  // A fresh world, for tables of cases inside one test.
  void Restart();
  engine::Physics2DWorld& physics() { return engine::Physics2DWorld::Get(); }

  // An object at `position`, with a body of the given type when one is asked for.
  engine::GameObject* Make(std::string name, engine::Vector2 position,
                           std::optional<engine::RigidbodyType2D> body = std::nullopt,
                           engine::Transform* parent = nullptr);
  engine::BoxCollider2D* AddBox(engine::GameObject* go, engine::Vector2 size, bool trigger = false);
  // A static box whose top face is at y = top.
  engine::BoxCollider2D* Ground(float top = 0, float width = 40);
  // Runs whole frames of exactly one fixed step each.
  void Steps(int count) { world->Frames(count, STEP); }
  static engine::Vector2 Pos(const engine::GameObject* go);
};

}  // namespace physics_test
