/*
 * Holds the pointer that Current() looks up on each call, so a switch through Use() takes effect
 * at once but carries no values from one store to the other.
 */
#include "engine/storage/PlayerPrefs.h"

#include "engine/storage/MemorySettingsStore.h"

namespace engine {
namespace {

SettingsStore*& Selected() {
  static SettingsStore* store = nullptr;
  return store;
}

SettingsStore& BuiltIn() {
  static MemorySettingsStore store;
  return store;
}

}  // namespace

void PlayerPrefs::Use(SettingsStore* store) { Selected() = store; }

SettingsStore& PlayerPrefs::Current() {
  SettingsStore* store = Selected();
  return store != nullptr ? *store : BuiltIn();
}

}  // namespace engine
