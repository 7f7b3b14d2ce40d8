/*
 * Forwards ad requests to a single client and adds the app-open ad on return from a pause. Init or
 * InitWith, whichever comes first, fixes the client for the life of the component; Awake hooks the
 * pause event and Update drives the client's delayed calls.
 */
#include "game/services/AdManager.h"

#include "engine/core/Debug.h"
#include "engine/platform/ApplicationEvents.h"
#include "game/services/GameServiceManager.h"
#include "game/services/MediationAdClient.h"

namespace game {

void AdManager::Reflect(engine::TypeBuilder<AdManager>& t) { t.Base<engine::Component>(); }

void AdManager::Awake() {
  engine::ApplicationEvents::pause().Add([this](bool isPause) { OnApplicationPause(isPause); }, this);
}

void AdManager::Update() { _realTime.RunDue(); }

void AdManager::Init() {
  // Tested here as well as in InitWith, so that a repeated call doesn't build a second device
  // client just to drop it.
  if (_adClient) return;
  InitWith(std::make_unique<MediationAdClient>(MediationAdSettings::Load(), _realTime, *this));
}

void AdManager::InitWith(std::unique_ptr<IAdClient> client) {
  // A null client is refused without a trace, so a later Init can still supply one.
  if (_adClient || !client) return;
  _adClient = std::move(client);
  _adClient->Initialized();
}

void AdManager::ShowBanner() {
  if (_adClient) _adClient->ShowBannerAd();
}

void AdManager::HideBanner() {
  if (_adClient) _adClient->HideBannerAd();
}

bool AdManager::IsInterstitialLoaded() { return _adClient && _adClient->IsInterstitialLoaded(); }

void AdManager::ShowInterstitialAd(std::function<void(bool)> adResult) {
  // Without a client adResult is dropped uncalled, so a caller must not wait for it before Init.
  if (_adClient) _adClient->ShowInterstitial(std::move(adResult));
}

bool AdManager::IsRewardVideoLoaded() { return _adClient && _adClient->IsRewardVideoLoaded(); }

void AdManager::ShowRewardedAd(std::function<void(bool)> adResult) {
  if (_adClient) _adClient->ShowRewardVideo(std::move(adResult));
}

bool AdManager::IsAppOpenAdLoaded() { return _adClient && _adClient->IsAppOpenAdLoaded(); }

void AdManager::ShowAppOpenAd() {
  if (pauseByAd || !_adClient) return;
  _adClient->ShowAppOpenAd();
}

void AdManager::OnApplicationPause(bool isPause) {
  if (isPause) return;
  // Acts on the return only, and only if remote config allows it and an ad is loaded;
  // ShowAppOpenAd then applies the pauseByAd test.
  if (GameServiceManager::RemoteConfigValue().activeOpenAd && _adClient && _adClient->IsAppOpenAdLoaded()) {
    ShowAppOpenAd();
  }
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::AdManager)
