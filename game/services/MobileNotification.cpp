/*
 * Sets up the notification channels and keeps a game reminder scheduled. Awake has to run first,
 * since it obtains the notifications manager that setup and sending depend on. Init or a gain of
 * focus, whichever finds the manager uninitialized, runs InitChannels, which clears old
 * notifications and schedules the reminder through PlayGameReminder and SendNotification. Push
 * messages take a separate path that ends in the debug log.
 */
#include "game/services/MobileNotification.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/ApplicationEvents.h"
#include "engine/platform/Platform.h"

namespace game {

// The array is built once, on the first call, so the returned reference stays valid between calls.
// PlayGameReminder picks from it with fixed bounds, which must change together with the array's
// size.
const std::array<std::string, 3>& MobileNotification::ReminderTexts() {
  static const std::array<std::string, 3> texts{
      "\U0001F388\U0001F388 More and more level are coming. Have you beat'em all? \U0001F388\U0001F388",
      "\U0001F525 You win so much level yesterday! How many can you beat today? \U0001F525",
      "\U0001F3C6\uFE0F\U0001F941 We are missing you! Come back with us! \uFE0F\U0001F3B5\uFE0F\U0001F352",
  };
  return texts;
}

void MobileNotification::Reflect(engine::TypeBuilder<MobileNotification>& t) { t.Base<engine::Component>(); }

void MobileNotification::Awake() {
  _gameNotificationsManager = GetComponent<engine::GameNotificationsManager>();
  if (!_gameNotificationsManager) {
    engine::Debug::LogWarning("MobileNotification: no GameNotificationsManager on {}; adding one", name());
    // Init and SendNotification return silently without a manager, so one is added here to keep
    // notifications working.
    _gameNotificationsManager = gameObject()->AddComponent<engine::GameNotificationsManager>();
  }
  engine::ApplicationEvents::focus().Add([this](bool hasFocus) { OnApplicationFocus(hasFocus); }, this);
}

void MobileNotification::OnApplicationFocus(bool hasFocus) {
  // Focus can be gained many times in one run; the Initialized test keeps later gains from
  // cancelling and rescheduling everything.
  if (hasFocus && _gameNotificationsManager && !_gameNotificationsManager->Initialized()) InitChannels();
}

void MobileNotification::Init() {
  if (!_gameNotificationsManager || _gameNotificationsManager->Initialized()) return;
  InitChannels();
  _gameNotificationsManager->NotificationReceived().Add([](const engine::LocalNotification&) {}, this);
  engine::PushMessaging& push = engine::Platform::Push();
  // The token itself is a credential of the device; only its arrival is noted.
  push.tokenReceived.Add([](const std::string&) { engine::Debug::Log("Received a push registration token"); },
                         this);
  push.messageReceived.Add(
      [](const engine::PushMessage& message) {
        engine::Debug::Log("Received a new message from: " + message.from);
      },
      this);
}

void MobileNotification::InitChannels() {
  if (!_gameNotificationsManager) return;
  _defaultNotificationChannels = {
      {engine::EnumName(NotificationChannel::DefaultChannel), "Default Game Channel",
       "Generic notifications"},
      {engine::EnumName(NotificationChannel::ReminderChannel), "Reminder Channel", "Reminder notifications"},
      {engine::EnumName(NotificationChannel::GameChannel), "Game Channel", "Game notifications"},
  };
  _gameNotificationsManager->Initialize(_defaultNotificationChannels);
  // The cancel has to come before PlayGameReminder; the other way round it would remove the
  // reminder just scheduled.
  _gameNotificationsManager->CancelAllNotifications();
  PlayGameReminder(1);
}

void MobileNotification::PlayGameReminder(int day) {
  engine::DateTime deliveryTime = engine::Clock::Now().AddDays(day);
  // The index must stay within 0 to 2, so this relies on the upper bound 3 being exclusive.
  const std::string& body = ReminderTexts()[static_cast<size_t>(engine::Random::Range(0, 3))];
  SendNotification("", body, deliveryTime, NotificationChannel::GameChannel, true);
}

void MobileNotification::SendNotification(const std::string& title, const std::string& body,
                                          engine::DateTime deliveryTime, NotificationChannel channelId,
                                          bool reschedule) {
  if (!_gameNotificationsManager) return;
  auto notification = _gameNotificationsManager->CreateNotification();
  // Leaving here keeps the channel's earlier notification, because the cancel comes later.
  if (!notification) return;
  notification->title = title;
  notification->body = body;
  notification->group = engine::EnumName(NotificationChannel::DefaultChannel);
  notification->deliveryTime = deliveryTime;
  notification->smallIcon = AppIconSmall;
  notification->largeIcon = AppIconLarge;
  // The id is the channel's number, so sending again on a channel replaces its pending
  // notification: a second GameChannel message cancels id 2 and takes that id itself.
  notification->id = static_cast<int>(channelId);
  _gameNotificationsManager->CancelNotification(notification->id);
  // Scheduling may give back nothing, so the flag is set only when there is a pending entry to
  // carry it.
  if (auto pending = _gameNotificationsManager->ScheduleNotification(*notification))
    pending->reschedule = reschedule;
  engine::Debug::Log("send notification:\n title = " + title + "\n body = " + body + "\n at " +
                     deliveryTime.ToEnUsString());
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::MobileNotification)
