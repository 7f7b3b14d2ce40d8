#pragma once
// Project-wide authored settings from assets/project.json: tags, the 32 physics layers, the layer
// collision matrix, sorting layers, gravity, fixed step, UI reference resolution and the scene list.
// A missing or malformed file is logged and the defaults below apply.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct ProjectSettings {
  std::vector<std::string> tags{"Untagged",   "Respawn", "Finish",        "EditorOnly",
                                "MainCamera", "Player",  "GameController"};
  std::array<std::string, 32> layers{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
  // collides[a] has bit b set when layers a and b collide (symmetric); everything collides by default.
  std::array<uint32_t, 32> collides{};
  std::vector<std::string> sortingLayers{"Default"};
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
