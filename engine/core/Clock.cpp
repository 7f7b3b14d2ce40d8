/*
 * Turns dates into 100 ns tick counts and back, formats and parses them as text, and supplies the
 * current time from the system or from a frozen value. Dates are held as one integer: field input
 * is checked and summed into ticks, and the calendar fields are worked out again from the ticks
 * when asked for. Parsed text takes the same field check, so an impossible date is refused there.
 * Conversions between local and UTC, and the offsets written after local times, come from the
 * clock half, whose single shared state may hold a frozen local time, a fixed offset, both or
 * neither. Changing that offset therefore changes how existing local values convert and print.
 */
#include "engine/core/Clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

#include "engine/core/Debug.h"

namespace engine {
namespace {

constexpr int64_t UNIX_EPOCH_TICKS = 719'162 * TICKS_PER_DAY;  // 1970-01-01 00:00:00
// 400 * 365 + 97 leap days. Four 100-year blocks of 36,524 days make 146,096, one day short of
// this, which is why the breakdown below has to correct a quotient of 4.
constexpr int64_t DAYS_PER_400_YEARS = 146'097;
constexpr int64_t DAYS_PER_100_YEARS = 36'524;
constexpr int64_t DAYS_PER_4_YEARS = 1'461;
constexpr int64_t DAYS_PER_YEAR = 365;
constexpr int MAX_OFFSET_HOURS = 14;
// One second is 10^7 ticks, so seven fraction digits name a tick exactly.
constexpr int FRACTION_DIGITS = 7;

// Entry m - 1 holds the days before month m, and entry 12 the length of the year. That last entry
// also ends the month search in CivilFromTicks.
constexpr std::array<int, 13> DAYS_TO_MONTH = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> DAYS_TO_MONTH_LEAP = {0,   31,  60,  91,  121, 152, 182,
                                                    213, 244, 274, 305, 335, 366};

// ---- calendar arithmetic -------------------------------------------------------------------------

int64_t DaysBeforeYear(int year) {
  // Counts whole years already past, adding a leap day for each 4th, dropping the 100ths and
  // restoring the 400ths. For 2024, y is 2023: 738,395 + 505 - 20 + 5 = 738,885 days.
  int64_t y = year - 1;
  return y * DAYS_PER_YEAR + y / 4 - y / 100 + y / 400;
}

// Month, day and dayOfYear count from 1, while the day number they are derived from counts from 0.
struct CivilDate {
  int year;
  int month;
  int day;
  int dayOfYear;
};

// Peels off 400-, 100-, 4- and 1-year blocks, largest first, leaving the zero-based day of the
// year in n. For 2024-02-29 the day number is 738,944: five 400-year blocks leave 8,459, no
// 100-year block fits, five 4-year blocks leave 1,154, and three years leave 59. The year is 2000
// + 0 + 20 + 3 + 1, and 59 lies between 31 and 60 in the leap table, giving month 2, day 29. Needs
// ticks that are not negative.
CivilDate CivilFromTicks(int64_t ticks) {
  int64_t n = ticks / TICKS_PER_DAY;
  int64_t y400 = n / DAYS_PER_400_YEARS;
  n -= y400 * DAYS_PER_400_YEARS;
  int64_t y100 = n / DAYS_PER_100_YEARS;
  if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
  n -= y100 * DAYS_PER_100_YEARS;
  int64_t y4 = n / DAYS_PER_4_YEARS;
  n -= y4 * DAYS_PER_4_YEARS;
  int64_t y1 = n / DAYS_PER_YEAR;
  if (y1 == 4) y1 = 3;  // the last day of a leap year
  n -= y1 * DAYS_PER_YEAR;

  CivilDate date{};
  date.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
  date.dayOfYear = static_cast<int>(n) + 1;
  const auto& table = DateTime::IsLeapYear(date.year) ? DAYS_TO_MONTH_LEAP : DAYS_TO_MONTH;
  // n is below the year's length in entry 12, so the search stops by month 12 and stays inside the
  // table.
  int month = 1;
  while (n >= table[month]) ++month;
  date.month = month;
  date.day = static_cast<int>(n) - table[month - 1] + 1;
  return date;
}

// Ticks of a calendar date and time, or nothing when a field is out of its range.
std::optional<int64_t> TicksFromFields(int year, int month, int day, int hour, int minute, int second,
                                       int64_t fractionTicks) {
  // The month must pass before it is used as a table index further down. The year limits keep the
  // sum within MIN_TICKS..MAX_TICKS, so callers can build a DateTime from it without clamping.
  if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
  if (day < 1 || day > DateTime::DaysInMonth(year, month)) return std::nullopt;
  // Second 60 is refused, so a leap second cannot be represented.
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  if (fractionTicks < 0 || fractionTicks >= TICKS_PER_SECOND) return std::nullopt;
  const auto& table = DateTime::IsLeapYear(year) ? DAYS_TO_MONTH_LEAP : DAYS_TO_MONTH;
  int64_t days = DaysBeforeYear(year) + table[month - 1] + day - 1;
  return days * TICKS_PER_DAY + hour * TICKS_PER_HOUR + minute * TICKS_PER_MINUTE +
         second * TICKS_PER_SECOND + fractionTicks;
}

// Clamps without logging, for conversions between zones that build their result with the unchecked
// private constructor.
int64_t ClampTicks(int64_t ticks) { return std::clamp(ticks, DateTime::MIN_TICKS, DateTime::MAX_TICKS); }

// Takes the sign first and then formats the magnitude, so that -5 h 30 min (-330 minutes) becomes
// "-05:30" and not a sign on both parts. Seconds in an offset are dropped.
std::string FormatOffset(TimeSpan offset) {
  int64_t minutes = offset.Ticks() / TICKS_PER_MINUTE;
  char sign = minutes < 0 ? '-' : '+';
  minutes = minutes < 0 ? -minutes : minutes;
  return fmt::format("{}{:02}:{:02}", sign, minutes / 60, minutes % 60);
}

// ---- parsing -------------------------------------------------------------------------------------

std::string_view Trim(std::string_view text) {
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Reads a text from left to right for the parsers. A failed Eat or EatWord leaves the position
// alone, so alternatives can be tried in turn; a failed Digits may already have consumed some, so
// the parsers give up after it.
class Cursor final {
 public:
  explicit Cursor(std::string_view text) : _text(text) {}

  bool AtEnd() const { return _pos >= _text.size(); }
  char Peek() const { return AtEnd() ? '\0' : _text[_pos]; }
  bool Eat(char c) {
    if (Peek() != c) return false;
    ++_pos;
    return true;
  }
  // Case-insensitive for letters.
  bool EatWord(std::string_view word) {
    // Only the text is folded to upper case, so `word` must be given in capitals.
    if (_text.size() - _pos < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
      char c = _text[_pos + i];
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      if (c != word[i]) return false;
    }
    _pos += word.size();
    return true;
  }
  bool SkipSpaces() {
    size_t start = _pos;
    while (Peek() == ' ') ++_pos;
    return _pos > start;
  }
  // Between minDigits and maxDigits decimal digits; the count read goes to *count when asked.
  std::optional<int> Digits(int minDigits, int maxDigits, int* count = nullptr) {
    int value = 0;
    int n = 0;
    // Stops at maxDigits even if more digits follow; the surplus then fails the caller's next
    // separator or end check. The callers ask for seven digits at most, which fits an int.
    while (n < maxDigits && Peek() >= '0' && Peek() <= '9') {
      value = value * 10 + (Peek() - '0');
      ++_pos;
      ++n;
    }
    if (n < minDigits) return std::nullopt;
    if (count != nullptr) *count = n;
    return value;
  }

 private:
  std::string_view _text;
  size_t _pos = 0;
};

// ---- clock state ---------------------------------------------------------------------------------

struct ClockState {
  // Empty means the clock is running. The value is local time, so a later change of offset leaves
  // Now() as it was and moves UtcNow().
  std::optional<int64_t> frozenLocalTicks;
  // Empty means the system time zone decides.
  std::optional<TimeSpan> offset;
};

ClockState& State() {
  static ClockState state;
  return state;
}

int64_t SystemUtcTicks() {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TICKS_PER_SECOND>>;
  auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return UNIX_EPOCH_TICKS + sinceEpoch.count();
}

// The system time zone's offset at the UTC instant `unixSeconds`: the one in force at that date, so a
// date across a daylight-saving change keeps its own offset.
TimeSpan SystemUtcOffsetAt(std::time_t unixSeconds) {
  std::tm local{};
  if (localtime_r(&unixSeconds, &local) == nullptr) return TimeSpan::Zero();
  // tm_gmtoff is in seconds east of UTC: 3600 gives +01:00.
  return TimeSpan(static_cast<int64_t>(local.tm_gmtoff) * TICKS_PER_SECOND);
}

TimeSpan SystemUtcOffset() { return SystemUtcOffsetAt(std::time(nullptr)); }

std::time_t UnixSecondsOf(int64_t ticks) {
  int64_t seconds = (ticks - UNIX_EPOCH_TICKS) / TICKS_PER_SECOND;
  // Division truncates towards zero, so instants before 1970 need rounding down: one tick before
  // the epoch divides to 0 with remainder -1, and must be second -1.
  if ((ticks - UNIX_EPOCH_TICKS) % TICKS_PER_SECOND < 0) --seconds;
  return static_cast<std::time_t>(seconds);
}

// ---- saturating helpers --------------------------------------------------------------------------

TimeSpan SpanFromScaled(double value, int64_t ticksPerUnit, const char* what) {
  if (std::isnan(value)) {
    Debug::LogWarning("TimeSpan::{}: NaN given; using zero", what);
    return TimeSpan::Zero();
  }
  double ticks = value * static_cast<double>(ticksPerUnit);
  // The range is checked before llround, whose result is unspecified for values that do not fit.
  // 2^63 is exact as a double while the largest int64_t is not, hence >= here; -2^63 itself fits,
  // hence the strict < below.
  if (ticks >= 0x1p63) {
    Debug::LogWarning("TimeSpan::{}({}) overflows; clamped to the longest span", what, value);
    return TimeSpan(std::numeric_limits<int64_t>::max());
  }
  if (ticks < -0x1p63) {
    Debug::LogWarning("TimeSpan::{}({}) overflows; clamped to the most negative span", what, value);
    return TimeSpan(std::numeric_limits<int64_t>::min());
  }
  return TimeSpan(std::llround(ticks));
}

}  // namespace

// ---- TimeSpan ------------------------------------------------------------------------------------

TimeSpan TimeSpan::FromDays(double days) { return SpanFromScaled(days, TICKS_PER_DAY, "FromDays"); }
TimeSpan TimeSpan::FromHours(double hours) { return SpanFromScaled(hours, TICKS_PER_HOUR, "FromHours"); }
TimeSpan TimeSpan::FromMinutes(double minutes) {
  return SpanFromScaled(minutes, TICKS_PER_MINUTE, "FromMinutes");
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
  return SpanFromScaled(seconds, TICKS_PER_SECOND, "FromSeconds");
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
  return SpanFromScaled(milliseconds, TICKS_PER_MILLISECOND, "FromMilliseconds");
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  int64_t result = 0;
  // A sum can overflow only when both operands have the same sign, so the sign of `other` tells
  // which end was passed.
  if (__builtin_add_overflow(_ticks, other._ticks, &result)) {
    Debug::LogWarning("TimeSpan addition overflows; clamped");
    return TimeSpan(other._ticks > 0 ? std::numeric_limits<int64_t>::max()
                                     : std::numeric_limits<int64_t>::min());
  }
  return TimeSpan(result);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  int64_t result = 0;
  // Here the direction is reversed: taking away a negative span can only overflow upwards.
  if (__builtin_sub_overflow(_ticks, other._ticks, &result)) {
    Debug::LogWarning("TimeSpan subtraction overflows; clamped");
    return TimeSpan(other._ticks < 0 ? std::numeric_limits<int64_t>::max()
                                     : std::numeric_limits<int64_t>::min());
  }
  return TimeSpan(result);
}

// Goes through the checked subtraction because the most negative tick count has no positive
// counterpart; it clamps to the longest span.
TimeSpan TimeSpan::operator-() const { return Zero() - *this; }

// ---- DateTime ------------------------------------------------------------------------------------

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : _ticks(ClampTicks(ticks)), _kind(kind) {
  if (_ticks != ticks) Debug::LogWarning("DateTime: {} ticks are outside the date range; clamped", ticks);
}

DateTime DateTime::FromYmdHms(int year, int month, int day, int hour, int minute, int second, int millisecond,
                              DateTimeKind kind) {
  std::optional<int64_t> ticks;
  // A millisecond out of range leaves `ticks` empty and so shares the error path of the other
  // fields. The minimum date returned there keeps the kind asked for.
  if (millisecond >= 0 && millisecond <= 999) {
    ticks = TicksFromFields(year, month, day, hour, minute, second, millisecond * TICKS_PER_MILLISECOND);
  }
  if (!ticks) {
    Debug::LogError(
        "DateTime::FromYmdHms({}, {}, {}, {}, {}, {}, {}): not a valid date; using the minimum date", year,
        month, day, hour, minute, second, millisecond);
    return DateTime(MIN_TICKS, kind, true);
  }
  return DateTime(*ticks, kind, true);
}

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) return 0;
  const auto& table = IsLeapYear(year) ? DAYS_TO_MONTH_LEAP : DAYS_TO_MONTH;
  // Neighbouring entries differ by the month's length: February 2024 is 60 - 31 = 29.
  return table[month] - table[month - 1];
}

