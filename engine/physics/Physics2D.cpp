#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

using detail::FromB2;
using detail::PhysicsState;
using detail::QueryShape;
using detail::ToB2;

// The queries' scratch lists hold room for a crowded spot from the start, so that one met for
// the first time in a steady frame does not grow them.
constexpr size_t SCRATCH_RESERVE = 128;

template <class T>
std::vector<T> Reserved() {
  std::vector<T> list;
  list.reserve(SCRATCH_RESERVE);
  return list;
}

// Below this a shape cast's refinement step is not worth taking.
constexpr float GAP_TOLERANCE = 1e-4f;

PhysicsState& FlushedState() {
  Physics2DWorld& world = Physics2DWorld::Get();
  world.FlushChanges();
  return world.state();
}

// A query meeting a body whose pose is still pending gives it to Box2D before testing it.
auto SettlePose(PhysicsState& state) {
  return [&state](b2Fixture* fixture) { state.bodies.ApplyPendingPose(*fixture->GetBody()); };
}

float TracedLength(float distance) {
  if (!(distance > 0)) return 0;  // also NaN
  return std::min(distance, Physics2D::MAX_QUERY_DISTANCE);
}

bool OlderFirst(const Collider2D* a, const Collider2D* b) { return a->GetInstanceID() < b->GetInstanceID(); }

void SortHits(std::vector<RaycastHit2D>& hits) {
  std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return OlderFirst(a.collider, b.collider);
  });
}

// One piece of a collider whose fixture lies in a query's box.
struct Candidate {
  Collider2D* collider;
  uint32_t shape;
};

// Every distinct piece of the colliders with a fixture in the box whose layer is in the mask,
// grouped by collider, oldest first, pieces in order. Only the pieces the box touched are listed,
// so a query costs what is near it, not the size of the colliders it meets.
class BoxCandidates final : public b2QueryCallback {
 public:
  BoxCandidates(QueryMask mask, std::vector<Candidate>& found) : found(found), _mask(mask) { found.clear(); }
  bool ReportFixture(b2Fixture* fixture) override {
    Collider2D* c = PhysicsState::ColliderOf(fixture);
    if (c == nullptr || !_mask.Contains(c->gameObject()->layer())) return true;
    const detail::ColliderRecord* rec = _state->Record(*c);
    if (rec == nullptr) return true;
    const uint32_t shape = rec->shapeOfFixture.Find(fixture);
    if (shape != detail::FixtureShapes::NONE) found.push_back({c, shape});
    return true;
  }
  void Finish() {
    std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
      if (a.collider != b.collider) return OlderFirst(a.collider, b.collider);
      return a.shape < b.shape;
    });
    found.erase(std::unique(found.begin(), found.end(),
                            [](const Candidate& a, const Candidate& b) {
                              return a.collider == b.collider && a.shape == b.shape;
                            }),
                found.end());
  }
  std::vector<Candidate>& found;
  const PhysicsState* _state = nullptr;

 private:
  QueryMask _mask;
};

// Queries never nest, so one list serves them all and a steady frame allocates nothing here.
std::vector<Candidate>& CandidateScratch() {
  static std::vector<Candidate> scratch = Reserved<Candidate>();
  return scratch;
}

// Calls f(collider, record, body transform, first piece, piece count) per collider found.
template <class F>
void ForEachFound(PhysicsState& state, BoxCandidates& query, F&& f) {
  query.Finish();
  const std::vector<Candidate>& found = query.found;
  for (size_t i = 0; i < found.size();) {
    size_t end = i;
    while (end < found.size() && found[end].collider == found[i].collider) ++end;
    Collider2D* c = found[i].collider;
    const detail::ColliderRecord* rec = state.Record(*c);
    const b2Body* body = rec != nullptr ? state.Native(rec->owner) : nullptr;
    if (body != nullptr) f(c, *rec, body->GetTransform(), &found[i], end - i);
    i = end;
  }
}

// The same, per collider in the box.
template <class F>
void ForEachCandidate(PhysicsState& state, const b2AABB& box, QueryMask mask, F&& f) {
  BoxCandidates query(mask, CandidateScratch());
  query._state = &state;
  state.index.Query(
      box, SettlePose(state), [&query](b2Fixture* fixture) { query.ReportFixture(fixture); },
      static_cast<uint32_t>(mask.bits));
  ForEachFound(state, query, f);
}

