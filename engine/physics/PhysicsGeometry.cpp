/*
 * Does the arithmetic on single physics shapes: checks and converts descriptions, measures and
 * clips outlines, tests pairs for overlap, and cuts free-form outlines into convex pieces. A
 * description becomes a QueryShape in body space, and a transform supplied by the caller places it
 * in the world. Overlap tests try cheap gap estimates first and hand near cases to Box2D's
 * distance search. Cutting works on a cleaned, counter-clockwise ring, since its ear and merge
 * tests read a left turn as convex. No state is kept between calls; results go to return values or
 * the caller's buffers.
 */
#include "engine/physics/PhysicsGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {
namespace {

// Distance below which Overlaps counts two shapes as touching, so that rounding in a true contact
// does not read as a gap.
constexpr float OVERLAP_TOLERANCE = 1e-5f;

// Twice the signed area of triangle o, a, b: positive when b lies left of the line from o to a.
// With o (0,0), a (1,0), b (0,1) it is 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Shoelace sum: positive for counter-clockwise corners, negative for clockwise, which is how
// ConvexPieces learns the winding.
float SignedArea(std::span<const Vector2> p) {
  float area = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vector2& a = p[i];
    const Vector2& b = p[(i + 1) % p.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5f;
}

// Smallest distance across a convex polygon (its thinnest direction).
float MinimumWidth(const std::array<Vector2, MAX_SHAPE_VERTICES>& p, int n) {
  float best = std::numeric_limits<float>::max();
  for (int i = 0; i < n; ++i) {
    Vector2 a = p[static_cast<size_t>(i)];
    Vector2 b = p[static_cast<size_t>((i + 1) % n)];
    float len = Vector2::Distance(a, b);
    if (len < EPSILON) continue;
    // Cross over the edge length is corner k's distance from the edge's line. A 4 by 1 rectangle
    // gives 1 for its long edges and 4 for its short ones, so the result is 1.
    float widest = 0;
    for (int k = 0; k < n; ++k)
      widest = std::max(widest, std::fabs(Cross(a, b, p[static_cast<size_t>(k)])) / len);
    best = std::min(best, widest);
  }
  return best;
}

// The signs are strict: segments that merely touch at an end or lie on one line do not count as
// crossing.
bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  float d1 = Cross(c, d, a);
  float d2 = Cross(c, d, b);
  float d3 = Cross(a, b, c);
  float d4 = Cross(a, b, d);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Needs a, b, c counter-clockwise. Points on the border count as inside, so a corner touching a
// candidate ear also blocks it.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Expects counter-clockwise order. Right turns down to -1e-6 pass as rounding error.
bool IsConvex(const std::vector<Vector2>& p) {
  size_t n = p.size();
  for (size_t i = 0; i < n; ++i) {
    if (Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) < -1e-6f) return false;
  }
  return true;
}

// Drops corners that lie on the line through their neighbours.
void RemoveCollinear(std::vector<Vector2>& p) {
  bool removed = true;
  while (removed && p.size() > 3) {
    removed = false;
    for (size_t i = 0; i < p.size(); ++i) {
      size_t n = p.size();
      if (std::fabs(Cross(p[(i + n - 1) % n], p[i], p[(i + 1) % n])) < 1e-7f) {
        p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
        removed = true;
        // Erasing gives the nearby corners new neighbours, so the scan starts over.
        break;
      }
    }
  }
}

// Joins piece `q` to `p` across a shared edge when the result stays convex and small enough.
bool TryMerge(const std::vector<Vector2>& p, const std::vector<Vector2>& q, std::vector<Vector2>& merged) {
  size_t np = p.size();
  size_t nq = q.size();
  for (size_t i = 0; i < np; ++i) {
    Vector2 a = p[i];
    Vector2 b = p[(i + 1) % np];
    for (size_t j = 0; j < nq; ++j) {
      // Both pieces run counter-clockwise, so a shared edge appears in opposite directions. Exact
      // equality works because the pieces copy their corners from one ring.
      if (!(q[j] == b && q[(j + 1) % nq] == a)) continue;
      merged.clear();
      // With p = A B C and q = C B D sharing B-C, this gives C A B, and the next loop adds D.
      for (size_t k = 0; k < np; ++k) merged.push_back(p[(i + 1 + k) % np]);  // b ... a
      for (size_t k = 2; k < nq; ++k) merged.push_back(q[(j + k) % nq]);      // after a, before b
      RemoveCollinear(merged);
      // The first shared edge decides. A false result can still leave corners in `merged`.
      return merged.size() <= static_cast<size_t>(MAX_SHAPE_VERTICES) && IsConvex(merged);
    }
  }
  return false;
}

}  // namespace

