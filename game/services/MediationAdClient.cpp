/*
 * Drives each ad format through the mediation SDK's events. Initialized starts the SDK, whose own
 * event then attaches the handlers and starts the loads in two waves. After that, interstitial,
 * rewarded and app-open ads keep themselves supplied: a failed load is retried after a delay, and
 * a close or display failure requests the next ad. Interstitial and rewarded shows share one
 * callback slot, which Report empties as it delivers the result. Banner and medium-rectangle views
 * are created in the second wave, then shown and hidden on request.
 */
#include "game/services/MediationAdClient.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Math.h"
#include "engine/platform/Platform.h"
#include "game/services/GameServiceManager.h"

namespace game {

using engine::AdFormat;

namespace {
engine::AdMediationSdk& Sdk() { return engine::Platform::AdMediation(); }

const char* FormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Rewarded:
      return "rewarded";
    case AdFormat::AppOpen:
      return "app-open";
    case AdFormat::Banner:
      return "banner";
    case AdFormat::MRec:
      return "medium-rectangle";
  }
  return "unknown";
}

// The cast works only while both enums number their positions alike: BottomCenter is 7 in
// MRECPosition and must be 7 in engine::AdViewPosition.
engine::AdViewPosition ToViewPosition(MRECPosition position) {
  return static_cast<engine::AdViewPosition>(static_cast<int>(position));
}
}  // namespace

MediationAdClient::MediationAdClient(MediationAdSettings settings, DelayedCalls& realTime,
                                     const engine::Object& owner)
    : _settings(std::move(settings)), _realTime(realTime), _owner(owner) {}

// The exponent is clamped to the range 0 to MAX_RETRY_EXPONENT: 3 failures give 8 s, 9 give 2^6 =
// 64 s, and a zero or negative count gives 1 s.
double MediationAdClient::RetryDelay(int failures) {
  return std::pow(2.0, std::min(MAX_RETRY_EXPONENT, std::max(0, failures)));
}

const std::string& MediationAdClient::UnitId(AdFormat format) const {
  switch (format) {
    case AdFormat::Interstitial:
      return _settings.interstitialAdUnitId;
    case AdFormat::Rewarded:
      return _settings.rewardedAdUnitId;
    case AdFormat::AppOpen:
      return _settings.appOpenAdUnitId;
    case AdFormat::Banner:
      return _settings.bannerAdUnitId;
    case AdFormat::MRec:
      return _settings.mrecAdUnitId;
  }
  return _settings.mrecAdUnitId;
}

// Gives a pointer so that callers can change the count in place. Banner and medium-rectangle have
// no counter and give null, which callers must test for.
int* MediationAdClient::RetryCounter(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return &_interRetryAttempt;
    case AdFormat::Rewarded:
      return &_rewardedRetryAttempt;
    case AdFormat::AppOpen:
      return &_aoaRetryAttempt;
    default:
      return nullptr;
  }
}

void MediationAdClient::Initialized() {
  engine::AdMediationSdk& sdk = Sdk();
  // Subscribed before InitializeSdk so that the event cannot fire without a listener; the consent
  // flags and key are likewise set ahead of the start.
  sdk.initialized.Add([this] { OnSdkInitialized(); }, &_owner);
  sdk.SetHasUserConsent(_settings.hasUserConsent);
  sdk.SetIsAgeRestrictedUser(_settings.isAgeRestrictedUser);
  sdk.SetDoNotSell(_settings.doNotSell);
  sdk.SetSdkKey(_settings.sdkKey);
  sdk.InitializeSdk();
}

void MediationAdClient::OnPause(bool /*isPause*/) {}

void MediationAdClient::OnSdkInitialized() {
  engine::Debug::Log("MediationAdClient: the ad SDK is initialised");
  // Each format's handlers are attached before its first load, so no load result goes unheard.
  // Rewarded ads are first requested in the second wave.
  if (!_settings.appOpenAdUnitId.empty()) SubscribeFullScreen(AdFormat::AppOpen);
  SubscribeFullScreen(AdFormat::Interstitial);
  Load(AdFormat::Interstitial);
  SubscribeFullScreen(AdFormat::Rewarded);
  if (!_settings.bannerAdUnitId.empty()) SubscribeView(AdFormat::Banner);
  SubscribeView(AdFormat::MRec);
  if (!_settings.appOpenAdUnitId.empty()) Load(AdFormat::AppOpen);

  _realTime.After(SECOND_WAVE_DELAY, [this] {
    Load(AdFormat::Interstitial);
    Load(AdFormat::Rewarded);
    CreateBanner();
    if (!_settings.mrecAdUnitId.empty()) CreateMRec();
  });
}

