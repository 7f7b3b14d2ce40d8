/*
 * Turns an animation name and a time into turns and offsets, and applies them to part rectangles.
 * Of fills the values for the whole figure and for each role; Place or a Placer then moves a
 * rectangle's corners, first by the part's own turn and shift, then by the figure's stretch, turn
 * and offset. Place and Placer share PlaceTurned, so a change to the geometry reaches both, but
 * each picks the mirrored turn itself and the two choices must agree.
 */
#include "engine/anim/StandInPose.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float TAU = 6.2831853f;
constexpr float DEG = TAU / 360;

// Tuning of the poses, in world units, degrees and cycles.
constexpr float BREATH = 0.025f;
constexpr float RUN_LEG_SWING = 32 * DEG;
constexpr float RUN_HAND_SWING = 0.14f;
constexpr float RUN_BOB = 0.06f;
constexpr float RUN_LEAN = -7 * DEG;
constexpr float JUMP_STRETCH = 0.07f;
constexpr float JUMP_LEG_TUCK = 24 * DEG;
constexpr float JUMP_HAND_RAISE = 0.32f;
constexpr float FALL_LEG_SPREAD = 16 * DEG;
constexpr float FALL_HAND_RAISE = 0.42f;
constexpr float HURT_LEAN = 14 * DEG;
constexpr float HURT_PUSH = -0.08f;
constexpr float DIE_TURN = 90 * DEG;
constexpr float DIE_FALL_TIME = 0.35f;  // seconds to tip over
constexpr float DIE_LIFT = 0.32f;       // about half a body's width: lying on the ground, not in it
constexpr float ATTACK_LUNGE = 0.14f;
constexpr float ATTACK_LEAN = -12 * DEG;
constexpr float SHOOT_RECOIL = -0.05f;
constexpr float STUN_WOBBLE = 9 * DEG;
constexpr float WIN_HOP = 0.12f;
constexpr float WING_FLAP = 28 * DEG;
constexpr float WING_RATE = 4;  // flaps per second
constexpr float RUN_CYCLE_DEFAULT = 0.6f;

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

size_t Index(PoseRole role) { return static_cast<size_t>(role); }

}  // namespace

// The prefixes are case-sensitive: "leg_L" is a Leg, while "Leg_L" falls through to Figure.
PoseRole StandInPose::RoleOf(std::string_view slotName) {
  if (StartsWith(slotName, "leg")) return PoseRole::Leg;
  if (StartsWith(slotName, "hand") || StartsWith(slotName, "arm")) return PoseRole::Hand;
  if (StartsWith(slotName, "wing")) return PoseRole::Wing;
  return PoseRole::Figure;
}

int StandInPose::SideOf(std::string_view slotName) {
  // Only the very end of the name counts, so "wing_L2" has no side.
  if (slotName.ends_with("_L") || slotName.ends_with("_l")) return -1;
  if (slotName.ends_with("_R") || slotName.ends_with("_r")) return 1;
  return 0;
}