ShapeDesc TransformDesc(const ShapeDesc& desc, Vector2 translation, float angle) {
  ShapeDesc out = desc;
  float c = std::cos(angle);
  float s = std::sin(angle);
  for (int i = 0; i < desc.count; ++i) {
    Vector2 p = desc.points[static_cast<size_t>(i)];
    out.points[static_cast<size_t>(i)] = {c * p.x - s * p.y + translation.x,
                                          s * p.x + c * p.y + translation.y};
  }
  return out;
}

bool IsSimulatable(const ShapeDesc& desc) {
  auto finite = [&] {
    for (int i = 0; i < desc.count; ++i) {
      if (!std::isfinite(desc.points[static_cast<size_t>(i)].x) ||
          !std::isfinite(desc.points[static_cast<size_t>(i)].y))
        return false;
    }
    return std::isfinite(desc.radius);
  };
  // Comes before the size checks because an infinite radius would pass them.
  if (!finite()) return false;
  switch (desc.kind) {
    case ShapeDesc::Kind::Polygon: {
      if (desc.count < 3 || desc.count > MAX_SHAPE_VERTICES) return false;
      const std::span<const Vector2> p(desc.points.data(), static_cast<size_t>(desc.count));
      // Area alone would admit slivers: 100 by 0.001 has area 0.1 but is thinner than MIN_EXTENT.
      return std::fabs(SignedArea(p)) >= MIN_AREA && MinimumWidth(desc.points, desc.count) >= MIN_EXTENT;
    }
    case ShapeDesc::Kind::Circle:
      return desc.count == 1 && desc.radius * 2 >= MIN_EXTENT;
    case ShapeDesc::Kind::Capsule:
      return desc.count == 2 && desc.radius * 2 >= MIN_EXTENT;
    case ShapeDesc::Kind::Edge:
      return desc.count == 2 && desc.radius >= 0 &&
             Vector2::Distance(desc.points[0], desc.points[1]) >= MIN_EXTENT;
  }
  return false;
}

QueryShape ToQueryShape(const ShapeDesc& desc) {
  QueryShape q;
  q.count = desc.count;
  for (int i = 0; i < desc.count; ++i)
    q.v[static_cast<size_t>(i)] = ToB2(desc.points[static_cast<size_t>(i)]);
  // A polygon's own radius is dropped so that queries see its exact corners.
  q.radius = desc.kind == ShapeDesc::Kind::Polygon ? 0.0f : desc.radius;
  q.solidArea = desc.kind != ShapeDesc::Kind::Edge;
  return q;
}

b2DistanceProxy MakeProxy(const QueryShape& shape) {
  b2DistanceProxy proxy;
  proxy.Set(shape.v.data(), shape.count, shape.radius);
  return proxy;
}

b2AABB ComputeAABB(const QueryShape& shape, const b2Transform& xf) {
  b2Vec2 lo = b2Mul(xf, shape.v[0]);
  b2Vec2 hi = lo;
  for (int i = 1; i < shape.count; ++i) {
    b2Vec2 p = b2Mul(xf, shape.v[static_cast<size_t>(i)]);
    lo = b2Min(lo, p);
    hi = b2Max(hi, p);
  }
  // Rotation does not change a round margin, so the radius is added once, after the corners are
  // placed.
  b2Vec2 r(shape.radius, shape.radius);
  b2AABB box;
  box.lowerBound = lo - r;
  box.upperBound = hi + r;
  return box;
}

b2BodyType ToB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
    case RigidbodyType2D::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

b2DistanceOutput ShapeDistance(const QueryShape& a, const b2Transform& xa, const QueryShape& b,
                               const b2Transform& xb, bool useRadii) {
  b2DistanceInput input;
  input.proxyA = MakeProxy(a);
  input.proxyB = MakeProxy(b);
  input.transformA = xa;
  input.transformB = xb;
  input.useRadii = useRadii;
  // b2Distance reads the cache before writing it; the zero count makes the search start from
  // scratch.
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return output;
}

