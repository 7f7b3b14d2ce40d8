#pragma once
// The contact hooks. A component that also derives from ContactListener receives the contacts of
// the colliders on its object, and of every collider attached to the body on its object:
//
//   class Coin final : public engine::Component, public engine::ContactListener {
//     void OnTriggerEnter2D(engine::Collider2D* other) override;
//   };
//
// Guarantees:
// - Hooks run after the physics step that found the contact, never inside it, on the main thread;
//   they may change bodies and colliders, re-parent, teleport, instantiate and destroy.
// - Enter once when a pair starts touching; stay in every later step while it touches; exit once
//   when it stops, also when either collider is disabled, deactivated or destroyed.
// - The pointers passed are valid for the call; objects being destroyed receive nothing.
// - Both objects of a pair are told, the lower collider id first.

#include "engine/core/LayerMask.h"
#include "engine/physics/Collision2D.h"

namespace engine {

class Collider2D;

class ContactListener {
 public:
  virtual ~ContactListener() = default;

  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

  // Whether the stay hooks have anything to do now. Asked in every step before a stay event is
  // built, so the answer may change at any time; a relay with nobody bound says no and is spared
  // the events (and their contact points).
  virtual bool HearsStay() const { return true; }

  // The layers of the other colliders whose trigger contacts the trigger hooks act on (all by
  // default). A trigger pair that no hook on either side acts on is not simulated at all; it starts
  // (with its enter) in the step after a hook widens its layers or a listener that hears it is
  // added. Asked whenever a pair is filtered, also inside the Box2D step: it must only read.
  virtual LayerMask TriggerLayers() const { return LayerMask{-1}; }
};

}  // namespace engine
