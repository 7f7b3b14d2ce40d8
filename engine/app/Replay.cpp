/*
 * Turns a JSON replay into a time-sorted list of events and passes them to Input and
 * ApplicationEvents as the run reaches their moments. Load and Parse both end in FromJson, which
 * gives up on the whole replay at the first bad entry, so no half-read one gets out. A run calls
 * SetUpGiven before the first scene, FeedUntil before each frame and CheckExpect at the end. The
 * two hooks are shared by all replays of the process, while each replay keeps its own position in
 * _next.
 */
#include "engine/app/Replay.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/platform/ApplicationEvents.h"
#include "engine/render/Input.h"
#include "engine/serialize/Json.h"

namespace engine {
namespace {

// Absorbs the rounding between a moment read from the file and a frame start computed as k times
// dt. It is a hundredth of MIN_FRAME_TIME, too little to pull an event a whole frame forward.
constexpr double MOMENT_EPSILON = 1e-6;

// The hook is an empty function until the game installs one, and callers test for that before
// calling it.
Replay::ExpectHook& ExpectHookSlot() {
  static Replay::ExpectHook hook;
  return hook;
}

Replay::GivenHook& GivenHookSlot() {
  static Replay::GivenHook hook;
  return hook;
}

bool ReadPoint(const Json& j, Vector2& out) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
  const double x = j[0].get<double>();
  const double y = j[1].get<double>();
  // Stated as a negated "within bounds", so a NaN is refused too. The test is made on the doubles,
  // before they are narrowed to float; `out` stays untouched on failure.
  if (!(std::fabs(x) <= Replay::MAX_POINTER_PIXELS && std::fabs(y) <= Replay::MAX_POINTER_PIXELS))
    return false;
  out = {static_cast<float>(x), static_cast<float>(y)};
  return true;
}

}  // namespace

void Replay::FreezeClock() {
  const DateTime now = Clock::Now();
  // Takes off the part of a second that has passed: 12:00:07.35 becomes 12:00:07.
  Clock::SetNow(DateTime(now.Ticks() - now.Ticks() % TICKS_PER_SECOND, DateTimeKind::Local));
}

void Replay::AdvanceClock(double frameTime) { Clock::Advance(TimeSpan::FromSeconds(frameTime)); }

bool Replay::IsFrameTimeInRange(double seconds) {
  return seconds >= MIN_FRAME_TIME && seconds <= MAX_FRAME_TIME;  // false for NaN
}

// True with an empty `out` means that no replay was asked for, so callers look at both the result
// and `out`.
bool Replay::LoadGiven(const std::string& path, std::optional<Replay>& out) {
  out.reset();
  if (path.empty()) return true;
  out = Load(path);
  if (!out) std::cerr << "platformer: cannot read replay " << path << " (missing or malformed)\n";
  return out.has_value();
}

std::optional<Replay> Replay::Load(const std::string& path) {
  auto json = LoadJsonFile(path);
  if (!json) return std::nullopt;
  return FromJson(*json, path);
}

std::optional<Replay> Replay::Parse(std::string_view text, const std::string& origin) {
  auto json = ParseJson(text, origin);
  if (!json) return std::nullopt;
  return FromJson(*json, origin);
}

std::optional<Replay> Replay::FromJson(const Json& root, const std::string& path) {
  const Json* json = &root;
  if (!json->is_object() || !json->contains("events") || !(*json)["events"].is_array()) {
    Debug::LogError("{}: a replay is an object with an \"events\" array", path);
    return std::nullopt;
  }
  Replay replay;
  // Read before the events, because frame indices and the release of a tap are converted with it.
  if (json->contains("frameTime")) {
    const Json& ft = (*json)["frameTime"];
    if (!ft.is_number() || !IsFrameTimeInRange(ft.get<double>())) {
      Debug::LogError("{}: frameTime must be a number of seconds from {} to {}", path, MIN_FRAME_TIME,
                      MAX_FRAME_TIME);
      return std::nullopt;
    }
    replay.frameTime = ft.get<double>();
  }
  const Json& list = (*json)["events"];
  for (size_t i = 0; i < list.size(); ++i) {
    const Json& e = list[i];
    // Returns nullopt itself, so a check can log its reason and leave FromJson in one statement.
    auto bad = [&](const char* why) {
      Debug::LogError("{}: events/{}: {}", path, i, why);
      return std::nullopt;
    };
    if (!e.is_object()) return bad("expected an object");
    double time = 0;
    // "t" wins when an event has both members. A frame of 120 at a frameTime of 0.02 becomes 2.4
    // s.
    if (e.contains("t") && e["t"].is_number()) {
      time = e["t"].get<double>();
    } else if (e.contains("frame") && e["frame"].is_number_integer()) {
      // Read as a double: a frame index beyond the 64-bit range must not wrap to a small one.
      time = e["frame"].get<double>() * replay.frameTime;
    } else {
      return bad("needs \"t\" (seconds) or \"frame\" (index)");
    }
    if (time < 0) return bad("negative moment");
    if (!(time <= MAX_MOMENT_SECONDS)) return bad("moment beyond 24 hours");
    ReplayEvent ev;
    ev.time = time;
    auto name = [&](const char* member) { return e.contains(member) && e[member].is_string(); };
    // The first member that fits decides: an event with both press and release is read as a press.
    // A press that is not a string is passed over, and the event fails at the end unless another
    // member fits.
    if (name("press")) {
      ev.kind = ReplayEvent::Kind::Press;
      ev.name = e["press"].get<std::string>();
    } else if (name("release")) {
      ev.kind = ReplayEvent::Kind::Release;
      ev.name = e["release"].get<std::string>();
    } else if (name("keyDown")) {
      ev.kind = ReplayEvent::Kind::KeyDown;
      ev.name = e["keyDown"].get<std::string>();
    } else if (name("keyUp")) {
      ev.kind = ReplayEvent::Kind::KeyUp;
      ev.name = e["keyUp"].get<std::string>();
    } else if (e.contains("pointerDown")) {
      ev.kind = ReplayEvent::Kind::PointerDown;
      if (!ReadPoint(e["pointerDown"], ev.position)) return bad("pointerDown needs [x, y]");
    } else if (e.contains("pointerUp")) {
      ev.kind = ReplayEvent::Kind::PointerUp;
      if (!ReadPoint(e["pointerUp"], ev.position)) return bad("pointerUp needs [x, y]");
    } else if (e.contains("tap")) {
      ev.kind = ReplayEvent::Kind::PointerDown;
      if (!ReadPoint(e["tap"], ev.position)) return bad("tap needs [x, y]");
      // A tap becomes two events. The press is stored here; the same object, with its position
      // kept, is then turned into the release and stored by the common line below. A tap at 3 s
      // with a frameTime of 0.02 is released at 3.02 s.
      replay.events.push_back(ev);
      ev.kind = ReplayEvent::Kind::PointerUp;
      ev.time = time + replay.frameTime;
    } else if (e.contains("pause") || e.contains("focus")) {
      // Pause is taken when both members are present.
      const char* member = e.contains("pause") ? "pause" : "focus";
      if (!e[member].is_boolean()) return bad("pause and focus take true or false");
      ev.kind = e.contains("pause") ? ReplayEvent::Kind::Pause : ReplayEvent::Kind::Focus;
      ev.flag = e[member].get<bool>();
    } else {
      return bad("needs one of press, release, keyDown, keyUp, tap, pointerDown, pointerUp, pause, focus");
    }
    replay.events.push_back(ev);
  }
  if (!replay.ReadBlocks(path, *json)) return std::nullopt;
  // Sorting comes after all events are read, since the release of a tap may fall behind an event
  // listed later. The stable sort keeps the file order within one moment.
  std::stable_sort(replay.events.begin(), replay.events.end(),
                   [](const ReplayEvent& a, const ReplayEvent& b) { return a.time < b.time; });
  return replay;
}

