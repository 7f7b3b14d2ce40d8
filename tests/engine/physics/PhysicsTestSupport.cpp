/*
 * Builds small physics scenes and records what their contacts report. Each hook call becomes one
 * line of text, kept in order of arrival, and counting reads those lines back by hook name.
 * Objects are placed before they get a body. A restart replaces the world, so a scene has to be
 * built again after it.
 */
#include "tests/engine/physics/PhysicsTestSupport.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

namespace physics_test {

using engine::Vector2;

// The space after the name must match too, so "Trigger" does not count "TriggerEnter coin". The
// size check comes first and keeps e[hook.size()] inside the string.
int ContactLog::Count(std::string_view hook) const {
  return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const std::string& e) {
    return e.size() > hook.size() && e.compare(0, hook.size(), hook) == 0 && e[hook.size()] == ' ';
  }));
}

void ContactLog::Add(const char* hook, engine::Collider2D* other) {
  events.push_back(std::string(hook) + " " + other->gameObject()->name);
}

void ContactLog::AddCollision(const char* hook, const engine::Collision2D& c) {
  events.push_back(std::string(hook) + " " + (c.gameObject ? c.gameObject->name : std::string("?")));
  collisions.push_back(c);
}

ENGINE_REGISTER_TYPE(ContactLog)

void PhysicsTest::SetUp() {
  WorldTest::SetUp();
  engine::Time::SetFixedDeltaTime(STEP);
}

void PhysicsTest::Restart() {
  world.reset();  // first: a world stops being current only when it goes
  world = std::make_unique<engine::World>();
  // Set again after the new world is made, as in SetUp, so that one frame of Steps stays one fixed
  // step.
  engine::Time::SetFixedDeltaTime(STEP);
}

engine::GameObject* PhysicsTest::Make(std::string name, Vector2 position,
                                      std::optional<engine::RigidbodyType2D> body,
                                      engine::Transform* parent) {
  engine::GameObject* go = engine::GameObject::Create(std::move(name), parent);
  go->transform()->SetPosition({position.x, position.y, 0});
  if (body) go->AddComponent<engine::Rigidbody2D>()->SetBodyType(*body);
  return go;
}

engine::BoxCollider2D* PhysicsTest::AddBox(engine::GameObject* go, Vector2 size, bool trigger) {
  auto* box = go->AddComponent<engine::BoxCollider2D>();
  box->SetSize(size);
  box->SetIsTrigger(trigger);
  return box;
}

engine::BoxCollider2D* PhysicsTest::Ground(float top, float width) {
  // The box is 1 high, so its centre goes half a unit below the top.
  return AddBox(Make("ground", {0, top - 0.5f}), {width, 1});
}

Vector2 PhysicsTest::Pos(const engine::GameObject* go) {
  engine::Vector3 p = go->transform()->position();
  return {p.x, p.y};
}

}  // namespace physics_test
