#pragma once
// The game's entry to the stored settings: every call goes to the current store. Until Use() names
// one, that is a built-in memory store, so code and tests run without any file.

#include <string>
#include <string_view>

#include "engine/storage/SettingsStore.h"

namespace engine {

class PlayerPrefs final {
 public:
  PlayerPrefs() = delete;

  // Not owned: the store must outlive its use here. nullptr goes back to the built-in memory store.
  static void Use(SettingsStore* store);
  static SettingsStore& Current();

  static void SetString(std::string_view key, std::string_view value) { Current().SetString(key, value); }
  static std::string GetString(std::string_view key, std::string_view defaultValue = "") {
    return Current().GetString(key, defaultValue);
  }
  static void SetFloat(std::string_view key, float value) { Current().SetFloat(key, value); }
  static float GetFloat(std::string_view key, float defaultValue = 0.0f) {
    return Current().GetFloat(key, defaultValue);
  }
  static void SetInt(std::string_view key, int value) { Current().SetInt(key, value); }
  static int GetInt(std::string_view key, int defaultValue = 0) {
    return Current().GetInt(key, defaultValue);
  }
  static bool HasKey(std::string_view key) { return Current().HasKey(key); }
  static void DeleteKey(std::string_view key) { Current().DeleteKey(key); }
  static void DeleteAll() { Current().DeleteAll(); }
  static void Save() { Current().Save(); }
};

}  // namespace engine
