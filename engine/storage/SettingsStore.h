#pragma once
// The stored-settings store: text, float and int values under text keys, kept between runs.
// A key holds one value of one type; reading it as another type gives the caller's default, as
// does reading an absent key. Stores are used from the main thread only.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using SettingValue = std::variant<std::string, float, int>;

class SettingsStore {
 public:
  SettingsStore() = default;
  virtual ~SettingsStore() = default;
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // Setting a key replaces its value and its type.
  void SetString(std::string_view key, std::string_view value);
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  void SetFloat(std::string_view key, float value);
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  void SetInt(std::string_view key, int value);
  int GetInt(std::string_view key, int defaultValue = 0) const;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Makes every change so far durable (it survives a crash or power loss once this returns).
  virtual void Save() = 0;
  // Every key and value, in key order (for state checks and tools).
  virtual std::map<std::string, SettingValue, std::less<>> Entries() const = 0;

 protected:
  virtual std::optional<SettingValue> Read(std::string_view key) const = 0;
  virtual void Write(std::string_view key, SettingValue value) = 0;
};

}  // namespace engine
