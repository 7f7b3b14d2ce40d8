#include "engine/core/Json.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/JsonReader.h"

namespace engine {
namespace {

// The deepest nesting of arrays and objects in the text, counting brackets outside strings. Stops
// counting once past `limit`; malformed text is left for the parser to report.
int NestingDepth(std::string_view text, int limit) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  bool escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      if (deepest > limit) return deepest;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string_view origin) {
  // Well-formed text (all authored data) takes the fast reader; anything it refuses goes through the
  // general parser, which gives the same value or names the fault.
  if (std::optional<Json> read = ReadWellFormedJson(text, MAX_JSON_DEPTH)) return read;
  if (NestingDepth(text, MAX_JSON_DEPTH) > MAX_JSON_DEPTH) {
    Debug::LogError("{}: malformed JSON: nested deeper than {} levels", origin, MAX_JSON_DEPTH);
    return std::nullopt;
  }
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    // Parse errors, and numbers that do not fit a double (out_of_range) alike.
    Debug::LogError("{}: malformed JSON: {}", origin, LogExcerpt(e.what(), 2 * MAX_EXCERPT_CHARS));
    return std::nullopt;
  }
}

std::optional<Json> LoadJsonFile(const std::string& path) {
  // The non-throwing forms: a path part too long for the file system is an error like any other.
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) {
    Debug::LogError("{}: file not found{}", LogExcerpt(path, 4 * MAX_EXCERPT_CHARS),
                    ec && ec != std::errc::no_such_file_or_directory ? " (" + ec.message() + ")" : "");
    return std::nullopt;
  }
  if (!std::filesystem::is_regular_file(status)) {
    Debug::LogError("{}: not a regular file; not read", path);
    return std::nullopt;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size > MAX_JSON_FILE_BYTES) {
    Debug::LogError("{}: larger than {} bytes; not read", path, MAX_JSON_FILE_BYTES);
    return std::nullopt;
  }
  // Plain unbuffered reads: the whole text in one call, none of a stream's set-up.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!in) {
    Debug::LogError("{}: cannot be opened", path);
    return std::nullopt;
  }
  std::setvbuf(in.get(), nullptr, _IONBF, 0);
  // Read no more than the limit even if the file grew since its size was taken.
  std::string text(static_cast<size_t>(size), '\0');
  text.resize(std::fread(text.data(), 1, text.size(), in.get()));
  if (std::fgetc(in.get()) != EOF) {
    Debug::LogError("{}: grew past {} bytes while read; not read", path, size);
    return std::nullopt;
  }
  return ParseJson(text, path);
}

Json FloatToJson(float value) {
  if (!std::isfinite(value)) return Json(0.0);
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof(buf), value);
  *res.ptr = '\0';
  // A double parsed from the shortest float text prints back as that same text (5 prints as 5.0).
  return Json(std::strtod(buf, nullptr));
}

std::string DumpJson(const Json& value) { return value.dump(); }

std::string JsonExcerpt(const Json& value) {
  if (value.is_array()) return "an array of " + std::to_string(value.size()) + " item(s)";
  if (value.is_object()) return "an object of " + std::to_string(value.size()) + " member(s)";
  return LogExcerpt(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace engine
