#include "game/data/DateText.h"

#include "engine/core/Debug.h"

namespace game {

std::string DateText::Write(const engine::DateTime& date) { return date.ToLocalTime().ToEnUsString(); }

engine::DateTime DateText::Read(std::string_view text, std::string_view key) {
  if (auto enUs = engine::DateTime::ParseEnUs(text)) return *enUs;
  if (auto iso = engine::DateTime::ParseIso(text)) return *iso;
  engine::Debug::LogWarning("user_info: date \"{}\" has the unreadable text \"{}\"; read as the minimum date",
                            key, text);
  return engine::DateTime::MinValue();
}

}  // namespace game
