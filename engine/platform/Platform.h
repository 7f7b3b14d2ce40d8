#pragma once
// The outside services the game uses, one current implementation each. Until something installs
// another, each is its development implementation, which logs every call and reports success.
// Tests install a development implementation they keep a reference to and script it:
//
//   auto& ads = engine::Platform::Install(std::make_unique<engine::DevAdMediationSdk>());
//   ads.Script(engine::AdFormat::Rewarded).showOutcome = engine::DevShowOutcome::ClosedEarly;

#include <memory>

#include "engine/platform/AdMediationSdk.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/platform/CloudDependencyCheck.h"
#include "engine/platform/DebugConsole.h"
#include "engine/platform/LinkOpener.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/PushMessaging.h"
#include "engine/platform/RemoteConfigSdk.h"

namespace engine {

class Platform final {
 public:
  Platform() = delete;

  static AdMediationSdk& AdMediation();
  static AnalyticsSdk& Analytics();
  static RemoteConfigSdk& RemoteConfig();
  static PushMessaging& Push();
  static CloudDependencyCheck& CloudCheck();
  static LocalNotifications& Notifications();
  static DebugConsole& Console();
  static LinkOpener& Links();
  static NetworkReachability& Network();
  static ApplicationInfo& Application();

  // Replaces the implementation of the service T derives from and returns it.
  template <class T>
  static T& Install(std::unique_ptr<T> service) {
    T& ref = *service;
    Set(std::move(service));
    return ref;
  }

  static void Set(std::unique_ptr<AdMediationSdk> service);
  static void Set(std::unique_ptr<AnalyticsSdk> service);
  static void Set(std::unique_ptr<RemoteConfigSdk> service);
  static void Set(std::unique_ptr<PushMessaging> service);
  static void Set(std::unique_ptr<CloudDependencyCheck> service);
  static void Set(std::unique_ptr<LocalNotifications> service);
  static void Set(std::unique_ptr<DebugConsole> service);
  static void Set(std::unique_ptr<LinkOpener> service);
  static void Set(std::unique_ptr<NetworkReachability> service);
  static void Set(std::unique_ptr<ApplicationInfo> service);

  // Fresh development implementations of every service (and no application-event handlers).
  static void ResetToDevelopment();
};

}  // namespace engine
