/*
 * Turns the player's choices into a level load. Init resets the choice and hands each booster cell
 * a callback, the cells report toggles back to OnBoosterSelected, and Play checks for a life,
 * passes the choice on and loads the scene. The choice stays in _boosterSelected until Play copies
 * it to boostStart, which has to happen before the load is requested. _started and isOpen()
 * together decide whether a Play tap still counts.
 */
#include "game/frontend/popups/PopupLevelStart.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/data/GameDataManager.h"
#include "game/frontend/LifeManager.h"
#include "game/frontend/PopupMenuController.h"
#include "game/frontend/SoundMenu.h"
#include "game/frontend/popups/BoosterItem.h"
#include "game/level/SceneChanger.h"

namespace game {

ENGINE_REGISTER_TYPE(PopupLevelStart)

void PopupLevelStart::Reflect(engine::TypeBuilder<PopupLevelStart>& t) {
  t.Base<BasePopup>()
      .Field("boosterList", &PopupLevelStart::boosterList)
      .Field("levelText", &PopupLevelStart::levelText)
      .Field("playButton", &PopupLevelStart::playButton)
      .Field("closeButton", &PopupLevelStart::closeButton);
}

void PopupLevelStart::Awake() {
  if (playButton) playButton->onClick.AddListener([this] { OnPlayButtonClick(); });
  if (closeButton) closeButton->onClick.AddListener([this] { OnCloseButtonClick(); });
}

void PopupLevelStart::Init(const std::string& levelName, const std::string& sceneName) {
  if (SoundMenu* sound = SoundMenu::Instance()) sound->PlayLevelStartBGM();
  if (levelText) levelText->SetText(LEVEL_PREFIX + levelName);
  _sceneName = sceneName;
  _boosterSelected.clear();
  _started = false;
  for (const engine::Ref<BoosterItem>& cell : boosterList) {
    if (!cell) continue;
    // The choice starts empty, so no toggle may still show the previous opening's choice.
    if (cell->toggle) cell->toggle->SetIsOnWithoutNotify(false);
    cell->Init([this](Currency booster, bool selected) { OnBoosterSelected(booster, selected); });
  }
}

// Keeps the choice free of duplicates and in order of selection: a repeated "on" for a booster
// adds nothing, and an "off" for one not chosen erases nothing. On A, on B, off A leaves only B.
void PopupLevelStart::OnBoosterSelected(Currency booster, bool selected) {
  auto found = std::find(_boosterSelected.begin(), _boosterSelected.end(), booster);
  if (selected) {
    if (found == _boosterSelected.end()) _boosterSelected.push_back(booster);
  } else if (found != _boosterSelected.end()) {
    _boosterSelected.erase(found);
  }
}

void PopupLevelStart::OnPlayButtonClick() {
  if (_started || !isOpen()) return;
  LifeManager* lives = LifeManager::Instance();
  // Without a LifeManager the check is passed over. The refusal returns before _started is set, so
  // Play can be tried again once a life is available.
  if (lives != nullptr && !lives->CanPlay) {
    if (PopupMenuController* menu = PopupMenuController::Instance()) menu->ShowNotEnough(Currency::Life);
    return;
  }
  _started = true;
  if (GameDataManager* data = GameDataManager::Instance()) data->boostStart = _boosterSelected;
  Close();
  // The loading overlay, reached as the scene changer it registers.
  if (SceneChanger* loading = SceneChanger::Current()) {
    loading->LoadLevel(_sceneName, LOAD_SECONDS);
  } else {
    engine::World::Current().LoadScene(_sceneName);
  }
}

void PopupLevelStart::OnCloseButtonClick() {
  if (!isOpen()) return;
  if (SoundMenu* sound = SoundMenu::Instance()) sound->PlayMenuBGM();
  Close();
}

}  // namespace game
