#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/storage/SqliteSettingsStore.h"

namespace {

// One stored-settings write of a 4 KB text: the size of a saved player record.
void BM_SettingsWrite4KbText(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "storage-bench-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("cannot create a temporary folder");
    return;
  }
  {
    engine::SqliteSettingsStore store(std::filesystem::path(folder) / "settings.sqlite");
    std::string record(4096, 'r');
    char mark = 'a';
    for (auto _ : state) {
      // SQLite skips rewriting a value identical to the stored one, so each write changes the text.
      mark = mark == 'z' ? 'a' : static_cast<char>(mark + 1);
      record[0] = mark;
      store.SetString("user_info", record);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(record.size()));
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_SettingsWrite4KbText);

}  // namespace
