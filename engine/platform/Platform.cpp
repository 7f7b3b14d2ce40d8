/*
 * Holds the one current implementation of each outside service in a process-wide set of slots. A
 * getter returns what its slot holds, creating the development implementation if it is empty; Set
 * puts another in its place. The slots own the services, so a reference from a getter or from
 * Install lasts until that slot is replaced or everything is reset.
 */
#include "engine/platform/Platform.h"

#include "engine/platform/ApplicationEvents.h"
#include "engine/platform/DevAdMediationSdk.h"
#include "engine/platform/DevAnalyticsSdk.h"
#include "engine/platform/DevApplicationInfo.h"
#include "engine/platform/DevCloudDependencyCheck.h"
#include "engine/platform/DevDebugConsole.h"
#include "engine/platform/DevLinkOpener.h"
#include "engine/platform/DevLocalNotifications.h"
#include "engine/platform/DevNetworkReachability.h"
#include "engine/platform/DevPushMessaging.h"
#include "engine/platform/DevRemoteConfigSdk.h"

namespace engine {

namespace {

// Each slot makes its development implementation on first use.
template <class Interface, class Dev>
struct Slot {
  // Null means not yet created. Setting a null pointer therefore brings back a new development
  // implementation at the next Get.
  std::unique_ptr<Interface> service;
  Interface& Get() {
    // The check takes no lock, so first use and replacement must not run at the same time on
    // different threads.
    if (!service) service = std::make_unique<Dev>();
    return *service;
  }
};

// The slots are independent, so using one service does not create the others. A new service needs
// a slot here, a getter and a Set overload.
struct Services {
  Slot<AdMediationSdk, DevAdMediationSdk> ads;
  Slot<AnalyticsSdk, DevAnalyticsSdk> analytics;
  Slot<RemoteConfigSdk, DevRemoteConfigSdk> remoteConfig;
  Slot<PushMessaging, DevPushMessaging> push;
  Slot<CloudDependencyCheck, DevCloudDependencyCheck> cloudCheck;
  Slot<LocalNotifications, DevLocalNotifications> notifications;
  Slot<DebugConsole, DevDebugConsole> console;
  Slot<LinkOpener, DevLinkOpener> links;
  Slot<NetworkReachability, DevNetworkReachability> network;
  Slot<ApplicationInfo, DevApplicationInfo> application;
};

Services& All() {
  // Built on the first call rather than at program start, so the slots are ready even for code
  // that runs during static initialisation of another source file.
  static Services services;
  return services;
}

}  // namespace

AdMediationSdk& Platform::AdMediation() { return All().ads.Get(); }
AnalyticsSdk& Platform::Analytics() { return All().analytics.Get(); }
RemoteConfigSdk& Platform::RemoteConfig() { return All().remoteConfig.Get(); }
PushMessaging& Platform::Push() { return All().push.Get(); }
CloudDependencyCheck& Platform::CloudCheck() { return All().cloudCheck.Get(); }
LocalNotifications& Platform::Notifications() { return All().notifications.Get(); }
DebugConsole& Platform::Console() { return All().console.Get(); }
LinkOpener& Platform::Links() { return All().links.Get(); }
NetworkReachability& Platform::Network() { return All().network.Get(); }
ApplicationInfo& Platform::Application() { return All().application.Get(); }

// The argument's interface type selects the overload, which is how Install finds the right slot
// for a derived class. Assigning destroys the previous implementation along with the events it
// owns, so handlers must be added again on the new one.
void Platform::Set(std::unique_ptr<AdMediationSdk> service) { All().ads.service = std::move(service); }
void Platform::Set(std::unique_ptr<AnalyticsSdk> service) { All().analytics.service = std::move(service); }
void Platform::Set(std::unique_ptr<RemoteConfigSdk> service) {
  All().remoteConfig.service = std::move(service);
}
void Platform::Set(std::unique_ptr<PushMessaging> service) { All().push.service = std::move(service); }
void Platform::Set(std::unique_ptr<CloudDependencyCheck> service) {
  All().cloudCheck.service = std::move(service);
}
void Platform::Set(std::unique_ptr<LocalNotifications> service) {
  All().notifications.service = std::move(service);
}
void Platform::Set(std::unique_ptr<DebugConsole> service) { All().console.service = std::move(service); }
void Platform::Set(std::unique_ptr<LinkOpener> service) { All().links.service = std::move(service); }
void Platform::Set(std::unique_ptr<NetworkReachability> service) {
  All().network.service = std::move(service);
}
void Platform::Set(std::unique_ptr<ApplicationInfo> service) {
  All().application.service = std::move(service);
}

void Platform::ResetToDevelopment() {
  // Moving in an empty set destroys the current services in slot order, ads first; nothing is
  // created until the next getter call.
  All() = Services{};
  // Application-event handlers live outside the slots, so they have to be cleared separately.
  ApplicationEvents::ClearAll();
}

}  // namespace engine
