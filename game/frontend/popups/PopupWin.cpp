/*
 * Shows the result of a won level, counts the bonus coins up and adds them to the stored result at
 * most once per opening. Init fills the texts, computes the bonus and, after a delay, starts the
 * count; the bonus is stored when the count completes, or earlier when a button calls
 * CompleteBonus. _bonusStored prevents a second payment and _acted a second action. Init resets
 * both before it waits, because a button can be pressed during the delay.
 */
#include "game/frontend/popups/PopupWin.h"

#include <algorithm>

#include "engine/async/Wait.h"
#include "engine/tween/Tweens.h"
#include "game/data/GameDataManager.h"
#include "game/level/SoundIngame.h"
#include "game/services/GameServiceManager.h"

namespace game {

void PopupWin::Awake() {
  engine::Ref<PopupWin> self = this;
  auto bind = [self](const engine::Ref<engine::Button>& button, void (PopupWin::*handler)()) {
    if (!button) return;
    button->onClick.AddListener([self, handler] {
      if (self) (self.get()->*handler)();
    });
  };
  bind(homeButton, &PopupWin::OnHomeButtonClick);
  bind(replayButton, &PopupWin::OnReplayButtonClick);
  bind(nextButton, &PopupWin::OnNextButtonClick);
  bind(doubleRewardButton, &PopupWin::OnDoubleRewardButtonClick);
}

// The cast drops the fraction, so a running value of 12.9 shows as "+12".
void PopupWin::ShowPlus(const engine::Ref<engine::Text>& text, float value) {
  if (text) text->SetText("+" + std::to_string(static_cast<int>(value)));
}

engine::Task<> PopupWin::Init(Callback home, Callback replay, Callback next, Callback doubleReward,
                              bool canNextLevel) {
  if (SoundIngame* sound = SoundIngame::Instance()) {
    sound->PauseBGM();
    sound->PlayWin();
  }
  if (nextButton) nextButton->gameObject()->SetActive(canNextLevel);
  _homeAction = std::move(home);
  _replayAction = std::move(replay);
  _nextAction = std::move(next);
  _doubleRewardAction = std::move(doubleReward);
  _acted = false;
  // A count left from the previous opening is stopped first, or it would go on writing into the
  // same texts.
  if (_count) _count->Kill();
  _count.reset();
  _result.reset();
  // True here means there is nothing to pay: if Init leaves early for lack of data or a last
  // result, CompleteBonus and StoreBonus do nothing.
  _bonusStored = true;

  GameDataManager* data = GameDataManager::Instance();
  if (data == nullptr) co_return;
  _result = data->GetLastGameResult();
  if (!_result) co_return;
  _bonusStored = false;
  const GameResult& result = *_result;
  const int best = data->GetLevelResult(result.chapter, result.mission)
                       ? data->GetLevelStar(result.chapter, result.mission)
                       : result.starCollected;
  if (coinEarnTxt) coinEarnTxt->SetText(std::to_string(result.coin));
  if (enemyKillTxt) enemyKillTxt->SetText(std::to_string(result.enemyKilled));
  if (timeLeftTxt) timeLeftTxt->SetText(std::to_string(result.timeLeft) + "s");
  // The better of record and current run is shown: 3 stars on record and 1 collected now light the
  // first three objects, and so do 1 on record and 3 now.
  const int shown = std::max(best, result.starCollected);
  for (int i = 0; i < static_cast<int>(star.size()); ++i) {
    if (star[static_cast<size_t>(i)]) star[static_cast<size_t>(i)]->SetActive(i < shown);
  }
  // Must come before the delay, because a button pressed during it makes CompleteBonus use these
  // figures.
  ComputeBonus();
  ShowPlus(enemyKillBonusTxt, 0);
  ShowPlus(timeLeftBonusTxt, 0);
  if (totalTxt) totalTxt->SetText("0");

  co_await engine::Delay(STAR_JINGLE_DELAY);
  if (SoundIngame* sound = SoundIngame::Instance()) sound->PlayStarWin();
  // A button pressed meanwhile has stored the bonus already.
  if (_bonusStored) co_return;

  engine::Ref<engine::Text> kills = enemyKillBonusTxt;
  engine::Ref<engine::Text> time = timeLeftBonusTxt;
  engine::Ref<engine::Text> total = totalTxt;
  auto sequence = engine::Tweens::CreateSequence();
  sequence->Append(engine::Tweens::Value(0.0f, static_cast<float>(_bonusE), COUNT_TIME, [kills](float v) {
                     ShowPlus(kills, v);
                   })->SetEase(engine::Ease::InSine));
  sequence->Insert(TIME_BONUS_OFFSET,
                   engine::Tweens::Value(0.0f, static_cast<float>(_bonusT), COUNT_TIME, [time](float v) {
                     ShowPlus(time, v);
                   })->SetEase(engine::Ease::InSine));
  // Read while result.coin still excludes the bonus: 50 coins with bonuses of 12 and 8 make the
  // total count up to 70.
  const float sum = static_cast<float>(result.coin + _bonusE + _bonusT);
  sequence->Append(engine::Tweens::Value(0.0f, sum, COUNT_TIME, [total](float v) {
                     if (total) total->SetText(std::to_string(static_cast<int>(v)));
                   })->SetEase(engine::Ease::InSine));
  engine::Ref<PopupWin> self = this;
  // If no button is pressed, the end of the count is what stores the bonus.
  sequence->SetOwner(this)->OnComplete([self] {
    if (self) self->StoreBonus();
  });
  _count = sequence;
}

// Needs _result to hold a value, which Init checks before calling. Each product is cut to whole
// coins on its own: at a rate of 0.5 for both, 5 kills and 3 seconds left give 2 and 1, so 3 coins
// rather than 4.
void PopupWin::ComputeBonus() {
  const RemoteConfigValue& rates = GameServiceManager::RemoteConfigValue();
  _bonusE = static_cast<int>(rates.killEnemyCoinRate * static_cast<float>(_result->enemyKilled));
  _bonusT = static_cast<int>(rates.timeRemainCoinRate * static_cast<float>(_result->timeLeft));
}

void PopupWin::StoreBonus() {
  if (_bonusStored || !_result) return;
  // Set together with the payment, so the calls from the count's completion and from CompleteBonus
  // add the bonus only once between them.
  _bonusStored = true;
  _result->coin += _bonusE + _bonusT;
  // The record keeps a copy: the changed result is stored again, or the bonus would be lost.
  if (GameDataManager* data = GameDataManager::Instance()) data->UpdateGameResult(*_result);
}

void PopupWin::CompleteBonus() {
  if (_bonusStored) return;
  if (_count && _count->IsActive()) {
    _count->Complete();  // jumps to the final figures; its completion stores the bonus
  } else {
    // Reached when no count is running, as during the jingle delay. The total is written before
    // StoreBonus runs, since that adds the bonus to coin and the sum here would then include it
    // twice.
    ShowPlus(enemyKillBonusTxt, static_cast<float>(_bonusE));
    ShowPlus(timeLeftBonusTxt, static_cast<float>(_bonusT));
    if (totalTxt && _result) totalTxt->SetText(std::to_string(_result->coin + _bonusE + _bonusT));
  }
  // Pays in the case without a count; if the completion has already stored the bonus, this does
  // nothing.
  StoreBonus();
}

// Claims the opening for one button and settles the bonus before that button's action runs, so
// leaving in the middle of the count loses no coins.
bool PopupWin::TakeAction() {
  if (_acted || isClosing()) return false;
  _acted = true;
  CompleteBonus();
  return true;
}

void PopupWin::OnHomeButtonClick() {
  if (!TakeAction()) return;
  engine::Ref<PopupWin> self = this;
  GameServiceManager::ShowInterstitialAd([self] {
    if (!self) return;
    if (self->_homeAction) self->_homeAction();
    // The action may have destroyed the popup, so the reference is tested again.
    if (self) self->Close();
  });
}

void PopupWin::OnNextButtonClick() {
  if (!TakeAction()) return;
  engine::Ref<PopupWin> self = this;
  GameServiceManager::ShowInterstitialAd([self] {
    if (!self) return;
    if (self->_nextAction) self->_nextAction();
    if (self) self->Close();
  });
}

void PopupWin::OnReplayButtonClick() {
  if (!TakeAction()) return;
  if (_replayAction) _replayAction();
  Close();
}

void PopupWin::OnDoubleRewardButtonClick() {
  // TakeAction is not used here because the ad may end unearned, and the other buttons must still
  // work then.
  if (_acted || isClosing()) return;
  // Settled before the ad is requested, so the double reward action finds a result that already
  // includes the bonus.
  CompleteBonus();
  // Chapter 1, mission 5 gives "1-5"; without a result the level is empty.
  const std::string level =
      _result ? std::to_string(_result->chapter) + "-" + std::to_string(_result->mission) : std::string();
  engine::Ref<PopupWin> self = this;
  // Not earned: nothing happens and the popup stays for another choice.
  GameServiceManager::ShowRewardedAdInGame(DOUBLE_REWARD_LOCATION, level, [self] {
    // The opening is claimed only now, with the reward earned. If another button has acted in the
    // meantime, the double reward action does not run.
    if (!self || self->_acted) return;
    self->_acted = true;
    if (self->_doubleRewardAction) self->_doubleRewardAction();
    if (self) self->Close();
  });
}

void PopupWin::Reflect(engine::TypeBuilder<PopupWin>& t) {
  t.Base<BasePopup>()
      .Field("homeButton", &PopupWin::homeButton)
      .Field("replayButton", &PopupWin::replayButton)
      .Field("nextButton", &PopupWin::nextButton)
      .Field("doubleRewardButton", &PopupWin::doubleRewardButton)
      .Field("complete", &PopupWin::complete)
      .Field("totalObj", &PopupWin::totalObj)
      .Field("star", &PopupWin::star)
      .Field("coinEarnTxt", &PopupWin::coinEarnTxt)
      .Field("enemyKillTxt", &PopupWin::enemyKillTxt)
      .Field("timeLeftTxt", &PopupWin::timeLeftTxt)
      .Field("totalTxt", &PopupWin::totalTxt)
      .Field("enemyKillBonusTxt", &PopupWin::enemyKillBonusTxt)
      .Field("timeLeftBonusTxt", &PopupWin::timeLeftBonusTxt);
}

ENGINE_REGISTER_TYPE(PopupWin)

}  // namespace game
