#pragma once
// The ground, wall and shadow probes every walking body of a level runs each frame: the player's
// movement and the enemies' ground movers share them, so both read the terrain the same way.
//
// A body keeps one GroundProbe. Each probe remembers its answers and asks the physics again only
// when the answer could differ: for inputs it has not met, or once a query of its layers could see
// something new (Physics2D::QueryVersion: a step that moved a body or a collider of them, a
// collider joining, leaving or changing). So a brain asking what the movement asked this frame, a
// body resting on still ground, or a patrol walking its beat again costs no new query.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"

namespace game {

// One probe's answers, for inputs of N floats (compared bit for bit) and a layer mask. It holds
// about `room` answers (1 by default), filed by their inputs two to a shelf, the one used last
// kept: a body that passes the same places again, as a patrol does, finds its answers there while
// the ground has not changed.
template <class Answer, size_t N>
class ProbeMemo final {
 public:
  using Inputs = std::array<float, N>;

  explicit ProbeMemo(size_t room = 1) : _shelves(std::bit_ceil(std::max<size_t>(room / 2, 1))) {}

  template <class Probe>
  Answer Ask(const Inputs& inputs, engine::LayerMask mask, Probe&& probe) {
    std::array<uint32_t, N> bits{};
    uint64_t hash = static_cast<uint32_t>(mask.value);
    for (size_t i = 0; i < N; ++i) {
      bits[i] = std::bit_cast<uint32_t>(inputs[i]);
      hash = (hash ^ bits[i]) * HASH_PRIME;
    }
    const uint64_t version = engine::Physics2D::QueryVersion(mask);
    Shelf& shelf = _shelves[(hash ^ (hash >> 29)) & (_shelves.size() - 1)];
    auto holds = [&](const Slot& slot) {
      if (!slot.known || slot.version != version || slot.mask != mask.value) return false;
      // Compared word by word: a library compare of a few bytes costs more than the words do.
      for (size_t i = 0; i < N; ++i) {
        if (slot.bits[i] != bits[i]) return false;
      }
      return true;
    };
    if (holds(shelf.recent)) return shelf.recent.answer;
    std::swap(shelf.recent, shelf.older);
    if (holds(shelf.recent)) return shelf.recent.answer;
    shelf.recent = {bits, mask.value, version, true, probe()};
    return shelf.recent.answer;
  }

 private:
  static constexpr uint64_t HASH_PRIME = 1099511628211ull;
  struct Slot {
    std::array<uint32_t, N> bits{};
    int32_t mask = 0;
    uint64_t version = 0;
    bool known = false;
    Answer answer{};
  };
  struct Shelf {
    Slot recent;
    Slot older;
  };
  std::vector<Shelf> _shelves;
};

// A box looked at, at a query version, for colliders of a mask. While nothing a query of those
// layers could see has changed, a probe that reaches only inside a box found empty meets nothing,
// and needs no query of its own: a body crossing open ground looks once in a while, not each frame.
class ClearSpace final {
 public:
  // True when `reach` (what a probe traces) lies inside a box last found to hold no collider of
  // `mask`, nothing having changed since. Otherwise the box `space` (grown to hold `reach`, and
  // by the queries' reach) is looked at and kept, clear or not, for the probes that follow.
  bool Clear(const engine::Bounds& reach, const engine::Bounds& space, engine::LayerMask mask);

 private:
  engine::Vector2 _low;  // the box last looked at
  engine::Vector2 _high;
  uint64_t _version = 0;
  int32_t _mask = 0;
  bool _known = false;
  bool _clear = false;
};

class GroundProbe final {
 public:
  // The ground circle never shrinks below this, however thin the body.
  static constexpr float MIN_RADIUS = 0.02f;
  static constexpr float SHADOW_RAY_GAP = 0.1f;
  static constexpr float SHADOW_LIFT = 0.1f;
  static constexpr float CLEAR_SPACE_SPARE = 1.0f;
  static constexpr float CLEAR_SPACE_SPARE_Y = 0.05f;
  static constexpr float CLEAR_SPACE_LOOKAHEAD = 0.25f;

  // `room`: the answers each probe keeps (see ProbeMemo).
  explicit GroundProbe(size_t room = 1) : _ground(room), _wall(2 * room), _land(room) {}

  // A solid collider of `groundLayer` within a circle at `feet`, of half the body's width less
  // `radiusInset`.
  bool Ground(engine::Vector2 feet, const engine::Bounds& body, float radiusInset,
              engine::LayerMask groundLayer);
  // A solid collider of `groundLayer` within `distance` of the body's side toward `direction` (-1 or
  // +1); a wall it touches behind it does not count. A squat body casts a box rather than a capsule:
  // its capsule would be a circle reaching into the floor it stands on.
  // With a `space`, a wall probe inside a clear box (see ClearSpace) answers at once.
  bool Wall(const engine::Bounds& body, float direction, float distance, engine::LayerMask groundLayer,
            const engine::Bounds* space = nullptr);
  // What a wall probe of the body traces, either way.
  static engine::Bounds WallReach(const engine::Bounds& body, float distance);
  // A box for the ClearSpace of probes tracing `reach` on a body moving at `velocity`: the reach
  // with CLEAR_SPACE_SPARE on each side (less up and down, so as to stay clear of the floor the
  // body stands on), stretched CLEAR_SPACE_LOOKAHEAD seconds ahead along the velocity. A run
  // over open ground then looks again only every few frames.
  static engine::Bounds ProbeSpace(const engine::Bounds& reach, engine::Vector2 velocity);
  // ClearSpace::Clear on this body's box.
  bool Clear(const engine::Bounds& reach, const engine::Bounds& space, engine::LayerMask mask) {
    return _clear.Clear(reach, space, mask);
  }
  // Drops `shadow` onto the land under the body: hidden over nothing within `distance`, left as it
  // is over a trigger.
  void DropShadow(engine::Transform* shadow, const engine::Bounds& body, float distance,
                  engine::LayerMask landLayer);

 private:
  // What the shadow's ray met.
  struct Land {
    bool hit = false;
    bool trigger = false;
    float y = 0;
  };

  ProbeMemo<bool, 3> _ground;
  ProbeMemo<bool, 6> _wall;
  ProbeMemo<Land, 3> _land;
  ClearSpace _clear;
};

}  // namespace game