namespace {

// The quick answers below are given only where the gap is this far from touching, well above
// both OVERLAP_TOLERANCE and float error at level-sized coordinates, so that they always agree
// with the exact test; nearer cases go to it.
constexpr float CLEAR_BAND = 1e-3f;

enum class Quick { No, Yes, Unsure };

Quick FromGap(float gap) {
  // A gap of 0.002 gives No, -0.002 gives Yes and 0.0005 Unsure. NaN fails both comparisons and is
  // Unsure too.
  if (gap >= CLEAR_BAND) return Quick::No;
  if (gap <= -CLEAR_BAND) return Quick::Yes;
  return Quick::Unsure;
}

// How far `p` (in the polygon's own space) lies past the farthest of its edge lines, less its
// radius: at most its distance to the polygon, and negative exactly inside. False when the
// outline is not strictly convex (then only the exact test knows).
bool PolygonGap(const QueryShape& poly, b2Vec2 p, float& gap) {
  const int n = poly.count;
  float orientation = 0;
  float farthest = -std::numeric_limits<float>::infinity();
  for (int i = 0; i < n; ++i) {
    const b2Vec2& a = poly.v[static_cast<size_t>(i)];
    const b2Vec2& b = poly.v[static_cast<size_t>((i + 1) % n)];
    const b2Vec2& c = poly.v[static_cast<size_t>((i + 2) % n)];
    const b2Vec2 edge = b - a;
    const float turn = b2Cross(edge, c - b);
    // A straight corner or a change of turning direction ends the quick path. Clockwise outlines
    // are accepted as well, with the sign of `past` flipped below.
    if (turn == 0 || (orientation != 0 && (turn > 0) != (orientation > 0))) return false;
    orientation = turn;
    const float length = edge.Length();
    if (!(length > 0)) return false;
    const float past = -b2Cross(edge, p - a) / length;
    farthest = std::max(farthest, orientation > 0 ? past : -past);
  }
  gap = farthest - poly.radius;
  return true;
}

// Circle (or point) against a polygon or another circle, without the general distance search
// where the answer is clear.
Quick QuickOverlap(const QueryShape& a, const b2Transform& xfa, const QueryShape& b, const b2Transform& xfb) {
  // Swaps the arguments so that the single vertex is in `a`; the swapped call cannot swap again.
  if (a.count != 1) return b.count == 1 ? QuickOverlap(b, xfb, a, xfa) : Quick::Unsure;
  const b2Vec2 centre = b2Mul(xfa, a.v[0]);
  if (b.count == 1) return FromGap(b2Distance(centre, b2Mul(xfb, b.v[0])) - a.radius - b.radius);
  if (b.count < 3) return Quick::Unsure;
  // Moving one centre into b's space saves moving b's corners out, and a rigid transform keeps
  // distances.
  const b2Vec2 local = b2MulT(xfb, centre);
  float gap;
  if (!PolygonGap(b, local, gap)) return Quick::Unsure;
  // The line gap is at most the true distance, so it can prove separation but not contact. For a
  // unit square at the origin, (2,2) has line gap 1 yet is 1.41 away.
  if (gap - a.radius >= CLEAR_BAND) return Quick::No;
  if (gap <= -CLEAR_BAND) return Quick::Yes;  // the centre is inside
  if (gap <= 0) return Quick::Unsure;
  // Outside a convex polygon, the nearest point lies on one of its edges.
  float nearest = std::numeric_limits<float>::infinity();
  for (int i = 0; i < b.count; ++i) {
    const b2Vec2& p = b.v[static_cast<size_t>(i)];
    const b2Vec2 edge = b.v[static_cast<size_t>((i + 1) % b.count)] - p;
    // `along` is the nearest point's place on the edge, 0 at p and 1 at the far end. The divisor
    // is not zero because PolygonGap turned back zero-length edges.
    const float along = std::clamp(b2Dot(local - p, edge) / b2Dot(edge, edge), 0.0f, 1.0f);
    nearest = std::min(nearest, b2Distance(local, p + along * edge));
  }
  return FromGap(nearest - b.radius - a.radius);
}

}  // namespace

