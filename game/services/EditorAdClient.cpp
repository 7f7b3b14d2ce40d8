/*
 * Answers ad requests without showing an ad: availability checks return true, and the reward and
 * interstitial shows report success through their callback.
 */
#include "game/services/EditorAdClient.h"

#include "engine/core/Debug.h"

namespace game {

namespace {
void Note(const char* operation) { engine::Debug::Log("EditorAdClient {}", operation); }
}  // namespace

void EditorAdClient::Initialized() { Note("Initialized"); }

// Has no ad to pause, and unlike the other calls logs nothing.
void EditorAdClient::OnPause(bool /*isPause*/) {}

bool EditorAdClient::IsRewardVideoLoaded() {
  Note("IsRewardVideoLoaded");
  return true;
}

void EditorAdClient::ShowRewardVideo(std::function<void(bool)> actionFinishAd) {
  Note("ShowRewardVideo");
  // Runs before ShowRewardVideo returns, so the caller must have its own state ready before asking
  // for the ad.
  if (actionFinishAd) actionFinishAd(true);
}

bool EditorAdClient::IsInterstitialLoaded() {
  Note("IsInterstitialLoaded");
  return true;
}

void EditorAdClient::ShowInterstitial(std::function<void(bool)> actionFinishAd) {
  Note("ShowInterstitial");
  if (actionFinishAd) actionFinishAd(true);
}

void EditorAdClient::ShowBannerAd() { Note("ShowBannerAd"); }

void EditorAdClient::HideBannerAd() { Note("HideBannerAd"); }

// The position is ignored and does not appear in the log.
void EditorAdClient::ShowMRECAd(MRECPosition /*position*/) { Note("ShowMRECAd"); }

void EditorAdClient::HideMRECAd() { Note("HideMRECAd"); }

bool EditorAdClient::IsAppOpenAdLoaded() {
  Note("IsAppOpenAdLoaded");
  return true;
}

void EditorAdClient::ShowAppOpenAd() { Note("ShowAppOpenAd"); }

}  // namespace game
