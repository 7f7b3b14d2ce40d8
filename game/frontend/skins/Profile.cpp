/*
 * Init fills the card, draws its lock state through Refresh, wires the tap, and finally reports
 * the card at once if its skin is the selected one. Refresh can be called again whenever the saved
 * unlock state may have changed.
 */
#include "game/frontend/skins/Profile.h"

#include "game/data/GameDataManager.h"

namespace game {

void Profile::Init(const SkinInfo& skinInfo,
                   const std::function<void(const SkinInfo&)>& onCharacterSelected) {
  info = skinInfo;
  if (characterNameText) characterNameText->SetText(info.characterName);
  if (character) {
    character->SetSkeletonData(info.skeletonDataAsset);
    character->Initialize(true);
  }
  Refresh();
  if (button) {
    // Old listeners go first, so calling Init again doesn't make one tap report twice.
    button->onClick.RemoveAllListeners();
    engine::Ref<Profile> self = this;
    button->onClick.AddListener([self, onCharacterSelected] {
      if (self && onCharacterSelected) onCharacterSelected(self->info);
    });
  }
  // Comes last, so the card is fully drawn and wired before the owner's callback runs, inside this
  // call.
  GameDataManager* data = Singleton<GameDataManager>::Instance();
  if (data != nullptr && data->IsSkinSelected(info.id) && onCharacterSelected) onCharacterSelected(info);
}

void Profile::Refresh() {
  GameDataManager* data = Singleton<GameDataManager>::Instance();
  // Without a data manager the card counts as locked. Unlocking resets both materials to null,
  // which removes the grey.
  const bool locked = data == nullptr || !data->IsSkinUnlock(info.id);
  if (lockObj) lockObj->SetActive(locked);
  if (character) character->material = locked ? skeletonGrayScale : nullptr;
  if (bg) bg->material = locked ? grayScale : nullptr;
  if (characterNameText) characterNameText->SetColor(locked ? lockColor : normalColor);
}

void Profile::Reflect(engine::TypeBuilder<Profile>& t) {
  t.Base<engine::Component>()
      .Field("button", &Profile::button)
      .Field("lockObj", &Profile::lockObj)
      .Field("bg", &Profile::bg)
      .Field("characterNameText", &Profile::characterNameText)
      .Field("character", &Profile::character)
      .Field("grayScale", &Profile::grayScale)
      .Field("skeletonGrayScale", &Profile::skeletonGrayScale)
      .Field("normalColor", &Profile::normalColor)
      .Field("lockColor", &Profile::lockColor);
}

ENGINE_REGISTER_TYPE(Profile)

}  // namespace game
