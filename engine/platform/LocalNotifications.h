#pragma once
// The device's local-notification service: channels, notifications scheduled for a delivery time,
// and the event of a notification arriving while the game runs (main thread).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/serialize/Event.h"

namespace engine {

struct NotificationChannelInfo {
  std::string id;
  std::string name;
  std::string description;
};

struct LocalNotification {
  int id = 0;
  std::string title;
  std::string body;
  std::string group;
  std::string smallIcon;
  std::string largeIcon;
  DateTime deliveryTime;
};

// A scheduled notification as the service keeps it.
struct PendingNotification {
  LocalNotification notification;
  // Schedule it again after the device restarts.
  bool reschedule = false;
};

class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;

  Action<const LocalNotification&> notificationReceived;

  virtual void Initialize(const std::vector<NotificationChannelInfo>& channels) = 0;
  // Empty when the service cannot make one (not initialised, notifications disabled).
  virtual std::optional<LocalNotification> CreateNotification() = 0;
  virtual void CancelNotification(int id) = 0;
  virtual void CancelAllNotifications() = 0;
  // The pending entry stays valid while the service keeps it; empty when scheduling failed.
  virtual std::shared_ptr<PendingNotification> ScheduleNotification(
      const LocalNotification& notification) = 0;
};

}  // namespace engine
