// Replay text as the headless runner reads it, then fed into the input as a run would.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/app/Replay.h"
#include "engine/core/Debug.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    engine::Debug::SetConsoleLevel(engine::LogLevel::Error);
    return true;
  }();
  (void)quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto replay = engine::Replay::Parse(text, "fuzz replay");
  if (replay) replay->FeedUntil(replay->duration());
  return 0;
}
