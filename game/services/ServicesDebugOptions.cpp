/*
 * Starts the platform's debug console and registers an option under "Ads" that forwards to the
 * ad-mediation SDK's debugger.
 */
#include "game/services/ServicesDebugOptions.h"

#include "engine/platform/Platform.h"

namespace game {

void ServicesDebugOptions::StartConsole() {
  engine::DebugConsole& console = engine::Platform::Console();
  console.Start();
  console.AddOption("Ads", "ShowMediationDebugger", [] { ShowMediationDebugger(); });
}

void ServicesDebugOptions::ShowMediationDebugger() {
  engine::Platform::AdMediation().ShowMediationDebugger();
}

}  // namespace game
