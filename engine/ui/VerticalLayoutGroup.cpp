/*
 * Registers the column layout for reflection, with LayoutGroup's fields and none added.
 */
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void VerticalLayoutGroup::Reflect(TypeBuilder<VerticalLayoutGroup>& t) { t.Base<LayoutGroup>(); }
ENGINE_REGISTER_TYPE(VerticalLayoutGroup)

}  // namespace engine