void MediationAdClient::SubscribeFullScreen(AdFormat format) {
  engine::AdUnitEvents& events = Sdk().Events(format);
  events.loaded.Add([this, format](const std::string&, const engine::AdInfo&) { OnAdLoaded(format); },
                    &_owner);
  events.loadFailed.Add(
      [this, format](const std::string&, const engine::AdErrorInfo&) { OnAdLoadFailed(format); }, &_owner);
  events.displayFailed.Add([this, format](const std::string&, const engine::AdErrorInfo&,
                                          const engine::AdInfo&) { OnAdDisplayFailed(format); },
                           &_owner);
  events.hidden.Add([this, format](const std::string&, const engine::AdInfo&) { OnAdHidden(format); },
                    &_owner);
  events.revenuePaid.Add(
      [this](const std::string& unit, const engine::AdInfo& info) { OnAdRevenuePaid(unit, info); }, &_owner);
  // The flag is cleared when a rewarded ad appears and set when its reward arrives, so OnAdHidden
  // can tell a rewarded close from an early one.
  if (format == AdFormat::Rewarded) {
    events.displayed.Add([this](const std::string&, const engine::AdInfo&) { _rewardEarned = false; },
                         &_owner);
    events.rewardReceived.Add([this](const std::string&, const engine::AdInfo&) { OnRewardReceived(); },
                              &_owner);
  }
}

void MediationAdClient::SubscribeView(AdFormat format) {
  engine::AdUnitEvents& events = Sdk().Events(format);
  if (format == AdFormat::MRec) {
    // An empty id is never created, so this only runs for a configured unit.
    events.loadFailed.Add([this](const std::string&, const engine::AdErrorInfo&) { CreateMRec(); }, &_owner);
  }
  events.revenuePaid.Add(
      [this](const std::string& unit, const engine::AdInfo& info) { OnAdRevenuePaid(unit, info); }, &_owner);
}

// Serves first loads, retries and reloads. With an empty id no request goes out, so no failure
// event follows and no retry cycle starts.
void MediationAdClient::Load(AdFormat format) {
  if (UnitId(format).empty()) {
    engine::Debug::LogWarning("MediationAdClient: no {} ad unit id; nothing to load", FormatName(format));
    return;
  }
  Sdk().LoadAd(format, UnitId(format));
}

void MediationAdClient::OnAdLoaded(AdFormat format) {
  // A success ends the run of failures, so the next failure waits 2 s again.
  if (int* counter = RetryCounter(format)) *counter = 0;
}

void MediationAdClient::OnAdLoadFailed(AdFormat format) {
  int* counter = RetryCounter(format);
  if (counter == nullptr) return;
  // Counted before the delay is worked out: the first failure gives RetryDelay(1) = 2 s, the
  // fourth 16 s.
  ++*counter;
  double delay = RetryDelay(*counter);
  engine::Debug::Log("MediationAdClient: {} load failed; retrying in {} s", FormatName(format), delay);
  _realTime.After(delay, [this, format] { Load(format); });
}

void MediationAdClient::OnAdDisplayFailed(AdFormat format) {
  // App-open shows take no callback; reporting here would hand their failure to an interstitial or
  // rewarded handler waiting in the shared slot.
  if (format != AdFormat::AppOpen) Report(false);
  Load(format);
}

void MediationAdClient::OnAdHidden(AdFormat format) {
  if (format == AdFormat::Interstitial) Report(true);
  if (format == AdFormat::Rewarded && !_rewardEarned) {
    // Some networks report the reward just after the close: wait a moment for it before reporting
    // failure (which lifts the caller's pause). The serial keeps a later ad's report out of reach.
    const uint64_t shown = _rewardedSerial;
    _realTime.After(LATE_REWARD_WAIT, [this, shown] {
      // If the third show closes unrewarded and a fourth starts within 0.25 s, shown is 3 but the
      // serial is 4, so nothing is reported.
      if (shown == _rewardedSerial && !_rewardEarned) Report(false);
    });
  }
  Load(format);
}

void MediationAdClient::OnRewardReceived() {
  _rewardEarned = true;
  Report(true);
}