void OverlapAll(const QueryShape& shape, const b2Transform& xf, QueryMask mask,
                std::vector<Collider2D*>& out) {
  PhysicsState& state = FlushedState();
  out.clear();
  ForEachCandidate(state, detail::ComputeAABB(shape, xf), mask,
                   [&](Collider2D* c, const detail::ColliderRecord& rec, const b2Transform& bodyXf,
                       const Candidate* pieces, size_t count) {
                     for (size_t k = 0; k < count; ++k) {
                       if (detail::Overlaps(rec.shapes[pieces[k].shape], bodyXf, shape, xf)) {
                         out.push_back(c);
                         return;
                       }
                     }
                   });
}

// The single-result overlaps share one list: they never nest.
std::vector<Collider2D*>& OverlapScratch() {
  static std::vector<Collider2D*> found = Reserved<Collider2D*>();
  return found;
}

Collider2D* PreferSolid(const std::vector<Collider2D*>& found) {
  for (Collider2D* c : found) {
    if (!c->isTrigger()) return c;
  }
  return found.empty() ? nullptr : found.front();
}

b2Transform MakeTransform(Vector2 position, float degrees) {
  return b2Transform(ToB2(position), b2Rot(degrees * DEG2RAD));
}

QueryShape CircleShape(float radius) {
  QueryShape s;
  s.count = 1;
  s.radius = std::fabs(radius);
  return s;
}

QueryShape BoxShape(Vector2 size) {
  float hx = std::fabs(size.x) * 0.5f;
  float hy = std::fabs(size.y) * 0.5f;
  QueryShape s;
  s.count = 4;
  s.v[0].Set(-hx, -hy);
  s.v[1].Set(hx, -hy);
  s.v[2].Set(hx, hy);
  s.v[3].Set(-hx, hy);
  return s;
}

QueryShape CapsuleShape(Vector2 size, CapsuleDirection2D direction) {
  float w = std::fabs(size.x);
  float h = std::fabs(size.y);
  bool vertical = direction == CapsuleDirection2D::Vertical;
  float across = vertical ? w : h;
  float along = vertical ? h : w;
  if (along <= across) return CircleShape(std::min(w, h) * 0.5f);
  QueryShape s;
  s.count = 2;
  s.radius = across * 0.5f;
  float half = along * 0.5f - s.radius;
  s.v[0] = vertical ? b2Vec2(0, -half) : b2Vec2(-half, 0);
  s.v[1] = vertical ? b2Vec2(0, half) : b2Vec2(half, 0);
  return s;
}

b2DistanceOutput Distance(const QueryShape& a, const b2Transform& xa, const QueryShape& b,
                          const b2Transform& xb) {
  return detail::ShapeDistance(a, xa, b, xb, true);
}

// The point of `target`'s surface nearest to `other` (Box2D's own witness points fall back to a
// midpoint as soon as the shapes touch).
b2Vec2 SurfacePoint(const QueryShape& target, const b2Transform& xt, const QueryShape& other,
                    const b2Transform& xo) {
  b2DistanceOutput output = detail::ShapeDistance(target, xt, other, xo, false);
  if (output.distance <= b2_epsilon) return output.pointA;
  return output.pointA + (target.radius / output.distance) * (output.pointB - output.pointA);
}

