#pragma once
// Loads a table asset from assets/tables/NAME.json through its reflected fields. A missing or
// malformed file is logged with its path and gives an empty table, so the game goes on; wrong or
// unknown members are logged with their path and the rest of the table loads.

#include <memory>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/serialize/Json.h"
#include "engine/serialize/Reflect.h"

namespace game {

template <class T>
std::shared_ptr<T> LoadTableAsset(const std::string& name) {
  auto table = std::make_shared<T>();
  const std::string path = engine::Assets::Path("tables/" + name + ".json");
  std::optional<engine::Json> json = engine::LoadJsonFile(path);
  if (!json) {
    engine::Debug::LogError("{}: table not loaded; the game goes on with an empty table", path);
    return table;
  }
  engine::ReadContext ctx(path);
  engine::ReadValue(*json, *table, ctx);
  return table;
}

}  // namespace game