// Each of these getters repeats the whole breakdown, so code needing several fields does better to
// call CivilFromTicks once, as the formatters do.
int DateTime::Year() const { return CivilFromTicks(_ticks).year; }
int DateTime::Month() const { return CivilFromTicks(_ticks).month; }
int DateTime::Day() const { return CivilFromTicks(_ticks).day; }
int DateTime::DayOfYear() const { return CivilFromTicks(_ticks).dayOfYear; }
// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const { return static_cast<int>((_ticks / TICKS_PER_DAY + 1) % 7); }
DateTime DateTime::Date() const { return DateTime(_ticks - _ticks % TICKS_PER_DAY, _kind, true); }

DateTime DateTime::ToLocalTime() const {
  if (_kind == DateTimeKind::Local) return *this;
  // The offset is looked up while the value is still UTC, so the lookup is by instant. Near the
  // end of the range the result clamps: 9999-12-31 23:30 UTC at +01:00 becomes the maximum date.
  return DateTime(ClampTicks(_ticks + Clock::UtcOffsetAt(*this).Ticks()), DateTimeKind::Local, true);
}

DateTime DateTime::ToUniversalTime() const {
  if (_kind == DateTimeKind::Utc) return *this;
  return DateTime(ClampTicks(_ticks - Clock::UtcOffsetAt(*this).Ticks()), DateTimeKind::Utc, true);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
  int64_t result = 0;
  bool overflow = __builtin_add_overflow(_ticks, ticks, &result);
  if (overflow || result > MAX_TICKS || result < MIN_TICKS) {
    // After an overflow `result` has wrapped and says nothing about direction, so the sign of the
    // addend is used instead.
    bool up = overflow ? ticks > 0 : result > MAX_TICKS;
    Debug::LogWarning("DateTime: adding {} ticks to {} leaves the date range; clamped to the {} date", ticks,
                      ToIsoString(), up ? "maximum" : "minimum");
    return DateTime(up ? MAX_TICKS : MIN_TICKS, _kind, true);
  }
  return DateTime(result, _kind, true);
}

