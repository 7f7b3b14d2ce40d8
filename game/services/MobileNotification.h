#pragma once
// The game's local notifications: its three channels and, at every start, one reminder due a day
// later in place of any pending notification. Also notes push-messaging arrivals in the debug log.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/platform/GameNotificationsManager.h"
#include "engine/serialize/Reflect.h"

namespace game {

// The value names are the channel ids; the numbers are the notification ids.
enum class NotificationChannel { DefaultChannel = 0, ReminderChannel = 1, GameChannel = 2 };
ENGINE_ENUM_NAMES(NotificationChannel, {NotificationChannel::DefaultChannel, "DefaultChannel"},
                  {NotificationChannel::ReminderChannel, "ReminderChannel"},
                  {NotificationChannel::GameChannel, "GameChannel"})

class MobileNotification final : public engine::Component {
 public:
  static constexpr const char* AppIconSmall = "icon_small";
  static constexpr const char* AppIconLarge = "icon_large";
  static const std::array<std::string, 3>& ReminderTexts();

  // Called once by the services facade after the cloud dependency check.
  void Init();
  void InitChannels();
  // Schedules the reminder `day` days from now.
  void PlayGameReminder(int day);
  void SendNotification(const std::string& title, const std::string& body, engine::DateTime deliveryTime,
                        NotificationChannel channelId, bool reschedule);

  const std::vector<engine::NotificationChannelInfo>& defaultNotificationChannels() const {
    return _defaultNotificationChannels;
  }

  void Awake() override;

  static void Reflect(engine::TypeBuilder<MobileNotification>& t);

 private:
  void OnApplicationFocus(bool hasFocus);

  engine::Ref<engine::GameNotificationsManager> _gameNotificationsManager;
  std::vector<engine::NotificationChannelInfo> _defaultNotificationChannels;
};

}  // namespace game
