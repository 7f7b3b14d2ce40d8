/*
 * Plays an ad SDK entirely in memory: a request updates the state kept for its format, notes a
 * line, and raises the matching events before the call returns, unless the script holds it back.
 * Loads meet in FinishLoad, which sets readiness; ShowAd uses that readiness up and CloseAd ends
 * the show. Handlers run inside these calls and may call back in, so flags and counters are
 * changed before the event that reports them. State is kept per format, not per unit id: the last
 * id passed in is the one events carry.
 */
#include "engine/platform/DevAdMediationSdk.h"

#include "engine/core/Debug.h"
#include "engine/platform/RecentHistory.h"
#include "engine/platform/Secrets.h"

namespace engine {

namespace {
const char* Bool(bool b) { return b ? "true" : "false"; }
}  // namespace

const char* DevAdMediationSdk::FormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return "INTER";
    case AdFormat::Rewarded:
      return "REWARDED";
    case AdFormat::AppOpen:
      return "APPOPEN";
    case AdFormat::Banner:
      return "BANNER";
    case AdFormat::MRec:
      return "MREC";
  }
  // Reached only by a value outside the enumerators, which a cast can produce.
  return "UNKNOWN";
}

// The line is stored and logged as given, so callers mask unit ids and the key before building it.
void DevAdMediationSdk::Note(const std::string& line) {
  AppendRecent(_calls, line);
  Debug::Log("DevAdMediationSdk: {}", line);
}

AdInfo DevAdMediationSdk::Info(AdFormat format) const {
  return AdInfo{_formats[Index(format)].unitId, "DevNetwork", FormatName(format), 0};
}

void DevAdMediationSdk::SetHasUserConsent(bool consent) {
  _hasUserConsent = consent;
  Note(std::string("SetHasUserConsent ") + Bool(consent));
}

void DevAdMediationSdk::SetIsAgeRestrictedUser(bool restricted) {
  _isAgeRestrictedUser = restricted;
  Note(std::string("SetIsAgeRestrictedUser ") + Bool(restricted));
}

void DevAdMediationSdk::SetDoNotSell(bool doNotSell) {
  _doNotSell = doNotSell;
  Note(std::string("SetDoNotSell ") + Bool(doNotSell));
}

void DevAdMediationSdk::SetSdkKey(const std::string& key) {
  // Kept in full for sdkKey(); only the noted line is masked.
  _sdkKey = key;
  Note("SetSdkKey " + MaskSecret(key));
}

void DevAdMediationSdk::InitializeSdk() {
  Note("InitializeSdk");
  // A repeated call is noted but starts nothing. With autoInitialize false, _initializing stays
  // set until CompleteInitialization runs.
  if (_initialized || _initializing) return;
  _initializing = true;
  if (autoInitialize) CompleteInitialization();
}

void DevAdMediationSdk::CompleteInitialization() {
  // Guards against raising the event twice. It does not ask for an earlier InitializeSdk, so a
  // test may call this directly.
  if (_initialized) return;
  _initializing = false;
  // Set before the event, so a handler that asks IsInitialized() gets true and can start loading
  // at once.
  _initialized = true;
  Note("initialized");
  initialized.Invoke();
}

void DevAdMediationSdk::LoadAd(AdFormat format, const std::string& adUnitId) {
  FormatState& f = _formats[Index(format)];
  f.unitId = adUnitId;
  f.loadRequests++;
  Note(std::string("LoadAd ") + FormatName(format) + " " + MaskSecret(adUnitId));
  // A manual load raises nothing here; it only adds to the count that CompleteLoad takes from.
  if (f.script.loadMode == DevLoadMode::Manual) {
    f.pendingLoads++;
    return;
  }
  FinishLoad(format, true);
}

bool DevAdMediationSdk::CompleteLoad(AdFormat format, bool success) {
  FormatState& f = _formats[Index(format)];
  if (f.pendingLoads == 0) return false;
  // Taken off before the events, so a handler that requests another load adds to a count that no
  // longer includes this one.
  f.pendingLoads--;
  FinishLoad(format, success);
  return true;
}

void DevAdMediationSdk::FinishLoad(AdFormat format, bool success) {
  FormatState& f = _formats[Index(format)];
  // The scripted failures override the caller's result: with failNextLoads at 2, the next two
  // loads fail even if asked to succeed, and the third follows its own result. A load that was
  // failing anyway uses one up too.
  if (f.script.failNextLoads > 0) {
    f.script.failNextLoads--;
    success = false;
  }
  if (!success) {
    // A failed load also clears readiness left by an earlier load or by SetReady.
    f.ready = false;
    Note(std::string("load failed ") + FormatName(format));
    Events(format).loadFailed.Invoke(f.unitId, AdErrorInfo{-1, "scripted load failure"});
    return;
  }
  f.ready = true;
  Note(std::string("loaded ") + FormatName(format));
  Events(format).loaded.Invoke(f.unitId, Info(format));
}

void DevAdMediationSdk::SetReady(AdFormat format, bool ready) { _formats[Index(format)].ready = ready; }

// The unit id is ignored, as readiness belongs to the format.
bool DevAdMediationSdk::IsAdReady(AdFormat format, const std::string& /*adUnitId*/) const {
  return _formats[Index(format)].ready;
}

