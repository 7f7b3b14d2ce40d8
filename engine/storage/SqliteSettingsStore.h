#pragma once
// The settings store on an SQLite file (one row per key). Every Set and Delete is committed to the
// file before it returns, so it survives the process being killed right after; Save() also makes it
// survive a power loss. Values are cached in memory, so reads never touch the file.
//
// A file that cannot be opened logs an error and the store keeps its values in memory only, so the
// game still runs. A file that is not an SQLite database (damaged, or something else) is moved aside
// as "<name>.damaged-<unix ms>", never deleted, and a new file takes its place.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "engine/storage/SettingsStore.h"

namespace engine {

class SqliteSettingsStore final : public SettingsStore {
 public:
  explicit SqliteSettingsStore(std::filesystem::path file);
  ~SqliteSettingsStore() override;

  // False when the values live in memory only because the file could not be used.
  bool IsPersistent() const { return _db != nullptr; }
  const std::filesystem::path& path() const { return _path; }

  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void Save() override;

 protected:
  std::optional<SettingValue> Read(std::string_view key) const override;
  void Write(std::string_view key, SettingValue value) override;

 private:
  struct Database;

  void Open();

  std::filesystem::path _path;
  std::unique_ptr<Database> _db;
  std::map<std::string, SettingValue, std::less<>> _values;
  bool _unsaved = false;
};

}  // namespace engine
