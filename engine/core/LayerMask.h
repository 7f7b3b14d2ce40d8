#pragma once
// A set of the 32 object layers, by bit; layer names come from the project settings.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
  int32_t value = 0;
  bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value & (1 << layer)) != 0; }
  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
  static LayerMask GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
