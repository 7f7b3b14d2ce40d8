/*
 * Collects the movers and animators under its active children, starts the shared brain with itself
 * as the body, and answers the brain's search for the player by asking each remaining mover in
 * turn.
 */
#include "game/enemies/MushroomGroup.h"

#include "engine/core/GameObject.h"
#include "game/enemies/Animator.h"
#include "game/enemies/Movement.h"
#include "game/enemies/brain/AIBrain.h"

namespace game {

void MushroomGroup::Awake() {
  if (!brain) brain = GetComponent<AIBrain>();
  for (engine::Transform* child : transform()->children()) {
    if (!child->gameObject()->activeSelf()) continue;
    for (Movement* m : child->gameObject()->GetComponentsInChildren<Movement>())
      MushroomMovements.emplace_back(m);
    for (Animator* a : child->gameObject()->GetComponentsInChildren<Animator>())
      MushroomAnimator.emplace_back(a);
  }
}

void MushroomGroup::Start() {
  // Waits for Start so that the member lists filled in Awake are ready when the brain begins.
  if (brain) brain->StartUp(this);
}

void MushroomGroup::Update() {
  std::erase_if(MushroomMovements, [](const engine::Ref<Movement>& m) {
    return !m || (m->rigidBody && m->rigidBody->isKinematic());
  });
}

bool MushroomGroup::CheckDetectPlayer() {
  for (const auto& member : MushroomMovements) {
    if (!member) continue;
    if (member->DetectTwoSide(member->distanceToDetect, member->playerLayer)) {
      // Not cleared when nobody sees the player, so TargetPos keeps the last sighting.
      _targetPos = member->PlayerPos();
      return true;
    }
  }
  return false;
}

void MushroomGroup::Reflect(engine::TypeBuilder<MushroomGroup>& t) {
  t.Base<engine::Component>().Field("brain", &MushroomGroup::brain);
}

ENGINE_REGISTER_TYPE(MushroomGroup)

}  // namespace game
