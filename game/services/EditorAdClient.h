#pragma once
// Development ad client: every format is always ready and every show succeeds at once; each call
// writes one debug-log line.

#include "game/services/IAdClient.h"

namespace game {

class EditorAdClient final : public IAdClient {
 public:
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
};

}  // namespace game
