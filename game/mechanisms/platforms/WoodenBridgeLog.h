#pragma once
// One floating log of a bridge: it notes whether it touches water and whether it touches the
// player. Contacts are not counted: the end of any one contact clears its flag.

#include "engine/core/Component.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactListener.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneLoader.h"

namespace game {

class WoodenBridgeLog : public engine::Component, public engine::ContactListener {
 public:
  engine::LayerMask waterLayer;
  engine::LayerMask playerLayer;
  bool TouchWater = false;
  bool TouchPlayer = false;

  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;
  void OnCollisionEnter2D(const engine::Collision2D& coll) override;
  void OnCollisionExit2D(const engine::Collision2D& coll) override;

  static void Reflect(engine::TypeBuilder<WoodenBridgeLog>& t);

 private:
  void Note(const engine::GameObject* other, bool touching);
};

}  // namespace game
