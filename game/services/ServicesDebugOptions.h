#pragma once
// The services' options in the in-game debug console.

namespace game {

class ServicesDebugOptions final {
 public:
  ServicesDebugOptions() = delete;

  // Starts the console and adds the options below.
  static void StartConsole();
  // Opens the ad-mediation SDK's debugger screen (its networks and test ads).
  static void ShowMediationDebugger();
};

}  // namespace game
