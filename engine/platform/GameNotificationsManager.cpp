/*
 * Forwards notification calls from a component to whichever service Platform holds at that moment,
 * so a newly installed service is used from the next call on. The only state kept here is
 * _initialized, which belongs to the component and does not follow a change of service.
 */
#include "engine/platform/GameNotificationsManager.h"

#include "engine/platform/Platform.h"

namespace engine {

void GameNotificationsManager::Reflect(TypeBuilder<GameNotificationsManager>& t) { t.Base<Component>(); }

void GameNotificationsManager::Initialize(const std::vector<NotificationChannelInfo>& channels) {
  Platform::Notifications().Initialize(channels);
  _initialized = true;
}

std::optional<LocalNotification> GameNotificationsManager::CreateNotification() {
  // This is the one call the flag gates; cancelling and scheduling reach the service even before
  // Initialize.
  if (!_initialized) return std::nullopt;
  return Platform::Notifications().CreateNotification();
}

void GameNotificationsManager::CancelNotification(int id) {
  Platform::Notifications().CancelNotification(id);
}

void GameNotificationsManager::CancelAllNotifications() {
  Platform::Notifications().CancelAllNotifications();
}

std::shared_ptr<PendingNotification> GameNotificationsManager::ScheduleNotification(
    const LocalNotification& notification) {
  return Platform::Notifications().ScheduleNotification(notification);
}

// The event belongs to the current service: handlers added here do not move to a replacement, and
// the reference ends with that service.
Action<const LocalNotification&>& GameNotificationsManager::NotificationReceived() {
  return Platform::Notifications().notificationReceived;
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::GameNotificationsManager)
