#pragma once
// Development local notifications: logs every call and keeps the channels and the pending
// notifications for tests. `canCreate` false makes CreateNotification yield none.

#include <memory>
#include <vector>

#include "engine/platform/LocalNotifications.h"

namespace engine {

class DevLocalNotifications final : public LocalNotifications {
 public:
  // Pending notifications kept at most (as a device limits them); older ones are dropped first.
  static constexpr size_t MAX_PENDING = 64;

  bool canCreate = true;

  const std::vector<NotificationChannelInfo>& channels() const { return _channels; }
  const std::vector<std::shared_ptr<PendingNotification>>& pending() const { return _pending; }
  int initializeCount() const { return _initializeCount; }
  void Deliver(const LocalNotification& notification);

  void Initialize(const std::vector<NotificationChannelInfo>& channels) override;
  std::optional<LocalNotification> CreateNotification() override;
  void CancelNotification(int id) override;
  void CancelAllNotifications() override;
  std::shared_ptr<PendingNotification> ScheduleNotification(const LocalNotification& notification) override;

 private:
  std::vector<NotificationChannelInfo> _channels;
  std::vector<std::shared_ptr<PendingNotification>> _pending;
  int _initializeCount = 0;
};

}  // namespace engine
