/*
 * Derives the whole air column from `width` and `height`, so the trigger area, the lift and the
 * particles agree. `SetSize` runs at start and must be called again after either value changes.
 */
#include "game/mechanisms/launchers/Fan.h"

#include "engine/core/GameObject.h"

namespace game {

void Fan::SetSize() {
  if (!boxCollider2D) return;
  boxCollider2D->SetSize({width, height});
  // Half the height as offset puts the bottom edge at the fan: a height of 10 is centred at 5 and
  // spans 0 to 10.
  boxCollider2D->SetOffset({0, height * 0.5f});
  const engine::Vector2 area = boxCollider2D->size();
  const engine::Vector2 offset = boxCollider2D->offset();
  if (effector) effector->surfaceLevel = area.y - SURFACE_MARGIN;
  if (particleSystem1) {
    engine::Transform* t = particleSystem1->transform();
    t->SetLocalPosition({offset.x, offset.y, t->localPosition().z});
    particleSystem1->startSize3D = true;
    particleSystem1->startSizeXYZ = {area.x, area.y, 1};
  }
  // A taller column needs longer-lived particles to fill it. Height 10 gives k of about 0.74, so
  // the second system's lifetimes run from about 0.30 to 0.48.
  const float k = area.y / REFERENCE_HEIGHT;
  if (particleSystem2) particleSystem2->startLifetime = engine::MinMaxCurve(0.4f * k, 0.65f * k);
  if (particleSystem3) particleSystem3->startLifetime = engine::MinMaxCurve(1.5f * k, 3.0f * k);
}

void Fan::Reflect(engine::TypeBuilder<Fan>& t) {
  t.Base<engine::Component>()
      .Field("width", &Fan::width)
      .Field("height", &Fan::height)
      .Field("boxCollider2D", &Fan::boxCollider2D)
      .Field("particleSystem1", &Fan::particleSystem1)
      .Field("particleSystem2", &Fan::particleSystem2)
      .Field("particleSystem3", &Fan::particleSystem3)
      .Field("effector", &Fan::effector)
      .Method("SetSize", &Fan::SetSize);
}

ENGINE_REGISTER_TYPE(Fan)

}  // namespace game