DateTime DateTime::operator-(TimeSpan span) const {
  // -INT64_MIN does not exist; subtracting it certainly passes the maximum.
  if (span.Ticks() == std::numeric_limits<int64_t>::min())
    return AddTicks(std::numeric_limits<int64_t>::max());
  return AddTicks(-span.Ticks());
}

DateTime DateTime::AddScaled(double value, int64_t ticksPerUnit, const char* what) const {
  if (std::isnan(value)) {
    Debug::LogWarning("DateTime::{}: NaN given; date unchanged", what);
    return *this;
  }
  // Beyond the whole range the result is clamped whatever the start; within it llround cannot overflow.
  constexpr double LIMIT = static_cast<double>(MAX_TICKS) + 1.0;
  double ticks = value * static_cast<double>(ticksPerUnit);
  // The largest tick count passes MAX_TICKS from any starting date, so AddTicks does the clamping
  // and logging. Infinities take these two branches as well.
  if (ticks > LIMIT) return AddTicks(std::numeric_limits<int64_t>::max());
  if (ticks < -LIMIT) return AddTicks(std::numeric_limits<int64_t>::min());
  return AddTicks(std::llround(ticks));
}

DateTime DateTime::AddDays(double days) const { return AddScaled(days, TICKS_PER_DAY, "AddDays"); }
DateTime DateTime::AddHours(double hours) const { return AddScaled(hours, TICKS_PER_HOUR, "AddHours"); }
DateTime DateTime::AddMinutes(double minutes) const {
  return AddScaled(minutes, TICKS_PER_MINUTE, "AddMinutes");
}
DateTime DateTime::AddSeconds(double seconds) const {
  return AddScaled(seconds, TICKS_PER_SECOND, "AddSeconds");
}
DateTime DateTime::AddMilliseconds(double milliseconds) const {
  return AddScaled(milliseconds, TICKS_PER_MILLISECOND, "AddMilliseconds");
}

