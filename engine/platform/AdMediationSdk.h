#pragma once
// The ad-mediation SDK as the game sees it: consent flags, key, start-up, and per format loading,
// readiness, showing and the events that report each step. Events are raised on the main thread;
// a handler added with an owner stops being called once that owner is destroyed.

#include <array>
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/serialize/Event.h"

namespace engine {

enum class AdFormat { Interstitial = 0, Rewarded = 1, AppOpen = 2, Banner = 3, MRec = 4 };

// Where a banner or medium rectangle sits on screen.
enum class AdViewPosition {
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

struct AdInfo {
  std::string adUnitIdentifier;
  std::string networkName;
  std::string adFormat;  // the SDK's text for the format ("INTER", "REWARDED", "BANNER", ...)
  double revenue = 0;    // in USD
};

struct AdErrorInfo {
  int code = 0;
  std::string message;
};

// One format's events; every handler receives the ad unit id.
struct AdUnitEvents {
  Action<const std::string&, const AdInfo&> loaded;
  Action<const std::string&, const AdErrorInfo&> loadFailed;
  Action<const std::string&, const AdInfo&> displayed;
  Action<const std::string&, const AdErrorInfo&, const AdInfo&> displayFailed;
  Action<const std::string&, const AdInfo&> hidden;
  Action<const std::string&, const AdInfo&> revenuePaid;
  // Rewarded format only: the player earned the reward.
  Action<const std::string&, const AdInfo&> rewardReceived;
};

class AdMediationSdk {
 public:
  virtual ~AdMediationSdk() = default;

  // Raised once the SDK has started after InitializeSdk.
  Action<> initialized;
  AdUnitEvents& Events(AdFormat format) { return _events[static_cast<size_t>(format)]; }

  virtual void SetHasUserConsent(bool consent) = 0;
  virtual void SetIsAgeRestrictedUser(bool restricted) = 0;
  virtual void SetDoNotSell(bool doNotSell) = 0;
  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void InitializeSdk() = 0;
  virtual bool IsInitialized() const = 0;

  // Full-screen formats (interstitial, rewarded, app-open). Show takes no placement and no custom data.
  virtual void LoadAd(AdFormat format, const std::string& adUnitId) = 0;
  virtual bool IsAdReady(AdFormat format, const std::string& adUnitId) const = 0;
  virtual void ShowAd(AdFormat format, const std::string& adUnitId) = 0;

  // Banner: created hidden, shown and hidden on demand.
  virtual void CreateBanner(const std::string& adUnitId, AdViewPosition position) = 0;
  virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                       const std::string& value) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;

  // Medium rectangle.
  virtual void CreateMRec(const std::string& adUnitId, AdViewPosition position) = 0;
  virtual void UpdateMRecPosition(const std::string& adUnitId, AdViewPosition position) = 0;
  virtual void ShowMRec(const std::string& adUnitId) = 0;
  virtual void HideMRec(const std::string& adUnitId) = 0;

  // The SDK's own screen listing its networks and test ads.
  virtual void ShowMediationDebugger() = 0;

 private:
  std::array<AdUnitEvents, 5> _events;
};

}  // namespace engine
