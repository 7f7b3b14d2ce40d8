#pragma once
// A level star. Its pick-up is remembered in the stored settings under the star's id, so a star
// taken in a kept attempt shows as taken (its replacement) when the level is played again; the
// level controller forgets the records of a lost or left attempt.

#include <memory>
#include <string>

#include "game/mechanisms/items/Item.h"

namespace game {

class StarItem final : public Item {
 public:
  static constexpr const char* TAKEN_VALUE = "triggered";

  std::shared_ptr<engine::Prefab> replaceTemplate;
  std::string ID;

  const std::string& Id() const { return ID; }

  void FirstFrame() override;
  void Triggered(engine::Collider2D* other) override;

  static void Reflect(engine::TypeBuilder<StarItem>& t) {
    t.Base<Item>().Field("replaceTemplate", &StarItem::replaceTemplate);
  }
};

}  // namespace game