bool Overlaps(const QueryShape& a, const b2Transform& xfa, const QueryShape& b, const b2Transform& xfb) {
  switch (QuickOverlap(a, xfa, b, xfb)) {
    case Quick::Yes:
      return true;
    case Quick::No:
      return false;
    case Quick::Unsure:
      break;
  }
  if (a.count >= 3 && b.count >= 3) {
    const b2AABB boxA = ComputeAABB(a, xfa);
    const b2AABB boxB = ComputeAABB(b, xfb);
    // The band keeps rounding in the boxes from deciding a close case: boxes 0.0005 apart still go
    // to the exact test, boxes 0.002 apart are rejected here.
    const b2Vec2 band(CLEAR_BAND, CLEAR_BAND);
    b2AABB wideA;
    wideA.lowerBound = boxA.lowerBound - band;
    wideA.upperBound = boxA.upperBound + band;
    if (!b2TestOverlap(wideA, boxB)) return false;
  }
  return ShapeDistance(a, xfa, b, xfb, true).distance < OVERLAP_TOLERANCE;
}

bool ContainsPoint(const QueryShape& shape, const b2Transform& xf, b2Vec2 point) {
  if (!shape.solidArea) return false;
  // The point is passed as a one-vertex shape of radius 0, already in world space, hence the
  // identity transform. Points outside the border by less than OVERLAP_TOLERANCE count as
  // contained.
  QueryShape p;
  p.v[0] = point;
  p.count = 1;
  b2Transform identity;
  identity.SetIdentity();
  return Overlaps(shape, xf, p, identity);
}

float ShapeArea(const QueryShape& shape) {
  if (!shape.solidArea) return 0;
  if (shape.count == 1) return PI * shape.radius * shape.radius;
  // A rectangle as wide as the diameter plus two half circles: radius 0.5 and core length 2 give 2
  // + 0.785.
  if (shape.count == 2)
    return 2 * shape.radius * b2Distance(shape.v[0], shape.v[1]) + PI * shape.radius * shape.radius;
  b2Vec2 c;
  return PolygonAreaCentroid(std::span<const b2Vec2>(shape.v.data(), static_cast<size_t>(shape.count)), c);
}

void ShapeOutline(const QueryShape& shape, const b2Transform& xf, std::vector<b2Vec2>& out) {
  out.clear();
  if (shape.count >= 3) {
    for (int i = 0; i < shape.count; ++i) out.push_back(b2Mul(xf, shape.v[static_cast<size_t>(i)]));
    return;
  }
  if (shape.count == 1) {
    b2Vec2 c = b2Mul(xf, shape.v[0]);
    // The corners lie on the circle, so the outline covers about 97% of its area.
    for (int i = 0; i < ROUND_SEGMENTS; ++i) {
      float a = 2 * PI * static_cast<float>(i) / ROUND_SEGMENTS;
      out.push_back(c + shape.radius * b2Vec2(std::cos(a), std::sin(a)));
    }
    return;
  }
  // Capsule: a half circle round each end, counter-clockwise.
  b2Vec2 p1 = b2Mul(xf, shape.v[0]);
  b2Vec2 p2 = b2Mul(xf, shape.v[1]);
  b2Vec2 axis = p2 - p1;
  // Starts on the right-hand side of the axis. With p2 directly right of p1, the first arc runs
  // from -90 to 90 degrees round p2 and the second from 90 to 270 round p1; the straight sides
  // join them.
  float start = std::atan2(axis.y, axis.x) - PI / 2;
  constexpr int HALF = ROUND_SEGMENTS / 2;
  for (int i = 0; i <= HALF; ++i) {
    float a = start + PI * static_cast<float>(i) / HALF;
    out.push_back(p2 + shape.radius * b2Vec2(std::cos(a), std::sin(a)));
  }
  for (int i = 0; i <= HALF; ++i) {
    float a = start + PI + PI * static_cast<float>(i) / HALF;
    out.push_back(p1 + shape.radius * b2Vec2(std::cos(a), std::sin(a)));
  }
}

