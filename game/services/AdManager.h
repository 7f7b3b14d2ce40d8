#pragma once
// The ad layer on the services object: one ad client (absent until Init), the app-open ad on
// return to the game, and the clock of the client's real-time waits. Before Init every forwarder
// does nothing and every loaded test reports false.

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/serialize/Reflect.h"
#include "game/services/DelayedCalls.h"
#include "game/services/IAdClient.h"

namespace game {

class AdManager final : public engine::Component {
 public:
  // Raised by the services facade while an interstitial or rewarded ad it started is in flight;
  // app-open ads stay away meanwhile.
  bool pauseByAd = false;

  // Starts the ad SDK through the device client. A second call does nothing.
  void Init();
  // Uses the given client in place of the device client (development runs, tests).
  void InitWith(std::unique_ptr<IAdClient> client);

  void ShowBanner();
  void HideBanner();
  bool IsInterstitialLoaded();
  void ShowInterstitialAd(std::function<void(bool)> adResult);
  bool IsRewardVideoLoaded();
  void ShowRewardedAd(std::function<void(bool)> adResult);
  bool IsAppOpenAdLoaded();
  // Does nothing while pauseByAd is raised.
  void ShowAppOpenAd();

  IAdClient* client() const { return _adClient.get(); }
  DelayedCalls& realTimeCalls() { return _realTime; }

  void Awake() override;
  void Update() override;

  static void Reflect(engine::TypeBuilder<AdManager>& t);

 private:
  void OnApplicationPause(bool isPause);

  std::unique_ptr<IAdClient> _adClient;
  DelayedCalls _realTime{[] { return static_cast<double>(engine::Time::unscaledTime()); }};
};

}  // namespace game
