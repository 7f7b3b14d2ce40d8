#pragma once
// An image that draws only outside its parent mask, to cut holes into overlays: every time the
// drawing asks for its material it gets a fresh copy with the stencil comparison "_StencilComp" set
// to not-equal. The copies are left to the engine's clean-up.

#include <memory>

#include "engine/serialize/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"

namespace game {

class CutoutMaskUi final : public engine::Image {
 public:
  static constexpr const char* STENCIL_COMP = "_StencilComp";
  static constexpr int STENCIL_NOT_EQUAL = 6;

  std::shared_ptr<engine::Material> GetMaterialForRendering() const override;

  static void Reflect(engine::TypeBuilder<CutoutMaskUi>& t);
};

}  // namespace game
