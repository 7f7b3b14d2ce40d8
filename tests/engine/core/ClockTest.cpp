/*
 * Checks date and time-span arithmetic, the text forms dates are written in and read from, and the
 * clock that supplies the current time. The clock and its UTC offset are shared static state, and
 * local dates depend on that offset when they are written, parsed or converted. The fixture
 * therefore pins the offset before each test and hands back the system clock afterwards. Tests
 * that need another offset or the real time zone change it themselves, and have to do so before
 * the conversions they check. Out-of-range results are expected to clamp and log, which the tests
 * count through a log capture.
 */
#include "engine/core/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Debug.h"

namespace engine {
namespace {

constexpr int64_t INT64_MAX_TICKS = std::numeric_limits<int64_t>::max();
constexpr int64_t INT64_MIN_TICKS = std::numeric_limits<int64_t>::min();

// With the defaults the result is midnight at the start of the day, which is how the tests spell a
// bare date.
DateTime Local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  return DateTime::FromYmdHms(y, mo, d, h, mi, s, ms, DateTimeKind::Local);
}

DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  return DateTime::FromYmdHms(y, mo, d, h, mi, s, ms, DateTimeKind::Utc);
}

// Every test runs at a fixed offset of +01:00 and gets the system clock back afterwards.
class ClockTest : public ::testing::Test {
 protected:
  void SetUp() override { Clock::SetUtcOffset(TimeSpan::FromHours(1)); }
  void TearDown() override { Clock::UseSystemClock(); }
};