// `scratch` must be a different vector from `polygon`, as it is cleared before the corners are
// read; after the swap it holds the old outline. A polygon wholly outside comes back empty.
void ClipPolygon(std::vector<b2Vec2>& polygon, b2Vec2 normal, float offset, std::vector<b2Vec2>& scratch) {
  if (polygon.empty()) return;
  std::vector<b2Vec2>& out = scratch;
  out.clear();
  for (size_t i = 0; i < polygon.size(); ++i) {
    b2Vec2 a = polygon[i];
    b2Vec2 b = polygon[(i + 1) % polygon.size()];
    float da = b2Dot(normal, a) - offset;
    float db = b2Dot(normal, b) - offset;
    if (da <= 0) out.push_back(a);
    // A corner exactly on the line is added above, and the strict signs keep it from being added
    // twice. With da = -1 and db = 3 the cut is at 1/4 of the edge.
    if ((da < 0 && db > 0) || (da > 0 && db < 0)) out.push_back(a + (da / (da - db)) * (b - a));
  }
  polygon.swap(out);
}

float PolygonAreaCentroid(std::span<const b2Vec2> polygon, b2Vec2& centroid) {
  centroid.SetZero();
  if (polygon.size() < 3) return 0;
  float area = 0;
  b2Vec2 c(0, 0);
  // The triangles fan out from this corner, and working relative to it keeps precision far from
  // the world origin.
  b2Vec2 origin = polygon[0];
  for (size_t i = 1; i + 1 < polygon.size(); ++i) {
    b2Vec2 e1 = polygon[i] - origin;
    b2Vec2 e2 = polygon[i + 1] - origin;
    float a = 0.5f * b2Cross(e1, e2);
    area += a;
    c += (a / 3.0f) * (e1 + e2);
  }
  if (std::fabs(area) < 1e-12f) return 0;
  // Dividing by the signed area cancels the winding's sign. A 2 by 2 square from (0,0) sums c to
  // (4,4) over area 4, giving (1,1).
  centroid = origin + (1.0f / area) * c;
  return std::fabs(area);
}

bool ConvexPieces(const std::vector<Vector2>& polygon, std::vector<std::vector<Vector2>>& pieces) {
  pieces.clear();
  std::vector<Vector2> p;
  for (const Vector2& v : polygon) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return false;
    if (p.empty() || Vector2::Distance(p.back(), v) >= MIN_EXTENT * 0.5f) p.push_back(v);
  }
  // The loop compares neighbours in list order, so a last corner that repeats the first is caught
  // here.
  if (p.size() > 1 && Vector2::Distance(p.front(), p.back()) < MIN_EXTENT * 0.5f) p.pop_back();
  if (p.size() < 3) return false;
  float area = SignedArea(p);
  if (std::fabs(area) < MIN_AREA) return false;
  if (area < 0) std::reverse(p.begin(), p.end());
  RemoveCollinear(p);
  size_t n = p.size();
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
      if (SegmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return false;
    }
  }

  // Ear clipping into triangles, then greedy merging of neighbours while they stay convex.
  std::vector<std::vector<Vector2>> parts;
  std::vector<Vector2> ring = p;
  while (ring.size() > 3) {
    size_t m = ring.size();
    bool clipped = false;
    for (size_t i = 0; i < m; ++i) {
      Vector2 a = ring[(i + m - 1) % m];
      Vector2 b = ring[i];
      Vector2 c = ring[(i + 1) % m];
      if (Cross(a, b, c) <= 1e-9f) continue;
      bool inside = false;
      for (size_t k = 0; k < m && !inside; ++k) {
        if (k == i || k == (i + m - 1) % m || k == (i + 1) % m) continue;
        // Another corner inside the triangle means that the cut from a to c could leave the
        // outline.
        inside = InTriangle(ring[k], a, b, c);
      }
      if (inside) continue;
      parts.push_back({a, b, c});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      // The scan starts again on the smaller ring; n corners end as at most n - 2 triangles.
      break;
    }
    if (!clipped) return false;  // numerically degenerate outline
  }
  if (Cross(ring[0], ring[1], ring[2]) > 1e-9f) parts.push_back(ring);

  bool merged = true;
  std::vector<Vector2> joined;
  // A merge removes one part, so the loop ends. The scan restarts because the grown piece may now
  // fit parts it was already compared with.
  while (merged) {
    merged = false;
    for (size_t i = 0; i < parts.size() && !merged; ++i) {
      for (size_t j = i + 1; j < parts.size() && !merged; ++j) {
        if (TryMerge(parts[i], parts[j], joined)) {
          parts[i] = joined;
          parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
        }
      }
    }
  }
  // `pieces` stayed empty until here, so the failures above leave nothing half done in it.
  pieces = std::move(parts);
  return !pieces.empty();
}

}  // namespace engine::detail
