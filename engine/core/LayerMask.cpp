/*
 * Translates between layer names and bit numbers through the project settings, and builds masks
 * from names, skipping a name that matches no layer.
 */
#include "engine/core/LayerMask.h"

#include "engine/core/Project.h"

namespace engine {

int LayerMask::NameToLayer(std::string_view name) { return Project::LayerIndex(name); }

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer > 31) return "";
  return Project::Settings().layers[static_cast<size_t>(layer)];
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  LayerMask m;
  for (auto n : names) {
    int l = NameToLayer(n);
    if (l >= 0) m.value |= (1 << l);
  }
  return m;
}

}  // namespace engine
