#include "engine/serialize/Json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Debug.h"

namespace engine {

std::optional<Json> ParseJson(std::string_view text, std::string_view origin) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& e) {
    Debug::LogError("{}: malformed JSON: {}", origin, e.what());
    return std::nullopt;
  }
}

std::optional<Json> LoadJsonFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Debug::LogError("{}: file not found", path);
    return std::nullopt;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  return ParseJson(buffer.str(), path);
}

Json FloatToJson(float value) {
  if (!std::isfinite(value)) return Json(0.0);
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof(buf), value);
  *res.ptr = '\0';
  // A double parsed from the shortest float text prints back as that same text.
  // A double parsed from the shortest float text prints back as that same text (5 prints as 5.0).
  return Json(std::strtod(buf, nullptr));
}

std::string DumpJson(const Json& value) { return value.dump(); }

}  // namespace engine
