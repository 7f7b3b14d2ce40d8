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
//
// Two optional blocks:
//   "given": {...}   set up by the game before the first scene loads (see SetGivenHook);
//   "expect": {...}  checked after the last frame; the run fails, naming each key that does not
//                    hold, when one does not. "scene" (the active scene's name) is the engine's; every
//                    other key goes to the game's expectation hook, and a key nobody knows fails.
// The CI plays every file of assets/replays/ named SCENE.json or SCENE.WHAT.json on SCENE.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/serialize/Json.h"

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

  // A replay plays the same way on every run: the shared generator starts from RUN_SEED unless a seed
  // is given, and the clock keeps today's date but starts on a whole second (FreezeClock) and moves on
  // by the frame time after every frame (AdvanceClock), so draws reseeded from the clock's
  // milliseconds repeat too.
  static constexpr int RUN_SEED = 1;
  static void FreezeClock();
  static void AdvanceClock(double frameTime);

  // Answers one game-level expectation: nullopt for a key it does not know, else an empty text when
  // the key holds and what was found instead when it does not.
  using ExpectHook = std::function<std::optional<std::string>(const std::string& key, const Json& expected)>;
  // Sets up what the "given" block asks for, before the first scene loads; false (with a logged
  // reason) when it cannot.
  using GivenHook = std::function<bool(const Json& given)>;

  double frameTime = DEFAULT_FRAME_TIME;
  std::vector<ReplayEvent> events;  // in feeding order
  Json given;                       // null when the file has no "given" block
  Json expect;                      // null when the file has no "expect" block

  // A missing or malformed file logs its path and the reason and gives nothing.
  static std::optional<Replay> Load(const std::string& path);
  // The replay a runner is given on its command line: nothing for an empty path; false, said on
  // stderr, when the file cannot be read.
  static bool LoadGiven(const std::string& path, std::optional<Replay>& out);
  // The same from text; `origin` names it in messages.
  static std::optional<Replay> Parse(std::string_view text, const std::string& origin);
  // Time of the last event (0 for none).
  double duration() const;
  // Feeds into Input every event not fed yet whose moment is at or before `elapsed`.
  void FeedUntil(double elapsed);
  bool finished() const { return _next >= events.size(); }

  // Installed by the game before a run; absent hooks leave game-level keys unknown.
  static void SetExpectHook(ExpectHook hook);
  static void SetGivenHook(GivenHook hook);
  // Runs the given hook; true when there is nothing to set up.
  bool SetUpGiven() const;
  // One line per expectation that does not hold at the end of a run in a world whose active scene is
  // `activeScene`; empty when all hold.
  std::vector<std::string> CheckExpect(const std::string& activeScene) const;

 private:
  static std::optional<Replay> FromJson(const Json& json, const std::string& path);
  // Reads the optional "given" and "expect" blocks; false (logged) when one is not an object.
  bool ReadBlocks(const std::string& path, const Json& root);

  size_t _next = 0;
};

}  // namespace engine