std::string DateTime::ToIsoString() const {
  CivilDate d = CivilFromTicks(_ticks);
  // For a local value the suffix depends on the clock's current offset setting, not on anything
  // stored in the date.
  std::string suffix = _kind == DateTimeKind::Utc ? "Z" : FormatOffset(Clock::UtcOffsetAt(*this));
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}", d.year, d.month, d.day, Hour(), Minute(),
                     Second(), _ticks % TICKS_PER_SECOND, suffix);
}

std::string DateTime::ToJsonString() const {
  CivilDate d = CivilFromTicks(_ticks);
  std::string text =
      fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", d.year, d.month, d.day, Hour(), Minute(), Second());
  if (int64_t fraction = _ticks % TICKS_PER_SECOND; fraction != 0) {
    // Padding to seven digits before trimming keeps leading zeros: 500,000 ticks (0.05 s) become
    // "0500000" and then "05". A nonzero fraction always leaves at least one digit.
    std::string digits = fmt::format("{:07}", fraction);
    digits.erase(digits.find_last_not_of('0') + 1);
    text += '.';
    text += digits;
  }
  // A local minimum date gets no suffix, and ParseIso reads text without one as local time, so it
  // comes back unshifted.
  if (_kind == DateTimeKind::Utc) {
    text += 'Z';
  } else if (_ticks != MIN_TICKS) {
    text += FormatOffset(Clock::UtcOffsetAt(*this));
  }
  return text;
}

