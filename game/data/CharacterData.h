#pragma once
// Per-skin character data: the bullet template and the character's voices, looked up by skin id.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneLoader.h"

namespace game {

class CharacterInfo final {
 public:
  CharacterInfo() = default;
  CharacterInfo(int id_, std::string name_) : id(id_), name(std::move(name_)) {}

  int id = 0;  // the skin id it belongs to
  std::string name;
  // Template of the skin's bullet; its root carries the player's bullet component.
  std::shared_ptr<engine::Prefab> bulletTemplate;
  std::shared_ptr<engine::AudioClip> normalSound;
  std::shared_ptr<engine::AudioClip> hitSound;

  static void Reflect(engine::TypeBuilder<CharacterInfo>& t);
};

class CharacterData final : public engine::Asset {
 public:
  std::vector<CharacterInfo> data;

  // The first entry with that id, or nothing.
  const CharacterInfo* GetCharacterInfoByID(int id) const;

  static std::shared_ptr<CharacterData> LoadAsset(const std::string& name);
  static void Reflect(engine::TypeBuilder<CharacterData>& t);
};

}  // namespace game