void DevAdMediationSdk::ShowAd(AdFormat format, const std::string& adUnitId) {
  FormatState& f = _formats[Index(format)];
  f.unitId = adUnitId;
  f.showRequests++;
  Note(std::string("ShowAd ") + FormatName(format) + " " + MaskSecret(adUnitId));
  AdUnitEvents& events = Events(format);
  // Fails when nothing is ready, when an ad of this format is still open, or when scripted to.
  // Readiness is left alone on this path, so a loaded ad is still there for the next show.
  if (!f.ready || f.open || f.script.showOutcome == DevShowOutcome::DisplayFailed) {
    Note(std::string("display failed ") + FormatName(format));
    events.displayFailed.Invoke(f.unitId, AdErrorInfo{-2, "display failed"}, Info(format));
    return;
  }
  // Both flags change before displayed is raised: a handler that loads the next ad at once sets
  // ready again, and nothing later in this call clears it.
  f.ready = false;  // a shown ad is used up
  f.open = true;
  Note(std::string("displayed ") + FormatName(format));
  events.displayed.Invoke(f.unitId, Info(format));
  // Read after the displayed handlers, so an outcome they set applies to this show. StaysOpen
  // takes the default branch and leaves the ad open. If a handler has already closed the ad, the
  // CloseAd here finds it closed and raises nothing.
  switch (f.script.showOutcome) {
    case DevShowOutcome::Completed:
      CloseAd(format, true);
      break;
    case DevShowOutcome::ClosedEarly:
      CloseAd(format, false);
      break;
    default:
      break;
  }
}

bool DevAdMediationSdk::CloseAd(AdFormat format, bool rewardEarned) {
  FormatState& f = _formats[Index(format)];
  if (!f.open) return false;
  // Cleared first, so a handler can show the next ad from hidden, and a nested CloseAd returns
  // false instead of raising the events twice.
  f.open = false;
  AdUnitEvents& events = Events(format);
  // The reward comes before hidden, so a game that resumes on hidden already knows whether it was
  // earned. Other formats ignore rewardEarned.
  if (format == AdFormat::Rewarded && rewardEarned) {
    Note("reward received");
    events.rewardReceived.Invoke(f.unitId, Info(format));
  }
  Note(std::string("hidden ") + FormatName(format));
  events.hidden.Invoke(f.unitId, Info(format));
  return true;
}

// Independent of any show: it changes no state and reports the caller's network, format text and
// amount under the format's last unit id.
void DevAdMediationSdk::PayRevenue(AdFormat format, const std::string& networkName,
                                   const std::string& adFormat, double revenue) {
  FormatState& f = _formats[Index(format)];
  Note(std::string("revenue paid ") + FormatName(format));
  Events(format).revenuePaid.Invoke(f.unitId, AdInfo{f.unitId, networkName, adFormat, revenue});
}

void DevAdMediationSdk::CreateBanner(const std::string& adUnitId, AdViewPosition position) {
  FormatState& f = _formats[Index(AdFormat::Banner)];
  f.unitId = adUnitId;
  f.created = true;
  f.loadRequests++;
  Note("CreateBanner " + MaskSecret(adUnitId) + " at " + std::to_string(static_cast<int>(position)));
  // The load finishes inside this call, so a handler must be added before the banner is created to
  // hear of it. A scripted failure is used up here as well.
  FinishLoad(AdFormat::Banner, f.script.loadMode == DevLoadMode::Immediate);
}

void DevAdMediationSdk::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                                const std::string& value) {
  Note("SetBannerExtraParameter " + MaskSecret(adUnitId) + " " + key + "=" + value);
}

void DevAdMediationSdk::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
  Note("SetBannerBackgroundColor " + MaskSecret(adUnitId) + " alpha " + std::to_string(color.a));
}

void DevAdMediationSdk::ShowBanner(const std::string& adUnitId) {
  _bannerVisible = true;
  Note("ShowBanner " + MaskSecret(adUnitId));
}

void DevAdMediationSdk::HideBanner(const std::string& adUnitId) {
  _bannerVisible = false;
  Note("HideBanner " + MaskSecret(adUnitId));
}

void DevAdMediationSdk::CreateMRec(const std::string& adUnitId, AdViewPosition position) {
  FormatState& f = _formats[Index(AdFormat::MRec)];
  f.unitId = adUnitId;
  f.created = true;
  Note("CreateMRec " + MaskSecret(adUnitId) + " at " + std::to_string(static_cast<int>(position)));
}

void DevAdMediationSdk::UpdateMRecPosition(const std::string& adUnitId, AdViewPosition position) {
  Note("UpdateMRecPosition " + MaskSecret(adUnitId) + " to " + std::to_string(static_cast<int>(position)));
}

void DevAdMediationSdk::ShowMRec(const std::string& adUnitId) { Note("ShowMRec " + MaskSecret(adUnitId)); }

void DevAdMediationSdk::HideMRec(const std::string& adUnitId) { Note("HideMRec " + MaskSecret(adUnitId)); }

void DevAdMediationSdk::ShowMediationDebugger() {
  _debuggerShown = true;
  Note("ShowMediationDebugger");
}

}  // namespace engine
