// Lives on a frozen clock: refills across hours, days and a clock set back, infinite periods, the
// reward path, and one countdown at a time.

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "game/frontend/LifeManager.h"
#include "tests/game/frontend/FrontendTestSupport.h"

namespace {

using engine::Clock;
using engine::TimeSpan;
using game::Currency;
using game::LifeManager;

class LifeManagerTest : public frontend_tests::FrontendTest {
 protected:
  // The menu's lives counter with `lives` held and the last death `minutesAgo` minutes ago.
  LifeManager* Arrive(int lives, double minutesAgo) {
    data->SetCurrency(Currency::Life, lives);
    data->SetDieTime(Clock::Now() - TimeSpan::FromMinutes(minutesAgo));
    engine::GameObject* go = engine::GameObject::Create("Lives");
    go->SetActive(false);
    manager = go->AddComponent<LifeManager>();
    manager->lifeText = MakeText("LifeText");
    manager->countDownText = MakeText("CountDown");
    go->SetActive(true);
    Step();
    return manager;
  }
  int Lives() { return data->GetCurrency(Currency::Life); }
  bool CountDownShown() const { return manager->countDownText->gameObject()->activeSelf(); }
  const std::string& CountDown() const { return manager->countDownText->text; }
  void Wait(TimeSpan span) {
    Clock::Advance(span);
    Step(2);
  }

  LifeManager* manager = nullptr;
};

struct Arrival {
  int lives;
  double minutesAgo;
  int livesAfter;
  const char* countDown;  // nullptr: hidden
};

TEST_F(LifeManagerTest, Arrival_GrantsTheLivesThatFellDueWhileAway) {
  const Arrival cases[] = {
      {2, 75, 4, "15:00"},           // third and fourth at once, 15 minutes to the fifth
      {2, 200, 5, nullptr},          // the fifth on the first frame
      {4, 0, 4, "30:00"},            // one missing: a full cooldown from the death
      {0, 3 * 24 * 60, 5, nullptr},  // days away
      {5, 600, 5, nullptr},          // full: no countdown, even with a death stored
  };
  for (const Arrival& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lives << " lives, " << c.minutesAgo << " min");
    NewWorld();
    data = StartManager();
    Arrive(c.lives, c.minutesAgo);
    Step();
    EXPECT_EQ(Lives(), c.livesAfter);
    EXPECT_EQ(manager->lifeText->text, std::to_string(c.livesAfter));
    EXPECT_EQ(CountDownShown(), c.countDown != nullptr);
    if (c.countDown != nullptr) {
      EXPECT_EQ(CountDown(), c.countDown);
    }
    EXPECT_TRUE(manager->CanPlay);
  }
}

TEST_F(LifeManagerTest, CountDown_GrantsOnePerCooldown_AndStartsTheNextAtOnce) {
  Arrive(3, 0);
  Wait(TimeSpan::FromMinutes(29));
  EXPECT_EQ(Lives(), 3);
  EXPECT_EQ(CountDown(), "01:00");
  Wait(TimeSpan::FromMinutes(1));
  EXPECT_EQ(Lives(), 4);
  EXPECT_TRUE(CountDownShown());
  EXPECT_EQ(CountDown(), "30:00");
  Wait(TimeSpan::FromMinutes(30));
  EXPECT_EQ(Lives(), 5);
  EXPECT_FALSE(CountDownShown());
  EXPECT_FALSE(manager->isCountingDown());
}

TEST_F(LifeManagerTest, ClockSetBack_GrantsNothingUntilTheCooldownHasPassed) {
  Arrive(3, 0);
  Wait(-TimeSpan::FromHours(2));
  EXPECT_EQ(Lives(), 3);
  EXPECT_TRUE(manager->isCountingDown());
  Wait(TimeSpan::FromHours(2) + TimeSpan::FromMinutes(30));
  EXPECT_EQ(Lives(), 4);
}

TEST_F(LifeManagerTest, InitAgainDuringACountdown_NeverRefillsAboveMaxLife) {
  Arrive(4, 0);
  manager->Init();
  manager->Init();
  Wait(TimeSpan::FromMinutes(31));
  Step(3);
  EXPECT_EQ(Lives(), 5);
  // Lives granted by a reward above the maximum are kept, and no refill adds to them.
  data->SetCurrency(Currency::Life, 7);
  manager->Init();
  Wait(TimeSpan::FromHours(3));
  EXPECT_EQ(Lives(), 7);
}

TEST_F(LifeManagerTest, InfinitePeriod_ShowsTheRemainingTime_ThenFillsToTheMaximum) {
  Arrive(2, 0);
  manager->UpdateInfinityLifeEffect(90);
  EXPECT_TRUE(manager->CanPlay);
  EXPECT_EQ(manager->lifeText->text, "01:30:00");
  EXPECT_FALSE(CountDownShown());
  Clock::Advance(TimeSpan::FromSeconds(1));
  Seconds(1.05f);
  EXPECT_EQ(manager->lifeText->text, "01:29:59");
  EXPECT_EQ(Lives(), 2);  // no refill runs meanwhile
  Clock::Advance(TimeSpan::FromMinutes(90));
  Seconds(1.05f);
  EXPECT_EQ(Lives(), 5);
  EXPECT_EQ(manager->lifeText->text, "5");
  EXPECT_EQ(data->GetCurrency(Currency::InfinityLife), 0);
}

TEST_F(LifeManagerTest, InfinitePeriodOfMoreThanADay_ShowsHoursWithoutTheDay) {
  Arrive(5, 0);
  manager->UpdateInfinityLifeEffect(25 * 60);
  EXPECT_EQ(manager->lifeText->text, "01:00:00");
}

TEST_F(LifeManagerTest, UpdateLife_AllowsPlayAtOnce_CountsUp_AndRefusesBelowZero) {
  Arrive(0, 0);
  EXPECT_FALSE(manager->CanPlay);
  bool refused = false;
  manager->UpdateLife(-1, nullptr, nullptr, [&] { refused = true; });
  EXPECT_TRUE(refused);
  EXPECT_EQ(Lives(), 0);

  bool completed = false;
  manager->UpdateLife(3, nullptr, [&] { completed = true; });
  EXPECT_TRUE(manager->CanPlay);
  EXPECT_EQ(Lives(), 3);
  Seconds(0.2f);
  EXPECT_EQ(manager->lifeText->text, "0");
  Seconds(0.6f);
  EXPECT_FALSE(completed);
  Seconds(0.6f);
  EXPECT_TRUE(completed);
  EXPECT_EQ(manager->lifeText->text, "3");
}

}  // namespace
