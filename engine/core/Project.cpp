/*
 * Loads project.json on first use and keeps the result in one static that the lookups below read.
 * Settings and LayerIndex reach it through Mutable, which calls Load when nothing is stored yet.
 * Load always returns usable settings, falling back to defaults for what it cannot read.
 */
#include "engine/core/Project.h"

#include <algorithm>
#include <optional>

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/Json.h"

namespace engine {
namespace {

// A local static is built on first call, so this works even during static initialisation.
std::optional<ProjectSettings>& Storage() {
  static std::optional<ProjectSettings> settings;
  return settings;
}

ProjectSettings Load() {
  ProjectSettings s;
  // Every pair of layers collides until ignoreCollisions clears it.
  s.collides.fill(0xFFFFFFFFu);
  const std::string path = Assets::Path("project.json");
  auto json = LoadJsonFile(path);
  if (!json || !json->is_object()) {
    Debug::LogWarning("{}: using default project settings", path);
    return s;
  }
  const Json& j = *json;
  // An exception ends the reading: members already read are kept and the later ones stay at their
  // defaults.
  try {
    if (j.contains("tags")) {
      for (const auto& t : j["tags"]) {
        std::string tag = t.get<std::string>();
        if (std::find(s.tags.begin(), s.tags.end(), tag) == s.tags.end()) s.tags.push_back(tag);
      }
    }
    if (j.contains("layers")) {
      const Json& layers = j["layers"];
      for (auto it = layers.begin(); it != layers.end(); ++it) {
        int index = std::stoi(it.key());
        if (index >= 0 && index < 32) s.layers[static_cast<size_t>(index)] = it.value().get<std::string>();
      }
    }
    // Looks names up in s.layers, so it must come after the layers are read.
    if (j.contains("ignoreCollisions")) {
      for (const auto& pair : j["ignoreCollisions"]) {
        int a = -1;
        int b = -1;
        for (int i = 0; i < 32; ++i) {
          if (s.layers[static_cast<size_t>(i)] == pair.at(0).get<std::string>()) a = i;
          if (s.layers[static_cast<size_t>(i)] == pair.at(1).get<std::string>()) b = i;
        }
        if (a < 0 || b < 0) {
          Debug::LogWarning("{}: ignoreCollisions names an unknown layer in {}", path, JsonExcerpt(pair));
          continue;
        }
        // Clears both directions to keep the table symmetric: for layers 3 and 5, bit 5 of row 3
        // and bit 3 of row 5.
        s.collides[static_cast<size_t>(a)] &= ~(1u << b);
        s.collides[static_cast<size_t>(b)] &= ~(1u << a);
      }
    }
    if (j.contains("sortingLayers")) s.sortingLayers = j["sortingLayers"].get<std::vector<std::string>>();
    if (j.contains("gravity")) s.gravity = {j["gravity"].at(0).get<float>(), j["gravity"].at(1).get<float>()};
    if (j.contains("fixedStep")) s.fixedStep = j["fixedStep"].get<float>();
    if (j.contains("referenceResolution")) {
      s.referenceResolution = {j["referenceResolution"].at(0).get<float>(),
                               j["referenceResolution"].at(1).get<float>()};
    }
    if (j.contains("scenes")) s.scenes = j["scenes"].get<std::vector<std::string>>();
  } catch (const std::exception& e) {
    // Wrong-typed members (Json::exception) and layer keys that are not numbers (std::stoi).
    Debug::LogError("{}: malformed project settings: {}", path, LogExcerpt(e.what()));
  }
  // Stands after the try block, so the step is corrected even when reading stopped early.
  if (s.fixedStep <= 0) s.fixedStep = 0.02f;
  return s;
}

}  // namespace

const ProjectSettings& Project::Settings() { return Mutable(); }

ProjectSettings& Project::Mutable() {
  if (!Storage()) Storage() = Load();
  return *Storage();
}

// Replaces the stored settings, so changes made through Mutable are lost.
void Project::Reload() { Storage() = Load(); }

int Project::LayerIndex(std::string_view name) {
  const auto& layers = Settings().layers;
  for (size_t i = 0; i < layers.size(); ++i) {
    // An empty name matches no layer, even where a layer's own name is empty.
    if (!name.empty() && layers[i] == name) return static_cast<int>(i);
  }
  return -1;
}

// Counts from 1, so a stamp of 0 is never handed out.
uint64_t SortingLayerList::NextStamp() {
  static uint64_t last = 0;
  return ++last;
}

int Project::SortingLayerIndex(std::string_view name) {
  const auto& l = Settings().sortingLayers.names();
  auto it = std::find(l.begin(), l.end(), name);
  // An unknown name falls back to index 0, where LayerIndex gives -1.
  return it == l.end() ? 0 : static_cast<int>(it - l.begin());
}

bool Project::LayersCollide(int a, int b) {
  // The range check comes first, as it keeps both the array index and the shift valid.
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
  return (Settings().collides[static_cast<size_t>(a)] & (1u << b)) != 0;
}

}  // namespace engine