std::string DateTime::ToEnUsString() const {
  CivilDate d = CivilFromTicks(_ticks);
  int hour = Hour();
  // Hours 0 and 12 both show as 12, and 13 shows as 1.
  int hour12 = hour % 12 == 0 ? 12 : hour % 12;
  return fmt::format("{}/{}/{:04} {}:{:02}:{:02} {}", d.month, d.day, d.year, hour12, Minute(), Second(),
                     hour < 12 ? "AM" : "PM");
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  Cursor c(Trim(text));
  auto year = c.Digits(4, 4);
  if (!year || !c.Eat('-')) return std::nullopt;
  auto month = c.Digits(2, 2);
  if (!month || !c.Eat('-')) return std::nullopt;
  auto day = c.Digits(2, 2);
  if (!day || !(c.Eat('T') || c.Eat('t'))) return std::nullopt;
  auto hour = c.Digits(2, 2);
  if (!hour || !c.Eat(':')) return std::nullopt;
  auto minute = c.Digits(2, 2);
  if (!minute || !c.Eat(':')) return std::nullopt;
  auto second = c.Digits(2, 2);
  if (!second) return std::nullopt;

  int64_t fraction = 0;
  if (c.Eat('.')) {
    int count = 0;
    auto digits = c.Digits(1, FRACTION_DIGITS, &count);
    if (!digits) return std::nullopt;
    // The digits read are scaled up to ticks: ".5" gives 5 with a count of 1, and six
    // multiplications make 5,000,000. An eighth digit is left unread and fails the end check.
    fraction = *digits;
    for (int i = count; i < FRACTION_DIGITS; ++i) fraction *= 10;
  }

  // With neither an offset nor Z, the fields are taken as local time just as written.
  std::optional<TimeSpan> offset;
  bool utc = false;
  if (c.Eat('Z') || c.Eat('z')) {
    utc = true;
  } else if (c.Peek() == '+' || c.Peek() == '-') {
    int sign = c.Peek() == '-' ? -1 : 1;
    c.Eat(c.Peek());
    auto offHours = c.Digits(2, 2);
    if (!offHours || !c.Eat(':')) return std::nullopt;
    auto offMinutes = c.Digits(2, 2);
    if (!offMinutes || *offHours > MAX_OFFSET_HOURS || *offMinutes > 59) return std::nullopt;
    // The sign covers hours and minutes together: "-05:30" is minus five and a half hours.
    offset = TimeSpan(sign * (*offHours * TICKS_PER_HOUR + *offMinutes * TICKS_PER_MINUTE));
  }
  if (!c.AtEnd()) return std::nullopt;

  auto ticks = TicksFromFields(*year, *month, *day, *hour, *minute, *second, fraction);
  if (!ticks) return std::nullopt;
  if (utc) return DateTime(*ticks, DateTimeKind::Utc, true);
  if (offset) {
    // A valid text near either end of the range may shift past it when moved to local time.
    // A valid text near either end of the range may shift past it when moved to local time.
    const int64_t utc = *ticks - offset->Ticks();
    // Only the lookup needs a clamped instant; the sum below uses the unclamped one.
    // "0001-01-01T00:30:00+01:00" lies 30 minutes before the range in UTC, yet with a local offset
    // of +01:00 it still comes back as 00:30.
    const TimeSpan localOffset = Clock::UtcOffsetAt(DateTime(ClampTicks(utc), DateTimeKind::Utc, true));
    return DateTime(ClampTicks(utc + localOffset.Ticks()), DateTimeKind::Local, true);
  }
  return DateTime(*ticks, DateTimeKind::Local, true);
}

