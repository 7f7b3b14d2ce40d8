/*
 * Sets the comparison on a clone of the image's material, or on a new material if there is none,
 * so the base material stays unchanged.
 */
#include "game/foundation/CutoutMaskUi.h"

namespace game {

std::shared_ptr<engine::Material> CutoutMaskUi::GetMaterialForRendering() const {
  std::shared_ptr<engine::Material> base = Image::GetMaterialForRendering();
  std::shared_ptr<engine::Material> copy = base ? base->Clone() : std::make_shared<engine::Material>();
  copy->SetInt(STENCIL_COMP, STENCIL_NOT_EQUAL);
  return copy;
}

void CutoutMaskUi::Reflect(engine::TypeBuilder<CutoutMaskUi>& t) { t.Base<engine::Image>(); }

ENGINE_REGISTER_TYPE(CutoutMaskUi)

}  // namespace game
