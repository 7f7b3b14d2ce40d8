/*
 * Loads materials from JSON, stores their named properties and turns a draw colour into the tinted
 * one. Floats and ints share one map, which GetFloat, GetInt and Apply read; texture offsets have
 * their own. Property writes take a fresh number from one counter shared by all materials, which
 * lets kept drawing notice a change.
 */
#include "engine/ui/Material.h"

#include "engine/core/Debug.h"
#include "engine/serialize/Json.h"

namespace engine {

uint64_t Material::NextVersion() {
  static uint64_t last = 0;
  return ++last;
}

// Never returns null: an unusable file gives a default material, and a bad entry is skipped while
// the rest still loads.
std::shared_ptr<Material> Material::LoadAsset(const std::string& name) {
  auto m = std::make_shared<Material>();
  const std::string path = Assets::Path("materials/" + name + ".json");
  auto json = LoadJsonFile(path);
  if (!json || !json->is_object()) {
    Debug::LogWarning("Material: {} unusable; using the default material", path);
    return m;
  }
  const Json& j = *json;
  if (auto it = j.find("shader"); it != j.end() && it->is_string()) m->shader = it->get<std::string>();
  // Ints are read after floats into the same map, so a name present in both sections ends up with
  // its "ints" value.
  for (const char* section : {"floats", "ints"}) {
    auto it = j.find(section);
    if (it == j.end()) continue;
    if (!it->is_object()) {
      Debug::LogWarning("Material: {}: \"{}\" must be an object of numbers", path, section);
      continue;
    }
    for (auto p = it->begin(); p != it->end(); ++p) {
      if (p->is_number()) {
        m->SetFloat(p.key(), p->get<float>());
      } else {
        Debug::LogWarning("Material: {}: {}.{} must be a number", path, section, p.key());
      }
    }
  }
  if (auto it = j.find("textureOffsets"); it != j.end() && it->is_object()) {
    for (auto p = it->begin(); p != it->end(); ++p) {
      if (p->is_array() && p->size() == 2 && (*p)[0].is_number() && (*p)[1].is_number()) {
        m->SetTextureOffset(p.key(), {(*p)[0].get<float>(), (*p)[1].get<float>()});
      } else {
        Debug::LogWarning("Material: {}: textureOffsets.{} must be [x, y]", path, p.key());
      }
    }
  }
  return m;
}

// The version is deliberately left to the constructor: copying it would let two materials that
// later differ share a number.
std::shared_ptr<Material> Material::Clone() const {
  auto copy = std::make_shared<Material>();
  copy->assetName = assetName;
  copy->shader = shader;
  copy->_floats = _floats;
  copy->_offsets = _offsets;
  return copy;
}

bool Material::HasProperty(std::string_view name) const {
  return _floats.contains(name) || _offsets.contains(name);
}

void Material::SetFloat(std::string_view name, float value) {
  // Taken even when the value written equals the old one, so a repeated write also counts as a
  // change.
  _version = NextVersion();
  auto it = _floats.find(name);
  if (it == _floats.end()) {
    _floats.emplace(std::string(name), value);
  } else {
    it->second = value;
  }
}

float Material::GetFloat(std::string_view name) const {
  auto it = _floats.find(name);
  return it != _floats.end() ? it->second : 0.0f;
}

// Values live as floats, so whole numbers beyond 2^24 may come back changed.
int Material::GetInt(std::string_view name) const { return Mathf::RoundToInt(GetFloat(name)); }

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
  _version = NextVersion();
  auto it = _offsets.find(name);
  if (it == _offsets.end()) {
    _offsets.emplace(std::string(name), offset);
  } else {
    it->second = offset;
  }
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
  auto it = _offsets.find(name);
  return it != _offsets.end() ? it->second : Vector2{};
}

Color Material::Apply(Color c, bool hasImage) const {
  c = ApplyShader(c, hasImage);
  // The fill phase comes after the shader, so a full flash is white even on a grayscale material;
  // before it, an image would be dimmed to 0.55.
  if (auto it = _floats.find(FILL_PHASE); it != _floats.end()) c = ApplyFillPhase(c, it->second);
  return c;
}

Color Material::ApplyShader(Color c, bool hasImage) const {
  if (IsGrayscale()) {
    if (hasImage) {
      constexpr float DIM = 0.55f;
      c = {c.r * DIM, c.g * DIM, c.b * DIM, c.a};
    } else {
      // Weighted luminance: pure red (1, 0, 0) becomes a grey of 0.299. The weights add up to 1,
      // so white stays white.
      const float y = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
      c = {y, y, y, c.a};
    }
  }
  return c;
}

Color ApplyFillPhase(Color c, float fillPhase) {
  const float t = Mathf::Clamp01(fillPhase);
  if (t <= 0) return c;
  // Each channel covers the fraction t of its distance to 1: 0.2 at t = 0.5 gives 0.6. Alpha is
  // kept, so a flash does not reveal a transparent element.
  return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

}  // namespace engine
