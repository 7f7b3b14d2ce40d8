/*
 * Keeps a tree of transforms whose world matrices are worked out lazily. A write changes local
 * values, takes a fresh stamp and marks the subtree stale; the next matrix read refreshes stale
 * ancestors first, then this transform. The turn-and-scale part has a version count, so plain
 * moves redo only the translation. World angles and scales bypass the matrix and are gathered by
 * walking up the parents.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// Bounds a determinant in one place and a single scale in another: a uniform scale of 1e-7 has
// determinant 1e-14 and counts as degenerate, while 1e-7 itself is still divided by.
constexpr float DEGENERATE = 1e-12f;
}  // namespace

uint64_t Transform::lastStamp() { return s_stampCounter; }

void Transform::InvalidateChildren() {
  for (Transform* c : _children) {
    if (c->_worldDirty) continue;
    c->_worldDirty = true;
    if (!c->_children.empty()) c->InvalidateChildren();
  }
}

void Transform::SetLocalRotation(float degrees) {
  _localRotation = degrees;
  _linearDirty = true;
  Touch();
  // Copied after Touch, which has just issued the stamp of this write.
  _turnStamp = _stamp;
}
void Transform::SetLocalScale(Vector3 s) {
  _localScale = s;
  _linearDirty = true;
  Touch();
  _turnStamp = _stamp;
}

inline void Transform::BuildLocal() const {
  // A move leaves the turn and the scale as they were: their part is rebuilt only when one of
  // them was written. The angle's cosine and sine are kept for reuse too (compared by bits, so
  // that -0 and NaN angles give what a fresh sin and cos would).
  Affine& m = _local;
  if (_linearDirty) {
    if (std::bit_cast<uint32_t>(_builtRotation) != std::bit_cast<uint32_t>(_localRotation)) {
      const float r = _localRotation * DEG2RAD;
      _cos = std::cos(r);
      _sin = std::sin(r);
      _builtRotation = _localRotation;
    }
    // Turn times scale, by columns: 90 degrees with scale (2, 3) gives a = 0, b = 2, c = -3, d = 0
    // up to rounding, so local (1, 0) lands at (0, 2) before the move.
    m.a = _cos * _localScale.x;
    m.b = _sin * _localScale.x;
    m.c = -_sin * _localScale.y;
    m.d = _cos * _localScale.y;
    _linearDirty = false;
    _worldLinearStale = true;
  }
  m.tx = _localPosition.x;
  m.ty = _localPosition.y;
  m.tz = _localPosition.z;
  _localDirty = false;
}

inline void Transform::RefreshRoot() const {
  if (_localDirty) BuildLocal();
  _world = _local;
  // Children compare this count with the one they last used, so a root that only moved leaves it
  // alone and spares them the products.
  if (_worldLinearStale || _composedUnderParent) {
    ++_linearVersion;
    _worldLinearStale = false;
    _composedUnderParent = false;
  }
  _chainStamp = _stamp;
  _worldDirty = false;
}

const Transform::Affine& Transform::RefreshWorld() const {
  if (_parent == nullptr) {
    RefreshRoot();
    return _world;
  }
  if (_localDirty) BuildLocal();
  // Most chains are one level deep: a stale root parent is refreshed here, without recursing.
  if (_parent->_worldDirty) {
    if (_parent->_parent == nullptr) {
      _parent->RefreshRoot();
    } else {
      _parent->RefreshWorld();
    }
  }
  const Affine& m = _local;
  const Affine& q = _parent->_world;
  // The turn-and-scale part is the same as last time unless this transform's own part, its
  // parent's world part or the parent itself changed since.
  if (_worldLinearStale || _parentLinearSeen != _parent->_linearVersion) {
    _world.a = q.a * m.a + q.c * m.b;
    _world.b = q.b * m.a + q.d * m.b;
    _world.c = q.a * m.c + q.c * m.d;
    _world.d = q.b * m.c + q.d * m.d;
    _parentLinearSeen = _parent->_linearVersion;
    ++_linearVersion;
    _worldLinearStale = false;
    _composedUnderParent = true;
  }
  _world.tx = q.a * m.tx + q.c * m.ty + q.tx;
  _world.ty = q.b * m.tx + q.d * m.ty + q.ty;
  _world.tz = m.tz + q.tz;
  // Stamps come from one rising counter, so the larger is the latest write in the chain: own 5
  // under a parent chain at 9 gives 9.
  _chainStamp = std::max(_stamp, _parent->_chainStamp);
  _worldDirty = false;
  return _world;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  const Affine& m = WorldMatrix();
  return {m.a * local.x + m.c * local.y + m.tx, m.b * local.x + m.d * local.y + m.ty, local.z + m.tz};
}

void Transform::TransformPoints(const Vector3* local, Vector3* world, size_t count) const {
  const Affine& m = WorldMatrix();
  for (size_t i = 0; i < count; ++i) {
    const Vector3 p = local[i];
    world[i] = {m.a * p.x + m.c * p.y + m.tx, m.b * p.x + m.d * p.y + m.ty, p.z + m.tz};
  }
}

void Transform::TransformPoints(Vector2* points, size_t count) const {
  const Affine& m = WorldMatrix();
  for (size_t i = 0; i < count; ++i) {
    const Vector2 p = points[i];
    points[i] = {m.a * p.x + m.c * p.y + m.tx, m.b * p.x + m.d * p.y + m.ty};
  }
}

Vector3 Transform::TransformDirection(Vector3 local) const {
  float r = rotation() * DEG2RAD;
  return {std::cos(r) * local.x - std::sin(r) * local.y, std::sin(r) * local.x + std::cos(r) * local.y,
          local.z};
}

Vector3 Transform::InverseTransformDirection(Vector3 world) const {
  float r = -rotation() * DEG2RAD;
  return {std::cos(r) * world.x - std::sin(r) * world.y, std::sin(r) * world.x + std::cos(r) * world.y,
          world.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Affine& m = WorldMatrix();
  // Solves the 2x2 system by its determinant. With scale 2, no turn and origin (10, 0), world (14,
  // 6) has offset (4, 6) and det 4, which gives (2, 3).
  float det = m.a * m.d - m.b * m.c;
  float dx = world.x - m.tx;
  float dy = world.y - m.ty;
  if (std::fabs(det) < DEGENERATE) return {dx, dy, world.z - m.tz};
  return {(m.d * dx - m.c * dy) / det, (-m.b * dx + m.a * dy) / det, world.z - m.tz};
}

float Transform::rotation() const {
  // Sums the stored angles without wrapping, so 270 under a parent at 180 reads 450.
  float r = _localRotation;
  for (const Transform* p = _parent; p != nullptr; p = p->_parent) r += p->_localRotation;
  return r;
}

void Transform::SetRotation(float worldDegrees) {
  SetLocalRotation(_parent != nullptr ? worldDegrees - _parent->rotation() : worldDegrees);
}

Vector3 Transform::lossyScale() const {
  Vector3 s = _localScale;
  for (const Transform* p = _parent; p != nullptr; p = p->_parent) {
    s = {s.x * p->_localScale.x, s.y * p->_localScale.y, s.z * p->_localScale.z};
  }
  return s;
}

Vector3 Transform::right() const {
  float r = rotation() * DEG2RAD;
  return {std::cos(r), std::sin(r), 0};
}

Vector3 Transform::up() const {
  float r = rotation() * DEG2RAD;
  return {-std::sin(r), std::cos(r), 0};
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == _parent) return;
  if (newParent != nullptr && (newParent == this || newParent->IsChildOf(this)))
    return;  // would make a cycle
  // Read while the old chain is still in place; after _parent changes they would be composed
  // through the new one.
  Vector3 worldPos = position();
  float worldRot = rotation();
  Vector3 worldScale = lossyScale();
  if (_parent != nullptr) {
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  bool wasActive = gameObject()->activeInHierarchy();
  _parent = newParent;
  if (_parent != nullptr) _parent->_children.push_back(this);
  InvalidateWorld();
  // Version counts are kept per transform, so the new parent's count may happen to equal the one
  // last seen from the old parent. Without this flag the old parent's turn and scale would then be
  // kept.
  _worldLinearStale = true;
  gameObject()->RefreshActiveInHierarchy();
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vector3 ps = _parent != nullptr ? _parent->lossyScale() : Vector3::one();
    auto safeDiv = [](float a, float b) { return std::fabs(b) < DEGENERATE ? a : a / b; };
    // World scale 2 under a parent of 4 becomes 0.5; under a parent of 0 it is kept as 2. The
    // field is written directly, so the dirty flag and the Touch below must follow.
    _localScale = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
    _linearDirty = true;
  }
  Touch();
  _turnStamp = _stamp;
  World::Current().OnHierarchyChanged(*gameObject(), wasActive);
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->_parent != nullptr) t = t->_parent;
  return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return _children[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (_parent == nullptr) return 0;
  auto& s = _parent->_children;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (_parent == nullptr) return;
  auto& s = _parent->_children;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // Clamped after the removal, so the index counts among the other siblings: moving A to 2 in [A,
  // B, C] leaves [B, C], then gives [B, C, A].
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
  World::Current().OnSiblingOrderChanged();
}

void Transform::SetAsLastSibling() {
  // The size still counts this transform, so it is one too many; SetSiblingIndex clamps it to the
  // end.
  if (_parent != nullptr) SetSiblingIndex(static_cast<int>(_parent->_children.size()));
}

Transform* Transform::Find(std::string_view path) const {
  auto slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (Transform* c : _children) {
    if (c->gameObject()->name == head) {
      if (slash == std::string_view::npos) return c;
      // A failed descent goes on to the next child of the same name: with two children "A" of
      // which only the second holds "B", "A/B" is still found.
      if (Transform* found = c->Find(path.substr(slash + 1))) return found;
    }
  }
  return nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  // Starts at this transform, so it counts as its own child; a null ancestor gives false.
  for (const Transform* t = this; t != nullptr; t = t->_parent) {
    if (t == ancestor) return true;
  }
  return false;
}

void Transform::DetachChildren() {
  // SetParent erases each child from _children, which would upset a loop over the list itself.
  auto copy = _children;
  for (Transform* c : copy) c->SetParent(nullptr);
}

}  // namespace engine
