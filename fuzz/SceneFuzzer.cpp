// Scene text as it comes from a file: parsed, then built into a fresh world (templates resolve from
// the assets folder). Any crash, sanitizer report or runaway recursion is a finding.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/serialize/Json.h"
#include "engine/serialize/SceneLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    engine::Debug::SetConsoleLevel(engine::LogLevel::Error);
    return true;
  }();
  (void)quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto json = engine::ParseJson(text, "fuzz scene");
  if (!json) return 0;
  engine::World world;
  engine::SceneLoader::Build(*json, "fuzz scene");
  world.Frames(2, 1.0f / 60.0f);
  return 0;
}
