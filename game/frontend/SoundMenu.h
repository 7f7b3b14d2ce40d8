#pragma once
// The menu's sound set, on the object of the scene's SoundManager: the menu, shop, level-start,
// mission and lucky-wheel music, the page, spin, gift-box and receive-item effects, and the selected
// character's voice.

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/serialize/SceneLoader.h"
#include "game/data/CharacterData.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/SoundManager.h"

namespace game {

class SoundMenu final : public Singleton<SoundMenu> {
 public:
  std::shared_ptr<engine::AudioClip> bgm;
  std::shared_ptr<engine::AudioClip> starGiftBoxOpen;
  std::shared_ptr<engine::AudioClip> luckySpin;
  std::shared_ptr<engine::AudioClip> luckySpinBgm;
  std::shared_ptr<engine::AudioClip> missionNextPage;
  std::shared_ptr<engine::AudioClip> missionBGM;
  std::shared_ptr<engine::AudioClip> levelStartBGM;
  std::shared_ptr<engine::AudioClip> shopBGM;
  std::vector<std::shared_ptr<engine::AudioClip>> receiveItem;

  std::shared_ptr<engine::AudioClip> characterNormalSound;
  std::optional<CharacterInfo> currentCharacter;

  void Awake() override;
  void Start() override;

  void PlayMenuBGM();
  void PlayShopBGM();
  void PlayLevelStartBGM();
  void PlayMissionBGM();
  void PlayLuckySpinBGM();
  void PlayNextPage();
  void PlayLuckySpin();
  void PlayStarGiftOpen();
  void PlayReceiveItem();
  // The voice of character `id`; -1 plays the selected character's cached voice.
  void PlayCharacterSound(int id);
  void UpdateCharacterSound();

  static void Reflect(engine::TypeBuilder<SoundMenu>& t);

 private:
  void Music(const std::shared_ptr<engine::AudioClip>& clip);
  void Effect(const std::shared_ptr<engine::AudioClip>& clip);

  engine::Ref<SoundManager> _soundManager;
};

}  // namespace game
