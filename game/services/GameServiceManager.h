#pragma once
// The one door from the game to every outside service: ads under the pacing rules, analytics,
// remotely tuned values, the next-day reminder and the store page. The component sits on the
// persistent services object together with the service components it drives; the static
// operations forward to the registered instance. Nothing here waits on a network answer: every
// request returns at once and reports through callbacks.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/serialize/SceneLoader.h"
#include "game/services/EventParameters.h"
#include "game/services/PlayerDataLink.h"
#include "game/services/RemoteConfigValue.h"

namespace game {

class AdManager;
class AppOpenAdManager;
class LogEventManager;
class MobileNotification;
class RatingHelper;
class RemoteConfigManager;

class GameServiceManager final : public engine::Component {
 public:
  // Start the in-game debug console (with its ad-debugger option) at start-up. Off unless the
  // scene data turns it on.
  bool debugger = false;
  // The tuning asset; when the scene data names none, the authored defaults are used.
  std::shared_ptr<game::RemoteConfigValue> remoteConfigValue;

  // ---- Static facade: each forwards to the registered instance.

  // The registered services object, or nullptr before it exists / after it is gone.
  static GameServiceManager* Instance();

  // The tuning values. Without a services object, a shared asset holding the defaults.
  static game::RemoteConfigValue& RemoteConfigValue();

  // Shows the banner unless the player's no-ads flag is set.
  static void ShowBanner();
  // Hides the banner, whatever the flag.
  static void HideBanner();
  // Runs adResult at once, then shows an interstitial when the pacing rules allow it.
  static void ShowInterstitialAd(std::function<void()> adResult);
  // Rewarded ad; adResult runs only when the reward is earned.
  static void ShowRewardedAdInMenu(const std::string& location, std::function<void()> adResult);
  // The same; adFailed runs instead when the ad cannot show or ends without the reward, so a screen
  // that locked its buttons for the ad can free them.
  static void ShowRewardedAdInMenu(const std::string& location, std::function<void()> adResult,
                                   std::function<void()> adFailed);
  // The same with the two in-level events around it.
  static void ShowRewardedAdInGame(const std::string& location, const std::string& level,
                                   std::function<void()> adResult);
  // Waits (on scaled time, the caller goes on at once) up to duration seconds for an app-open ad
  // and shows it when one loads in time.
  static void ShowAppOpenAdColdStart(float duration);
  static void LogEvent(const std::string& eventName, const EventParameters& parameters);
  static void SetUserProperties(const std::string& userProperty, const std::string& value);
  // Opens the game's page in the platform store.
  static void Rate();

  // Level analytics. The level text is the chapter and the mission, each with at least two digits,
  // joined by "_" (chapter 1, mission 5 gives "01_05").
  static void LogLevelStart(int chapter, int mission);
  static void LogLevelWin(int chapter, int mission, int duration, int starCollected);
  static void LogUseBooster(int chapter, int mission, const std::string& booster);
  static void LogDieBy(int chapter, int mission, const std::string& dieFor);
  static void LogFirstWin(int chapter, int mission, int countGameToWin);
  static void LogCurrentLevel(int chapter, int mission);
  static std::string LevelText(int chapter, int mission);
  // The in-level "level" text for a level scene's name ("1-05" and "10-05" both give "05"): the
  // part after the first "-", so a two-digit chapter never leaves a sign in front of the number.
  static std::string SceneLevelText(const std::string& sceneName);

  // What the services read from the player's data (set by the data layer; see PlayerDataLink).
  static void SetPlayerData(PlayerDataLink link);
  static const PlayerDataLink& PlayerData();

  // ---- Instance

  // The player's no-ads flag (false until the data layer is linked).
  bool IsBlockAd() const;
  // Adds a handler to the remote manager's completion event.
  void OnFetchComplete(std::function<void(RemoteConfigManager&)> fetch);

  AdManager* adManager() const { return _adManager.get(); }
  LogEventManager* logEventManager() const { return _logEventManager.get(); }
  RemoteConfigManager* remoteConfigManager() const { return _remoteConfigManager.get(); }
  MobileNotification* mobileNotification() const { return _mobileNotification.get(); }
  RatingHelper* ratingHelper() const { return _ratingHelper.get(); }
  AppOpenAdManager* appOpenAdManager() const { return _appOpenAdManager.get(); }
  // When the last interstitial closed or the last rewarded ad paid out (minimum date at launch).
  engine::DateTime lastTimeShowAd() const { return _lastTimeShowAd; }

  void Awake() override;
  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeBuilder<GameServiceManager>& t);

 private:
  void ShowBannerPrivate();
  void HideBannerPrivate();
  void ShowInterstitialAdPrivate(std::function<void()> adResult);
  void ShowRewardedAdPrivate(const std::string& location, std::function<void()> adResult,
                             std::function<void()> adFailed = {});
  void LogEventPrivate(const std::string& eventName);
  void LogEventPrivate(const std::string& eventName, const EventParameters& parameters);
  void SetUserPropertiesPrivate(const std::string& userProperty, const std::string& value);
  void RatePrivate();
  void StartAppOpenColdStart(float duration);
  void CheckAppOpenColdStart();
  void StepStartUp();
  void OnDependencyCheckComplete();
  void OnInterstitialResult(bool result);

  // Service components on the same object.
  engine::Ref<AdManager> _adManager;
  engine::Ref<LogEventManager> _logEventManager;
  engine::Ref<RatingHelper> _ratingHelper;
  engine::Ref<RemoteConfigManager> _remoteConfigManager;
  engine::Ref<MobileNotification> _mobileNotification;
  engine::Ref<AppOpenAdManager> _appOpenAdManager;
  engine::DateTime _lastTimeShowAd = engine::DateTime::MinValue();

  enum class StartUpStep { NotStarted, WaitingForData, CheckingDependencies, Done };
  StartUpStep _startUpStep = StartUpStep::NotStarted;

  // Cold-start app-open wait. t counts the 0.1 s steps in single precision, so forty steps sum to
  // just under 4; each step waits 100 ms of scaled game time from the frame it began in.
  static constexpr float APP_OPEN_STEP = 0.1f;
  bool _appOpenWaiting = false;
  float _appOpenT = 0;
  float _appOpenDuration = 0;
  float _appOpenWaitUntil = 0;
};

}  // namespace game
