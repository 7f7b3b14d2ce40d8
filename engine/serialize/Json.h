#pragma once
// The JSON value type used across the engine: members keep their insertion order, so a record is
// written in its declared member order.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Json = nlohmann::ordered_json;

// Parses text; on failure logs "<origin>: <reason>" and returns nothing.
std::optional<Json> ParseJson(std::string_view text, std::string_view origin);
// Reads and parses a file; a missing or malformed file logs its path and returns nothing.
std::optional<Json> LoadJsonFile(const std::string& path);
// The shortest decimal text that reads back as the same float, as a JSON number.
Json FloatToJson(float value);
// Compact text of a JSON value (no spaces), as stored records are written.
std::string DumpJson(const Json& value);

}  // namespace engine
