#pragma once
// Input as the game sees it during one frame: pointers (mouse or touches), keys and named virtual
// buttons. Runners, replays and tests write events at any time; the events written before a frame
// become that frame's state on the first read inside it (keyed by Time::frameCount), so every
// reader of one frame sees the same state, and events written during a frame count for the next.
// Reads between frames see the last frame's state.
//
// Contracts:
// - Positions are pixels of the output surface, origin top left (the DrawList's coordinates).
// - "Down"/"Up" read true only in the frame the press/release was fed; "held" from the press to
//   the release. A press and release fed before the same frame read as down and up in that frame.
// - Key names follow the SDL key names: "Left", "Right", "Up", "Down", "Space", "Return",
//   "Escape", letters upper case ("A", "D", "J"), digits ("1").
// - Virtual buttons are on-screen buttons pressed by name (replays, key bindings): the UI reads
//   buttonEvents() in its input phase and presses/releases the button bound to that name.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct PointerState {
  int id = 0;  // 0 is the mouse; touches use their own ids
  Vector2 position;
  bool pressedThisFrame = false;
  bool held = false;
  bool releasedThisFrame = false;
};

struct ButtonEvent {
  std::string name;
  bool pressed = true;  // false: released
};

class Input final {
 public:
  Input() = delete;

  // ---- reading (game and UI) ----
  // Every pointer that is held or was pressed or released this frame, in first-seen order.
  static const std::vector<PointerState>& pointers();
  // The mouse / first pointer: position of the latest event (kept between presses).
  static Vector2 mousePosition();
  static bool GetMouseButtonDown();
  static bool GetMouseButton();
  static bool GetMouseButtonUp();

  static bool GetKeyDown(std::string_view key);
  static bool GetKey(std::string_view key);
  static bool GetKeyUp(std::string_view key);
  // Whether any key went down / came up this frame.
  static bool AnyKeyDown();
  static bool AnyKeyUp();

  // Virtual button presses and releases fed for this frame, in feeding order.
  static const std::vector<ButtonEvent>& buttonEvents();
  // True from a PressButton(name) to its ReleaseButton(name).
  static bool GetButton(std::string_view name);

  // ---- writing (runners, replays, tests) ----
  static void PointerDown(Vector2 position, int id = 0);
  static void PointerMove(Vector2 position, int id = 0);
  static void PointerUp(Vector2 position, int id = 0);
  static void KeyDown(std::string_view key);
  static void KeyUp(std::string_view key);
  static void PressButton(std::string_view name);
  static void ReleaseButton(std::string_view name);

  // Forgets every pending event and held state (new run, new test).
  static void Reset();
};

}  // namespace engine
