/*
 * Registers the row layout, which adds no reflected fields of its own.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

namespace engine {

void HorizontalLayoutGroup::Reflect(TypeBuilder<HorizontalLayoutGroup>& t) { t.Base<LayoutGroup>(); }
ENGINE_REGISTER_TYPE(HorizontalLayoutGroup)

}  // namespace engine
