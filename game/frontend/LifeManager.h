#pragma once
// The menu's view and clock of the player's lives: shows the life count (or the remaining infinite
// time), counts down to the next life and grants it, and decides whether Play is allowed. Rewards add
// lives and infinite time through it. Lives that fell due while the menu was closed are granted on
// arrival. One countdown runs at a time (Init restarts it), and a refill never raises the count above
// maxLife; rewards may.

#include <functional>
#include <memory>

#include "engine/async/Routine.h"
#include "engine/core/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/Singleton.h"

namespace game {

class CurrencyEffect;

class LifeManager final : public Singleton<LifeManager> {
 public:
  using Callback = std::function<void()>;
  static constexpr float COUNT_DELAY = 0.25f;
  static constexpr float COUNT_DURATION = 1.0f;
  static constexpr float INFINITY_TICK = 1.0f;

  engine::Ref<engine::Text> lifeText;
  engine::Ref<engine::Text> countDownText;
  engine::Ref<engine::Image> heartIcon;
  std::shared_ptr<engine::Sprite> heartSprite;
  std::shared_ptr<engine::Sprite> infinitySprite;
  engine::Ref<CurrencyEffect> lifeEffect;
  engine::Ref<CurrencyEffect> infinityLifeEffect;
  engine::Ref<engine::Button> buyButton;

  bool CanPlay = false;

  void Awake() override;
  void Start() override;

  void Init();
  void UpdateLife(int cValue, engine::Transform* target = nullptr, Callback complete = nullptr,
                  const Callback& notComplete = nullptr);
  void UpdateInfinityLifeEffect(int value, engine::Transform* target = nullptr);
  void UpdateInfinityLife();

  bool isCountingDown() const { return engine::IsCoroutineRunning(_countDown); }

  // "hh:mm:ss" without days, and "mm:ss" without hours.
  static std::string HoursText(engine::TimeSpan span);
  static std::string MinutesText(engine::TimeSpan span);

  static void Reflect(engine::TypeBuilder<LifeManager>& t);

 private:
  engine::Routine CountDown();
  // One life from the refill (never above maxLife), saved and shown.
  void GrantRefillLife();
  void ShowCountDown(bool visible);
  void StopCountDown();

  engine::RoutineHandle _countDown;
  engine::DateTime _spawnLifeTime;
  double _count = 0;
};

}  // namespace game
