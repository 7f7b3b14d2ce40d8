#pragma once
// Position, z rotation (degrees) and scale of a GameObject, relative to its parent, with the
// children in sibling order. World values are composed through the parents when first read after
// a write to this transform or an ancestor (re-parenting included), and remembered until the next
// such write. A zero scale anywhere in the chain never yields NaN: the inverse of a degenerate
// parent falls back to plain translation.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform final : public Component {
 public:
  Transform() = default;

  Vector3 localPosition() const { return _localPosition; }
  void SetLocalPosition(Vector3 p) {
    _travel += std::max(std::fabs(p.x - _localPosition.x), std::fabs(p.y - _localPosition.y));
    _localPosition = p;
    Touch();
  }
  // SetLocalPosition with only x, or only y, changed.
  void SetLocalPositionX(float x) {
    _travel += std::max(std::fabs(x - _localPosition.x), std::fabs(_localPosition.y - _localPosition.y));
    _localPosition.x = x;
    Touch();
  }
  void SetLocalPositionY(float y) {
    _travel += std::max(std::fabs(_localPosition.x - _localPosition.x), std::fabs(y - _localPosition.y));
    _localPosition.y = y;
    Touch();
  }
  float localRotation() const { return _localRotation; }  // z angle in degrees
  void SetLocalRotation(float degrees);
  Vector3 localEulerAngles() const { return {0, 0, _localRotation}; }
  void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(e.z); }
  Vector3 localScale() const { return _localScale; }
  void SetLocalScale(Vector3 s);

  Vector3 position() const {
    const Affine& m = WorldMatrix();
    return {m.tx, m.ty, m.tz};
  }
  void SetPosition(Vector3 world) {
    if (_parent == nullptr) {
      SetLocalPosition(world);
    } else {
      SetLocalPosition(_parent->InverseTransformPoint(world));
    }
  }
  float rotation() const;  // world z angle in degrees
  void SetRotation(float worldDegrees);
  Vector3 eulerAngles() const { return {0, 0, rotation()}; }
  void SetEulerAngles(Vector3 e) { SetRotation(e.z); }
  // Product of the scales up the chain.
  Vector3 lossyScale() const;

  void Translate(Vector3 delta) { SetPosition(position() + delta); }
  void Rotate(float degrees) { SetLocalRotation(_localRotation + degrees); }
  Vector3 right() const;
  Vector3 up() const;

  Vector3 TransformPoint(Vector3 local) const;
  // TransformPoint of each of `count` points, the chain looked up once.
  void TransformPoints(const Vector3* local, Vector3* world, size_t count) const;
  // The same for points in the plane, in place: x and y as TransformPoints gives them.
  void TransformPoints(Vector2* points, size_t count) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const;
  Vector3 InverseTransformDirection(Vector3 world) const;

  Transform* parent() const { return _parent; }
  // Keeps the world position, rotation and scale by default.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  Transform* root() const;
  int childCount() const { return static_cast<int>(_children.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return _children; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A child by name, or by a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* ancestor) const;
  void DetachChildren();

  // For caches of what the chain places: `travel()` adds up how far every write moved the local
  // position (each write's larger change in x or y); `turnStamp()` is the change stamp of the last
  // write to the local rotation or scale, or of the last re-parenting. Neither ever falls.
  double travel() const { return _travel; }
  uint64_t turnStamp() const { return _turnStamp; }
  // The stamp of the latest write to any transform: unchanged, no transform was written since.
  static uint64_t lastStamp();

  // Incremented by every write to this transform or to any ancestor's; lets systems notice moves.
  uint64_t changeStamp() const {
    WorldMatrix();
    return _chainStamp;
  }

 private:
  friend class World;
  struct Affine {
    float a = 1, b = 0, c = 0, d = 1;  // 2x2 linear part, column-major: x' = a*x + c*y
    float tx = 0, ty = 0, tz = 0;
  };
  // Remembered with the chain's stamp until a write to this transform or an ancestor; the local
  // part is rebuilt only after a write to this transform.
  const Affine& WorldMatrix() const { return _worldDirty ? RefreshWorld() : _world; }
  const Affine& RefreshWorld() const;
  // The local matrix from the local position, rotation and scale.
  void BuildLocal() const;
  // A root's world values are its local ones.
  void RefreshRoot() const;
  // Stamps the write and marks the world values of this subtree stale; a transform already stale
  // has a stale subtree, so nothing more is marked.
  void Touch() {
    _stamp = ++s_stampCounter;
    _localDirty = true;
    if (!_worldDirty) InvalidateWorld();
  }
  // Marks the world values of this subtree stale. A stale transform's descendants are all stale
  // (a refresh starts at the parent), so the walk stops at the first stale child; a leaf marks
  // only itself.
  void InvalidateWorld() {
    _worldDirty = true;
    for (Transform* c : _children) {
      if (c->_worldDirty) continue;
      c->_worldDirty = true;
      if (!c->_children.empty()) c->InvalidateChildren();
    }
  }
  void InvalidateChildren();

  // The last stamp given to a write, in any world.
  static inline uint64_t s_stampCounter = 0;

  Vector3 _localPosition;
  float _localRotation = 0;
  Vector3 _localScale = Vector3::one();
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  uint64_t _stamp = 0;
  uint64_t _turnStamp = 0;
  double _travel = 0;
  mutable Affine _local;
  mutable Affine _world;
  mutable uint64_t _chainStamp = 0;  // the largest stamp from here to the root
  // Cosine and sine of the rotation the local matrix was last built with (cos 0, sin 0 to start).
  mutable float _builtRotation = 0;
  mutable float _cos = 1;
  mutable float _sin = 0;
  mutable bool _localDirty = true;
  mutable bool _linearDirty = true;  // the turn or the scale was written since the local matrix
  mutable bool _worldDirty = true;
  // The world matrix's turn-and-scale part is to be composed anew (its own turn or scale was
  // rebuilt, or it was re-parented); otherwise it is kept while the parent's stays the same, which
  // the parent's count of changes to that part tells.
  mutable bool _worldLinearStale = true;
  mutable bool _composedUnderParent = false;  // the world matrix was last composed with a parent's
  mutable uint64_t _linearVersion = 0;
  mutable uint64_t _parentLinearSeen = 0;
};

}  // namespace engine