std::optional<DateTime> DateTime::ParseEnUs(std::string_view text) {
  Cursor c(Trim(text));
  auto month = c.Digits(1, 2);
  if (!month || !c.Eat('/')) return std::nullopt;
  auto day = c.Digits(1, 2);
  if (!day || !c.Eat('/')) return std::nullopt;
  auto year = c.Digits(4, 4);
  if (!year) return std::nullopt;

  int hour = 0;
  int minute = 0;
  int second = 0;
  // A date alone means midnight; anything after it must start with a space and hold at least hours
  // and minutes.
  if (!c.AtEnd()) {
    if (!c.SkipSpaces()) return std::nullopt;
    auto h = c.Digits(1, 2);
    if (!h || !c.Eat(':')) return std::nullopt;
    auto m = c.Digits(1, 2);
    if (!m) return std::nullopt;
    hour = *h;
    minute = *m;
    if (c.Eat(':')) {
      auto s = c.Digits(1, 2);
      if (!s) return std::nullopt;
      second = *s;
    }
    c.SkipSpaces();
    bool am = c.EatWord("AM");
    bool pm = !am && c.EatWord("PM");
    if (am || pm) {
      // With a designator the hour must be 1 to 12, so "13:00 PM" and "0:30 AM" are refused. The
      // modulo then makes 12 AM hour 0, 12 PM hour 12 and 3 PM hour 15.
      if (hour < 1 || hour > 12) return std::nullopt;
      hour = hour % 12 + (pm ? 12 : 0);
    }
    if (!c.AtEnd()) return std::nullopt;
  }

  auto ticks = TicksFromFields(*year, *month, *day, hour, minute, second, 0);
  if (!ticks) return std::nullopt;
  return DateTime(*ticks, DateTimeKind::Local, true);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // No text fits both forms, since one needs '/' after at most two digits and the other four
  // digits and '-', so the order does not affect the result.
  if (auto enUs = ParseEnUs(text)) return enUs;
  return ParseIso(text);
}

