#pragma once
// One ad client behind AdManager. Show requests report through their callback: true when an
// interstitial was shown and closed or a rewarded ad paid out, false when the ad was not ready,
// failed to display or (rewarded) was closed before the reward was earned.

#include <functional>

#include "engine/serialize/Reflect.h"

namespace game {

enum class MRECPosition {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  Centered = 3,
  CenterLeft = 4,
  CenterRight = 5,
  BottomLeft = 6,
  BottomCenter = 7,
  BottomRight = 8
};

class IAdClient {
 public:
  virtual ~IAdClient() = default;

  virtual void Initialized() = 0;
  virtual void OnPause(bool isPause) = 0;
  virtual bool IsRewardVideoLoaded() = 0;
  virtual void ShowRewardVideo(std::function<void(bool)> actionFinishAd) = 0;
  virtual bool IsInterstitialLoaded() = 0;
  virtual void ShowInterstitial(std::function<void(bool)> actionFinishAd) = 0;
  virtual void ShowBannerAd() = 0;
  virtual void HideBannerAd() = 0;
  virtual void ShowMRECAd(MRECPosition position) = 0;
  virtual void HideMRECAd() = 0;
  virtual bool IsAppOpenAdLoaded() = 0;
  virtual void ShowAppOpenAd() = 0;
};

}  // namespace game
