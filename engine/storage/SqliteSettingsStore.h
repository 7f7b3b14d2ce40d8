#pragma once
// The settings store on an SQLite file (one row per key). Every Set and Delete is committed to the
// file before it returns, so it survives the process being killed right after; Save() also makes it
// survive a power loss. Values are cached in memory, so reads never touch the file.
//
// A file that can be read but not written (a read-only folder: the write-ahead log cannot be made)
// gives its stored values, and changes stay in memory; one log line says so. A file that cannot be
// used at all logs an error and the store keeps its values in memory only, so the game still runs.
// A damaged file (not an SQLite database, a failed quick check at open, or damage met by a write) is
// moved aside as "<name>.damaged-<unix ms>", never deleted, and a new file takes its place holding
// every value that could be read.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/SettingsStore.h"

namespace engine {

class SqliteSettingsStore final : public SettingsStore {
 public:
  explicit SqliteSettingsStore(std::filesystem::path file);
  ~SqliteSettingsStore() override;

  // False when the values live in memory only because the file could not be used.
  bool IsPersistent() const { return _db != nullptr; }
  // True when the stored values were read from a file that cannot be written.
  bool IsReadOnly() const { return _readOnly; }
  const std::filesystem::path& path() const { return _path; }

  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  std::map<std::string, SettingValue, std::less<>> Entries() const override { return _values; }
  void Save() override;

 protected:
  std::optional<SettingValue> Read(std::string_view key) const override;
  void Write(std::string_view key, SettingValue value) override;

 private:
  struct Database;

  void Open();
  // Keeps the damaged file aside and starts a new one with the values cached now.
  void ReplaceDamagedFile(const std::string& reason);
  // Handles the result of one write: damage replaces the file, other failures are logged.
  bool Persist(int rc, std::string_view what, std::string_view key);

  std::filesystem::path _path;
  std::unique_ptr<Database> _db;
  std::map<std::string, SettingValue, std::less<>> _values;
  bool _unsaved = false;
  bool _readOnly = false;
};

}  // namespace engine
