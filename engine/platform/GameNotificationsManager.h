#pragma once
// Component front of the local-notification service on the object that uses it. It is initialised
// once, with the channels; before that it creates no notification.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/serialize/Reflect.h"

namespace engine {

class GameNotificationsManager final : public Component {
 public:
  bool Initialized() const { return _initialized; }
  void Initialize(const std::vector<NotificationChannelInfo>& channels);
  std::optional<LocalNotification> CreateNotification();
  void CancelNotification(int id);
  void CancelAllNotifications();
  std::shared_ptr<PendingNotification> ScheduleNotification(const LocalNotification& notification);
  // The service's arrival event.
  Action<const LocalNotification&>& NotificationReceived();

  static void Reflect(TypeBuilder<GameNotificationsManager>& t);

 private:
  bool _initialized = false;
};

}  // namespace engine
