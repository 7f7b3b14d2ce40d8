#pragma once
// A piece of the dragon boss's arena floor: it rises by moveOffset under a running boss that touches
// it and sinks back when the running boss leaves. Contacts with movers in any other state, and with
// objects of its layers that carry no ground mover, change nothing.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactListener.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneLoader.h"

namespace game {

class BossDragonGround final : public engine::Component, public engine::ContactListener {
 public:
  engine::LayerMask layerHit;
  float moveOffset = 1;
  float moveTime = 0.5f;
  float _initStart = 0;
  float _target = 0;

  void Start() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnCollisionExit2D(const engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

  static void Reflect(engine::TypeBuilder<BossDragonGround>& t);

 private:
  // The object is of the hit layers and its ground mover runs.
  bool MovesMe(const engine::GameObject* other) const;
  void MoveTo(float y);
};

}  // namespace game
