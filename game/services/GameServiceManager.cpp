/*
 * Starts the service components in order and carries the game's ad and analytics requests to them.
 * Awake claims the single instance and gathers the components, Start begins ads, and Update polls
 * until the player data is ready; a dependency check then leads to remote configuration, analytics
 * and notifications. The static calls pass to the registered instance, where the private methods
 * apply the ad rules. Interstitial and rewarded ads share _lastTimeShowAd for pacing and the ad
 * manager's pauseByAd flag, which is set while an ad is being shown.
 */
#include "game/services/GameServiceManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/CloudDependencyCheck.h"
#include "engine/platform/Platform.h"
#include "game/foundation/SingletonRegistry.h"
#include "game/services/AdManager.h"
#include "game/services/AppOpenAdManager.h"
#include "game/services/LogEventManager.h"
#include "game/services/MobileNotification.h"
#include "game/services/RatingHelper.h"
#include "game/services/RemoteConfigManager.h"
#include "game/services/ServicesDebugOptions.h"

namespace game {

namespace {

// A frame time summed in single precision may fall a hair short of a 100 ms step.
constexpr float WAIT_TOLERANCE = 1e-4f;

// Belongs to no instance, so the data layer may set the link before a services object exists, and
// the link outlives that object.
PlayerDataLink& Link() {
  static PlayerDataLink link;
  return link;
}

// One object shared by all callers: a change made through the returned reference is seen by later
// callers too.
game::RemoteConfigValue& FallbackValues() {
  static game::RemoteConfigValue defaults;
  return defaults;
}

bool IsReachable() { return engine::Platform::Network().Current() != engine::Reachability::NotReachable; }

std::string TwoDigits(int value) {
  // Widened before negating, since the lowest int has no positive counterpart in int. The sign is
  // not counted as a digit: 7 gives "07", -5 gives "-05" and 123 stays "123".
  std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

template <class T>
T* FetchService(engine::GameObject& go) {
  // A component missing from the scene data is added with a warning, so an incomplete services
  // object can still start.
  T* service = go.GetComponent<T>();
  if (service == nullptr) {
    engine::Debug::LogWarning("GameServiceManager: {} has no {}; adding one", go.name,
                              engine::ShortTypeName(typeid(T)));
    service = go.AddComponent<T>();
  }
  return service;
}

}  // namespace

// Only the two authored settings are exposed here; the component references and start-up state are
// rebuilt at run time.
void GameServiceManager::Reflect(engine::TypeBuilder<GameServiceManager>& t) {
  t.Base<engine::Component>()
      .Field("debugger", &GameServiceManager::debugger)
      .Field("remoteConfigValue", &GameServiceManager::remoteConfigValue);
}

// ---------------------------------------------------------------------------------------------
// Creation and start-up

void GameServiceManager::Awake() {
  // A second object stops here with its service references still empty; Start makes its own check
  // so that such an object starts nothing.
  if (!SingletonRegistry<GameServiceManager>::Register(this, SingletonPolicy::KeepFirst)) {
    engine::Debug::Log("GameServiceManager: a services object already exists; removing {}", name());
    return;
  }
  engine::DontDestroyOnLoad(gameObject());
  engine::GameObject& go = *gameObject();
  _adManager = FetchService<AdManager>(go);
  _logEventManager = FetchService<LogEventManager>(go);
  _ratingHelper = FetchService<RatingHelper>(go);
  _remoteConfigManager = FetchService<RemoteConfigManager>(go);
  _mobileNotification = FetchService<MobileNotification>(go);
  _appOpenAdManager = FetchService<AppOpenAdManager>(go);

  if (!remoteConfigValue) {
    engine::Debug::LogWarning(
        "GameServiceManager: no RemoteConfigValue asset; using the default tuning values");
    remoteConfigValue = std::make_shared<game::RemoteConfigValue>();
  }
  // The handler holds its own share of the asset, so the values stay alive without going through
  // this component. It keeps updating this asset even if remoteConfigValue is later pointed at
  // another. It is added here, before the manager's Init in OnDependencyCheckComplete, so that it
  // is in place when the fetch ends.
  std::shared_ptr<game::RemoteConfigValue> values = remoteConfigValue;
  _remoteConfigManager->fetchComplete.Add([values](RemoteConfigManager& m) { values->OnFetchComplete(m); },
                                          this);
  engine::Debug::Log("GameServiceManager: registered the services object");
}

void GameServiceManager::Start() {
  if (Instance() != this) return;
  if (debugger) ServicesDebugOptions::StartConsole();
  engine::Debug::Log("GameServiceManager: starting ads");
  // Ads do not wait for the player data or the dependency check; the other services do.
  if (_adManager) _adManager->Init();
  engine::Debug::Log("GameServiceManager: waiting for the player data");
  // The first try is made at once, so data that is already loaded costs no extra frame. Otherwise
  // Update tries again each frame, with no time limit.
  _startUpStep = StartUpStep::WaitingForData;
  StepStartUp();
}

void GameServiceManager::Update() {
  if (_startUpStep == StartUpStep::WaitingForData) StepStartUp();
  // At most one check runs per frame, so slow frames stretch the wait: at 0.25 s a frame the
  // counter still grows by only 0.1 each time.
  if (_appOpenWaiting && engine::Time::time() + WAIT_TOLERANCE >= _appOpenWaitUntil) CheckAppOpenColdStart();
}

void GameServiceManager::StepStartUp() {
  const PlayerDataLink& data = Link();
  // An unset link counts as not ready, so the data layer may be linked after Start.
  if (!data.isInitialized || !data.isInitialized()) return;
  // Set before the request, so Update cannot start a second check, and a callback that runs at
  // once is not overwritten after it has set Done.
  _startUpStep = StartUpStep::CheckingDependencies;
  engine::Debug::Log("GameServiceManager: player data ready; checking cloud dependencies");
  engine::Ref<GameServiceManager> self = this;
  engine::Platform::CloudCheck().CheckAndFixDependenciesAsync([self](engine::DependencyStatus status) {
    if (!self) return;
    // The status is not examined: the services start either way.
    engine::Debug::Log("GameServiceManager: dependency check finished ({})",
                       engine::DependencyStatusName(status));
    self->OnDependencyCheckComplete();
  });
}

void GameServiceManager::OnDependencyCheckComplete() {
  // A repeated callback ends here, so the services are initialised once.
  if (_startUpStep == StartUpStep::Done) return;
  _startUpStep = StartUpStep::Done;
  engine::Debug::Log("GameServiceManager: starting remote configuration, analytics and notifications");
  if (_remoteConfigManager) _remoteConfigManager->Init();
  if (_logEventManager) _logEventManager->Init();
  if (_mobileNotification) _mobileNotification->Init();
  const PlayerDataLink& data = Link();
  engine::DateTime created = data.dateCreate ? data.dateCreate() : engine::Clock::Now();
  // Both sides are cut to midnight, so this counts calendar days, not spans of 24 hours: data
  // created at 23:59 gives 1 two minutes later. Without a creation date the current time stands
  // in, which gives 0.
  int64_t days = (engine::Clock::Today().Ticks() - created.Date().Ticks()) / engine::TICKS_PER_DAY;
  // Has to follow the log manager's Init above, since the property is sent through that manager.
  SetUserPropertiesPrivate("day", std::to_string(days));
}

// ---------------------------------------------------------------------------------------------
// Static facade

GameServiceManager* GameServiceManager::Instance() {
  return SingletonRegistry<GameServiceManager>::Instance();
}

game::RemoteConfigValue& GameServiceManager::RemoteConfigValue() {
  // Covers calls made before Awake has registered an instance or filled in the asset.
  if (Instance() && Instance()->remoteConfigValue) return *Instance()->remoteConfigValue;
  return FallbackValues();
}

void GameServiceManager::ShowBanner() {
  if (Instance()) Instance()->ShowBannerPrivate();
}

void GameServiceManager::HideBanner() {
  if (Instance()) Instance()->HideBannerPrivate();
}

void GameServiceManager::ShowInterstitialAd(std::function<void()> adResult) {
  if (Instance()) {
    Instance()->ShowInterstitialAdPrivate(std::move(adResult));
  } else if (adResult) {
    adResult();  // the caller's navigation never depends on the ad layer
  }
}

void GameServiceManager::ShowRewardedAdInMenu(const std::string& location, std::function<void()> adResult) {
  if (!Instance()) {
    engine::Debug::LogWarning("GameServiceManager: no services object; rewarded ad for {} not shown",
                              location);
    return;
  }
  Instance()->ShowRewardedAdPrivate(location, std::move(adResult));
}

void GameServiceManager::ShowRewardedAdInMenu(const std::string& location, std::function<void()> adResult,
                                              std::function<void()> adFailed) {
  if (!Instance()) {
    engine::Debug::LogWarning("GameServiceManager: no services object; rewarded ad for {} not shown",
                              location);
    if (adFailed) adFailed();
    return;
  }
  Instance()->ShowRewardedAdPrivate(location, std::move(adResult), std::move(adFailed));
}

void GameServiceManager::ShowRewardedAdInGame(const std::string& location, const std::string& level,
                                              std::function<void()> adResult) {
  if (!Instance()) {
    engine::Debug::LogWarning("GameServiceManager: no services object; rewarded ad for {} not shown",
                              location);
    return;
  }
  // A level text cut from a scene name at a fixed place keeps the "-" of a two-digit chapter; it
  // would travel as a negative number.
  std::string levelText = level;
  while (!levelText.empty() && levelText.front() == '-') levelText.erase(0, 1);
  // One parameter set serves both the click and the finish event, so the two carry the same
  // location and level.
  EventParameters parameters{{"reward_for", location}, {"level", levelText}};
  Instance()->LogEventPrivate("ads_reward_in_game_click", parameters);
  Instance()->ShowRewardedAdPrivate(location, [parameters, adResult = std::move(adResult)] {
    // Goes through the static call, so the callback needs no pointer to the instance. The finish
    // event is logged before the caller's reward code runs.
    LogEvent("ads_reward_in_game_finish", parameters);
    if (adResult) adResult();
  });
}

void GameServiceManager::ShowAppOpenAdColdStart(float duration) {
  if (Instance()) Instance()->StartAppOpenColdStart(duration);
}

void GameServiceManager::LogEvent(const std::string& eventName, const EventParameters& parameters) {
  // Without an instance the event is dropped, not queued.
  if (Instance()) Instance()->LogEventPrivate(eventName, parameters);
}

void GameServiceManager::SetUserProperties(const std::string& userProperty, const std::string& value) {
  if (Instance()) Instance()->SetUserPropertiesPrivate(userProperty, value);
}

void GameServiceManager::Rate() {
  if (Instance()) Instance()->RatePrivate();
}

std::string GameServiceManager::LevelText(int chapter, int mission) {
  // Numbers above 99 are not cut: chapter 100, mission 3 gives "100_03".
  return TwoDigits(chapter) + "_" + TwoDigits(mission);
}

std::string GameServiceManager::SceneLevelText(const std::string& sceneName) {
  size_t dash = sceneName.find('-');
  // A name without a dash comes back whole.
  return dash == std::string::npos ? sceneName : sceneName.substr(dash + 1);
}

void GameServiceManager::LogLevelStart(int chapter, int mission) {
  LogEvent("level_start", EventParameters{{"level", LevelText(chapter, mission)}});
}

void GameServiceManager::LogLevelWin(int chapter, int mission, int duration, int starCollected) {
  LogEvent("level_complete", EventParameters{{"level", LevelText(chapter, mission)},
                                             {"game_duration", int64_t{duration}},
                                             {"star_collected", int64_t{starCollected}}});
}

void GameServiceManager::LogUseBooster(int chapter, int mission, const std::string& booster) {
  LogEvent("booster_used", EventParameters{{"level", LevelText(chapter, mission)}, {"booster", booster}});
}

void GameServiceManager::LogDieBy(int chapter, int mission, const std::string& dieFor) {
  LogEvent("level_complete", EventParameters{{"level", LevelText(chapter, mission)}, {"die_by", dieFor}});
}

void GameServiceManager::LogFirstWin(int chapter, int mission, int countGameToWin) {
  LogEvent("level_difficult",
           EventParameters{{"level", LevelText(chapter, mission)}, {"difficult", int64_t{countGameToWin}}});
}

void GameServiceManager::LogCurrentLevel(int chapter, int mission) {
  SetUserProperties("max_level", LevelText(chapter, mission));
}

// Replaces the whole link, so a function left unset in the new one falls back to its default where
// it is read.
void GameServiceManager::SetPlayerData(PlayerDataLink link) { Link() = std::move(link); }

const PlayerDataLink& GameServiceManager::PlayerData() { return Link(); }

// ---------------------------------------------------------------------------------------------
// Instance operations

bool GameServiceManager::IsBlockAd() const {
  const PlayerDataLink& data = Link();
  // An unset function means ads are allowed.
  return data.isBlockAd && data.isBlockAd();
}

void GameServiceManager::OnFetchComplete(std::function<void(RemoteConfigManager&)> fetch) {
  if (_remoteConfigManager && fetch) _remoteConfigManager->fetchComplete.Add(std::move(fetch), this);
}

void GameServiceManager::ShowBannerPrivate() {
  if (_adManager && !IsBlockAd()) _adManager->ShowBanner();
}

void GameServiceManager::HideBannerPrivate() {
  if (_adManager) _adManager->HideBanner();
}

// By value as the header declares it, so the facade can hand over its callback with std::move.
void GameServiceManager::ShowInterstitialAdPrivate(
    std::function<void()> adResult) {  // NOLINT(performance-unnecessary-value-param)
  // Stands ahead of every early return below, so the caller goes on whether or not an ad follows.
  if (adResult) adResult();
  if (!IsReachable()) return;
  if (IsBlockAd()) return;
  const PlayerDataLink& data = Link();
  // Without the player's progress there is no telling whether the first levels are over.
  int chapter = data.currentChapter ? data.currentChapter() : 1;
  int mission = data.currentMission ? data.currentMission() : 1;
  // Only chapter 1 is held back: with showInterAfterLevel at 3, missions 1 to 3 show no ad and
  // mission 4 may. From chapter 2 on this check does not apply.
  if (chapter == 1 && mission <= RemoteConfigValue().showInterAfterLevel) return;
  if (!_adManager || !_adManager->IsInterstitialLoaded()) return;
  double sinceLastAd = (engine::Clock::Now() - _lastTimeShowAd).TotalSeconds();
  // The time starts at the minimum date, so the first ad after launch is not held back. With
  // blockAdTime at 30, a request 29 s after the last ad is refused and one at 30 s passes.
  if (sinceLastAd < RemoteConfigValue().blockAdTime) return;

  // Set before the show call because the result may arrive before that call returns; setting it
  // afterwards would leave the flag on.
  _adManager->pauseByAd = true;
  engine::Ref<GameServiceManager> self = this;
  _adManager->ShowInterstitialAd([self](bool result) {
    if (self) self->OnInterstitialResult(result);
  });
  LogEventPrivate("ads_interstitial");
}

void GameServiceManager::OnInterstitialResult(bool result) {
  if (_adManager) _adManager->pauseByAd = false;
  // Only a successful ad restarts the pacing time, so a failed one does not delay the next try.
  if (result) _lastTimeShowAd = engine::Clock::Now();
}

void GameServiceManager::ShowRewardedAdPrivate(const std::string& location, std::function<void()> adResult,
                                               std::function<void()> adFailed) {
  // Logged before any check, so the click count includes requests that find no ad. Neither the
  // no-ads flag nor the pacing time is tested here, as the player asked for this ad.
  LogEventPrivate("ads_reward_click", EventParameters{{"reward_for", location}});
  bool reachable = IsReachable();
  if (reachable && _adManager && _adManager->IsRewardVideoLoaded()) {
    _adManager->pauseByAd = true;
    engine::Ref<GameServiceManager> self = this;
    _adManager->ShowRewardedAd(
        [self, location, adResult = std::move(adResult), adFailed = std::move(adFailed)](bool result) {
          if (!self) return;
          if (self->_adManager) self->_adManager->pauseByAd = false;
          if (!result) {
            self->LogEventPrivate("ads_reward_fail", EventParameters{{"cause", "not_complete"}});
            if (adFailed) adFailed();
            return;
          }
          // A rewarded ad also holds back the next interstitial for blockAdTime seconds.
          self->_lastTimeShowAd = engine::Clock::Now();
          self->LogEventPrivate("ads_reward_complete", EventParameters{{"reward_for", location}});
          if (adResult) adResult();
        });
    return;
  }
  // Being offline is reported first, even if an ad was already loaded; "no_fill" also covers a
  // missing ad manager.
  LogEventPrivate("ads_reward_fail", EventParameters{{"cause", reachable ? "no_fill" : "no_internet"}});
  if (adFailed) adFailed();
}

void GameServiceManager::StartAppOpenColdStart(float duration) {
  if (!RemoteConfigValue().activeOpenAd) return;
  // A new request while one is waiting restarts the count with the new duration.
  _appOpenWaiting = true;
  _appOpenT = 0;
  _appOpenDuration = duration;
  CheckAppOpenColdStart();
}

void GameServiceManager::CheckAppOpenColdStart() {
  bool loaded = _adManager && _adManager->IsAppOpenAdLoaded();
  // With a duration of 0.25, checks fall at counts 0, 0.1, 0.2 and 0.3, and the last one gives up,
  // so the wait may overrun by up to a step.
  if (loaded || _appOpenT >= _appOpenDuration) {
    _appOpenWaiting = false;
    // An ad found only once the time is used up is not shown, and a duration of 0 shows none.
    // Getting here with time left means an ad is loaded, so _adManager is set.
    if (_appOpenT < _appOpenDuration) _adManager->ShowAppOpenAd();
    return;
  }
  _appOpenT += APP_OPEN_STEP;
  // Counted from the current frame, not from the previous deadline, so a late frame is not made up
  // for.
  _appOpenWaitUntil = engine::Time::time() + APP_OPEN_STEP;
}

void GameServiceManager::LogEventPrivate(const std::string& eventName) {
  if (_logEventManager) _logEventManager->LogEvent(eventName);
}

void GameServiceManager::LogEventPrivate(const std::string& eventName, const EventParameters& parameters) {
  if (_logEventManager) _logEventManager->LogEvent(eventName, parameters);
}

void GameServiceManager::SetUserPropertiesPrivate(const std::string& userProperty, const std::string& value) {
  // Without a log manager the property is dropped, as events are.
  if (_logEventManager) _logEventManager->SetUserProperties(userProperty, value);
}

void GameServiceManager::RatePrivate() {
  if (_ratingHelper) _ratingHelper->Rate();
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::GameServiceManager)
