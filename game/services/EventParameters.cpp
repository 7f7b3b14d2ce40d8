/*
 * Builds the ordered parameter list of an event and turns single values into text.
 */
#include "game/services/EventParameters.h"

#include <charconv>
#include <cmath>

namespace game {

EventParameters& EventParameters::Add(const std::string& name, EventValue value) {
  // Adding a=1, b=2, then a=3 leaves a=3, b=2.
  for (auto& [key, existing] : _entries) {
    if (key == name) {
      existing = std::move(value);
      return *this;
    }
  }
  _entries.emplace_back(name, std::move(value));
  return *this;
}

std::string EventParameters::ToText(const EventValue& value) {
  struct Visitor {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(int64_t i) const { return std::to_string(i); }
    std::string operator()(double d) const {
      // Handled by hand because to_chars would write "nan" and "inf".
      if (std::isnan(d)) return "NaN";
      if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
      char buffer[64];
      auto result = std::to_chars(buffer, buffer + sizeof buffer, d);
      // to_chars writes no terminating zero, so the end comes from result.ptr.
      return std::string(buffer, result.ptr);
    }
  };
  return std::visit(Visitor{}, value);
}

}  // namespace game
