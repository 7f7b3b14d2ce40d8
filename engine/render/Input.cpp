/*
 * Queues input events as they are fed and folds them into one snapshot per game frame. The writers
 * only append to a pending list through Feed; the readers go through Current, whose first call
 * inside a new frame drops the one-frame flags and replays the pending events in feeding order.
 * Later reads in that frame find the frame number unchanged and return the same snapshot,
 * whichever reader came first. All of this shares one State with no lock, so callers on several
 * threads must synchronise themselves.
 */
#include "engine/render/Input.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

enum class EventKind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, ButtonPress, ButtonRelease };

// Pointer events leave the name empty; key and button events leave position and id at their
// defaults. The name is an owned string because the caller's view may be gone by the time the
// event is replayed.
struct PendingEvent {
  EventKind kind;
  std::string name;
  Vector2 position;
  int id = 0;
};

// A few names (keys or buttons), kept in a list whose room is reused frame to frame: short names
// fit in the strings themselves, so pressing and releasing allocates nothing.
class NameSet {
 public:
  bool contains(std::string_view name) const {
    return std::find(_names.begin(), _names.end(), name) != _names.end();
  }
  // Returns whether the name was new, which is how Current tells a fresh key press from a repeat.
  bool insert(std::string_view name) {
    if (contains(name)) return false;
    _names.emplace_back(name);
    return true;
  }
  size_t erase(std::string_view name) { return std::erase(_names, name); }
  void clear() { _names.clear(); }
  bool empty() const { return _names.empty(); }

 private:
  std::vector<std::string> _names;
};

// Room for the touches and button presses of a busy frame, so the first ones in play allocate nothing.
constexpr size_t RESERVED_EVENTS = 16;

struct State {
  State() {
    pending.reserve(RESERVED_EVENTS);
    reading.reserve(RESERVED_EVENTS);
    pointers.reserve(RESERVED_EVENTS);
    buttonEvents.reserve(RESERVED_EVENTS);
  }
  std::vector<PendingEvent> pending;
  std::vector<PendingEvent> reading;
  // The frame the snapshot was built for; -1 matches no count from zero up, so the first frame is
  // always built.
  int64_t frame = -1;
  std::vector<PointerState> pointers;
  Vector2 mousePosition;
  NameSet keysHeld;
  NameSet keysDown;
  NameSet keysUp;
  std::vector<ButtonEvent> buttonEvents;
  NameSet buttonsHeld;
};

State& S() {
  static State state;
  return state;
}

// Finds the pointer or appends it, which keeps first-seen order. The reference holds only until
// the list next changes size.
PointerState& PointerById(State& s, int id) {
  for (auto& p : s.pointers) {
    if (p.id == id) return p;
  }
  s.pointers.push_back(PointerState{id, {}, false, false, false});
  return s.pointers.back();
}