// Sweeps `cast` from `start` along `translation` against `target`; true with the fraction of the
// translation, the target's surface normal and the touching point on a hit.
bool Sweep(const QueryShape& target, const b2Transform& xt, const QueryShape& cast, const b2Transform& start,
           b2Vec2 translation, float& fraction, b2Vec2& normal, b2Vec2& point) {
  // b2ShapeCast stops where the core shapes are `max(rA, skin) + max(rB, skin) - skin` apart; give
  // the cast shape the radius that makes that the true contact distance where one exists.
  const float skin = b2_polygonRadius;
  float wanted = target.radius + cast.radius + skin - std::max(target.radius, skin);
  QueryShape swept = cast;
  swept.radius = wanted >= skin ? wanted : 0;
  b2ShapeCastInput input;
  input.proxyA = detail::MakeProxy(target);
  input.proxyB = detail::MakeProxy(swept);
  input.transformA = xt;
  input.transformB = start;
  input.translationB = translation;
  b2ShapeCastOutput output;
  float length = translation.Length();
  b2Transform at = start;
  b2DistanceOutput gap;
  if (b2ShapeCast(&output, &input)) {
    fraction = output.lambda;
    normal = output.normal;
    at.p += fraction * translation;
    gap = Distance(target, xt, cast, at);
  } else {
    // Box2D refuses a start that overlaps with the widened shape: a start closer than the skin.
    gap = Distance(target, xt, cast, start);
    if (gap.distance > 2 * skin || gap.distance <= 0) return false;
    normal = gap.pointB - gap.pointA;
    normal.Normalize();
    fraction = 0;
  }
  if (gap.distance > GAP_TOLERANCE && length > 0) {
    // Two polygons stop a skin short; close the rest of the gap along the direction.
    float along = -b2Dot(normal, translation) / length;
    if (along > 0.05f) {
      fraction += gap.distance / along / length;
      if (fraction > 1) return false;
      at.p = start.p + fraction * translation;
    }
  }
  point = SurfacePoint(target, xt, cast, at);
  return true;
}

void ShapeCast(const QueryShape& shape, Vector2 origin, float angle, Vector2 direction, float distance,
               QueryMask mask, bool all, std::vector<RaycastHit2D>& hits) {
  hits.clear();
  PhysicsState& state = FlushedState();
  Vector2 dir = direction.normalized();
  float length = dir.sqrMagnitude() > 0 ? TracedLength(distance) : 0;
  b2Transform start = MakeTransform(origin, angle);
  b2Vec2 translation = length * ToB2(dir);
  b2AABB box = detail::ComputeAABB(shape, start);
  b2AABB end = box;
  end.lowerBound += translation;
  end.upperBound += translation;
  box.Combine(end);

  ForEachCandidate(state, box, mask,
                   [&](Collider2D* c, const detail::ColliderRecord& rec, const b2Transform& xf,
                       const Candidate* pieces, size_t count) {
                     bool found = false;
                     RaycastHit2D best;
                     for (size_t k = 0; k < count; ++k) {
                       const QueryShape& s = rec.shapes[pieces[k].shape];
                       if (detail::Overlaps(s, xf, shape, start)) {
                         best.distance = 0;
                         best.fraction = 0;
                         best.normal = -dir;
                         best.point = FromB2(SurfacePoint(s, xf, shape, start));
                         found = true;
                         break;
                       }
                       if (length <= 0) continue;
                       float fraction;
                       b2Vec2 normal;
                       b2Vec2 point;
                       if (!Sweep(s, xf, shape, start, translation, fraction, normal, point)) continue;
                       if (found && fraction * length >= best.distance) continue;
                       best.distance = fraction * length;
                       best.normal = FromB2(normal);
                       best.point = FromB2(point);
                       found = true;
                     }
                     if (!found) return;
                     best.collider = c;
                     best.isTrigger = c->isTrigger();
                     best.centroid = origin + dir * best.distance;
                     float requested = std::isfinite(distance) && distance > 0 ? distance : length;
                     best.fraction = requested > 0 ? best.distance / requested : 0;
                     hits.push_back(best);
                   });
  SortHits(hits);
  if (!all && hits.size() > 1) hits.resize(1);
}

struct RayFound {
  Collider2D* collider;
  b2Vec2 point;
  b2Vec2 normal;
  float fraction;
};

