#pragma once
// Wall-clock dates and durations. A DateTime counts 100 ns ticks from 0001-01-01 00:00:00 (proleptic
// Gregorian) up to 9999-12-31 23:59:59.9999999; arithmetic that would leave that range clamps to the
// nearest end and logs a warning, so no date value is ever invalid. Every date the game reads comes
// from Clock, which tests can freeze, advance and move to another time zone.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
inline constexpr int64_t TICKS_PER_SECOND = 1'000 * TICKS_PER_MILLISECOND;
inline constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
inline constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
inline constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

// A signed duration in 100 ns ticks. Results that overflow the 64-bit tick count clamp to the
// largest or smallest span and log a warning.
class TimeSpan final {
 public:
  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}

  static constexpr TimeSpan Zero() { return TimeSpan(); }
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
  // Rounded to the nearest tick; NaN gives Zero (with a warning), huge values clamp.
  static TimeSpan FromDays(double days);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMilliseconds(double milliseconds);

  constexpr int64_t Ticks() const { return _ticks; }
  double TotalDays() const { return static_cast<double>(_ticks) / TICKS_PER_DAY; }
  double TotalHours() const { return static_cast<double>(_ticks) / TICKS_PER_HOUR; }
  double TotalMinutes() const { return static_cast<double>(_ticks) / TICKS_PER_MINUTE; }
  double TotalSeconds() const { return static_cast<double>(_ticks) / TICKS_PER_SECOND; }
  double TotalMilliseconds() const { return static_cast<double>(_ticks) / TICKS_PER_MILLISECOND; }

  // Components of the span; each carries the span's sign (-1.5 h has Hours() -1, Minutes() -30).
  constexpr int Days() const { return static_cast<int>(_ticks / TICKS_PER_DAY); }
  constexpr int Hours() const { return static_cast<int>(_ticks / TICKS_PER_HOUR % 24); }
  constexpr int Minutes() const { return static_cast<int>(_ticks / TICKS_PER_MINUTE % 60); }
  constexpr int Seconds() const { return static_cast<int>(_ticks / TICKS_PER_SECOND % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(_ticks / TICKS_PER_MILLISECOND % 1000); }

  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  TimeSpan operator-() const;
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

  constexpr auto operator<=>(const TimeSpan&) const = default;  // NOLINT(modernize-use-nullptr): false alarm

 private:
  int64_t _ticks = 0;
};

enum class DateTimeKind { Local = 0, Utc = 1 };

// A calendar date and time of day, local or UTC. Comparisons look at the ticks only (a local and a
// UTC value with the same ticks compare equal), so compare dates of the same kind.
class DateTime final {
 public:
  static constexpr int64_t MIN_TICKS = 0;
  static constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

  // The minimum date, local.
  constexpr DateTime() = default;
  // Ticks outside the range clamp (with a warning).
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Local);

  static constexpr DateTime MinValue() { return DateTime(); }
  static constexpr DateTime MaxValue() { return DateTime(MAX_TICKS, DateTimeKind::Local, true); }
  // An invalid field (month 13, February 30, hour 24, ...) logs an error and gives MinValue().
  static DateTime FromYmdHms(int year, int month, int day, int hour, int minute, int second,
                             int millisecond = 0, DateTimeKind kind = DateTimeKind::Local);
  static bool IsLeapYear(int year);
  // 0 for a month outside 1..12.
  static int DaysInMonth(int year, int month);

  constexpr int64_t Ticks() const { return _ticks; }
  constexpr DateTimeKind Kind() const { return _kind; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(_ticks / TICKS_PER_HOUR % 24); }
  int Minute() const { return static_cast<int>(_ticks / TICKS_PER_MINUTE % 60); }
  int Second() const { return static_cast<int>(_ticks / TICKS_PER_SECOND % 60); }
  int Millisecond() const { return static_cast<int>(_ticks / TICKS_PER_MILLISECOND % 1000); }
  // 0 = Sunday ... 6 = Saturday.
  int DayOfWeek() const;
  // 1 ... 366.
  int DayOfYear() const;
  // Midnight of the same day, same kind.
  DateTime Date() const;
  TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TICKS_PER_DAY); }

  // Conversions between kinds use the offset in force at that date (Clock::UtcOffsetAt); a value
  // already of the asked kind is unchanged.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  // Each rounds to the nearest tick and clamps at MinValue()/MaxValue() with a warning.
  DateTime AddDays(double days) const;
  DateTime AddHours(double hours) const;
  DateTime AddMinutes(double minutes) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddMilliseconds(double milliseconds) const;
  DateTime AddTicks(int64_t ticks) const;

  DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
  DateTime operator-(TimeSpan span) const;
  TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

  constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
  constexpr auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

  // Round-trip form with all seven fraction digits: "2026-12-26T07:51:03.1234567+01:00" for a local
  // value (the offset is the one at that date), "...Z" for UTC.
  std::string ToIsoString() const;
  // The JSON writer's form of a date field: like ToIsoString(), but trailing fraction zeros are
  // dropped (no fraction at all on a whole second) and the minimum date has no offset.
  std::string ToJsonString() const;
  // Fixed US-English form "M/d/yyyy h:mm:ss AM" (12-hour clock, no leading zeros on month, day and
  // hour); fractions of a second are not written.
  std::string ToEnUsString() const;

  // "yyyy-MM-ddTHH:mm:ss" with 0..7 fraction digits, then "Z" (a UTC value), "+hh:mm"/"-hh:mm"
  // (converted to local time with the offset at that instant) or nothing (taken as local time).
  static std::optional<DateTime> ParseIso(std::string_view text);
  // "M/d/yyyy" optionally followed by "h:mm" or "h:mm:ss" and an optional AM/PM designator (without
  // one the hour is on the 24-hour clock). The result is local.
  static std::optional<DateTime> ParseEnUs(std::string_view text);
  // US-English form first, then ISO.
  static std::optional<DateTime> Parse(std::string_view text);

 private:
  constexpr DateTime(int64_t ticks, DateTimeKind kind, bool /*unchecked*/) : _ticks(ticks), _kind(kind) {}
  DateTime AddScaled(double value, int64_t ticksPerUnit, const char* what) const;

  int64_t _ticks = 0;
  DateTimeKind _kind = DateTimeKind::Local;
};

// The one source of wall-clock time. Normally reads the system clock and time zone; tests freeze it.
class Clock final {
 public:
  Clock() = delete;

  // Local time (the system clock shifted by UtcOffset()), or the frozen time.
  static DateTime Now();
  static DateTime UtcNow();
  // Midnight of Now().
  static DateTime Today();
  // Offset of local time from UTC now, from the system time zone unless a test set one.
  static TimeSpan UtcOffset();
  // Offset of local time from UTC at that date (a UTC instant, or the local time it names), so dates
  // on either side of a daylight-saving change keep their own offsets; a test's offset holds for all.
  static TimeSpan UtcOffsetAt(DateTime date);
  // Milliseconds since 1970-01-01 00:00:00 UTC of UtcNow().
  static int64_t UnixMilliseconds();

  // Freezes the clock at the given local time (a UTC value is converted first).
  static void SetNow(DateTime local);
  // Moves the frozen clock on; a running clock is frozen at its current time first.
  static void Advance(TimeSpan span);
  static void SetUtcOffset(TimeSpan offset);
  // Back to the system clock and the system time zone.
  static void UseSystemClock();
};

}  // namespace engine