// ---- Clock ---------------------------------------------------------------------------------------

DateTime Clock::Now() {
  const ClockState& state = State();
  if (state.frozenLocalTicks) return DateTime(*state.frozenLocalTicks, DateTimeKind::Local);
  return DateTime(SystemUtcTicks() + UtcOffset().Ticks(), DateTimeKind::Local);
}

DateTime Clock::UtcNow() {
  // Converts the frozen local time with the offset in force at that date: frozen at 12:00 with an
  // offset of +02:00, this gives 10:00.
  if (State().frozenLocalTicks) return Now().ToUniversalTime();
  return DateTime(SystemUtcTicks(), DateTimeKind::Utc);
}

DateTime Clock::Today() { return Now().Date(); }

TimeSpan Clock::UtcOffset() {
  const ClockState& state = State();
  return state.offset ? *state.offset : SystemUtcOffset();
}

TimeSpan Clock::UtcOffsetAt(DateTime date) {
  const ClockState& state = State();
  // A set offset comes before any look at the date, so it applies to UTC and local values alike.
  if (state.offset) return *state.offset;
  if (date.Kind() == DateTimeKind::Utc) return SystemUtcOffsetAt(UnixSecondsOf(date.Ticks()));
  // A local time: the C library finds the instant it names (taking the zone's rules at that date).
  std::tm fields{};
  fields.tm_year = date.Year() - 1900;
  fields.tm_mon = date.Month() - 1;
  fields.tm_mday = date.Day();
  fields.tm_hour = date.Hour();
  fields.tm_min = date.Minute();
  fields.tm_sec = date.Second();
  // A negative value asks mktime to work out for itself whether daylight-saving time applies.
  fields.tm_isdst = -1;
  // mktime returns -1 both on failure and for the last second before 1970, so a nonzero tm_gmtoff
  // is taken as a sign that it succeeded. The fallback reads the local ticks as if they were UTC,
  // which can pick the wrong side of a nearby offset change.
  if (std::mktime(&fields) == static_cast<std::time_t>(-1) && fields.tm_gmtoff == 0) {
    return SystemUtcOffsetAt(UnixSecondsOf(date.Ticks()));
  }
  return TimeSpan(static_cast<int64_t>(fields.tm_gmtoff) * TICKS_PER_SECOND);
}

int64_t Clock::UnixMilliseconds() {
  int64_t ticks = UtcNow().Ticks() - UNIX_EPOCH_TICKS;
  int64_t ms = ticks / TICKS_PER_MILLISECOND;
  if (ticks % TICKS_PER_MILLISECOND < 0) --ms;  // round towards the past before 1970
  return ms;
}

// A UTC value is converted with the offset in force during this call, so SetUtcOffset must come
// first if it is meant to count.
void Clock::SetNow(DateTime local) { State().frozenLocalTicks = local.ToLocalTime().Ticks(); }

void Clock::Advance(TimeSpan span) {
  // The span is added to the local reading, so advancing 24 hours across a daylight-saving change
  // lands on the same time of day.
  DateTime now = Now();
  State().frozenLocalTicks = (now + span).Ticks();
}

// Independent of freezing: it also shifts a running clock, and lasts until UseSystemClock clears
// both settings.
void Clock::SetUtcOffset(TimeSpan offset) { State().offset = offset; }

void Clock::UseSystemClock() { State() = ClockState{}; }

}  // namespace engine
