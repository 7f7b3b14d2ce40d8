#pragma once
// A carrier platform: the player landing on top of it (grounded, above it) becomes its child and
// moves with it until the contact ends or the platform's mover reports the end of its run.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactListener.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneLoader.h"

namespace game {

class Platform final : public engine::Component, public engine::ContactListener {
 public:
  static constexpr const char* PLAYER_TAG = "Player";

  bool fixedRotation = false;
  engine::Vector3 fixedLocalEulerAngles;
  engine::Ref<engine::Transform> child;

  void Update() override;
  void OnCollisionEnter2D(const engine::Collision2D& coll) override { Carry(coll); }
  void OnCollisionStay2D(const engine::Collision2D& coll) override { Carry(coll); }
  void OnCollisionExit2D(const engine::Collision2D& coll) override;

  void OnMoveEnd();
  void CollisionEnter(const engine::Collision2D& /*coll*/) {}
  void CollisionExit(const engine::Collision2D& /*coll*/) {}

  static void Reflect(engine::TypeBuilder<Platform>& t);

 private:
  void Carry(const engine::Collision2D& coll);
  void Release(engine::Transform* carried);
};

}  // namespace game
