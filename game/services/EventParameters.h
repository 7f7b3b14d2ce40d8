#pragma once
// Analytics event parameters: names with values (text, integer or double), kept in the order they
// were added, which is the order the analytics service receives them.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace game {

// std::monostate stands for an absent value.
using EventValue = std::variant<std::monostate, std::string, int64_t, double>;

class EventParameters final {
 public:
  EventParameters() = default;
  EventParameters(std::initializer_list<std::pair<std::string, EventValue>> entries) : _entries(entries) {}

  // Appends; a name already present gets the new value in its old place.
  EventParameters& Add(const std::string& name, EventValue value);
  EventParameters& Add(const std::string& name, const char* value) {
    return Add(name, EventValue(std::string(value)));
  }
  EventParameters& Add(const std::string& name, int value) { return Add(name, EventValue(int64_t{value})); }

  const std::vector<std::pair<std::string, EventValue>>& entries() const { return _entries; }
  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }

  // The value's text form: integers in decimal, doubles in their shortest round-trip form, absent
  // values as the empty text.
  static std::string ToText(const EventValue& value);

 private:
  std::vector<std::pair<std::string, EventValue>> _entries;
};

}  // namespace game
