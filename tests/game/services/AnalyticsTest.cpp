/*
 * Checks how analytics calls turn into events, typed parameters and user properties. Most tests
 * boot the game services against a development analytics backend, call the static facade and then
 * read back what the backend recorded. Booting can record entries of its own, so tests that
 * compare whole event lists clear them first. The parameter typing and the editor log service are
 * tested directly, without booting.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "game/services/AnalyticsLogService.h"
#include "game/services/EditorLogService.h"
#include "game/services/LogEventManager.h"
#include "tests/game/services/ServicesTestSupport.h"

namespace game::testing {
namespace {

using Strings = std::vector<std::string>;

class AnalyticsTest : public ServicesTest {};

TEST(AnalyticsTyping, EachParameterIsTypedFromItsText) {
  EventParameters parameters;
  parameters.Add("level", "05")
      .Add("scene", "01_05")
      .Add("win", "1-5")
      .Add("revenue", EventValue(0.25))
      .Add("zero", EventValue(0.0))
      .Add("count", 3)
      .Add("negative", "-7")
      .Add("absent", EventValue{});
  Strings typed;
  // The type follows from the text, not from how the value was added. "05" reads as the integer 5
  // and loses its zero, "01_05" and "1-5" stay strings, and the double 0.0 comes out as the
  // integer 0. An absent value becomes an empty string.
  for (const auto& p : AnalyticsLogService::TypeParameters(parameters)) {
    typed.push_back(engine::DevAnalyticsSdk::Describe(p));
  }
  EXPECT_EQ(typed, (Strings{"level=5", "scene=\"01_05\"", "win=\"1-5\"", "revenue=0.25d", "zero=0", "count=3",
                            "negative=-7", "absent=\"\""}));
}

TEST_F(AnalyticsTest, AnEventWithSeveralParametersIsSentAsOneEvent) {
  Boot();
  analytics->ClearEvents();
  GameServiceManager::LogEvent("custom", EventParameters{{"a", "x"}, {"b", "2"}, {"c", "0.5"}});
  ASSERT_EQ(analytics->events().size(), 1u);
  EXPECT_EQ(Describe(analytics->events()[0]), (Strings{"a=\"x\"", "b=2", "c=0.5d"}));
}

TEST_F(AnalyticsTest, LevelOperationsSendTheirEventsWithTwoDigitLevelTexts) {
  Boot();
  analytics->ClearEvents();
  GameServiceManager::LogLevelStart(1, 5);
  GameServiceManager::LogLevelWin(12, 3, 95, 2);
  GameServiceManager::LogUseBooster(3, 10, "Shield");
  GameServiceManager::LogDieBy(2, 7, "Enemy");
  GameServiceManager::LogFirstWin(10, 11, 4);
  // This call sets the max_level user property and sends no event, so six calls give five events.
  // The underscore in the level texts keeps them strings, where a bare "05" would turn into a
  // number.
  GameServiceManager::LogCurrentLevel(4, 2);
  ASSERT_EQ(EventNames(),
            (Strings{"level_start", "level_complete", "booster_used", "level_complete", "level_difficult"}));
  const auto& e = analytics->events();
  EXPECT_EQ(Describe(e[0]), Strings{"level=\"01_05\""});
  EXPECT_EQ(Describe(e[1]), (Strings{"level=\"12_03\"", "game_duration=95", "star_collected=2"}));
  EXPECT_EQ(Describe(e[2]), (Strings{"level=\"03_10\"", "booster=\"Shield\""}));
  EXPECT_EQ(Describe(e[3]), (Strings{"level=\"02_07\"", "die_by=\"Enemy\""}));
  EXPECT_EQ(Describe(e[4]), (Strings{"level=\"10_11\"", "difficult=4"}));
  EXPECT_EQ(analytics->userProperties().at("max_level"), "04_02");
}

TEST_F(AnalyticsTest, EventsBeforeAnalyticsStartsAreDropped) {
  // The flag has to be cleared before Boot so that the services come up without analytics.
  player.initialized = false;
  Boot();
  GameServiceManager::LogEvent("early", {});
  GameServiceManager::SetUserProperties("early", "1");
  EXPECT_TRUE(analytics->events().empty());
  EXPECT_TRUE(analytics->userProperties().empty());
  EXPECT_FALSE(analytics->collectionEnabled());
}

TEST_F(AnalyticsTest, DayPropertyCountsLocalMidnightsSinceTheRecordWasCreated) {
  struct Case {
    engine::DateTime created;
    const char* day;
  };
  // The clock stands at 2024-03-10 20:00.
  const Case cases[] = {{engine::DateTime::FromYmdHms(2024, 3, 10, 0, 0, 1), "0"},
                        {engine::DateTime::FromYmdHms(2024, 3, 9, 23, 59, 0), "1"},
                        {engine::DateTime::FromYmdHms(2024, 2, 10, 21, 0, 0), "29"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    player.created = c.created;
    GameServiceManager& services = Boot();
    EXPECT_EQ(analytics->userProperties().at("day"), c.day);
    // The old services go away, with a frame to finish, before the next case boots its own; the
    // day is read right after booting.
    engine::Destroy(services.gameObject());
    Step(1, DT);
  }
}

TEST(EditorLogServiceLines, EveryCallWritesItsLine) {
  // The capture must exist before Init, whose line is the first one expected. An event writes one
  // line per parameter, or a single line when it has none.
  engine::LogCapture log;
  EditorLogService service;
  service.Init();
  service.LogEvent("plain");
  service.LogEvent("with", EventParameters{{"k1", "v1"}, {"k2", EventValue{}}});
  service.LogUserProperties("day", "3");
  Strings lines;
  for (const auto& line : log.lines()) lines.push_back(line.text);
  EXPECT_EQ(lines, (Strings{"EditorLogService initialized", "EditorLogService: event plain",
                            "EditorLogService: event with| key: k1 |value: v1",
                            "EditorLogService: event with| key: k2 |value: ",
                            "EditorLogService: UserProperties day | value: 3"}));
}

}  // namespace
}  // namespace game::testing