// Turns the events fed since the last frame into this frame's state.
State& Current() {
  State& s = S();
  // Reads between frames see the last frame's state and leave the pending events for the next.
  if (!World::HasCurrent() || !World::Current().inFrame()) return s;
  const int64_t frame = Time::frameCount();
  if (s.frame == frame) return s;
  s.frame = frame;
  // A released pointer stays listed for the rest of its frame so that readers can see the release,
  // and goes here when the next one is built.
  std::erase_if(s.pointers, [](const PointerState& p) { return !p.held; });
  for (auto& p : s.pointers) p.pressedThisFrame = p.releasedThisFrame = false;
  s.keysDown.clear();
  s.keysUp.clear();
  s.buttonEvents.clear();
  // Swapped with the pending list, so both keep their room.
  std::vector<PendingEvent>& events = s.reading;
  events.clear();
  events.swap(s.pending);
  for (const PendingEvent& e : events) {
    switch (e.kind) {
      case EventKind::PointerDown: {
        // Down and then up in one batch leaves pressed and released both true with held false: a
        // quick tap is seen for one frame, then dropped.
        PointerState& p = PointerById(s, e.id);
        p.position = e.position;
        p.pressedThisFrame = true;
        p.held = true;
        if (e.id == 0 || s.pointers.size() == 1) s.mousePosition = e.position;
        break;
      }
      case EventKind::PointerMove: {
        if (e.id == 0) s.mousePosition = e.position;
        // A move never adds a pointer: a mouse hovering with nothing pressed changes mousePosition
        // and leaves the pointer list as it was.
        for (auto& p : s.pointers) {
          if (p.id == e.id) p.position = e.position;
        }
        break;
      }
      case EventKind::PointerUp: {
        // An up for an id not in the list adds an entry that reads as released, without a press,
        // for this frame only.
        PointerState& p = PointerById(s, e.id);
        p.position = e.position;
        p.releasedThisFrame = true;
        p.held = false;
        if (e.id == 0 || s.pointers.size() == 1) s.mousePosition = e.position;
        break;
      }
      case EventKind::KeyDown:
        // Only a key that was not held counts as down, so repeats fed while it is held are
        // ignored. KeyUp mirrors this: releasing a key that is not held reports nothing.
        if (s.keysHeld.insert(e.name)) s.keysDown.insert(e.name);
        break;
      case EventKind::KeyUp:
        if (s.keysHeld.erase(e.name) > 0) s.keysUp.insert(e.name);
        break;
      case EventKind::ButtonPress:
        // Unlike keys, button events are recorded even when the held state does not change, so
        // pressing a held button again still reaches buttonEvents().
        s.buttonsHeld.insert(e.name);
        s.buttonEvents.push_back({e.name, true});
        break;
      case EventKind::ButtonRelease:
        s.buttonsHeld.erase(e.name);
        s.buttonEvents.push_back({e.name, false});
        break;
    }
  }
  return s;
}

void Feed(EventKind kind, std::string_view name, Vector2 position = {}, int id = 0) {
  S().pending.push_back({kind, std::string(name), position, id});
}

// Prefers id 0 and otherwise takes the oldest listed pointer: with touches 3 and 5 down in that
// order, touch 3 acts as the mouse. Null when no pointer is listed, which the callers read as
// false.
const PointerState* Mouse() {
  const State& s = Current();
  for (const auto& p : s.pointers) {
    if (p.id == 0) return &p;
  }
  return s.pointers.empty() ? nullptr : &s.pointers.front();
}

}  // namespace

const std::vector<PointerState>& Input::pointers() { return Current().pointers; }
Vector2 Input::mousePosition() { return Current().mousePosition; }
bool Input::GetMouseButtonDown() {
  const PointerState* p = Mouse();
  return p != nullptr && p->pressedThisFrame;
}
bool Input::GetMouseButton() {
  const PointerState* p = Mouse();
  return p != nullptr && p->held;
}
bool Input::GetMouseButtonUp() {
  const PointerState* p = Mouse();
  return p != nullptr && p->releasedThisFrame;
}

bool Input::GetKeyDown(std::string_view key) { return Current().keysDown.contains(key); }
bool Input::GetKey(std::string_view key) { return Current().keysHeld.contains(key); }
bool Input::GetKeyUp(std::string_view key) { return Current().keysUp.contains(key); }
bool Input::AnyKeyDown() { return !Current().keysDown.empty(); }
bool Input::AnyKeyUp() { return !Current().keysUp.empty(); }
const std::vector<ButtonEvent>& Input::buttonEvents() { return Current().buttonEvents; }
bool Input::GetButton(std::string_view name) { return Current().buttonsHeld.contains(name); }

void Input::PointerDown(Vector2 position, int id) { Feed(EventKind::PointerDown, {}, position, id); }
void Input::PointerMove(Vector2 position, int id) { Feed(EventKind::PointerMove, {}, position, id); }
void Input::PointerUp(Vector2 position, int id) { Feed(EventKind::PointerUp, {}, position, id); }
void Input::KeyDown(std::string_view key) { Feed(EventKind::KeyDown, key); }
void Input::KeyUp(std::string_view key) { Feed(EventKind::KeyUp, key); }
void Input::PressButton(std::string_view name) { Feed(EventKind::ButtonPress, name); }
void Input::ReleaseButton(std::string_view name) { Feed(EventKind::ButtonRelease, name); }

// Also puts the frame number back to -1, so a read later in the same frame builds a new snapshot.
void Input::Reset() { S() = State{}; }

}  // namespace engine
