#pragma once
// The menu scene's controller: wires the menu's buttons to the popup facade, keeps the offer and
// daily-gift buttons up to date every second, animates a few buttons every five seconds, shows the
// selected skin and, once on arrival, applies the stored result of the last level: coins and gems fly
// into their counters, new stars fill the star-gift progress, and a win moves the progress on. The
// whole application reaches the store in one save, so a result is credited exactly once even when the
// process dies half-way.

#include <memory>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/ui/Button.h"
#include "game/data/GameResult.h"
#include "game/data/ShopId.h"
#include "game/data/SkinData.h"
#include "game/foundation/Singleton.h"

namespace game {

class StarGiftBoxController;

class Menu final : public Singleton<Menu> {
 public:
  static constexpr float CHECK_BUTTON_RATE = 1;
  static constexpr float BUTTON_ANIMATION_RATE = 5;
  static constexpr float PUNCH_ANGLE = 15;
  static constexpr float PUNCH_DURATION = 1;
  static constexpr int PUNCH_VIBRATO = 8;
  static constexpr float EMPTY_MIX = 0.02f;
  static constexpr int GIFT_IDLE_REPEATS = 3;

  engine::Ref<engine::Button> settingButton;
  engine::Ref<engine::Button> spinButton;
  engine::Ref<engine::Button> missionButton;
  engine::Ref<engine::Button> shopButton;
  engine::Ref<engine::Button> playButton;
  engine::Ref<engine::Button> dailyGiftButton;
  engine::Ref<engine::Button> skinButton;
  engine::Ref<engine::Button> dealButton;
  engine::Ref<engine::Button> starterPackButton;
  engine::Ref<engine::Button> characterButton;
  engine::Ref<engine::GameObject> notiStarter;
  engine::Ref<engine::GameObject> notiSpecial;
  engine::Ref<engine::SkeletonGraphic> currentSkin;
  engine::Ref<engine::SkeletonGraphic> dailyGiftBox;
  engine::Ref<StarGiftBoxController> starController;
  std::shared_ptr<game::SkinData> skinData;

  void Awake() override;
  void Start() override;

  void Init();
  void UpdateSkin();
  void UpdateGiftBoxProgress(int star);
  void CheckGiftBoxAvailable();
  void OnPlayButtonClick();
  void OnDailyGiftButtonClick();
  void CheckButton();
  void ButtonAnimation();
  void UpdateResult();

  static void Reflect(engine::TypeBuilder<Menu>& t);

 private:
  void ApplyResult(const GameResult& result);
  void CheckOfferButton(engine::Button* button, ShopId id, int durationInDays);
};

}  // namespace game