void RayHits(Vector2 origin, Vector2 direction, float distance, QueryMask mask, bool all,
             std::vector<RaycastHit2D>& hits) {
  PhysicsState& state = FlushedState();
  hits.clear();
  Vector2 dir = direction.normalized();
  if (dir.sqrMagnitude() == 0) return;
  float length = TracedLength(distance);
  float requested = std::isfinite(distance) && distance > 0 ? distance : length;
  b2Vec2 o = ToB2(origin);

  b2AABB at;
  at.lowerBound = o - b2Vec2(EPSILON, EPSILON);
  at.upperBound = o + b2Vec2(EPSILON, EPSILON);
  b2RayCastInput input;
  input.p1 = o;
  input.p2 = o + length * ToB2(dir);
  input.maxFraction = 1;
  b2AABB segment;
  segment.lowerBound = b2Min(at.lowerBound, b2Min(input.p1, input.p2));
  segment.upperBound = b2Max(at.upperBound, b2Max(input.p1, input.p2));
  // One look in the index serves both passes: what is near the segment includes what is near
  // its start.
  static std::vector<b2Fixture*> near = Reserved<b2Fixture*>();  // queries never nest
  near.clear();
  // A fixture the mask leaves out is neither reported nor traced, so the index may leave it out.
  state.index.Query(
      segment, SettlePose(state), [](b2Fixture* fixture) { near.push_back(fixture); },
      static_cast<uint32_t>(mask.bits));

  // Rays that start inside a collider report it at once.
  b2AABB atWide;
  atWide.lowerBound = at.lowerBound - b2Vec2(detail::QueryIndex::MARGIN, detail::QueryIndex::MARGIN);
  atWide.upperBound = at.upperBound + b2Vec2(detail::QueryIndex::MARGIN, detail::QueryIndex::MARGIN);
  BoxCandidates atStart(mask, CandidateScratch());
  atStart._state = &state;
  for (b2Fixture* fixture : near) {
    if (b2TestOverlap(fixture->GetAABB(0), atWide)) atStart.ReportFixture(fixture);
  }
  static std::vector<Collider2D*> inside = Reserved<Collider2D*>();  // queries never nest
  inside.clear();
  ForEachFound(state, atStart,
               [&](Collider2D* c, const detail::ColliderRecord& rec, const b2Transform& xf,
                   const Candidate* pieces, size_t count) {
                 for (size_t k = 0; k < count; ++k) {
                   if (detail::ContainsPoint(rec.shapes[pieces[k].shape], xf, o)) {
                     inside.push_back(c);
                     RaycastHit2D hit;
                     hit.collider = c;
                     hit.point = origin;
                     hit.centroid = origin;
                     hit.normal = -dir;
                     hit.isTrigger = c->isTrigger();
                     hits.push_back(hit);
                     break;
                   }
                 }
               });
  if (!all && !hits.empty()) {
    hits.resize(1);
    return;
  }
  if (length <= 0) return;

  static std::vector<RayFound> found = Reserved<RayFound>();  // queries never nest
  found.clear();
  // Each fixture near the segment is traced as Box2D's own ray cast would: a report clips the
  // rest of the ray to its fraction, and a hit at the very start ends the search. A fixture the
  // mask leaves out, or one the ray starts in, reports nothing and clips nothing, so it is not
  // traced.
  for (b2Fixture* fixture : near) {
    Collider2D* c = PhysicsState::ColliderOf(fixture);
    if (c == nullptr || !mask.Contains(c->gameObject()->layer())) continue;
    if (std::find(inside.begin(), inside.end(), c) != inside.end()) continue;
    b2RayCastOutput output;
    if (!fixture->RayCast(&output, input, 0)) continue;
    const float fraction = output.fraction;
    const b2Vec2 point = (1.0f - fraction) * input.p1 + fraction * input.p2;
    auto same = std::find_if(found.begin(), found.end(), [c](const RayFound& f) { return f.collider == c; });
    if (same == found.end()) {
      found.push_back({c, point, output.normal, fraction});
    } else if (fraction < same->fraction) {
      *same = {c, point, output.normal, fraction};
    }
    if (!all) {
      if (fraction == 0) break;
      if (fraction > 0) input.maxFraction = fraction;
    }
  }
  for (const RayFound& f : found) {
    RaycastHit2D hit;
    hit.collider = f.collider;
    hit.point = FromB2(f.point);
    hit.centroid = hit.point;
    hit.normal = FromB2(f.normal);
    hit.distance = f.fraction * length;
    hit.fraction = hit.distance / requested;
    hit.isTrigger = f.collider->isTrigger();
    hits.push_back(hit);
  }
  SortHits(hits);
  if (!all && hits.size() > 1) hits.resize(1);
}

// The single-hit queries share one list: they never nest, and a steady frame allocates nothing.
std::vector<RaycastHit2D>& SingleHitScratch() {
  static std::vector<RaycastHit2D> hits = Reserved<RaycastHit2D>();
  return hits;
}

RaycastHit2D First(const std::vector<RaycastHit2D>& hits) {
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

}  // namespace

