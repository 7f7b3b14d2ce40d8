#pragma once
// Project-wide authored settings from assets/project.json: tags, the 32 physics layers, the layer
// collision matrix, sorting layers, gravity, fixed step, UI reference resolution and the scene list.
// A missing or malformed file is logged and the defaults below apply.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// The sorting layers in drawing order. Replaced whole, never edited in place, so that a lookup
// kept with `stamp()` knows the list it was made from: every list made or assigned has a stamp
// no other list had (a copy shares its original's, as it holds the same names).
class SortingLayerList final {
 public:
  SortingLayerList(std::initializer_list<std::string> names) : _names(names), _stamp(NextStamp()) {}
  // Copies only: a list moved from would keep its stamp without its names.
  SortingLayerList(const SortingLayerList&) = default;
  SortingLayerList& operator=(const SortingLayerList&) = default;
  SortingLayerList& operator=(std::vector<std::string> names) {
    _names = std::move(names);
    _stamp = NextStamp();
    return *this;
  }
  const std::vector<std::string>& names() const { return _names; }
  uint64_t stamp() const { return _stamp; }

 private:
  static uint64_t NextStamp();
  std::vector<std::string> _names;
  uint64_t _stamp;
};

struct ProjectSettings {
  std::vector<std::string> tags{"Untagged",   "Respawn", "Finish",        "EditorOnly",
                                "MainCamera", "Player",  "GameController"};
  std::array<std::string, 32> layers{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
  // collides[a] has bit b set when layers a and b collide (symmetric); everything collides by default.
  std::array<uint32_t, 32> collides{};
  SortingLayerList sortingLayers{"Default"};
  Vector2 gravity{0, -9.81f};
  float fixedStep = 0.02f;
  Vector2 referenceResolution{1920, 1080};
  std::vector<std::string> scenes;
};

class Project final {
 public:
  // Loaded from the assets folder on first use.
  static const ProjectSettings& Settings();
  static ProjectSettings& Mutable();
  static void Reload();

  // -1 for a name that is not a layer.
  static int LayerIndex(std::string_view name);
  // Index in the sorting-layer list (drawing order), 0 for an unknown name.
  static int SortingLayerIndex(std::string_view name);
  static bool LayersCollide(int a, int b);
};

}  // namespace engine
