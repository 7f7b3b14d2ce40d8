#pragma once
// Internal to engine/physics: pose comparisons and hierarchy facts shared by the parts of the
// physics state.

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Transform.h"

namespace engine::detail {

inline constexpr float POSE_TOLERANCE = 1e-5f;

inline bool Near(float a, float b) { return std::fabs(a - b) <= POSE_TOLERANCE * (1 + std::fabs(a)); }
inline bool Near(b2Vec2 a, b2Vec2 b) { return Near(a.x, b.x) && Near(a.y, b.y); }

inline int Depth(const Transform* t) {
  int depth = 0;
  for (const Transform* p = t->parent(); p != nullptr; p = p->parent()) ++depth;
  return depth;
}

// The latest turn stamp up the chain: it moves with any write to a turn or scale of the
// transform or an ancestor, or a re-parenting among them, and never falls.
inline uint64_t ChainTurn(const Transform* t) {
  uint64_t turn = t->turnStamp();
  for (const Transform* p = t->parent(); p != nullptr; p = p->parent()) turn = std::max(turn, p->turnStamp());
  return turn;
}

inline uint64_t ParentId(const Transform* t) {
  return t->parent() != nullptr ? t->parent()->GetInstanceID() : 0;
}

}  // namespace engine::detail
