/*
 * Keeps the settings in one ordered map whose transparent comparator finds a string_view key
 * without building a std::string; Write copies the key only when it is new.
 */
#include "engine/storage/MemorySettingsStore.h"

namespace engine {

bool MemorySettingsStore::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

void MemorySettingsStore::DeleteKey(std::string_view key) {
  if (auto it = _values.find(key); it != _values.end()) _values.erase(it);
}

std::optional<SettingValue> MemorySettingsStore::Read(std::string_view key) const {
  auto it = _values.find(key);
  if (it == _values.end()) return std::nullopt;
  return it->second;
}

void MemorySettingsStore::Write(std::string_view key, SettingValue value) {
  auto it = _values.find(key);
  if (it == _values.end()) {
    _values.emplace(std::string(key), std::move(value));
  } else {
    // Assigning the whole variant changes the type as well, so a key that held an int can now hold
    // text.
    it->second = std::move(value);
  }
}

}  // namespace engine
