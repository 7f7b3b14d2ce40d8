#pragma once
// The booster and power-up table: duration, icon and prices per kind. Callers take the first entry of
// a type; the table holds one entry for each booster and power-up kind.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/serialize/Reflect.h"
#include "game/data/Currency.h"

namespace game {

struct Boost {
  Currency type = Currency::InfinityBullet;
  float duration = 0;  // seconds the effect lasts
  std::shared_ptr<engine::Sprite> icon;
  int coinPrice = 0;
  int gemPrice = 0;
  std::string description;

  static void Reflect(engine::TypeBuilder<Boost>& t);
};

class BoostData final : public engine::Asset {
 public:
  const std::vector<Boost>& Data() const { return _data; }
  // The first entry of this type, or none.
  const Boost* Find(Currency type) const;

  static std::shared_ptr<BoostData> LoadAsset(const std::string& name);
  static void Reflect(engine::TypeBuilder<BoostData>& t);

 private:
  std::vector<Boost> _data;
};

}  // namespace game
