#pragma once
// Device haptics. There is no vibration motor behind this layer: every call is logged
// ("Haptics: Selection", "Haptics: Vibrate") and kept in a history that tests can read.

#include <string>
#include <vector>

namespace engine {

class Haptics final {
 public:
  Haptics() = delete;

  // The light tick of a selection change or button press.
  static void Selection();
  // A full vibration.
  static void Vibrate();

  // Names of the calls made since the last ClearHistory ("Selection", "Vibrate").
  static const std::vector<std::string>& History();
  static void ClearHistory();
};

}  // namespace engine
