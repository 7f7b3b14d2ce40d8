#pragma once
// The device ad client over the ad-mediation SDK: starts the SDK with the account's consent flags
// and key, loads every format, retries failed loads with exponential back-off on real time, turns
// the SDK's events into one result per shown interstitial or rewarded ad, and reports ad revenue
// to analytics.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/platform/AdMediationSdk.h"
#include "game/services/DelayedCalls.h"
#include "game/services/IAdClient.h"
#include "game/services/MediationAdSettings.h"

namespace game {

class MediationAdClient final : public IAdClient {
 public:
  // Sent as "ad_platform" with every revenue report.
  static constexpr const char* AD_PLATFORM = "AdMediation";
  // Real-time wait between the SDK start and the second wave of loads.
  static constexpr double SECOND_WAVE_DELAY = 4.0;
  static constexpr int MAX_RETRY_EXPONENT = 6;
  // Real-time wait after a rewarded ad closes without its reward for a reward reported late; only
  // then is the ad reported as failed.
  static constexpr double LATE_REWARD_WAIT = 0.25;

  // `realTime` runs the start-up and retry waits; `owner` is the component that owns this client:
  // SDK events stop reaching the client once the owner is destroyed.
  MediationAdClient(MediationAdSettings settings, DelayedCalls& realTime, const engine::Object& owner);

  void Initialized() override;
  void OnPause(bool isPause) override;
  bool IsRewardVideoLoaded() override;
  void ShowRewardVideo(std::function<void(bool)> actionFinishAd) override;
  bool IsInterstitialLoaded() override;
  void ShowInterstitial(std::function<void(bool)> actionFinishAd) override;
  void ShowBannerAd() override;
  void HideBannerAd() override;
  void ShowMRECAd(MRECPosition position) override;
  void HideMRECAd() override;
  bool IsAppOpenAdLoaded() override;
  void ShowAppOpenAd() override;

  // Seconds before the next retry after `failures` consecutive failed loads: 2, 4, ... 64, 64, ...
  static double RetryDelay(int failures);

  int rewardedRetryAttempt() const { return _rewardedRetryAttempt; }
  int interRetryAttempt() const { return _interRetryAttempt; }
  int aoaRetryAttempt() const { return _aoaRetryAttempt; }
  const MediationAdSettings& settings() const { return _settings; }

 private:
  void OnSdkInitialized();
  void SubscribeFullScreen(engine::AdFormat format);
  void SubscribeView(engine::AdFormat format);
  void OnAdLoaded(engine::AdFormat format);
  void OnAdLoadFailed(engine::AdFormat format);
  void OnAdDisplayFailed(engine::AdFormat format);
  void OnAdHidden(engine::AdFormat format);
  void OnRewardReceived();
  void OnAdRevenuePaid(const std::string& adUnitId, const engine::AdInfo& info);
  void Load(engine::AdFormat format);
  void CreateBanner();
  void CreateMRec();
  // Hands the result of the ad in flight to its handler, once.
  void Report(bool result);
  const std::string& UnitId(engine::AdFormat format) const;
  int* RetryCounter(engine::AdFormat format);

  MediationAdSettings _settings;
  DelayedCalls& _realTime;
  const engine::Object& _owner;
  std::function<void(bool)> _adCallback;
  bool _rewardEarned = false;
  uint64_t _rewardedSerial = 0;  // counts rewarded shows, so a late failure report finds its own ad
  int _rewardedRetryAttempt = 0;
  int _interRetryAttempt = 0;
  int _aoaRetryAttempt = 0;
};

}  // namespace game
