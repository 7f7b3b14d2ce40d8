/*
 * Turns text into a number or a boolean, or into nothing when part of it does not fit. Both number
 * readers trim, drop one leading plus and require from_chars to use up the rest.
 */
#include "game/services/ValueText.h"

#include <cctype>
#include <charconv>
#include <cstdint>

namespace game {

namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// from_chars takes a leading '-' but not '+'.
std::string_view DropPlus(std::string_view text) {
  // The test for '-' keeps "+-5" from being read as -5, and the size test leaves a lone "+" for
  // from_chars to refuse.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  return text;
}

}  // namespace

std::optional<int64_t> ParseInt64Text(std::string_view text) {
  text = DropPlus(Trim(text));
  if (text.empty()) return std::nullopt;
  int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops without an error at the first character it cannot use: "1.5" yields 1 and
  // stops at the dot, so the end check refuses it. Overflow arrives as an error.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> ParseDoubleText(std::string_view text) {
  text = DropPlus(Trim(text));
  if (text.empty()) return std::nullopt;
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "inf" and "nan" pass this check, so a caller that needs a finite number has to test for it, as
  // ReadFloat does.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<bool> ParseBoolText(std::string_view text) {
  text = Trim(text);
  std::string lower;
  for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "true" || lower == "1") return true;
  if (lower == "false" || lower == "0") return false;
  return std::nullopt;
}

}  // namespace game