TEST_F(ClockTest, DateTime_FieldsFollowTheCalendar) {
  // A tick is 100 ns, so 123 ms plus 4567 ticks makes the fraction .1234567. Every digit differs,
  // which would show up any lost or shifted one.
  DateTime d = Local(2026, 12, 26, 7, 51, 3, 123).AddTicks(4567);
  EXPECT_EQ(d.Ticks(), 639'338'682'631'234'567);
  EXPECT_EQ(d.Year(), 2026);
  EXPECT_EQ(d.Month(), 12);
  EXPECT_EQ(d.Day(), 26);
  EXPECT_EQ(d.Hour(), 7);
  EXPECT_EQ(d.Minute(), 51);
  EXPECT_EQ(d.Second(), 3);
  EXPECT_EQ(d.Millisecond(), 123);
  EXPECT_EQ(d.Date(), Local(2026, 12, 26));
  EXPECT_EQ(d.TimeOfDay(), TimeSpan(d.Ticks() - Local(2026, 12, 26).Ticks()));

  struct Case {
    DateTime date;
    // Counts from Sunday as 0 to Saturday as 6: 2023-12-31 is a Sunday and gives 0, 2026-12-26 is
    // a Saturday and gives 6.
    int dayOfWeek;
    // Counts from 1, so the last day is 365, or 366 in a leap year such as 2024.
    int dayOfYear;
  };
  for (const Case& c : std::vector<Case>{{Local(2026, 12, 26), 6, 360},
                                         {DateTime::MinValue(), 1, 1},
                                         {Local(2000, 2, 29), 2, 60},
                                         {Local(2024, 12, 31), 2, 366},
                                         {Local(2023, 12, 31), 0, 365},
                                         {Local(1970, 1, 1), 4, 1}}) {
    EXPECT_EQ(c.date.DayOfWeek(), c.dayOfWeek) << c.date.ToIsoString();
    EXPECT_EQ(c.date.DayOfYear(), c.dayOfYear) << c.date.ToIsoString();
  }

  DateTime max = DateTime::MaxValue();
  EXPECT_EQ(max.Year(), 9999);
  EXPECT_EQ(max.Month(), 12);
  EXPECT_EQ(max.Day(), 31);
  EXPECT_EQ(max.Hour(), 23);
  EXPECT_EQ(max.Millisecond(), 999);
}

TEST_F(ClockTest, DateTime_IsoStringIsTheRoundTripForm) {
  struct Case {
    DateTime date;
    TimeSpan offset;
    std::string expected;
  };
  DateTime sample = Local(2026, 12, 26, 7, 51, 3, 123).AddTicks(4567);
  for (const Case& c : std::vector<Case>{
           {sample, TimeSpan::FromHours(1), "2026-12-26T07:51:03.1234567+01:00"},
           {sample, TimeSpan::FromMinutes(-330), "2026-12-26T07:51:03.1234567-05:30"},
           {sample, TimeSpan::Zero(), "2026-12-26T07:51:03.1234567+00:00"},
           {Utc(2026, 12, 26, 7, 51, 3), TimeSpan::FromHours(1), "2026-12-26T07:51:03.0000000Z"},
           {DateTime::MinValue(), TimeSpan::FromHours(7), "0001-01-01T00:00:00.0000000+07:00"},
           {DateTime::MaxValue(), TimeSpan::FromHours(1), "9999-12-31T23:59:59.9999999+01:00"},
       }) {
    // The dates were built before the offset changes, so a local date keeps its clock fields and
    // only the suffix follows: -330 minutes is written as -05:30. The UTC row ends in Z whatever
    // the offset is.
    Clock::SetUtcOffset(c.offset);
    EXPECT_EQ(c.date.ToIsoString(), c.expected);
  }
}

TEST_F(ClockTest, DateTime_JsonStringDropsTrailingZerosAndTheMinimumDateOffset) {
  // The fraction has up to seven digits and loses its trailing zeros: 120 ms becomes .12, one tick
  // .0000001, and a whole second leaves no fraction and no point at all.
  EXPECT_EQ(Local(2026, 12, 26, 7, 51, 3, 120).ToJsonString(), "2026-12-26T07:51:03.12+01:00");
  EXPECT_EQ(Local(2026, 12, 26, 7, 51, 3).AddTicks(1).ToJsonString(), "2026-12-26T07:51:03.0000001+01:00");
  EXPECT_EQ(Local(2026, 12, 26, 7, 51, 3).ToJsonString(), "2026-12-26T07:51:03+01:00");
  EXPECT_EQ(Utc(2026, 12, 26, 7, 51, 3, 500).ToJsonString(), "2026-12-26T07:51:03.5Z");
  EXPECT_EQ(DateTime::MinValue().ToJsonString(), "0001-01-01T00:00:00");
}

TEST_F(ClockTest, DateTime_EnUsStringUsesTheTwelveHourClock) {
  struct Case {
    DateTime date;
    std::string expected;
  };
  // Hour 0 is written as 12 AM and hour 12 as 12 PM, while 13 becomes 1 PM. Month, day and hour
  // are not padded, minutes and seconds take two digits and the year four. Milliseconds are
  // dropped, not rounded: 3.999 s stays 3.
  for (const Case& c : std::vector<Case>{
           {Local(2026, 12, 26, 7, 51, 3, 999), "12/26/2026 7:51:03 AM"},
           {Local(2026, 1, 5, 0, 0, 0), "1/5/2026 12:00:00 AM"},
           {Local(2026, 1, 5, 0, 59, 59), "1/5/2026 12:59:59 AM"},
           {Local(2026, 1, 5, 12, 0, 0), "1/5/2026 12:00:00 PM"},
           {Local(2026, 1, 5, 13, 5, 9), "1/5/2026 1:05:09 PM"},
           {Local(2026, 1, 5, 23, 59, 59), "1/5/2026 11:59:59 PM"},
           {DateTime::MinValue(), "1/1/0001 12:00:00 AM"},
           {Local(987, 6, 7, 8, 9, 10), "6/7/0987 8:09:10 AM"},
       }) {
    EXPECT_EQ(c.date.ToEnUsString(), c.expected);
  }
}

TEST_F(ClockTest, DateTime_ParseIsoReadsFractionsOffsetsAndUtc) {
  struct Case {
    std::string text;
    DateTime expected;
    DateTimeKind kind;
  };
  DateTime base = Local(2026, 12, 26, 7, 51, 3);
  // An offset in the text is first removed and the clock's own +01:00 then added. 07:51:03+03:00
  // is 04:51:03 UTC and so 05:51:03 here, two hours before base; with -04:30 it is 12:21:03 UTC
  // and 13:21:03 here, 5.5 hours after. A trailing Z keeps the fields as written and marks the
  // date as UTC.
  for (const Case& c : std::vector<Case>{
           {"2026-12-26T07:51:03", base, DateTimeKind::Local},
           {"2026-12-26T07:51:03.5", base.AddMilliseconds(500), DateTimeKind::Local},
           {"2026-12-26T07:51:03.123", base.AddMilliseconds(123), DateTimeKind::Local},
           {"2026-12-26T07:51:03.1234567", base.AddTicks(1'234'567), DateTimeKind::Local},
           {"2026-12-26T07:51:03.1234567+01:00", base.AddTicks(1'234'567), DateTimeKind::Local},
           // Another zone's offset lands on this clock's local time.
           {"2026-12-26T07:51:03+03:00", base.AddHours(-2), DateTimeKind::Local},
           {"2026-12-26T07:51:03-04:30", base.AddHours(5.5), DateTimeKind::Local},
           {"2026-12-31T23:30:00-01:00", Local(2027, 1, 1, 1, 30), DateTimeKind::Local},
           {"2026-12-26T07:51:03Z", base, DateTimeKind::Utc},
           {"2026-12-26T07:51:03.25Z", base.AddMilliseconds(250), DateTimeKind::Utc},
           {"  2026-12-26T07:51:03 ", base, DateTimeKind::Local},
           // The minimum date written in a zone east of this one stays the minimum date.
           {"0001-01-01T00:00:00.0000000+07:00", DateTime::MinValue(), DateTimeKind::Local},
       }) {
    auto parsed = DateTime::ParseIso(c.text);
    ASSERT_TRUE(parsed.has_value()) << c.text;
    // Ticks and kind are compared apart because base is a local date, even in the rows where the
    // parsed one must be UTC.
    EXPECT_EQ(parsed->Ticks(), c.expected.Ticks()) << c.text << " -> " << parsed->ToIsoString();
    EXPECT_EQ(parsed->Kind(), c.kind) << c.text;
  }
}

TEST_F(ClockTest, DateTime_ParseEnUsReadsTheRegionalForm) {
  struct Case {
    std::string text;
    DateTime expected;
  };
  // Reading is more lenient than writing: leading zeros, a lower-case marker, missing seconds, a
  // 24-hour time without a marker and a date without a time are all taken. A missing time means
  // midnight.
  for (const Case& c : std::vector<Case>{
           {"12/26/2026 7:51:03 AM", Local(2026, 12, 26, 7, 51, 3)},
           {"12/26/2026 7:51:03 PM", Local(2026, 12, 26, 19, 51, 3)},
           {"1/5/2026 12:00:00 AM", Local(2026, 1, 5)},
           {"1/5/2026 12:00:00 PM", Local(2026, 1, 5, 12)},
           {"01/05/2026 12:30:15 am", Local(2026, 1, 5, 0, 30, 15)},
           {"1/5/2026 12:30 PM", Local(2026, 1, 5, 12, 30)},
           {"1/5/2026 18:04:05", Local(2026, 1, 5, 18, 4, 5)},
           {"1/5/2026", Local(2026, 1, 5)},
           {"2/29/2024 11:59:59 PM", Local(2024, 2, 29, 23, 59, 59)},
           {"1/1/0001 12:00:00 AM", DateTime::MinValue()},
       }) {
    auto parsed = DateTime::ParseEnUs(c.text);
    ASSERT_TRUE(parsed.has_value()) << c.text;
    EXPECT_EQ(parsed->Ticks(), c.expected.Ticks()) << c.text << " -> " << parsed->ToEnUsString();
    EXPECT_EQ(parsed->Kind(), DateTimeKind::Local);
  }
}

TEST_F(ClockTest, DateTime_ParseRejectsGarbage) {
  // Many of these are one step away from a valid text: an eighth fraction digit, a one-digit
  // offset hour, an hour 13 or 0 next to AM or PM, February 29 in a common year. A bare date is
  // refused in the ISO order, although the regional form takes one.
  for (const char* text : {
           "",
           "   ",
           "garbage",
           "2026-12-26",
           "2026-13-01T00:00:00",
           "2026-02-29T00:00:00",
           "0000-01-01T00:00:00",
           "2026-12-26T24:00:00",
           "2026-12-26T07:60:00",
           "2026-12-26T07:51:03.",
           "2026-12-26T07:51:03.12345678",
           "2026-12-26T07:51:03+1:00",
           "2026-12-26T07:51:03+15:00",
           "2026-12-26T07:51:03+01:60",
           "2026-12-26T07:51:03Zjunk",
           "2026-12-26 07:51:03",
           "13/1/2026 1:00:00 AM",
           "2/30/2024 1:00:00 AM",
           "2/29/2023",
           "12/26/26 7:51:03 AM",
           "12/26/2026 13:00:00 PM",
           "12/26/2026 0:00:00 AM",
           "12/26/2026 24:00:00",
           "12/26/2026 7:51:03 XM",
           "12/26/2026 7:51:03 AM extra",
           "12/26/20267:51:03 AM",
           "12/26/2026 7",
           "1/1/0000 12:00:00 AM",
       }) {
    // Parse takes both forms, so a text must fail in each of them and in the combined reader. The
    // text is quoted in the message to keep the blank ones visible.
    EXPECT_FALSE(DateTime::Parse(text).has_value()) << '"' << text << '"';
    EXPECT_FALSE(DateTime::ParseIso(text).has_value()) << '"' << text << '"';
    EXPECT_FALSE(DateTime::ParseEnUs(text).has_value()) << '"' << text << '"';
  }
}

TEST_F(ClockTest, DateTime_TextFormsRoundTrip) {
  for (DateTime date :
       {DateTime::MinValue(), DateTime::MaxValue(), Local(2024, 2, 29, 12, 0, 0, 1).AddTicks(7),
        Local(2026, 12, 26, 0, 0, 0), Local(1999, 12, 31, 23, 59, 59, 999), Utc(2026, 6, 1, 18, 30, 0, 42)}) {
    SCOPED_TRACE(date.ToIsoString());
    // The offset stays the same between writing and reading, so the ticks must come back exactly,
    // even at both ends of the range where adding or removing an hour could leave it.
    auto iso = DateTime::ParseIso(date.ToIsoString());
    ASSERT_TRUE(iso.has_value());
    EXPECT_EQ(iso->Ticks(), date.Ticks());
    EXPECT_EQ(iso->Kind(), date.Kind());

    auto json = DateTime::ParseIso(date.ToJsonString());
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ(json->Ticks(), date.Ticks());

    // The regional form keeps whole seconds only.
    DateTime wholeSeconds = date.AddTicks(-(date.Ticks() % TICKS_PER_SECOND));
    // The regional form carries no zone, so the UTC date in the list cannot come back as UTC; only
    // the ticks are compared.
    for (auto parsed : {DateTime::ParseEnUs(date.ToEnUsString()), DateTime::Parse(date.ToEnUsString())}) {
      ASSERT_TRUE(parsed.has_value());
      EXPECT_EQ(parsed->Ticks(), wholeSeconds.Ticks());
    }
    auto viaParse = DateTime::Parse(date.ToIsoString());
    ASSERT_TRUE(viaParse.has_value());
    EXPECT_EQ(viaParse->Ticks(), date.Ticks());
  }
  // Compares an optional with a date, which is equal only if parsing succeeded and gave that very
  // value.
  EXPECT_EQ(DateTime::Parse(DateTime::MinValue().ToEnUsString()), DateTime::MinValue());
}

TEST_F(ClockTest, DateTime_AddCrossesMonthsYearsAndLeapDays) {
  struct Case {
    DateTime result;
    DateTime expected;
  };
  // 1900 is not a leap year but 2000 is, as centuries need to divide by 400. January 31 plus 30
  // days uses up the 28 days of February 2026 and ends on March 2. Fractions count too: half a day
  // is 12 hours, and 1.5 ms is 15,000 ticks.
  for (const Case& c : std::vector<Case>{
           {Local(2024, 2, 28).AddDays(1), Local(2024, 2, 29)},
           {Local(2023, 2, 28).AddDays(1), Local(2023, 3, 1)},
           {Local(1900, 2, 28).AddDays(1), Local(1900, 3, 1)},
           {Local(2000, 2, 28).AddDays(1), Local(2000, 2, 29)},
           {Local(2024, 3, 1).AddDays(-1), Local(2024, 2, 29)},
           {Local(2024, 1, 1).AddDays(365), Local(2024, 12, 31)},
           {Local(2023, 1, 1).AddDays(365), Local(2024, 1, 1)},
           {Local(2026, 1, 31).AddDays(30), Local(2026, 3, 2)},
           {Local(2026, 12, 31, 23).AddHours(2), Local(2027, 1, 1, 1)},
           {Local(2027, 1, 1, 0, 0, 30).AddSeconds(-45), Local(2026, 12, 31, 23, 59, 45)},
           {Local(2026, 3, 10, 10).AddMinutes(-24 * 60 * 10), Local(2026, 2, 28, 10)},
           {Local(2026, 3, 10).AddDays(0.5), Local(2026, 3, 10, 12)},
           {Local(2026, 3, 10).AddMilliseconds(1.5), Local(2026, 3, 10).AddTicks(15'000)},
           {Local(2026, 3, 10) + TimeSpan::FromDays(366), Local(2027, 3, 11)},
           {Local(2026, 3, 10) - TimeSpan::FromDays(365), Local(2025, 3, 10)},
       }) {
    // Comparing the text covers the fields and the UTC mark together and makes a failure readable.
    EXPECT_EQ(c.result.ToIsoString(), c.expected.ToIsoString());
  }
  EXPECT_EQ(Local(2027, 1, 1) - Local(2026, 1, 1), TimeSpan::FromDays(365));
  EXPECT_EQ(Local(2025, 1, 1) - Local(2024, 1, 1), TimeSpan::FromDays(366));
  EXPECT_LT(Local(2026, 1, 1), Local(2026, 1, 1).AddTicks(1));
  EXPECT_EQ(Utc(2026, 1, 1).AddDays(1).Kind(), DateTimeKind::Utc);
}

TEST_F(ClockTest, DateTime_ArithmeticSaturatesAtTheRangeEnds) {
  // The capture has to exist before the table is built, since the arithmetic, and with it the
  // logging, happens while the rows are being filled in.
  LogCapture log;
  DateTime min = DateTime::MinValue();
  DateTime max = DateTime::MaxValue();
  struct Case {
    DateTime result;
    DateTime expected;
  };
  // Huge day counts must be caught before they are turned into integer ticks, and sums near the
  // int64 limits must not wrap round. Subtracting the most negative span moves the date up, so it
  // ends at max, although the negation of that span does not fit in an int64.
  std::vector<Case> cases = {
      {max.AddTicks(1), max},
      {min.AddTicks(-1), min},
      {min.AddDays(-1), min},
      {max.AddMilliseconds(1), max},
      {Local(2026, 1, 1).AddDays(1e300), max},
      {Local(2026, 1, 1).AddDays(-1e300), min},
      {Local(9999, 12, 31).AddDays(1), max},
      {Local(2026, 1, 1).AddTicks(INT64_MAX_TICKS), max},
      {Local(2026, 1, 1).AddTicks(INT64_MIN_TICKS), min},
      {Local(2026, 1, 1) + TimeSpan(INT64_MAX_TICKS), max},
      {Local(2026, 1, 1) - TimeSpan(INT64_MIN_TICKS), max},
      {Local(2026, 1, 1) - TimeSpan(INT64_MAX_TICKS), min},
      {DateTime(-5), min},
      {DateTime(INT64_MAX_TICKS), max},
  };
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].result, cases[i].expected) << "case " << i;
  // Each row clamps once and logs once, so a silent clamp or a doubled message changes the count.
  EXPECT_EQ(log.Count("clamped"), static_cast<int>(cases.size())) << log.Text();

  log.Clear();
  // NaN has no direction to clamp in, so the date stays as it was and the log names the cause.
  EXPECT_EQ(Local(2026, 1, 1).AddDays(std::numeric_limits<double>::quiet_NaN()), Local(2026, 1, 1));
  EXPECT_TRUE(log.Contains("NaN")) << log.Text();

  log.Clear();
  // 2026 has no February 29, and milliseconds end at 999. Either mistake yields the minimum date
  // instead of rolling over into the next day or second.
  EXPECT_EQ(DateTime::FromYmdHms(2026, 2, 29, 0, 0, 0), min);
  EXPECT_EQ(DateTime::FromYmdHms(2026, 1, 1, 0, 0, 0, 1000), min);
  EXPECT_EQ(log.Count("not a valid date"), 2) << log.Text();
}

TEST_F(ClockTest, TimeSpan_ConvertsAndSplitsIntoComponents) {
  // 1.25 days is 1 day and 6 hours; 4005.5 ms is 4 s, 5 ms and a remaining half millisecond, which
  // is the 5,000 ticks checked below.
  TimeSpan span = TimeSpan::FromDays(1.25) + TimeSpan::FromMinutes(3) + TimeSpan::FromMilliseconds(4005.5);
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 6);
  EXPECT_EQ(span.Minutes(), 3);
  EXPECT_EQ(span.Seconds(), 4);
  EXPECT_EQ(span.Milliseconds(), 5);
  EXPECT_EQ(span.Ticks() % TICKS_PER_MILLISECOND, 5'000);
  EXPECT_DOUBLE_EQ(TimeSpan::FromHours(1.5).TotalMinutes(), 90.0);
  EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(90).TotalHours(), 0.025);
  EXPECT_DOUBLE_EQ(TimeSpan::FromDays(2).TotalSeconds(), 172'800.0);
  EXPECT_DOUBLE_EQ(TimeSpan::FromMilliseconds(250).TotalSeconds(), 0.25);
  EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
  EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(1).TotalMilliseconds(), 60'000.0);
  // 1.23456 ms is 12,345.6 ticks, which is rounded to the nearest tick and not cut off.
  EXPECT_EQ(TimeSpan::FromMilliseconds(1.23456).Ticks(), 12'346);

  TimeSpan negative = -TimeSpan::FromHours(1.5);
  // The parts of a negative span are all negative or zero: minus 90 minutes splits into -1 hour
  // and -30 minutes, not -2 hours and +30.
  EXPECT_EQ(negative.Hours(), -1);
  EXPECT_EQ(negative.Minutes(), -30);
  EXPECT_LT(negative, TimeSpan::Zero());
  EXPECT_EQ(negative + TimeSpan::FromMinutes(90), TimeSpan::Zero());
  EXPECT_EQ(TimeSpan::FromSeconds(1) - TimeSpan::FromSeconds(3), TimeSpan::FromSeconds(-2));

  LogCapture log;
  EXPECT_EQ(TimeSpan::FromDays(1e300).Ticks(), INT64_MAX_TICKS);
  EXPECT_EQ(TimeSpan::FromSeconds(-1e300).Ticks(), INT64_MIN_TICKS);
  EXPECT_EQ((TimeSpan(INT64_MAX_TICKS) + TimeSpan(1)).Ticks(), INT64_MAX_TICKS);
  EXPECT_EQ((TimeSpan(INT64_MIN_TICKS) - TimeSpan(1)).Ticks(), INT64_MIN_TICKS);
  // The int64 range reaches one further down than up, so negating its minimum has no exact result
  // and stops at the maximum.
  EXPECT_EQ((-TimeSpan(INT64_MIN_TICKS)).Ticks(), INT64_MAX_TICKS);
  EXPECT_EQ(TimeSpan::FromHours(std::numeric_limits<double>::quiet_NaN()), TimeSpan::Zero());
  // The six calls above each log once, including the NaN one that gives zero.
  EXPECT_EQ(log.Count("TimeSpan"), 6) << log.Text();
}

TEST_F(ClockTest, Clock_FrozenClockAdvancesAndConverts) {
  DateTime frozen = Local(2026, 12, 26, 7, 51, 3, 250);
  Clock::SetNow(frozen);
  EXPECT_EQ(Clock::Now(), frozen);
  // Two reads are equal because a clock set with SetNow stands still until it is moved.
  EXPECT_EQ(Clock::Now(), Clock::Now());
  EXPECT_EQ(Clock::Now().Kind(), DateTimeKind::Local);
  EXPECT_EQ(Clock::UtcNow(), Utc(2026, 12, 26, 6, 51, 3, 250));
  EXPECT_EQ(Clock::UtcNow().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(Clock::Today(), Local(2026, 12, 26));

  // 07:51 plus 17 hours passes midnight, so Today has to move along with Now.
  Clock::Advance(TimeSpan::FromHours(17));
  EXPECT_EQ(Clock::Now(), Local(2026, 12, 27, 0, 51, 3, 250));
  EXPECT_EQ(Clock::Today(), Local(2026, 12, 27));

  // A UTC time given to SetNow is read back as the same instant in local time.
  Clock::SetNow(Utc(2026, 12, 31, 23, 30));
  EXPECT_EQ(Clock::Now(), Local(2027, 1, 1, 0, 30));
  EXPECT_EQ(Clock::Now().ToUniversalTime(), Utc(2026, 12, 31, 23, 30));

  // At +01:00 the Unix epoch is 01:00:00 local time, so 01:00:01.500 lies 1,500 ms after it.
  Clock::SetNow(Local(1970, 1, 1, 1, 0, 1, 500));
  EXPECT_EQ(Clock::UnixMilliseconds(), 1'500);
  // This is half a millisecond before the epoch. The result rounds down to -1; cutting towards
  // zero would give 0 and blur the two sides of the epoch.
  Clock::SetNow(Local(1970, 1, 1, 0, 59, 59, 999).AddTicks(5'000));
  EXPECT_EQ(Clock::UnixMilliseconds(), -1);
  // The offset must be zero before SetNow is given local midnight, or the instant would be an hour
  // off from midnight UTC.
  Clock::SetUtcOffset(TimeSpan::Zero());
  Clock::SetNow(Local(2026, 1, 1));
  EXPECT_EQ(Clock::UnixMilliseconds(), 1'767'225'600'000);
}

TEST_F(ClockTest, Clock_SystemClockFollowsTheSystemTimeAndZone) {
  // Also drops the offset pinned by SetUp, so the zone of the machine applies to the rest of this
  // test.
  Clock::UseSystemClock();
  std::time_t now = std::time(nullptr);
  std::tm local{};
  ASSERT_NE(localtime_r(&now, &local), nullptr);
  EXPECT_EQ(Clock::UtcOffset(), TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff)));

  int64_t systemMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
  // The two clocks are read at slightly different moments, so a gap of up to two seconds is
  // accepted.
  EXPECT_NEAR(static_cast<double>(Clock::UnixMilliseconds()), static_cast<double>(systemMs), 2'000.0);
  TimeSpan localMinusUtc = Clock::Now() - Clock::UtcNow().ToLocalTime();
  EXPECT_LT(localMinusUtc.TotalSeconds(), 2.0);
  EXPECT_GT(localMinusUtc.TotalSeconds(), -2.0);

  // Advancing a running clock freezes it first.
  DateTime before = Clock::Now();
  Clock::Advance(TimeSpan::FromDays(1));
  DateTime advanced = Clock::Now();
  // Time goes on between the first read and Advance, so the difference may exceed one day by a
  // little but can never fall short of it.
  EXPECT_GE(advanced - before, TimeSpan::FromDays(1));
  EXPECT_LT(advanced - before, TimeSpan::FromDays(1) + TimeSpan::FromSeconds(2));
  EXPECT_EQ(Clock::Now(), advanced);
}

TEST_F(ClockTest, Clock_EachDateConvertsWithTheOffsetInForceAtThatDate) {
  // A zone with daylight saving: +01:00 in winter, +02:00 in summer, whatever the date today is.
  const char* previous = std::getenv("TZ");
  // Copied because the setenv call below may invalidate the text that getenv points to.
  const std::string saved = previous != nullptr ? previous : "";
  setenv("TZ", "Europe/Berlin", 1);
  // Makes the C library take up the new TZ value. UseSystemClock follows so that the pinned +01:00
  // no longer hides the zone's own rules.
  tzset();
  Clock::UseSystemClock();
  struct Case {
    DateTime utc;
    DateTime local;
    const char* iso;
  };
  // The last two rows stand on either side of the change to summer time at 01:00 UTC: one minute
  // after 01:59 local time it is 03:00, and the offset grows from +01:00 to +02:00.
  const Case cases[] = {
      {Utc(2026, 1, 15, 12), Local(2026, 1, 15, 13), "2026-01-15T13:00:00+01:00"},
      {Utc(2026, 7, 15, 12), Local(2026, 7, 15, 14), "2026-07-15T14:00:00+02:00"},
      {Utc(2026, 3, 29, 0, 59), Local(2026, 3, 29, 1, 59), "2026-03-29T01:59:00+01:00"},
      {Utc(2026, 3, 29, 1, 0), Local(2026, 3, 29, 3, 0), "2026-03-29T03:00:00+02:00"},
  };
  // Each row is checked in both directions and through its text. These are EXPECT checks, which
  // carry on after a failure; an ASSERT would return before TZ is restored below.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.iso);
    EXPECT_EQ(c.utc.ToLocalTime(), c.local);
    EXPECT_EQ(c.local.ToUniversalTime(), c.utc);
    EXPECT_EQ(c.local.ToJsonString(), c.iso);
    EXPECT_EQ(DateTime::ParseIso(c.iso), c.local);
  }
  // A variable that was not set before is removed again instead of being left behind empty, so
  // later tests see the environment they started with.
  if (previous != nullptr) {
    setenv("TZ", saved.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

}  // namespace
}  // namespace engine
