// The daily gifts and the reward week across days: the clock moved forward by one and by several
// days, and backward.

#include <gtest/gtest.h>

#include "game/frontend/daily/PopupDailyGift.h"
#include "game/frontend/daily/PopupDailyReward.h"
#include "tests/game/frontend/MetaTestSupport.h"

namespace meta_tests {
namespace {

using engine::DateTime;
using engine::TimeSpan;
using game::Currency;

class DailyGiftTest : public MetaTest {
 protected:
  static constexpr int VIEWS = 5;

  void SetUp() override {
    MetaTest::SetUp();
    popup = MakePopup<game::PopupDailyGift>("PopupDailyGift");
    GameObject* root = popup->gameObject();
    popup->closeButton = MakeButton(root, "Close");
    popup->watchAdButton = MakeButton(root, "WatchAd");
    popup->progress = MakeImage(root, "Progress");
    for (int i = 0; i < VIEWS; ++i) {
      GameObject* gift = Child(root, "Gift" + std::to_string(i));
      auto* view = gift->AddComponent<game::DailyGiftItem>();
      view->img = MakeImage(gift, "Img");
      view->valueText = MakeText(gift, "Value");
      popup->itemList.push_back(view);
      if (i < VIEWS - 1) popup->stars.push_back(Child(root, "Star" + std::to_string(i)));  // one short
    }
    root->SetActive(true);
  }

  void Open() {
    popup->gameObject()->SetActive(true);
    popup->Init();
    popup->Show(controller);
  }

  int StarsShown() {
    int n = 0;
    for (const auto& star : popup->stars) n += star->activeSelf() ? 1 : 0;
    return n;
  }

  game::PopupDailyGift* popup = nullptr;
};

TEST_F(DailyGiftTest, EachEarnedAdOpensTheNextGiftAfterTheFill) {
  Open();
  ASSERT_EQ(popup->gifts().size(), 5u);
  ASSERT_TRUE(Press(popup->watchAdButton.get()));
  Seconds(0.6f);
  ASSERT_TRUE(Press(popup->watchAdButton.get()));
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(popup->progress->fillAmount(), 0.4f);
  EXPECT_EQ(StarsShown(), 2);
  EXPECT_EQ(popup->current(), popup->itemList[2].get());
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[1], popup->gifts()[1].rewards);
  EXPECT_TRUE(data->GetDailyGiftList()[1].claim);

  // During the fill both buttons are locked: a second tap opens nothing more.
  ASSERT_TRUE(Press(popup->watchAdButton.get()));
  EXPECT_FALSE(Press(popup->watchAdButton.get()));
  EXPECT_FALSE(Press(popup->closeButton.get()));
  Seconds(0.6f);
  EXPECT_EQ(received.size(), 3u);
  EXPECT_FALSE(data->GetDailyGiftList()[3].claim);

