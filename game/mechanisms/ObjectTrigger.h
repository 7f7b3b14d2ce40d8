#pragma once
// Turns the trigger contacts of its object into authored events carrying the other collider, so
// scene data can wire a contact to any handler.

#include "engine/core/Component.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener.h"
#include "engine/serialize/Event.h"

namespace game {

class ObjectTrigger final : public engine::Component, public engine::ContactListener {
 public:
  engine::Event<engine::Collider2D*> triggerEnter2DEvent;
  engine::Event<engine::Collider2D*> triggerStay2DEvent;
  engine::Event<engine::Collider2D*> triggerExit2DEvent;

  void OnTriggerEnter2D(engine::Collider2D* other) override { triggerEnter2DEvent.Invoke(other); }
  void OnTriggerStay2D(engine::Collider2D* other) override { triggerStay2DEvent.Invoke(other); }
  void OnTriggerExit2D(engine::Collider2D* other) override { triggerExit2DEvent.Invoke(other); }
  bool HearsStay() const override { return !triggerStay2DEvent.empty(); }

  static void Reflect(engine::TypeBuilder<ObjectTrigger>& t);
};

}  // namespace game
