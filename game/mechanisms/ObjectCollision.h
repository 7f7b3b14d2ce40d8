/*
 * Each collision callback invokes its matching event directly, with no layer or tag filter, so
 * handlers must do their own checks.
 */
#pragma once
// Turns the collision contacts of its object into authored events carrying the collision record.

#include "engine/core/Component.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactListener.h"
#include "engine/serialize/Event.h"

namespace game {

class ObjectCollision final : public engine::Component, public engine::ContactListener {
 public:
  engine::Event<const engine::Collision2D&> collisionEnter2DEvent;
  engine::Event<const engine::Collision2D&> collisionStay2DEvent;
  engine::Event<const engine::Collision2D&> collisionExit2DEvent;

  void OnCollisionEnter2D(const engine::Collision2D& c) override { collisionEnter2DEvent.Invoke(c); }
  void OnCollisionStay2D(const engine::Collision2D& c) override { collisionStay2DEvent.Invoke(c); }
  void OnCollisionExit2D(const engine::Collision2D& c) override { collisionExit2DEvent.Invoke(c); }
  // True only while the stay event has a handler. It is worked out on every call, so handlers
  // added later count from the next call.
  bool HearsStay() const override { return !collisionStay2DEvent.empty(); }

  static void Reflect(engine::TypeBuilder<ObjectCollision>& t);
};

}  // namespace game