bool Replay::ReadBlocks(const std::string& path, const Json& root) {
  // Both blocks are checked before either is copied.
  for (const char* block : {"given", "expect"}) {
    if (root.contains(block) && !root[block].is_object()) {
      Debug::LogError("{}: \"{}\" must be an object of keys", path, block);
      return false;
    }
  }
  if (root.contains("given")) given = root["given"];
  if (root.contains("expect")) expect = root["expect"];
  return true;
}

void Replay::SetExpectHook(ExpectHook hook) { ExpectHookSlot() = std::move(hook); }

void Replay::SetGivenHook(GivenHook hook) { GivenHookSlot() = std::move(hook); }

bool Replay::SetUpGiven() const {
  if (given.is_null()) return true;
  // Without a hook the run is refused, since it would otherwise start from a state other than the
  // one the replay describes.
  if (!GivenHookSlot()) {
    Debug::LogError("replay: a \"given\" block needs the game's set-up, and none is installed");
    return false;
  }
  return GivenHookSlot()(given);
}

std::vector<std::string> Replay::CheckExpect(const std::string& activeScene) const {
  std::vector<std::string> failures;
  if (!expect.is_object()) return failures;
  for (const auto& [key, value] : expect.items()) {
    if (key == "scene") {
      // An expected scene that is not a string counts as a mismatch and is reported like one.
      if (!value.is_string() || value.get<std::string>() != activeScene) {
        failures.push_back("expected scene " + value.dump() + ", found \"" + activeScene + "\"");
      }
      continue;
    }
    std::optional<std::string> answer;
    if (ExpectHookSlot()) answer = ExpectHookSlot()(key, value);
    if (!answer) {
      failures.push_back("unknown expect key \"" + key + "\"");
    } else if (!answer->empty()) {
      // A key "coins" expecting 5, answered with "3", gives "expected coins 5, found 3".
      failures.push_back("expected " + key + " " + value.dump() + ", found " + *answer);
    }
  }
  return failures;
}

// Relies on the events being sorted, as FromJson leaves them.
double Replay::duration() const { return events.empty() ? 0.0 : events.back().time; }

void Replay::FeedUntil(double elapsed) {
  // _next moves forward and not back, so an event is fed once. A long frame takes several at a
  // time: with frames 1 s apart, events at 0.2 and 0.7 are both fed before the frame at 1 s, in
  // order.
  while (_next < events.size() && events[_next].time <= elapsed + MOMENT_EPSILON) {
    const ReplayEvent& e = events[_next++];
    switch (e.kind) {
      case ReplayEvent::Kind::Press:
        Input::PressButton(e.name);
        break;
      case ReplayEvent::Kind::Release:
        Input::ReleaseButton(e.name);
        break;
      case ReplayEvent::Kind::KeyDown:
        Input::KeyDown(e.name);
        break;
      case ReplayEvent::Kind::KeyUp:
        Input::KeyUp(e.name);
        break;
      case ReplayEvent::Kind::PointerDown:
        Input::PointerDown(e.position);
        break;
      case ReplayEvent::Kind::PointerUp:
        Input::PointerUp(e.position);
        break;
      case ReplayEvent::Kind::Pause:
        ApplicationEvents::NotifyPause(e.flag);
        break;
      case ReplayEvent::Kind::Focus:
        ApplicationEvents::NotifyFocus(e.flag);
        break;
    }
  }
}

}  // namespace engine