  // A declined ad opens nothing and frees the buttons.
  DeclineAds();
  ASSERT_TRUE(Press(popup->watchAdButton.get()));
  Settle();
  EXPECT_EQ(received.size(), 3u);
  EXPECT_TRUE(popup->watchAdButton->IsInteractable());
}

TEST_F(DailyGiftTest, AnOpenedRowStaysOnLaterDaysAndAClockMovedBackMakesANewOne) {
  Open();
  for (int i = 0; i < VIEWS; ++i) {
    ASSERT_TRUE(Press(popup->watchAdButton.get()));
    Seconds(0.6f);
  }
  EXPECT_FALSE(popup->watchAdButton->gameObject()->activeSelf());
  EXPECT_EQ(StarsShown(), VIEWS - 1);  // the fifth gift has no star
  const std::vector<game::DailyGift> opened = data->GetDailyGiftList();

  for (int days : {1, 5}) {
    SCOPED_TRACE(days);
    engine::Clock::SetNow(data_tests::FixedNow() + TimeSpan::FromDays(days));
    popup->Close();
    Open();
    EXPECT_FALSE(popup->watchAdButton->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(popup->progress->fillAmount(), 1.0f);
  }
  // The gifts were opened (and dated) today; a clock moved back before that makes a new row.
  engine::Clock::SetNow(data_tests::FixedNow() - TimeSpan::FromDays(1));
  popup->Close();
  Open();
  EXPECT_TRUE(popup->watchAdButton->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(popup->progress->fillAmount(), 0.0f);
  for (const auto& gift : data->GetDailyGiftList()) EXPECT_FALSE(gift.claim);
}

class DailyRewardTest : public MetaTest {
 protected:
  void SetUp() override {
    MetaTest::SetUp();
    popup = MakePopup<game::PopupDailyReward>("PopupDailyReward");
    GameObject* root = popup->gameObject();
    popup->closeButton = MakeButton(root, "Close");
    popup->claimButton = MakeButton(root, "Claim");
    popup->claimAdButton = MakeButton(root, "ClaimAd");
    popup->countDownText = MakeText(root, "CountDown");
    for (int i = 0; i < 7; ++i) {
      GameObject* day = Child(root, "Day" + std::to_string(i));
      auto* view = day->AddComponent<game::DailyRewardItem>();
      view->img = MakeImage(day, "Img");
      view->bg = MakeImage(day, "Bg");
      view->valueText = MakeText(day, "Value");
      view->dayText = MakeText(day, "DayText");
      view->claimedObj = Child(day, "Claimed");
      popup->dailyRewardList.push_back(view);
    }
    root->SetActive(true);
  }

  void OpenAt(DateTime now) {
    engine::Clock::SetNow(now);
    if (popup->gameObject()->activeSelf()) popup->Close();
    popup->gameObject()->SetActive(true);
    popup->Init();
    popup->Show(controller);
  }

  bool Claimable() { return popup->claimButton->gameObject()->activeSelf(); }
  int ClaimedDays() {
    int n = 0;
    for (const auto& day : data->GetDailyRewardList()) n += day.claim ? 1 : 0;
    return n;
  }

  game::PopupDailyReward* popup = nullptr;
};

TEST_F(DailyRewardTest, ANewWeekShowsItsDaysAndAClaimGrantsTheDaysRewards) {
  OpenAt(DateTime::FromYmdHms(2026, 12, 18, 21, 15, 0));
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(popup->dailyRewardList[i]->dayText->text, "Day " + std::to_string(i + 1));
  }
  EXPECT_EQ(popup->dailyRewardList[6]->valueText->text, "");  // the seventh keeps its authored picture
  EXPECT_EQ(popup->dailyRewardList[0]->valueText->text,
            "x" + std::to_string(popup->week()[0].rewards[0].value));
  ASSERT_TRUE(Claimable());
  ASSERT_TRUE(Press(popup->claimButton.get()));
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0], popup->week()[0].rewards);
  EXPECT_FALSE(received[0].empty());
  EXPECT_EQ(popup->countDownText->text, "02:45:00");
  EXPECT_TRUE(popup->countDownText->gameObject()->activeSelf());
  EXPECT_FALSE(Claimable());
  EXPECT_TRUE(popup->dailyRewardList[0]->claimedObj->activeSelf());
  popup->OnClaimButtonClick();  // a hidden button's handler claims nothing more today
  EXPECT_EQ(ClaimedDays(), 1);
}

TEST_F(DailyRewardTest, ADayAtMostOncePerCalendarDayAcrossClockChanges) {
  const DateTime day1 = DateTime::FromYmdHms(2026, 12, 18, 10, 0, 0);
  OpenAt(day1);
  ASSERT_TRUE(Press(popup->claimAdButton.get()));  // the ad path claims too
  EXPECT_EQ(ClaimedDays(), 1);

  OpenAt(day1 + TimeSpan::FromHours(13));  // 23:00 the same day
  EXPECT_FALSE(Claimable());
  OpenAt(day1 - TimeSpan::FromDays(1));  // clock moved back a day
  EXPECT_FALSE(Claimable());
  OpenAt(day1 + TimeSpan::FromDays(1));  // the next day
  ASSERT_TRUE(Press(popup->claimButton.get()));
  OpenAt(day1 + TimeSpan::FromDays(4));  // several days later: one more day, not the missed ones
  ASSERT_TRUE(Press(popup->claimButton.get()));
  EXPECT_FALSE(Claimable());
  EXPECT_EQ(ClaimedDays(), 3);
  EXPECT_EQ(received.size(), 3u);
}

TEST_F(DailyRewardTest, AFinishedWeekIsRenewedOnlyOnTheDayOfItsLastClaim) {
  const DateTime start = DateTime::FromYmdHms(2026, 12, 18, 9, 0, 0);
  for (int day = 0; day < 7; ++day) {
    OpenAt(start + TimeSpan::FromDays(day));
    ASSERT_TRUE(Press(popup->claimButton.get())) << day;
  }
  EXPECT_EQ(ClaimedDays(), 7);
  // The next day the finished week stays and nothing can be claimed.
  OpenAt(start + TimeSpan::FromDays(7));
  EXPECT_FALSE(Claimable());
  popup->OnClaimButtonClick();
  popup->OnClaimAdButtonClick();
  EXPECT_EQ(received.size(), 7u);
  // On the day of the last claim the week is replaced; its first day waits for the next day.
  OpenAt(start + TimeSpan::FromDays(6) + TimeSpan::FromHours(5));
  EXPECT_EQ(ClaimedDays(), 0);
  EXPECT_FALSE(Claimable());
  OpenAt(start + TimeSpan::FromDays(7));
  ASSERT_TRUE(Press(popup->claimButton.get()));
  EXPECT_EQ(ClaimedDays(), 1);
}

}  // namespace
}  // namespace meta_tests
