/*
 * Shows the player's lives and decides through CanPlay whether a level may be started. Init picks
 * one of two modes: an unlimited period, redrawn by a repeating call, or a counted stock, refilled
 * by the CountDown coroutine. When a period or a countdown ends, Init runs again and picks the
 * next mode. Refills are computed from the stored time of the last death and the clock, so they
 * also fall due while the menu is closed.
 */
#include "game/frontend/LifeManager.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/data/GameDataManager.h"
#include "game/frontend/CurrencyEffect.h"
#include "game/frontend/PopupMenuController.h"
#include "game/services/GameServiceManager.h"

namespace game {

ENGINE_REGISTER_TYPE(LifeManager)

void LifeManager::Reflect(engine::TypeBuilder<LifeManager>& t) {
  t.Base<Singleton<LifeManager>>()
      .Field("lifeText", &LifeManager::lifeText)
      .Field("countDownText", &LifeManager::countDownText)
      .Field("heartIcon", &LifeManager::heartIcon)
      .Field("heartSprite", &LifeManager::heartSprite)
      .Field("infinitySprite", &LifeManager::infinitySprite)
      .Field("lifeEffect", &LifeManager::lifeEffect)
      .Field("infinityLifeEffect", &LifeManager::infinityLifeEffect)
      .Field("buyButton", &LifeManager::buyButton)
      .Method("Init", &LifeManager::Init)
      .Method("UpdateInfinityLife", &LifeManager::UpdateInfinityLife);
}

namespace {
std::string TwoDigits(int n) {
  // Two digits are a minimum: 5 gives 05 and 123 stays 123. The buffer has room for any 32-bit
  // int.
  char text[16];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}
}  // namespace

std::string LifeManager::HoursText(engine::TimeSpan span) {
  return TwoDigits(span.Hours()) + ":" + TwoDigits(span.Minutes()) + ":" + TwoDigits(span.Seconds());
}

std::string LifeManager::MinutesText(engine::TimeSpan span) {
  // A span of 65 seconds gives 01:05.
  return TwoDigits(span.Minutes()) + ":" + TwoDigits(span.Seconds());
}

void LifeManager::Awake() {
  Singleton<LifeManager>::Awake();
  if (buyButton) {
    buyButton->onClick.AddListener([] {
      if (PopupMenuController* menu = PopupMenuController::Instance()) menu->ShowShop(Currency::Life);
    });
  }
}

void LifeManager::Start() { Init(); }

void LifeManager::ShowCountDown(bool visible) {
  if (countDownText) countDownText->gameObject()->SetActive(visible);
}

void LifeManager::StopCountDown() {
  engine::StopCoroutine(_countDown);
  _countDown = {};
}

void LifeManager::Init() {
  GameDataManager* data = GameDataManager::Instance();
  if (data == nullptr) return;
  // A countdown left running beside the new one would grant each life twice.
  StopCountDown();
  if (data->IsInfinityLifeActive()) {
    CanPlay = true;
    if (heartIcon) heartIcon->SetSprite(infinitySprite);
    ShowCountDown(false);
    // Init can run again during an unlimited period, so the earlier repeating call is cancelled
    // before a new one is set up.
    CancelInvoke();
    // Called directly so the text is right at once and not only after the first tick.
    UpdateInfinityLife();
    // The method is given by name, so the string has to match the name registered in Reflect.
    InvokeRepeating("UpdateInfinityLife", INFINITY_TICK, INFINITY_TICK);
    return;
  }
  CancelInvoke();
  if (heartIcon) heartIcon->SetSprite(heartSprite);
  const int maxLife = GameServiceManager::RemoteConfigValue().maxLife;
  // UpdateInfinityLifeEffect sets this mark to 1. Finding it here, with no period active, means
  // the period has ended: the stock is filled to the maximum, and clearing the mark makes that
  // happen only once.
  if (data->GetCurrency(Currency::InfinityLife) >= 1) {
    data->SetCurrency(Currency::InfinityLife, 0);
    data->SetCurrency(Currency::Life, maxLife);
    if (lifeText) lifeText->SetText(std::to_string(maxLife));
    ShowCountDown(false);
    CanPlay = true;
    return;
  }
  const int count = data->GetCurrency(Currency::Life);
  if (lifeText) lifeText->SetText(std::to_string(count));
  CanPlay = count != 0;
  if (count < maxLife) {
    ShowCountDown(true);
    _countDown = engine::StartCoroutine(this, CountDown());
  } else {
    ShowCountDown(false);
  }
}

void LifeManager::UpdateInfinityLife() {
  GameDataManager* data = GameDataManager::Instance();
  if (data == nullptr) return;
  // The period has run out, so Init switches the display back to counted lives and cancels this
  // repeating call.
  if (!data->IsInfinityLifeActive()) {
    Init();
    return;
  }
  if (lifeText) lifeText->SetText(HoursText(data->GetInfinityLifeRemainTime()));
}

// Adds one life unless the stock is full, and refreshes the text either way. The stock may have
// been filled by a purchase while the countdown ran. The data manager must exist; CountDown tests
// for it before its first call here.
void LifeManager::GrantRefillLife() {
  GameDataManager* data = GameDataManager::Instance();
  const int maxLife = GameServiceManager::RemoteConfigValue().maxLife;
  int count = data->GetCurrency(Currency::Life);
  if (count < maxLife) count = data->UpdateCurrency(Currency::Life, 1);
  if (lifeText) lifeText->SetText(std::to_string(count));
  if (count != 0) CanPlay = true;
}

// First grants the overdue lives, then waits for the next one. Example with a maximum of 5, 1
// life, a cooldown of 10 minutes and a death 25 minutes ago: the lives due at 10 and 20 minutes
// are granted, the one due at 30 stops the loop, and the text counts down from 05:00 with 3 lives
// in stock.
engine::Routine LifeManager::CountDown() {
  GameDataManager* data = GameDataManager::Instance();
  if (data == nullptr) co_return;
  // Read once and kept: dueAfter counts every due time from this moment, even though the loop
  // below stores newer ones.
  const engine::DateTime lastDie = data->GetLastTimeDie();
  const int lives = data->GetCurrency(Currency::Life);
  const int maxLife = GameServiceManager::RemoteConfigValue().maxLife;
  const int cooldown = GameServiceManager::RemoteConfigValue().lifeCooldownInMinute;
  auto dueAfter = [&](int lifeCount) {
    return lastDie + engine::TimeSpan::FromMinutes(static_cast<double>(lifeCount) * cooldown);
  };
  if (maxLife - lives >= 2) {
    // Lives that fell due while the menu was closed, all but the one that would fill the counter.
    for (int b = 1;; ++b) {
      _spawnLifeTime = dueAfter(b);
      _count = (_spawnLifeTime - engine::Clock::Now()).TotalSeconds();
      // The life that would fill the stock is left to the common ending below even when overdue,
      // since that ending also hides the countdown and runs Init.
      if (lives + b == maxLife || _count > 0) break;
      GrantRefillLife();
      // Storing the due time, not the present, keeps the minutes already waited toward the next
      // life. It also stops a later run from granting this life again.
      data->SetDieTime(_spawnLifeTime);
    }
  } else {
    _spawnLifeTime = dueAfter(1);
  }
  _count = (_spawnLifeTime - engine::Clock::Now()).TotalSeconds();
  while (true) {
    if (countDownText)
      countDownText->SetText(MinutesText(engine::TimeSpan::FromSeconds(std::max(_count, 0.0))));
    if (_count > 0) {
      co_await engine::NextFrame();
      // Taken from the clock each frame instead of subtracting frame times, so paused or slow
      // frames cannot make the countdown drift.
      _count = (_spawnLifeTime - engine::Clock::Now()).TotalSeconds();
      continue;
    }
    GrantRefillLife();
    data->SetDieTime(engine::Clock::Now());
    ShowCountDown(false);
    // Cleared before Init, whose StopCountDown would otherwise try to stop this coroutine while it
    // is still running.
    _countDown = {};
    Init();
    co_return;
  }
}

void LifeManager::UpdateLife(int cValue, engine::Transform* target, Callback complete,
                             const Callback& notComplete) {
  GameDataManager* data = GameDataManager::Instance();
  // Without a data manager neither callback runs.
  if (data == nullptr) return;
  const int before = data->GetCurrency(Currency::Life);
  if (static_cast<long long>(cValue) + before < 0) {
    if (notComplete) notComplete();
    return;
  }
  // The change is stored before the burst and the count, which only display it.
  const int after = data->UpdateCurrency(Currency::Life, cValue);
  if (after > 0) CanPlay = true;
  if (cValue > 0 && target != nullptr && lifeEffect) {
    lifeEffect->gameObject()->SetActive(true);
    lifeEffect->Play(target, cValue);
  }
  engine::Ref<engine::Text> text = lifeText;
  auto sequence = engine::Tweens::CreateSequence();
  sequence->AppendInterval(COUNT_DELAY);
  sequence->Append(engine::Tweens::Value(static_cast<float>(before), static_cast<float>(after),
                                         COUNT_DURATION,
                                         [text](float counted) {
                                           if (text) text->SetText(std::to_string(std::lround(counted)));
                                         })
                       ->SetEase(engine::Ease::InOutSine));
  sequence->SetOwner(this);
  // Unlike the callback in CurrencyUi, this one waits until the count has finished.
  if (complete) sequence->OnComplete(std::move(complete));
}

void LifeManager::UpdateInfinityLifeEffect(int value, engine::Transform* target) {
  GameDataManager* data = GameDataManager::Instance();
  if (data == nullptr) return;
  data->AddInfinityLife(value);
  // Leaves the mark that Init looks for once the period is over, to fill the stock.
  data->SetCurrency(Currency::InfinityLife, 1);
  if (value > 0 && target != nullptr && infinityLifeEffect) {
    infinityLifeEffect->gameObject()->SetActive(true);
    infinityLifeEffect->Play(target, value);
  }
  // Runs after the data is changed, so it finds the period active, stops a running countdown and
  // switches the icon and the text.
  Init();
}

}  // namespace game
