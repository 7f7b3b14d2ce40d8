/*
 * Turns the typed getters and setters into the virtual calls Read and Write, which carry a
 * variant, so a concrete store handles only storage while the type rules stay here.
 */
#include "engine/storage/SettingsStore.h"

namespace engine {
namespace {

// Types are matched exactly, never converted: an int 3 read through GetFloat gives the default. D
// lets GetString pass its string_view default, which becomes a std::string only when returned.
template <class T, class D>
T ReadAs(const std::optional<SettingValue>& stored, D defaultValue) {
  if (stored && std::holds_alternative<T>(*stored)) return std::get<T>(*stored);
  return T(defaultValue);
}

}  // namespace

void SettingsStore::SetString(std::string_view key, std::string_view value) {
  // The type is named because a string_view does not convert implicitly to std::string, so the
  // variant could not pick it by itself.
  Write(key, SettingValue(std::in_place_type<std::string>, value));
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return ReadAs<std::string>(Read(key), defaultValue);
}

void SettingsStore::SetFloat(std::string_view key, float value) { Write(key, SettingValue(value)); }

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
  return ReadAs<float>(Read(key), defaultValue);
}

void SettingsStore::SetInt(std::string_view key, int value) { Write(key, SettingValue(value)); }

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
  return ReadAs<int>(Read(key), defaultValue);
}

}  // namespace engine
