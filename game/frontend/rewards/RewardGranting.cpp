/*
 * Turns a reward into a change of the player's state, going through the on-screen managers where
 * they exist and falling back to GameDataManager where they do not. Grant picks the route; lives
 * and plain currencies pass through UpdateLife and UpdateCurrency, which can also be called
 * directly with a signed change. Skins and the ad block go straight to the data manager.
 */
#include "game/frontend/rewards/RewardGranting.h"

#include "engine/core/Debug.h"
#include "game/data/GameDataManager.h"
#include "game/frontend/CurrencyManager.h"
#include "game/frontend/LifeManager.h"

namespace game {

namespace {
GameDataManager* Data() {
  GameDataManager* data = Singleton<GameDataManager>::Instance();
  if (data == nullptr) engine::Debug::LogWarning("RewardGranting: no data manager; nothing is granted");
  return data;
}
}  // namespace

void RewardGranting::Grant(const RewardData& reward, bool doubled, engine::Transform* from) {
  const int factor = doubled ? 2 : 1;
  switch (reward.currency) {
    case Currency::Life:
      UpdateLife(factor * reward.value, from);
      break;
    case Currency::InfinityLife:
      UpdateInfinityLife(reward.value, from);
      break;
    case Currency::Skin:
      if (GameDataManager* data = Data()) data->UnlockSkin(reward.value);
      break;
    case Currency::BlockAd:
      if (GameDataManager* data = Data()) data->SetBlockAd();
      break;
    default:
      UpdateCurrency(reward.currency, factor * reward.value, from);
      break;
  }
}

void RewardGranting::UpdateCurrency(Currency currency, int change, engine::Transform* from,
                                    const Callback& complete, const Callback& notComplete) {
  // With counters present, the balance check and both callbacks are left to them.
  if (CurrencyManager* counters = CurrencyManager::Instance()) {
    counters->UpdateCurrency(currency, change, from, nullptr, complete, notComplete);
    return;
  }
  GameDataManager* data = Data();
  if (data == nullptr) {
    if (notComplete) notComplete();
    return;
  }
  // Widened to long long so that the sum is not computed in int. A balance of 50 with a change of
  // -60 gives -10 and is refused, while -50 leaves 0 and passes.
  if (static_cast<long long>(data->GetCurrency(currency)) + change < 0) {
    if (notComplete) notComplete();
    return;
  }
  data->UpdateCurrency(currency, change);
  if (complete) complete();
}

void RewardGranting::UpdateLife(int change, engine::Transform* from) {
  if (LifeManager* lives = LifeManager::Instance()) {
    lives->UpdateLife(change, from);
    return;
  }
  // This still tries the currency counters first and only then the player record.
  UpdateCurrency(Currency::Life, change, from);
}

void RewardGranting::UpdateInfinityLife(int minutes, engine::Transform* from) {
  if (LifeManager* lives = LifeManager::Instance()) {
    lives->UpdateInfinityLifeEffect(minutes, from);
    return;
  }
  GameDataManager* data = Data();
  if (data == nullptr) return;
  data->AddInfinityLife(minutes);
  // The entry is set to 1 whatever the minutes are; the duration itself goes in through
  // AddInfinityLife.
  data->SetCurrency(Currency::InfinityLife, 1);
}

}  // namespace game
