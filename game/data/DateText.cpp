#include "game/data/DateText.h"

#include <string>
#include <unordered_set>

#include "engine/core/Debug.h"

namespace game {

std::string DateText::Write(const engine::DateTime& date) { return date.ToLocalTime().ToEnUsString(); }

namespace {

// Unreadable texts already logged: some dates are read every second (the lives counter), and one line
// per text says all there is to say. Bounded, as the record holds only so many dates.
constexpr size_t MAX_REMEMBERED_TEXTS = 256;

bool FirstTimeUnreadable(std::string_view text) {
  static std::unordered_set<std::string> logged;
  if (logged.contains(std::string(text))) return false;
  if (logged.size() >= MAX_REMEMBERED_TEXTS) logged.clear();
  logged.emplace(text);
  return true;
}

}  // namespace

engine::DateTime DateText::Read(std::string_view text, std::string_view key) {
  if (auto enUs = engine::DateTime::ParseEnUs(text)) return *enUs;
  if (auto iso = engine::DateTime::ParseIso(text)) return *iso;
  if (FirstTimeUnreadable(text)) {
    engine::Debug::LogWarning(
        "user_info: date \"{}\" has the unreadable text \"{}\"; read as the minimum date (logged once)",
        engine::LogExcerpt(key), engine::LogExcerpt(text));
  }
  return engine::DateTime::MinValue();
}

}  // namespace game
