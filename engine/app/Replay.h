#pragma once
// Timed input for a headless run: assets/replays/NAME.json or any file.
//   {"frameTime": 0.0166667,
//    "events": [{"t": 1.0, "press": "Right"}, {"t": 1.5, "release": "Right"},
//               {"frame": 120, "press": "Jump"}, {"t": 2.0, "keyDown": "Space"}, {"t": 2.2, "keyUp":
//               "Space"},
//               {"t": 3.0, "tap": [640, 360]}, {"t": 4, "pointerDown": [10, 20]}, {"t": 4.5, "pointerUp":
//               [10, 20]}]}
// Each event names its moment by "t" (seconds since the run started) or "frame" (0-based frame
// index, i.e. t = frame x frameTime). An event is fed before the first frame that starts at or
// after its moment; events of one moment are fed in file order. "press"/"release" drive the
// on-screen button bound to that name; keys use the key names of Input; pointer positions are
// surface pixels (origin top left); a tap presses and releases one frame later.
// {"t": 5, "pause": true} / {"t": 6, "pause": false} send the application to the background and back,
// {"t": 6, "focus": true} reports focus gained (false: lost), as the windowed runner does for the
// window's minimise, restore and focus events.
// frameTime (default 1/60) is the headless frame time unless the command line gives one. Moments
// lie within MAX_MOMENT_SECONDS; anything out of range fails the whole file with a message.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct ReplayEvent {
  enum class Kind { Press, Release, KeyDown, KeyUp, PointerDown, PointerUp, Pause, Focus };
  double time = 0;
  Kind kind = Kind::Press;
  std::string name;
  Vector2 position;
  bool flag = false;  // Pause: going to the background; Focus: focus gained
};

class Replay final {
 public:
  static constexpr double DEFAULT_FRAME_TIME = 1.0 / 60.0;
  // Frame times and moments outside these bounds are refused: they would overflow the frame count.
  static constexpr double MIN_FRAME_TIME = 1e-4;
  static constexpr double MAX_FRAME_TIME = 1.0;
  static constexpr double MAX_MOMENT_SECONDS = 24.0 * 60.0 * 60.0;
  // Pointer positions beyond this many pixels from the origin are refused.
  static constexpr double MAX_POINTER_PIXELS = 1e6;

  // True for a finite frame time within [MIN_FRAME_TIME, MAX_FRAME_TIME].
  static bool IsFrameTimeInRange(double seconds);

  double frameTime = DEFAULT_FRAME_TIME;
  std::vector<ReplayEvent> events;  // in feeding order

  // A missing or malformed file logs its path and the reason and gives nothing.
  static std::optional<Replay> Load(const std::string& path);
  // Time of the last event (0 for none).
  double duration() const;
  // Feeds into Input every event not fed yet whose moment is at or before `elapsed`.
  void FeedUntil(double elapsed);
  bool finished() const { return _next >= events.size(); }

 private:
  size_t _next = 0;
};

}  // namespace engine
