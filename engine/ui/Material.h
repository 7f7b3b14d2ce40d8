#pragma once
// A drawing material: a shader name and named float properties (ints are stored as floats, as
// shaders see them) and texture offsets. assets/materials/NAME.json
//   {"shader": "Grayscale", "floats": {"_FillPhase": 0}, "ints": {"_StencilComp": 8},
//    "textureOffsets": {"_MainTex": [0, 0]}}
// A missing or malformed file logs its path and gives the default material.
//
// What the drawing honours: shader "Grayscale" draws colours as their luminance (images with a
// PNG are dimmed instead), "_FillPhase" (0..1) mixes the colour towards white. Other properties
// (stencil state, texture offsets) are kept for the code that reads them but change nothing drawn.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"

namespace engine {

class Material final : public Asset {
 public:
  static constexpr const char* GRAYSCALE_SHADER = "Grayscale";
  static constexpr const char* FILL_PHASE = "_FillPhase";

  std::string shader;

  static std::shared_ptr<Material> LoadAsset(const std::string& name);
  // An independent copy (same name, shader and properties).
  std::shared_ptr<Material> Clone() const;

  bool HasProperty(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  // 0 for a property never set.
  float GetFloat(std::string_view name) const;
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  int GetInt(std::string_view name) const;
  void SetTextureOffset(std::string_view name, Vector2 offset);
  Vector2 GetTextureOffset(std::string_view name) const;

  bool IsGrayscale() const { return shader == GRAYSCALE_SHADER; }
  // The colour this material turns `c` into when drawn. `hasImage` marks a PNG-backed draw,
  // whose pixels cannot be desaturated one by one.
  Color Apply(Color c, bool hasImage) const;
  // The shader's part of Apply alone (no fill phase), for renderers that override that value.
  Color ApplyShader(Color c, bool hasImage) const;

  // Names the properties' state: it changes with every property write, and no two materials
  // ever share one, so drawing kept from an earlier frame can tell that what Apply reads besides
  // `shader` is unchanged.
  uint64_t version() const { return _version; }

  Material() : _version(NextVersion()) {}

 private:
  static uint64_t NextVersion();

  uint64_t _version;
  std::map<std::string, float, std::less<>> _floats;
  std::map<std::string, Vector2, std::less<>> _offsets;
};

// Colour after a white flash of strength `fillPhase` (0 none, 1 white).
Color ApplyFillPhase(Color c, float fillPhase);

}  // namespace engine