Rigidbody2D* RaycastHit2D::rigidbody() const {
  return collider != nullptr ? collider->attachedRigidbody() : nullptr;
}

Transform* RaycastHit2D::transform() const { return collider != nullptr ? collider->transform() : nullptr; }

uint64_t Physics2D::QueryVersion(QueryMask mask) {
  // Both parts only grow, so their sum changes whenever either does.
  return FlushedState().index.LastChange(mask.bits) + GameObject::layerChanges();
}

Vector2 Physics2D::gravity() { return Physics2DWorld::Get().gravity(); }

void Physics2D::SetGravity(Vector2 gravity) { Physics2DWorld::Get().SetGravity(gravity); }

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, QueryMask mask) {
  RayHits(origin, direction, distance, mask, false, SingleHitScratch());
  return First(SingleHitScratch());
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                QueryMask mask) {
  std::vector<RaycastHit2D> hits;
  RayHits(origin, direction, distance, mask, true, hits);
  return hits;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, QueryMask mask) {
  QueryShape p;
  p.count = 1;
  OverlapAll(p, MakeTransform(point, 0), mask, OverlapScratch());
  return PreferSolid(OverlapScratch());
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, QueryMask mask) {
  OverlapAll(CircleShape(radius), MakeTransform(point, 0), mask, OverlapScratch());
  return PreferSolid(OverlapScratch());
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, QueryMask mask) {
  std::vector<Collider2D*> found;
  OverlapAll(CircleShape(radius), MakeTransform(point, 0), mask, found);
  return found;
}

Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, QueryMask mask) {
  OverlapAll(BoxShape(size), MakeTransform(point, angle), mask, OverlapScratch());
  return PreferSolid(OverlapScratch());
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 point, Vector2 size, float angle, QueryMask mask) {
  std::vector<Collider2D*> found;
  OverlapAll(BoxShape(size), MakeTransform(point, angle), mask, found);
  return found;
}

RaycastHit2D Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                   QueryMask mask) {
  ShapeCast(CircleShape(radius), origin, 0, direction, distance, mask, false, SingleHitScratch());
  return First(SingleHitScratch());
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                   float distance, QueryMask mask) {
  std::vector<RaycastHit2D> hits;
  ShapeCast(CircleShape(radius), origin, 0, direction, distance, mask, true, hits);
  return hits;
}

RaycastHit2D Physics2D::BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                                QueryMask mask) {
  ShapeCast(BoxShape(size), origin, angle, direction, distance, mask, false, SingleHitScratch());
  return First(SingleHitScratch());
}

std::vector<RaycastHit2D> Physics2D::BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                                float distance, QueryMask mask) {
  std::vector<RaycastHit2D> hits;
  ShapeCast(BoxShape(size), origin, angle, direction, distance, mask, true, hits);
  return hits;
}

RaycastHit2D Physics2D::CapsuleCast(Vector2 origin, Vector2 size, CapsuleDirection2D capsuleDirection,
                                    float angle, Vector2 direction, float distance, QueryMask mask) {
  ShapeCast(CapsuleShape(size, capsuleDirection), origin, angle, direction, distance, mask, false,
            SingleHitScratch());
  return First(SingleHitScratch());
}

std::vector<RaycastHit2D> Physics2D::CapsuleCastAll(Vector2 origin, Vector2 size,
                                                    CapsuleDirection2D capsuleDirection, float angle,
                                                    Vector2 direction, float distance, QueryMask mask) {
  std::vector<RaycastHit2D> hits;
  ShapeCast(CapsuleShape(size, capsuleDirection), origin, angle, direction, distance, mask, true, hits);
  return hits;
}

void Physics2D::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
  if (a == nullptr || b == nullptr) {
    Debug::LogWarning("Physics2D.IgnoreCollision: a collider is missing");
    return;
  }
  Physics2DWorld::Get().IgnoreCollision(*a, *b, ignore);
}

bool Physics2D::GetIgnoreCollision(Collider2D* a, Collider2D* b) {
  return a != nullptr && b != nullptr && Physics2DWorld::Get().IsIgnoringCollision(*a, *b);
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  Physics2DWorld::Get().SetLayersCollide(layerA, layerB, !ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
  return !Physics2DWorld::Get().LayersCollide(layerA, layerB);
}

}  // namespace engine
