/*
 * Covers local reminders, push messages and the link to the store page. Booting the services
 * declares the notification channels and schedules one reminder, and the tests read the result
 * from the notification fake. That fake outlives a destroyed services object, so a second Boot
 * acts like a later launch on the same device. Setting player.initialized to false holds back the
 * normal initialisation, which lets a focus event come first.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/services/MobileNotification.h"
#include "game/services/RatingHelper.h"
#include "tests/game/services/ServicesTestSupport.h"

namespace game::testing {
namespace {

class NotificationsTest : public ServicesTest {
 protected:
  // Needs an earlier Boot, since it reads the services instance.
  MobileNotification& Notifier() { return *GameServiceManager::Instance()->mobileNotification(); }
};

TEST_F(NotificationsTest, StartUpDeclaresTheChannelsAndSchedulesOneReminderForTheNextDay) {
  engine::LogCapture log;
  Boot();
  const auto& channels = notifications->channels();
  ASSERT_EQ(channels.size(), 3u);
  EXPECT_EQ(channels[0].id, "DefaultChannel");
  EXPECT_EQ(channels[0].name, "Default Game Channel");
  EXPECT_EQ(channels[0].description, "Generic notifications");
  EXPECT_EQ(channels[1].id, "ReminderChannel");
  EXPECT_EQ(channels[1].name, "Reminder Channel");
  EXPECT_EQ(channels[1].description, "Reminder notifications");
  EXPECT_EQ(channels[2].id, "GameChannel");
  EXPECT_EQ(channels[2].name, "Game Channel");
  EXPECT_EQ(channels[2].description, "Game notifications");

  ASSERT_EQ(notifications->pending().size(), 1u);
  const engine::PendingNotification& pending = *notifications->pending()[0];
  const engine::LocalNotification& n = pending.notification;
  EXPECT_EQ(n.id, 2);
  EXPECT_EQ(n.title, "");
  EXPECT_EQ(n.group, "DefaultChannel");
  EXPECT_EQ(n.smallIcon, "icon_small");
  EXPECT_EQ(n.largeIcon, "icon_large");
  // One day after the launch, at the same time of day.
  EXPECT_EQ(n.deliveryTime, engine::DateTime::FromYmdHms(2024, 3, 11, 20, 0, 0));
  EXPECT_TRUE(pending.reschedule);
  const auto& texts = MobileNotification::ReminderTexts();
  // The body is picked at random, so any of the texts is accepted here.
  EXPECT_NE(std::find(texts.begin(), texts.end(), n.body), texts.end());
  // The log uses month/day/year without padding and a 12-hour clock, so 20:00 appears as 8:00:00
  // PM. The empty title leaves nothing after its equals sign.
  EXPECT_TRUE(
      log.Contains("send notification:\n title = \n body = " + n.body + "\n at 3/11/2024 8:00:00 PM"));
}

TEST_F(NotificationsTest, ALaterLaunchReplacesThePendingReminder) {
  GameServiceManager& first = Boot();
  engine::Destroy(first.gameObject());
  Step(1, DT);
  // An hour later than the first launch, so the expected delivery time can come only from the new
  // reminder.
  engine::Clock::SetNow(engine::DateTime::FromYmdHms(2024, 3, 10, 21, 0, 0));
  Boot();
  // The first launch left one entry in the same fake; two entries would mean the old one was not
  // removed.
  ASSERT_EQ(notifications->pending().size(), 1u);
  EXPECT_EQ(notifications->pending()[0]->notification.deliveryTime,
            engine::DateTime::FromYmdHms(2024, 3, 11, 21, 0, 0));
}

TEST_F(NotificationsTest, ReminderTextsAreExact) {
  const auto& texts = MobileNotification::ReminderTexts();
  EXPECT_EQ(texts[0],
            "\xF0\x9F\x8E\x88\xF0\x9F\x8E\x88 More and more level are coming. Have you beat'em all? "
            "\xF0\x9F\x8E\x88\xF0\x9F\x8E\x88");
  EXPECT_EQ(
      texts[1],
      "\xF0\x9F\x94\xA5 You win so much level yesterday! How many can you beat today? \xF0\x9F\x94\xA5");
  EXPECT_EQ(texts[2],
            "\xF0\x9F\x8F\x86\xEF\xB8\x8F\xF0\x9F\xA5\x81 We are missing you! Come back with us! "
            "\xEF\xB8\x8F\xF0\x9F\x8E\xB5\xEF\xB8\x8F\xF0\x9F\x8D\x92");
  // The body is drawn from the shared generator.
  engine::Random::InitState(7);
  // Draws once to learn the result, then seeds again so that Boot repeats it. This holds only
  // while the reminder makes the first draw after the seed.
  int expected = engine::Random::Range(0, 3);
  engine::Random::InitState(7);
  Boot();
  EXPECT_EQ(notifications->pending()[0]->notification.body, texts[static_cast<size_t>(expected)]);
}

TEST_F(NotificationsTest, NoNotificationWhenTheManagerCannotMakeOne) {
  notifications->canCreate = false;
  Boot();
  EXPECT_TRUE(notifications->pending().empty());
}

TEST_F(NotificationsTest, FocusBeforeInitSetsUpTheChannelsAndInitThenDoesNothing) {
  player.initialized = false;
  Boot();
  // Gaining focus alone sets up the channels and the reminder, although the player is not
  // initialised yet.
  engine::ApplicationEvents::NotifyFocus(true);
  EXPECT_EQ(notifications->initializeCount(), 1);
  ASSERT_EQ(notifications->pending().size(), 1u);
  player.initialized = true;
  engine::LogCapture log;
  // Gives the waiting initialisation a frame in which to run.
  Step(1, DT);
  EXPECT_EQ(notifications->initializeCount(), 1) << "Init found the manager initialised";
  push->DeliverMessage({"sender-1", "m1"});
  // Init returned early, so push messages leave no log line here; after a normal Boot the same
  // message is logged.
  EXPECT_FALSE(log.Contains("Received a new message from: "));
}

TEST_F(NotificationsTest, PushArrivalsAreNotedWithoutTheToken) {
  Boot();
  engine::LogCapture log;
  push->DeliverToken("secret-device-token");
  push->DeliverMessage({"sender-1", "m1"});
  EXPECT_TRUE(log.Contains("Received a push registration token"));
  // The arrival may be logged, but the token itself must not be.
  EXPECT_FALSE(log.Contains("secret-device-token"));
  EXPECT_TRUE(log.Contains("Received a new message from: sender-1"));
}

class RatingTest : public ServicesTest {};

TEST_F(RatingTest, RateOpensTheStorePageOfTheApplication) {
  app->identifier = "com.studio.platformer";
  Boot();
  GameServiceManager::Rate();
  ASSERT_EQ(links->opened().size(), 1u);
  EXPECT_EQ(links->opened()[0], "market://details?id=com.studio.platformer");
}

TEST_F(RatingTest, AnIdentifierCannotChangeTheShapeOfTheLink) {
  // & becomes %26, = becomes %3D and the space becomes %20, so the whole text stays the value of
  // id and cannot add a parameter.
  EXPECT_EQ(RatingHelper::StoreLink("com.a&b=c d"), "market://details?id=com.a%26b%3Dc%20d");
}

}  // namespace
}  // namespace game::testing
