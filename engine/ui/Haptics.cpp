/*
 * Appends the name of each requested effect to one process-wide list and logs it; History returns
 * that list by reference, so later calls change what a holder sees.
 */
#include "engine/ui/Haptics.h"

#include "engine/core/Debug.h"

namespace engine {
namespace {

std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

void Record(const char* kind) {
  Calls().emplace_back(kind);
  Debug::Log("Haptics: {}", kind);
}

}  // namespace

void Haptics::Selection() { Record("Selection"); }
void Haptics::Vibrate() { Record("Vibrate"); }
const std::vector<std::string>& Haptics::History() { return Calls(); }
void Haptics::ClearHistory() { Calls().clear(); }

}  // namespace engine
