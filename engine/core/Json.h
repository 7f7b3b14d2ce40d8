#pragma once
// The JSON value type used across the engine: members keep their insertion order, so a record is
// written in its declared member order.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"

namespace engine {

using Json = nlohmann::ordered_json;

// Deepest nesting of arrays and objects accepted in any text: readers walk values recursively, so a
// deeper text would overflow the stack. Authored data nests a few dozen levels at most.
constexpr int MAX_JSON_DEPTH = 256;
// Largest file read as JSON (scenes, templates, tables, replays); anything bigger is refused unread.
constexpr std::uintmax_t MAX_JSON_FILE_BYTES = std::uintmax_t{16} * 1024 * 1024;
// Parses text; on any failure (malformed, a number beyond the range of a double, nesting deeper than
// MAX_JSON_DEPTH) logs "<origin>: <reason>" and returns nothing.
std::optional<Json> ParseJson(std::string_view text, std::string_view origin);
// Reads and parses a regular file of at most MAX_JSON_FILE_BYTES; a missing, unreadable, oversized
// or malformed file logs its path and returns nothing.
std::optional<Json> LoadJsonFile(const std::string& path);
// The shortest decimal text that reads back as the same float, as a JSON number.
Json FloatToJson(float value);
// Compact text of a JSON value (no spaces), as stored records are written.
std::string DumpJson(const Json& value);
// A short, single-line description of a value for log lines: scalars as their JSON text cut to
// MAX_EXCERPT_CHARS, arrays and objects by their kind and size (never their whole content).
std::string JsonExcerpt(const Json& value);

}  // namespace engine
