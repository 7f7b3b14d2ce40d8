#pragma once
// The drop table: from a bouncy spawner's drop kind to the object template it spawns.

#include <map>
#include <memory>
#include <string>

#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneLoader.h"

namespace game {

// The bouncy spawner's drop kind (its nested Type names these values); the names key the table.
enum class DropItemType : int32_t { Coin = 0, Gem = 1, Hp = 2, Enemy = 3, Magnet = 4, Drone = 5, Speed = 6 };

ENGINE_ENUM_NAMES(DropItemType, {DropItemType::Coin, "Coin"}, {DropItemType::Gem, "Gem"},
                  {DropItemType::Hp, "Hp"}, {DropItemType::Enemy, "Enemy"}, {DropItemType::Magnet, "Magnet"},
                  {DropItemType::Drone, "Drone"}, {DropItemType::Speed, "Speed"})

class DropItemData final : public engine::Asset {
 public:
  std::map<DropItemType, std::shared_ptr<engine::Prefab>> data;

  static std::shared_ptr<DropItemData> LoadAsset(const std::string& name);
  static void Reflect(engine::TypeBuilder<DropItemData>& t);
};

}  // namespace game
