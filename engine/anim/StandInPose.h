#pragma once
// How the skeletal stand-in moves its parts for the animation a track plays, so a character
// reads differently in each state: idle breathes, run and walk swing legs and arms and bob, jump
// stretches with the legs tucked and arms up, fall spreads them, hit/hurt leans back, die tips
// over backwards and lies still, attack lunges forward, shoot recoils, stun wobbles, win hops with
// the arms raised. Wings (and arms named "wing") flap in every state but die. An animation name
// outside these families keeps the setup pose.
//
// Parts are told apart by their slot names: "leg..." swing from their top edge, "hand..." and
// "arm..." swing, "wing..." flap about their middle; everything else (body, head, eyes, hats)
// moves with the whole figure. Names ending in "_L" / "_R" (or "L"/"R" after an underscore) move in
// opposite phase. The figure turns about the skeleton's pivot.
//
// Poses change drawing only: bounds, events and timings stay those of the data.

#include <array>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

enum class PoseRole : unsigned char { Figure, Leg, Hand, Wing };

struct StandInPose {
  // Whole figure: turn (radians, counter-clockwise) about the pivot, then offset; `stretch`
  // scales it about the pivot (x, y).
  float figureTurn = 0;
  Vector2 figureOffset;
  Vector2 stretch{1, 1};
  // Per role: turn about the part's joint and offset (world units); index by PoseRole.
  std::array<float, 4> turn{};
  std::array<Vector2, 4> offset{};
  // Legs and hands on the second side take the opposite phase for these.
  std::array<bool, 4> alternate{};

  // The pose of `animation` at `time` seconds into it (`duration` its length, 0 when unknown).
  static StandInPose Of(std::string_view animation, float time, float duration);

  // The role a slot plays, from its name, and its side (-1 left, 1 right, 0 none).
  static PoseRole RoleOf(std::string_view slotName);
  static int SideOf(std::string_view slotName);

  // The corners of a part's rect (bottom left, top left, top right, bottom right) after the pose.
  std::array<Vector2, 4> Place(const Rect& part, PoseRole role, int side) const;

  // A turn's cosine and sine (none: no turn).
  struct Turn {
    float c = 1;
    float s = 0;
    Turn() = default;
    explicit Turn(float angle);
    Vector2 operator()(Vector2 p) const { return {p.x * c - p.y * s, p.x * s + p.y * c}; }
  };
  // Places many parts in one pose, the same as Place, with each of the pose's turns taken once,
  // when first needed. The pose must outlive it and stay unchanged.
  class Placer {
   public:
    explicit Placer(const StandInPose& pose);
    std::array<Vector2, 4> Place(const Rect& part, PoseRole role, int side) const;

   private:
    const StandInPose& _pose;
    Turn _whole;
    // Per role: as posed, then mirrored.
    mutable std::array<std::array<Turn, 2>, 4> _turn;
    mutable std::array<std::array<bool, 2>, 4> _taken{};
  };

 private:
  std::array<Vector2, 4> PlaceTurned(const Rect& part, PoseRole role, int side, const Turn& partTurn,
                                     const Turn& wholeTurn) const;
};

}  // namespace engine