StandInPose StandInPose::Of(std::string_view animation, float time, float duration) {
  StandInPose pose;
  const float t = std::max(0.0f, time);
  // Flaps by the clock, not by the animation's length: at t = 1/16 s the sine is 1 and the wing
  // stands at 28 degrees. The turn is set before the branches, so a branch that does not override
  // it keeps the wings flapping.
  const float wing = std::sin(t * WING_RATE * TAU);
  pose.turn[Index(PoseRole::Wing)] = wing * WING_FLAP;
  pose.alternate[Index(PoseRole::Leg)] = true;
  pose.alternate[Index(PoseRole::Hand)] = true;
  pose.alternate[Index(PoseRole::Wing)] = true;
  // One full circle per duration; when the duration is not positive, the fallback in seconds
  // stands in and avoids a division by zero.
  auto phase = [&](float fallback) { return t / (duration > 0 ? duration : fallback) * TAU; };
  auto cycle = [&](float fallback) { return std::sin(phase(fallback)); };
  if (StartsWith(animation, "idle")) {
    // Starts from the setup pose.
    pose.figureOffset.y = BREATH * (0.5f - 0.5f * std::cos(phase(1)));
  } else if (StartsWith(animation, "run") || StartsWith(animation, "walk")) {
    // With duration 0.8 and t 0.2, s is 1: a leg turns 32 degrees and a left one -32, while a hand
    // shifts by -0.14 and a left one by 0.14.
    const float s = cycle(RUN_CYCLE_DEFAULT);
    pose.turn[Index(PoseRole::Leg)] = s * RUN_LEG_SWING;
    pose.offset[Index(PoseRole::Hand)] = {-s * RUN_HAND_SWING, 0};
    // The absolute value lifts the figure on both half swings, giving two bobs per cycle.
    pose.figureOffset.y = RUN_BOB * std::fabs(s);
    pose.figureTurn = RUN_LEAN;
  } else if (StartsWith(animation, "jump")) {
    pose.stretch = {1 - JUMP_STRETCH, 1 + JUMP_STRETCH};
    pose.turn[Index(PoseRole::Leg)] = JUMP_LEG_TUCK;
    pose.offset[Index(PoseRole::Hand)] = {0, JUMP_HAND_RAISE};
    pose.alternate[Index(PoseRole::Hand)] = false;
    // Needs the exact name, unlike the prefix tests. It makes one clockwise turn over the
    // duration, and the clamp then holds the full turn, which looks upright again.
    if (animation == "jump_spin" && duration > 0) pose.figureTurn = -std::min(1.0f, t / duration) * TAU;
  } else if (StartsWith(animation, "fall")) {
    pose.stretch = {1 + JUMP_STRETCH / 2, 1 - JUMP_STRETCH / 2};
    pose.turn[Index(PoseRole::Leg)] = FALL_LEG_SPREAD;
    pose.offset[Index(PoseRole::Hand)] = {0, FALL_HAND_RAISE};
    pose.alternate[Index(PoseRole::Hand)] = false;
  } else if (StartsWith(animation, "hit") || StartsWith(animation, "hurt")) {
    pose.figureTurn = HURT_LEAN;
    pose.figureOffset.x = HURT_PUSH;
    pose.offset[Index(PoseRole::Hand)] = {HURT_PUSH, FALL_HAND_RAISE / 2};
  } else if (StartsWith(animation, "die")) {
    // At 0.175 s fall is 0.5: the squared turn has reached 22.5 degrees and the linear lift 0.16.
    // From 0.35 s on the figure stays at 90 degrees.
    const float fall = std::min(1.0f, t / DIE_FALL_TIME);
    pose.figureTurn = DIE_TURN * fall * fall;
    pose.figureOffset.y = DIE_LIFT * fall;
    pose.turn[Index(PoseRole::Wing)] = 0;
    pose.alternate.fill(false);
  } else if (StartsWith(animation, "attack") || StartsWith(animation, "prepare")) {
    // Half a sine goes out and back, with its peak at half the duration. Without a duration the
    // progress counts as 1, where the sine is practically zero, so there is no lunge.
    const float lunge = std::sin(std::min(1.0f, duration > 0 ? t / duration : 1.0f) * TAU / 2);
    pose.figureOffset.x = ATTACK_LUNGE * lunge;
    pose.figureTurn = ATTACK_LEAN * lunge;
    pose.offset[Index(PoseRole::Hand)] = {ATTACK_LUNGE * 2 * lunge, 0};
    pose.alternate[Index(PoseRole::Hand)] = false;
  } else if (StartsWith(animation, "shoot")) {
    // The recoil fades from full to none over the duration, while the hands stay 0.1 forward
    // throughout.
    const float kick = duration > 0 ? std::max(0.0f, 1 - t / duration) : 0;
    pose.figureOffset.x = SHOOT_RECOIL * kick;
    pose.offset[Index(PoseRole::Hand)] = {-SHOOT_RECOIL * 2, 0};
    pose.alternate[Index(PoseRole::Hand)] = false;
  } else if (StartsWith(animation, "stun")) {
    // Three wobbles a second, whatever the duration.
    pose.figureTurn = STUN_WOBBLE * std::sin(t * 3 * TAU);
  } else if (StartsWith(animation, "win")) {
    pose.figureOffset.y = WIN_HOP * std::fabs(cycle(0.6f));
    pose.offset[Index(PoseRole::Hand)] = {0, JUMP_HAND_RAISE * 1.4f};
    pose.alternate[Index(PoseRole::Hand)] = false;
  }
  return pose;
}

