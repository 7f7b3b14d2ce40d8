#pragma once
// The text form of the dates in the player record's date dictionary: always the fixed US-English form
// "M/d/yyyy h:mm:ss AM", whatever the device's regional settings, so a record reads back on any
// device. Reading also takes ISO 8601; a text that is neither reads as the minimum date and is logged
// the first time it is read.

#include <string>
#include <string_view>

#include "engine/core/Clock.h"

namespace game {

class DateText final {
 public:
  DateText() = delete;

  static std::string Write(const engine::DateTime& date);
  // `key` names the date in the log line.
  static engine::DateTime Read(std::string_view text, std::string_view key);
};

}  // namespace game
