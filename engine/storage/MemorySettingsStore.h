#pragma once
// A settings store that lives only as long as the object: for tests, and the fallback when no
// file can be used. Save() does nothing.

#include <functional>
#include <map>

#include "engine/storage/SettingsStore.h"

namespace engine {

class MemorySettingsStore final : public SettingsStore {
 public:
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override { _values.clear(); }
  std::map<std::string, SettingValue, std::less<>> Entries() const override { return _values; }
  void Save() override {}

 protected:
  std::optional<SettingValue> Read(std::string_view key) const override;
  void Write(std::string_view key, SettingValue value) override;

 private:
  std::map<std::string, SettingValue, std::less<>> _values;
};

}  // namespace engine
