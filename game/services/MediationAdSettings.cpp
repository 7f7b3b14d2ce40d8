/*
 * Builds the ad account's settings in layers: the defaults, then the JSON file, then the
 * environment variables, with later layers winning. The key and unit ids are then registered as
 * secrets, and after that checked for length and characters. A missing or unreadable file or a
 * badly shaped value is logged and does not stop Load from giving back its settings.
 */
#include "game/services/MediationAdSettings.h"

#include <cctype>
#include <cstdlib>

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/platform/Secrets.h"

namespace game {

namespace {

void Override(std::string& value, const char* variable) {
  const char* fromEnvironment = std::getenv(variable);
  // An empty variable counts as unset, so the environment can replace a value but not blank it.
  if (fromEnvironment != nullptr && *fromEnvironment != '\0') value = fromEnvironment;
}

bool IsSdkKey(const std::string& key) {
  if (key.size() != MediationAdSettings::SDK_KEY_LENGTH) return false;
  for (char c : key) {
    // The cast matters: a non-ASCII byte can be a negative char, and passing such a value to
    // std::isalnum is undefined behaviour.
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  }
  return true;
}

bool IsAdUnitId(const std::string& id) {
  if (id.size() != MediationAdSettings::AD_UNIT_ID_LENGTH) return false;
  for (char c : id) {
    // Digits and the letters a to f pass in either case; a single g among the 16 characters fails
    // the id.
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

void CheckUnit(const std::string& id, const char* format) {
  // An empty id stands for an unconfigured format and passes without a warning.
  if (id.empty() || IsAdUnitId(id)) return;
  engine::Debug::LogWarning("MediationAdSettings: the {} ad unit id {} is not 16 hexadecimal digits", format,
                            engine::MaskSecret(id));
}

}  // namespace

void MediationAdSettings::Reflect(engine::TypeBuilder<MediationAdSettings>& t) {
  t.Field("sdkKey", &MediationAdSettings::sdkKey)
      .Field("interstitialAdUnitId", &MediationAdSettings::interstitialAdUnitId)
      .Field("rewardedAdUnitId", &MediationAdSettings::rewardedAdUnitId)
      .Field("bannerAdUnitId", &MediationAdSettings::bannerAdUnitId)
      .Field("appOpenAdUnitId", &MediationAdSettings::appOpenAdUnitId)
      .Field("mrecAdUnitId", &MediationAdSettings::mrecAdUnitId)
      .Field("hasUserConsent", &MediationAdSettings::hasUserConsent)
      .Field("isAgeRestrictedUser", &MediationAdSettings::isAgeRestrictedUser)
      .Field("doNotSell", &MediationAdSettings::doNotSell);
}

MediationAdSettings MediationAdSettings::Load() {
  MediationAdSettings settings;
  if (engine::Assets::Exists(CONFIG_FILE)) {
    std::string path = engine::Assets::Path(CONFIG_FILE);
    if (auto json = engine::LoadJsonFile(path)) {
      engine::ReadRecord(*json, settings, path);
    } else {
      engine::Debug::LogError("MediationAdSettings: {} is not readable JSON; using the built-in defaults",
                              path);
    }
  } else {
    engine::Debug::LogWarning("MediationAdSettings: no {}; ads run without an account", CONFIG_FILE);
  }
  // Applied after the file so that a set variable wins. The three consent flags have no variable
  // and come from the file or the defaults alone.
  Override(settings.sdkKey, "PLATFORMER_AD_SDK_KEY");
  Override(settings.interstitialAdUnitId, "PLATFORMER_AD_UNIT_INTERSTITIAL");
  Override(settings.rewardedAdUnitId, "PLATFORMER_AD_UNIT_REWARDED");
  Override(settings.bannerAdUnitId, "PLATFORMER_AD_UNIT_BANNER");
  Override(settings.appOpenAdUnitId, "PLATFORMER_AD_UNIT_APP_OPEN");
  Override(settings.mrecAdUnitId, "PLATFORMER_AD_UNIT_MREC");

  // Registration comes before the checks below, which write masked forms of these same values to
  // the log.
  for (const std::string* secret :
       {&settings.sdkKey, &settings.interstitialAdUnitId, &settings.rewardedAdUnitId,
        &settings.bannerAdUnitId, &settings.appOpenAdUnitId, &settings.mrecAdUnitId}) {
    engine::RegisterSecret(*secret);
  }
  if (!IsSdkKey(settings.sdkKey)) {
    engine::Debug::LogWarning("MediationAdSettings: the SDK key {} is not 86 letters, digits or underscores",
                              engine::MaskSecret(settings.sdkKey));
  }
  CheckUnit(settings.interstitialAdUnitId, "interstitial");
  CheckUnit(settings.rewardedAdUnitId, "rewarded");
  CheckUnit(settings.bannerAdUnitId, "banner");
  CheckUnit(settings.appOpenAdUnitId, "app-open");
  CheckUnit(settings.mrecAdUnitId, "medium-rectangle");
  return settings;
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::MediationAdSettings)
