// Stored-record text as the data manager reads it at start-up: the same reader, the same settings.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Debug.h"
#include "game/data/GameDataManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    engine::Debug::SetConsoleLevel(engine::LogLevel::Error);
    return true;
  }();
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);
  bool incomplete = false;
  auto record = game::GameDataManager::ReadStoredRecord(text, incomplete);
  if (record) (void)engine::DumpJson(engine::WriteRecord(*record));
  return 0;
}
