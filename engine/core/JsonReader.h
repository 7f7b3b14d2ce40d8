#pragma once
// A single-pass reader of well-formed JSON text straight into Json values, several times faster than
// the general parser on authored data (scenes, templates, tables).
//
// Guarantees:
// - What it gives equals what nlohmann's parser gives for the same text: the same kinds (unsigned,
//   signed and float numbers alike), member order and values, a repeated member keeping its first
//   place with its last value.
// - It gives nothing, and logs nothing, for any text it does not take whole: malformed text, a
//   nesting deeper than `maxDepth`, a number it cannot represent exactly as the general parser would
//   (beyond 64 bits, or out of a double's range), a byte order mark. Callers then hand the text to
//   the general parser, which reports the reason.

#include <optional>
#include <string_view>

#include "engine/core/Json.h"

namespace engine {

std::optional<Json> ReadWellFormedJson(std::string_view text, int maxDepth);

}  // namespace engine
