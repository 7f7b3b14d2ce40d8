#pragma once
// The ad account's settings: the SDK key, one unit id per format and the consent flags sent to
// the SDK. They are build settings, not code: read from assets/config/AdMediation.json, and the key
// and unit ids may be overridden by environment variables (PLATFORMER_AD_SDK_KEY,
// PLATFORMER_AD_UNIT_INTERSTITIAL, PLATFORMER_AD_UNIT_REWARDED, PLATFORMER_AD_UNIT_BANNER,
// PLATFORMER_AD_UNIT_APP_OPEN, PLATFORMER_AD_UNIT_MREC). Loading registers the key and ids as
// secrets, so they never reach the log in full.

#include <string>

#include "engine/serialize/Reflect.h"

namespace game {

struct MediationAdSettings {
  std::string sdkKey;
  std::string interstitialAdUnitId;
  std::string rewardedAdUnitId;
  std::string bannerAdUnitId;
  std::string appOpenAdUnitId;
  // Empty: the medium-rectangle format is never created.
  std::string mrecAdUnitId;
  bool hasUserConsent = true;
  bool isAgeRestrictedUser = false;
  bool doNotSell = true;

  static constexpr const char* CONFIG_FILE = "config/AdMediation.json";
  static constexpr size_t SDK_KEY_LENGTH = 86;
  static constexpr size_t AD_UNIT_ID_LENGTH = 16;

  // The file (when present and readable), then the environment. A key or id of the wrong shape
  // is reported (masked) and still used: the SDK is the judge of the account's values.
  static MediationAdSettings Load();

  static void Reflect(engine::TypeBuilder<MediationAdSettings>& t);
};

}  // namespace game
