/*
 * Stands in for the device's notification service by keeping scheduled entries in _pending until
 * they are cancelled or pushed out by newer ones. No timer runs here: a delivery time is stored
 * and logged, and the arrival event is raised when Deliver is called.
 */
#include "engine/platform/DevLocalNotifications.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/platform/RecentHistory.h"

namespace engine {

void DevLocalNotifications::Initialize(const std::vector<NotificationChannelInfo>& channels) {
  _initializeCount++;
  _channels = channels;
  std::string ids;
  // The separator depends on the text so far, so ids a and b give "a, b".
  for (const auto& c : channels) ids += (ids.empty() ? "" : ", ") + c.id;
  Debug::Log("DevLocalNotifications: Initialize channels [{}]", ids);
}

std::optional<LocalNotification> DevLocalNotifications::CreateNotification() {
  Debug::Log("DevLocalNotifications: CreateNotification{}", canCreate ? "" : " (none)");
  if (!canCreate) return std::nullopt;
  return LocalNotification{};
}

void DevLocalNotifications::CancelNotification(int id) {
  Debug::Log("DevLocalNotifications: CancelNotification {}", id);
  // Removes every entry with this id, since scheduling does not reject duplicates; an unknown id
  // changes nothing.
  std::erase_if(_pending, [id](const auto& p) { return p->notification.id == id; });
}

void DevLocalNotifications::CancelAllNotifications() {
  Debug::Log("DevLocalNotifications: CancelAllNotifications");
  _pending.clear();
}

std::shared_ptr<PendingNotification> DevLocalNotifications::ScheduleNotification(
    const LocalNotification& notification) {
  Debug::Log("DevLocalNotifications: ScheduleNotification id {} at {}", notification.id,
             notification.deliveryTime.ToIsoString());
  // The caller and _pending share this entry, so setting reschedule on the returned pointer also
  // shows in pending(). With 64 entries held, the next one first drops 64 / 4 = 16, leaving 49
  // after the append.
  auto entry = std::make_shared<PendingNotification>();
  entry->notification = notification;
  // A device keeps only so many pending notifications; the oldest go first.
  AppendRecent(_pending, entry, MAX_PENDING);
  return entry;
}

// Leaves _pending alone, so a delivered notification stays listed until cancelled, and one that
// was not scheduled can be delivered too.
void DevLocalNotifications::Deliver(const LocalNotification& notification) {
  Debug::Log("DevLocalNotifications: delivering notification {}", notification.id);
  notificationReceived.Invoke(notification);
}

}  // namespace engine