void MediationAdClient::Report(bool result) {
  if (!_adCallback) return;
  // The slot is emptied before the call because the callback may start another ad and store a new
  // handler, which clearing afterwards would erase. The explicit null is needed because a
  // moved-from std::function is left in an unspecified state.
  auto callback = std::move(_adCallback);
  _adCallback = nullptr;
  callback(result);
}

// The amount is labelled as US dollars without conversion, so info.revenue has to be in that
// currency.
void MediationAdClient::OnAdRevenuePaid(const std::string& adUnitId, const engine::AdInfo& info) {
  EventParameters parameters;
  parameters.Add("ad_platform", AD_PLATFORM)
      .Add("ad_source", info.networkName)
      .Add("ad_unit_name", adUnitId)
      .Add("ad_format", info.adFormat)
      .Add("value", EventValue(info.revenue))
      .Add("currency", "USD");
  GameServiceManager::LogEvent("ad_impression", parameters);
}

bool MediationAdClient::IsRewardVideoLoaded() {
  return Sdk().IsAdReady(AdFormat::Rewarded, UnitId(AdFormat::Rewarded));
}

void MediationAdClient::ShowRewardVideo(std::function<void(bool)> actionFinishAd) {
  // When no ad is ready, the callback runs with false before this method returns, and the shared
  // slot is left untouched.
  if (!IsRewardVideoLoaded()) {
    if (actionFinishAd) actionFinishAd(false);
    return;
  }
  // All state for the new ad is set before ShowAd, so an event raised during that call already
  // sees it. Raising the serial also voids a failure report still pending for the previous ad.
  _adCallback = std::move(actionFinishAd);
  _rewardEarned = false;
  ++_rewardedSerial;
  Sdk().ShowAd(AdFormat::Rewarded, UnitId(AdFormat::Rewarded));
}

bool MediationAdClient::IsInterstitialLoaded() {
  return Sdk().IsAdReady(AdFormat::Interstitial, UnitId(AdFormat::Interstitial));
}

void MediationAdClient::ShowInterstitial(std::function<void(bool)> actionFinishAd) {
  if (!IsInterstitialLoaded()) {
    if (actionFinishAd) actionFinishAd(false);
    return;
  }
  _adCallback = std::move(actionFinishAd);
  Sdk().ShowAd(AdFormat::Interstitial, UnitId(AdFormat::Interstitial));
}

void MediationAdClient::CreateBanner() {
  const std::string& unit = _settings.bannerAdUnitId;
  if (unit.empty()) return;
  engine::AdMediationSdk& sdk = Sdk();
  sdk.CreateBanner(unit, engine::AdViewPosition::BottomCenter);
  sdk.SetBannerExtraParameter(unit, "adaptive_banner", "true");
  sdk.SetBannerBackgroundColor(unit, engine::Color{1, 1, 1, 0});
}

void MediationAdClient::CreateMRec() {
  if (_settings.mrecAdUnitId.empty()) return;
  Sdk().CreateMRec(_settings.mrecAdUnitId, engine::AdViewPosition::Centered);
}

void MediationAdClient::ShowBannerAd() { Sdk().ShowBanner(_settings.bannerAdUnitId); }

void MediationAdClient::HideBannerAd() { Sdk().HideBanner(_settings.bannerAdUnitId); }

void MediationAdClient::ShowMRECAd(MRECPosition position) {
  if (_settings.mrecAdUnitId.empty()) return;
  // CreateMRec places the view at the centre, so the wanted position is applied before the view is
  // shown.
  Sdk().UpdateMRecPosition(_settings.mrecAdUnitId, ToViewPosition(position));
  Sdk().ShowMRec(_settings.mrecAdUnitId);
}

void MediationAdClient::HideMRECAd() {
  if (_settings.mrecAdUnitId.empty()) return;
  Sdk().HideMRec(_settings.mrecAdUnitId);
}

bool MediationAdClient::IsAppOpenAdLoaded() {
  // A format without a unit id counts as not loaded, and the SDK is not asked.
  if (_settings.appOpenAdUnitId.empty()) return false;
  return Sdk().IsAdReady(AdFormat::AppOpen, _settings.appOpenAdUnitId);
}

void MediationAdClient::ShowAppOpenAd() {
  if (_settings.appOpenAdUnitId.empty()) return;
  Sdk().ShowAd(AdFormat::AppOpen, _settings.appOpenAdUnitId);
}

}  // namespace game