StandInPose::Turn::Turn(float angle) : c(std::cos(angle)), s(std::sin(angle)) {}

std::array<Vector2, 4> StandInPose::Place(const Rect& part, PoseRole role, int side) const {
  const size_t i = Index(role);
  // Only side -1 is mirrored, and only for a role that alternates; sides 0 and 1 take the turn as
  // posed.
  const float sign = alternate[i] && side < 0 ? -1.0f : 1.0f;
  return PlaceTurned(part, role, side, role != PoseRole::Figure ? Turn(turn[i] * sign) : Turn(),
                     Turn(figureTurn));
}

std::array<Vector2, 4> StandInPose::PlaceTurned(const Rect& part, PoseRole role, int side,
                                                const Turn& partTurn, const Turn& wholeTurn) const {
  std::array<Vector2, 4> corners{Vector2{part.x, part.y}, Vector2{part.x, part.y + part.height},
                                 Vector2{part.x + part.width, part.y + part.height},
                                 Vector2{part.x + part.width, part.y}};
  const size_t i = Index(role);
  const float sign = alternate[i] && side < 0 ? -1.0f : 1.0f;
  if (role != PoseRole::Figure) {
    // Legs hang from their hip (top middle); a wing turns about its inner edge (the one at the
    // body), mirrored on the left; hands turn about their middle.
    const float midY = part.y + part.height / 2;
    Vector2 joint{part.x + part.width / 2, midY};
    if (role == PoseRole::Leg) joint.y = part.y + part.height;
    // A left wing with x -0.5 and width 0.5 and a right wing with x 0 both turn about x = 0, so
    // the halves of a split wing stay joined there.
    if (role == PoseRole::Wing && side != 0) joint.x = side < 0 ? part.x + part.width : part.x;
    const Vector2 shift = offset[i] * sign;
    for (Vector2& c : corners) c = joint + partTurn(c - joint) + shift;
  }
  for (Vector2& c : corners) {
    // Stretching before the turn keeps it along the figure's own axes, and adding the offset last
    // keeps it from being scaled or rotated.
    c = {c.x * stretch.x, c.y * stretch.y};
    c = wholeTurn(c) + figureOffset;
  }
  return corners;
}

StandInPose::Placer::Placer(const StandInPose& pose) : _pose(pose), _whole(pose.figureTurn) {}

std::array<Vector2, 4> StandInPose::Placer::Place(const Rect& part, PoseRole role, int side) const {
  const size_t i = Index(role);
  if (role == PoseRole::Figure) return _pose.PlaceTurned(part, role, side, Turn(), _whole);
  const size_t mirrored = _pose.alternate[i] && side < 0 ? 1 : 0;
  // Cached by role and mirroring, so several left legs share one sine and cosine. An entry is not
  // recomputed, which is why the pose must not change meanwhile.
  if (!_taken[i][mirrored]) {
    _turn[i][mirrored] = Turn(_pose.turn[i] * (mirrored != 0 ? -1.0f : 1.0f));
    _taken[i][mirrored] = true;
  }
  return _pose.PlaceTurned(part, role, side, _turn[i][mirrored], _whole);
}

}  // namespace engine
