#pragma once
// Starts a level: names it, lets the player choose boosters they own, checks that a life is available,
// hands the chosen boosters to the level through GameDataManager.boostStart and loads the level behind
// the loading overlay. Every opening starts with an empty choice and every toggle shown off, so what is
// shown selected is exactly what the level receives. Once Play has acted, further taps are ignored.

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/Currency.h"
#include "game/foundation/BasePopup.h"

namespace game {

class BoosterItem;

class PopupLevelStart final : public BasePopup {
 public:
  static constexpr const char* LEVEL_PREFIX = "LEVEL ";
  static constexpr float LOAD_SECONDS = 2;

  std::vector<engine::Ref<BoosterItem>> boosterList;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Button> playButton;
  engine::Ref<engine::Button> closeButton;

  void Awake() override;
  void Init(const std::string& levelName, const std::string& sceneName);
  void OnBoosterSelected(Currency booster, bool selected);
  void OnPlayButtonClick();
  void OnCloseButtonClick();

  const std::vector<Currency>& boosterSelected() const { return _boosterSelected; }
  const std::string& sceneName() const { return _sceneName; }

  static void Reflect(engine::TypeBuilder<PopupLevelStart>& t);

 private:
  std::string _sceneName;
  std::vector<Currency> _boosterSelected;
  bool _started = false;
};

}  // namespace game
