#pragma once
// Countdown texts of the meta-game screens: the hours, minutes and seconds components of a span, two
// digits each ("05:10:00"); whole days are not part of it. A negative span reads as zero.

#include <cstdio>
#include <string>

#include "engine/core/Clock.h"

namespace game {

inline std::string TwoDigitText(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value < 0 ? 0 : value);
  return text;
}

inline std::string HoursMinutesSecondsText(engine::TimeSpan span) {
  if (span < engine::TimeSpan::Zero()) span = engine::TimeSpan::Zero();
  return TwoDigitText(span.Hours()) + ":" + TwoDigitText(span.Minutes()) + ":" + TwoDigitText(span.Seconds());
}

}  // namespace game
