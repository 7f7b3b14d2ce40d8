/*
 * Maps each menu sound to a clip and sends it through one of two private helpers, Music for
 * background tracks and Effect for sound effects. Awake caches the SoundManager both helpers use,
 * then Start begins the menu music and caches the selected character's voice. That cache changes
 * only in UpdateCharacterSound, which has to be called again after the selected skin changes.
 */
#include "game/frontend/SoundMenu.h"

#include "engine/core/Random.h"
#include "game/data/GameDataManager.h"

namespace game {

ENGINE_REGISTER_TYPE(SoundMenu)

void SoundMenu::Reflect(engine::TypeBuilder<SoundMenu>& t) {
  t.Base<Singleton<SoundMenu>>()
      .Field("bgm", &SoundMenu::bgm)
      .Field("starGiftBoxOpen", &SoundMenu::starGiftBoxOpen)
      .Field("luckySpin", &SoundMenu::luckySpin)
      .Field("luckySpinBgm", &SoundMenu::luckySpinBgm)
      .Field("missionNextPage", &SoundMenu::missionNextPage)
      .Field("missionBGM", &SoundMenu::missionBGM)
      .Field("levelStartBGM", &SoundMenu::levelStartBGM)
      .Field("shopBGM", &SoundMenu::shopBGM)
      .Field("receiveItem", &SoundMenu::receiveItem)
      .Method("PlayMenuBGM", &SoundMenu::PlayMenuBGM)
      .Method("PlayNextPage", &SoundMenu::PlayNextPage)
      .Method("PlayCharacterSound", &SoundMenu::PlayCharacterSound);
}

void SoundMenu::Awake() {
  Singleton<SoundMenu>::Awake();
  _soundManager = GetComponent<SoundManager>();
}

void SoundMenu::Start() {
  PlayMenuBGM();
  UpdateCharacterSound();
}

void SoundMenu::Music(const std::shared_ptr<engine::AudioClip>& clip) {
  // A missing manager or an unassigned clip results in silence, so the Play methods pass their
  // clips on unchecked.
  if (_soundManager && clip) _soundManager->PlayBgm(clip);
}

void SoundMenu::Effect(const std::shared_ptr<engine::AudioClip>& clip) {
  if (_soundManager && clip) _soundManager->PlaySfx(clip, false, 0, nullptr);
}

void SoundMenu::PlayMenuBGM() { Music(bgm); }
void SoundMenu::PlayShopBGM() { Music(shopBGM); }
void SoundMenu::PlayLevelStartBGM() { Music(levelStartBGM); }
void SoundMenu::PlayMissionBGM() { Music(missionBGM); }
void SoundMenu::PlayLuckySpinBGM() { Music(luckySpinBgm); }
void SoundMenu::PlayNextPage() { Effect(missionNextPage); }
void SoundMenu::PlayLuckySpin() { Effect(luckySpin); }
void SoundMenu::PlayStarGiftOpen() { Effect(starGiftBoxOpen); }

void SoundMenu::PlayReceiveItem() {
  // An empty list has no index to pick, so it must return before the random access.
  if (receiveItem.empty()) return;
  Effect(receiveItem[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(receiveItem.size())))]);
}

void SoundMenu::PlayCharacterSound(int id) {
  if (id == -1) {
    Effect(characterNormalSound);
    return;
  }
  GameDataManager* data = GameDataManager::Instance();
  if (data == nullptr || !data->CharacterData()) return;
  // An id the table does not know yields null and plays nothing.
  if (const CharacterInfo* info = data->CharacterData()->GetCharacterInfoByID(id)) Effect(info->normalSound);
}

void SoundMenu::UpdateCharacterSound() {
  GameDataManager* data = GameDataManager::Instance();
  if (data == nullptr || !data->CharacterData()) return;
  const CharacterInfo* info = data->CharacterData()->GetCharacterInfoByID(data->GetCurrentSkinId());
  // An unknown skin id leaves the previously cached character and voice in place.
  if (info == nullptr) return;
  // The entry is copied, so currentCharacter does not depend on the table's pointer staying valid.
  currentCharacter = *info;
  characterNormalSound = info->normalSound;
}

}  // namespace game
