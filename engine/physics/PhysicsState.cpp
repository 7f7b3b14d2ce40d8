#include "engine/physics/PhysicsState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Project.h"
#include "engine/core/Transform.h"
#include "engine/physics/BuoyancyEffector2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine::detail {
namespace {

constexpr float POSE_TOLERANCE = 1e-5f;

bool Near(float a, float b) { return std::fabs(a - b) <= POSE_TOLERANCE * (1 + std::fabs(a)); }
bool Near(b2Vec2 a, b2Vec2 b) { return Near(a.x, b.x) && Near(a.y, b.y); }

int Depth(const Transform* t) {
  int depth = 0;
  for (const Transform* p = t->parent(); p != nullptr; p = p->parent()) ++depth;
  return depth;
}

uint64_t ParentId(const Transform* t) { return t->parent() != nullptr ? t->parent()->GetInstanceID() : 0; }

// Contact manifold of two shapes as Box2D would compute it; the normal points from `a` to `b`.
int EvaluateManifold(const b2Shape* a, const b2Transform& xa, const b2Shape* b, const b2Transform& xb,
                     b2WorldManifold& out) {
  b2Manifold m;
  m.pointCount = 0;
  bool swapped = false;
  using T = b2Shape::Type;
  T ta = a->GetType();
  T tb = b->GetType();
  auto poly = [](const b2Shape* s) { return static_cast<const b2PolygonShape*>(s); };
  auto circle = [](const b2Shape* s) { return static_cast<const b2CircleShape*>(s); };
  auto edge = [](const b2Shape* s) { return static_cast<const b2EdgeShape*>(s); };
  if (ta == T::e_circle && tb == T::e_circle) {
    b2CollideCircles(&m, circle(a), xa, circle(b), xb);
  } else if (ta == T::e_polygon && tb == T::e_polygon) {
    b2CollidePolygons(&m, poly(a), xa, poly(b), xb);
  } else if (ta == T::e_polygon && tb == T::e_circle) {
    b2CollidePolygonAndCircle(&m, poly(a), xa, circle(b), xb);
  } else if (ta == T::e_circle && tb == T::e_polygon) {
    b2CollidePolygonAndCircle(&m, poly(b), xb, circle(a), xa);
    swapped = true;
  } else if (ta == T::e_edge && tb == T::e_circle) {
    b2CollideEdgeAndCircle(&m, edge(a), xa, circle(b), xb);
  } else if (ta == T::e_circle && tb == T::e_edge) {
    b2CollideEdgeAndCircle(&m, edge(b), xb, circle(a), xa);
    swapped = true;
  } else if (ta == T::e_edge && tb == T::e_polygon) {
    b2CollideEdgeAndPolygon(&m, edge(a), xa, poly(b), xb);
  } else if (ta == T::e_polygon && tb == T::e_edge) {
    b2CollideEdgeAndPolygon(&m, edge(b), xb, poly(a), xa);
    swapped = true;
  }
  if (m.pointCount == 0) return 0;
  if (swapped) {
    out.Initialize(&m, xb, b->m_radius, xa, a->m_radius);
    out.normal = -out.normal;
  } else {
    out.Initialize(&m, xa, a->m_radius, xb, b->m_radius);
  }
  return m.pointCount;
}

}  // namespace

PhysicsState::PhysicsState() : world(b2Vec2(0, -9.81f)), contacts(*this) {
  const ProjectSettings& settings = Project::Settings();
  world.SetGravity(ToB2(settings.gravity));
  layerMatrix = settings.collides;
  world.SetContactFilter(this);
  world.SetContactListener(&contacts);
  world.SetDestructionListener(this);
  b2BodyDef def;
  _ground = world.CreateBody(&def);
}

PhysicsState::~PhysicsState() {
  world.SetContactListener(nullptr);
  world.SetDestructionListener(nullptr);
  world.SetContactFilter(nullptr);
}

// ---------------------------------------------------------------------------------------------
// Bodies

BodyHandle PhysicsState::AllocateBody(b2Body* body, Rigidbody2D* rb, GameObject* object) {
  uint32_t index;
  if (!_freeBodies.empty()) {
    index = _freeBodies.back();
    _freeBodies.pop_back();
  } else {
    index = static_cast<uint32_t>(_bodies.size());
    _bodies.emplace_back();
  }
  BodySlot& slot = _bodies[index];
  slot.body = body;
  slot.inUse = true;
  slot.rigidbody = rb;
  slot.object = object;
  slot.colliders.clear();
  slot.massDirty = false;
  Transform* t = object->transform();
  slot.syncedStamp = t->changeStamp();
  slot.syncedPosition = body->GetPosition();
  slot.syncedAngle = body->GetAngle();
  body->GetUserData().pointer = index;
  return BodyHandle{index, slot.generation};
}

void PhysicsState::FreeBody(BodyHandle handle) {
  BodySlot& slot = _bodies[handle.index];
  slot = BodySlot{.generation = slot.generation + 1};
  _freeBodies.push_back(handle.index);
}

void PhysicsState::AddRigidbody(Rigidbody2D& rb) {
  if (Native(rb._handle) != nullptr) return;
  GameObject* go = rb.gameObject();
  Transform* t = go->transform();
  Vector3 p = t->position();
  b2BodyDef def;
  def.type = ToB2(rb._bodyType);
  def.position.Set(p.x, p.y);
  def.angle = t->rotation() * DEG2RAD;
  def.linearVelocity = ToB2(rb._velocity);
  def.angularVelocity = rb._angularVelocity * DEG2RAD;
  def.linearDamping = rb._linearDrag;
  def.angularDamping = rb._angularDrag;
  def.gravityScale = rb._gravityScale;
  def.fixedRotation = rb._freezeRotation;
  def.enabled = rb._simulated;
  b2Body* body = world.CreateBody(&def);
  rb._handle = AllocateBody(body, &rb, go);
  ApplyMass(_bodies[rb._handle.index]);
  MarkSubtreeDirty(*go);
}

void PhysicsState::RemoveRigidbody(Rigidbody2D& rb) {
  BodySlot* slot = Slot(rb._handle);
  if (slot == nullptr) {
    rb._handle = {};
    return;
  }
  b2Body* body = slot->body;
  rb._velocity = FromB2(body->GetLinearVelocity());
  rb._angularVelocity = body->GetAngularVelocity() * RAD2DEG;
  DetachAll(*slot);
  WakeNeighbours(*body);
  world.DestroyBody(body);  // its joints say goodbye, its touching contacts end
  FreeBody(rb._handle);
  rb._handle = {};
}

void PhysicsState::DetachAll(BodySlot& slot) {
  // Box2D destroys the fixtures with the body; the colliders join their next owner at the flush.
  for (int index : slot.colliders) {
    ColliderRecord& rec = _colliders[static_cast<size_t>(index)];
    rec.fixtures.clear();
    rec.shapes.clear();
    rec.shapeOfFixture.clear();
    rec.owner = {};
    QueueDirty(index);
  }
  slot.colliders.clear();
  ++_listenerEpoch;
}

void PhysicsState::ApplyMass(BodySlot& slot) {
  slot.massDirty = false;
  b2Body* body = slot.body;
  if (slot.rigidbody == nullptr || body->GetType() != b2_dynamicBody) return;
  body->ResetMassData();
  b2MassData data;
  body->GetMassData(&data);
  float mass = std::max(0.0001f, slot.rigidbody->_mass);
  if (data.mass > 0) {
    data.I *= mass / data.mass;
  } else {
    data.center.SetZero();
    data.I = 0;
  }
  data.mass = mass;
  body->SetMassData(&data);
}

void PhysicsState::MarkMassDirty(Rigidbody2D& rb) {
  if (BodySlot* slot = Slot(rb._handle)) ApplyMass(*slot);
}

std::vector<Collider2D*> PhysicsState::CollidersOf(BodyHandle handle) const {
  std::vector<Collider2D*> out;
  if (const BodySlot* slot = Slot(handle)) {
    for (int index : slot->colliders) out.push_back(_colliders[static_cast<size_t>(index)].collider);
  }
  return out;
}

void PhysicsState::Teleport(Rigidbody2D& rb, b2Vec2 position, float angle) {
  BodySlot* slot = Slot(rb._handle);
  if (slot == nullptr) return;
  slot->body->SetTransform(position, angle);
  if (slot->body->GetType() != b2_staticBody) slot->body->SetAwake(true);
  Transform* t = slot->object->transform();
  t->SetPosition({position.x, position.y, t->position().z});
  t->SetRotation(angle * RAD2DEG);
  slot->syncedStamp = t->changeStamp();
  slot->syncedPosition = position;
  slot->syncedAngle = angle;
  for (int index : slot->colliders) {
    ColliderRecord& rec = _colliders[static_cast<size_t>(index)];
    rec.stamp = rec.collider->transform()->changeStamp();
  }
}

// ---------------------------------------------------------------------------------------------
// Colliders

b2Body* PhysicsState::BodyOf(const Collider2D& collider) const {
  const ColliderRecord* rec = Record(collider);
  return rec != nullptr ? Native(rec->owner) : nullptr;
}

Rigidbody2D* PhysicsState::RigidbodyOf(const Collider2D& collider) const {
  const ColliderRecord* rec = Record(collider);
  const BodySlot* slot = rec != nullptr ? Slot(rec->owner) : nullptr;
  return slot != nullptr ? slot->rigidbody : nullptr;
}

void PhysicsState::AddCollider(Collider2D& collider) {
  if (Record(collider) != nullptr) return;
  int index;
  if (!_freeColliders.empty()) {
    index = _freeColliders.back();
    _freeColliders.pop_back();
  } else {
    index = static_cast<int>(_colliders.size());
    _colliders.emplace_back();
  }
  ColliderRecord& rec = _colliders[static_cast<size_t>(index)];
  rec = ColliderRecord{};
  rec.collider = &collider;
  rec.inUse = true;
  rec.layer = collider.gameObject()->layer();
  collider._record = index;
  QueueDirty(index);
}

void PhysicsState::RemoveCollider(Collider2D& collider) {
  ColliderRecord* rec = Record(collider);
  if (rec == nullptr) {
    collider._record = -1;
    return;
  }
  int index = collider._record;
  DestroyFixtures(*rec);
  // Exit hooks run while the collider is still attached, so its body's object hears them too.
  contacts.RemoveCollider(collider);
  Detach(index);
  rec = &_colliders[static_cast<size_t>(index)];
  *rec = ColliderRecord{};
  _freeColliders.push_back(index);
  collider._record = -1;
  ++_listenerEpoch;
}

void PhysicsState::QueueDirty(int index) {
  ColliderRecord& rec = _colliders[static_cast<size_t>(index)];
  rec.dirty = true;
  if (!rec.queued) {
    rec.queued = true;
    _dirty.push_back(index);
  }
}

void PhysicsState::MarkDirty(Collider2D& collider) {
  if (Record(collider) != nullptr) QueueDirty(collider._record);
}

void PhysicsState::MarkSubtreeDirty(GameObject& object) {
  for (Collider2D* c : object.GetComponentsInChildren<Collider2D>(false)) MarkDirty(*c);
}

void PhysicsState::UpdateFixtureFlags(Collider2D& collider) {
  ColliderRecord* rec = Record(collider);
  if (rec == nullptr) return;
  for (b2Fixture* f : rec->fixtures) {
    f->SetSensor(collider._isTrigger);
    f->SetFriction(collider._friction);
    f->SetRestitution(collider._bounciness);
    for (b2ContactEdge* e = f->GetBody()->GetContactList(); e != nullptr; e = e->next) {
      if (e->contact->GetFixtureA() == f || e->contact->GetFixtureB() == f) {
        e->contact->ResetFriction();
        e->contact->ResetRestitution();
      }
    }
  }
}

BodyHandle PhysicsState::FindBodyAbove(const Collider2D& collider) const {
  for (const Transform* t = collider.transform(); t != nullptr; t = t->parent()) {
    for (const auto& c : t->gameObject()->components()) {
      if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get()); rb != nullptr && Native(rb->_handle) != nullptr) {
        return rb->_handle;
      }
    }
  }
  return {};
}

BodyHandle PhysicsState::HolderFor(GameObject& object) {
  auto it = _holders.find(object.GetInstanceID());
  if (it != _holders.end()) return BodyHandle{it->second, _bodies[it->second].generation};
  Transform* t = object.transform();
  Vector3 p = t->position();
  b2BodyDef def;
  def.type = b2_staticBody;
  def.position.Set(p.x, p.y);
  def.angle = t->rotation() * DEG2RAD;
  BodyHandle handle = AllocateBody(world.CreateBody(&def), nullptr, &object);
  _holders[object.GetInstanceID()] = handle.index;
  return handle;
}

BodyHandle PhysicsState::ResolveOwner(const Collider2D& collider) {
  BodyHandle above = FindBodyAbove(collider);
  return above.empty() ? HolderFor(*collider.gameObject()) : above;
}

void PhysicsState::Attach(int index, BodyHandle owner) {
  ColliderRecord& rec = _colliders[static_cast<size_t>(index)];
  rec.owner = owner;
  if (BodySlot* slot = Slot(owner)) slot->colliders.push_back(index);
  ++_listenerEpoch;
}

void PhysicsState::Detach(int index) {
  ColliderRecord& rec = _colliders[static_cast<size_t>(index)];
  BodySlot* slot = Slot(rec.owner);
  rec.owner = {};
  if (slot == nullptr) return;
  std::erase(slot->colliders, index);
  if (slot->rigidbody == nullptr && slot->colliders.empty()) {
    _holders.erase(slot->object->GetInstanceID());
    uint32_t slotIndex = static_cast<uint32_t>(slot - _bodies.data());
    world.DestroyBody(slot->body);
    FreeBody(BodyHandle{slotIndex, slot->generation});
  }
}

void PhysicsState::DestroyFixtures(ColliderRecord& rec) {
  BodySlot* slot = Slot(rec.owner);
  if (slot != nullptr) {
    if (!rec.fixtures.empty()) WakeNeighbours(*slot->body);
    for (b2Fixture* f : rec.fixtures) slot->body->DestroyFixture(f);  // touching contacts end here
    if (!rec.fixtures.empty() && slot->rigidbody != nullptr && !slot->massDirty) {
      slot->massDirty = true;
      _massDirty.push_back(rec.owner);
    }
  }
  rec.fixtures.clear();
  rec.shapes.clear();
  rec.shapeOfFixture.clear();
}

void PhysicsState::RelativePose(const Collider2D& collider, const BodySlot& slot, b2Vec2& position,
                                float& angle) const {
  const Transform* ct = collider.transform();
  const Transform* bt = slot.object->transform();
  if (ct == bt) {
    position.SetZero();
    angle = 0;
    return;
  }
  Vector3 cp = ct->position();
  Vector3 bp = bt->position();
  float bodyAngle = bt->rotation() * DEG2RAD;
  b2Rot inverse(-bodyAngle);
  position = b2Mul(inverse, b2Vec2(cp.x - bp.x, cp.y - bp.y));
  angle = (ct->rotation() - bt->rotation()) * DEG2RAD;
}

bool PhysicsState::UpdateInPlace(ColliderRecord& rec, const std::vector<ShapeDesc>& descs) {
  if (rec.fixtures.empty() || descs.size() != rec.fixtures.size()) return false;
  for (size_t i = 0; i < descs.size(); ++i) {
    if (descs[i].kind != ShapeDesc::Kind::Edge || !IsSimulatable(descs[i]) ||
        rec.fixtures[i]->GetType() != b2Shape::e_edge) {
      return false;
    }
  }
  for (size_t i = 0; i < descs.size(); ++i) {
    auto* edge = static_cast<b2EdgeShape*>(rec.fixtures[i]->GetShape());
    edge->m_vertex1 = ToB2(descs[i].points[0]);
    edge->m_vertex2 = ToB2(descs[i].points[1]);
    edge->m_radius = std::max(b2_polygonRadius, descs[i].radius);
    rec.shapes[i] = ToQueryShape(descs[i]);
  }
  // Re-placing the body at its own pose refreshes the moved segments in the broad-phase while the
  // fixtures, and so their contacts, stay.
  b2Body* body = rec.fixtures.front()->GetBody();
  body->SetTransform(body->GetPosition(), body->GetAngle());
  WakeNeighbours(*body);
  return true;
}

void PhysicsState::CreateFixture(ColliderRecord& rec, b2Body& body, const ShapeDesc& desc) {
  const Collider2D& c = *rec.collider;
  b2FixtureDef def;
  def.friction = c._friction;
  def.restitution = c._bounciness;
  def.isSensor = c._isTrigger;
  def.density = 1;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);  // NOLINT: Box2D's user word
  auto add = [&](const b2Shape& shape, float density) {
    def.shape = &shape;
    def.density = density;
    rec.fixtures.push_back(body.CreateFixture(&def));
    rec.shapeOfFixture[rec.fixtures.back()] = static_cast<uint32_t>(rec.shapes.size());
  };
  switch (desc.kind) {
    case ShapeDesc::Kind::Polygon: {
      std::array<b2Vec2, MAX_SHAPE_VERTICES> points;
      for (int i = 0; i < desc.count; ++i)
        points[static_cast<size_t>(i)] = ToB2(desc.points[static_cast<size_t>(i)]);
      b2PolygonShape shape;
      shape.Set(points.data(), desc.count);
      add(shape, 1);
      break;
    }
    case ShapeDesc::Kind::Circle: {
      b2CircleShape shape;
      shape.m_p = ToB2(desc.points[0]);
      shape.m_radius = desc.radius;
      add(shape, 1);
      break;
    }
    case ShapeDesc::Kind::Capsule: {
      b2Vec2 p1 = ToB2(desc.points[0]);
      b2Vec2 p2 = ToB2(desc.points[1]);
      b2Vec2 axis = p2 - p1;
      float length = axis.Length();
      b2CircleShape end;
      end.m_radius = desc.radius;
      if (length < MIN_EXTENT) {
        end.m_p = 0.5f * (p1 + p2);
        add(end, 1);
        break;
      }
      // A box between two end circles; the circles' halves inside the box carry half density so
      // the mass is the capsule's.
      b2PolygonShape middle;
      middle.SetAsBox(length * 0.5f, desc.radius, 0.5f * (p1 + p2), std::atan2(axis.y, axis.x));
      add(middle, 1);
      end.m_p = p1;
      add(end, 0.5f);
      end.m_p = p2;
      add(end, 0.5f);
      break;
    }
    case ShapeDesc::Kind::Edge: {
      b2EdgeShape shape;
      shape.SetTwoSided(ToB2(desc.points[0]), ToB2(desc.points[1]));
      shape.m_radius = std::max(b2_polygonRadius, desc.radius);
      add(shape, 0);
      break;
    }
  }
  rec.shapes.push_back(ToQueryShape(desc));
}

void PhysicsState::Rebuild(int index) {
  ColliderRecord* rec = &_colliders[static_cast<size_t>(index)];
  rec->dirty = false;
  Collider2D& collider = *rec->collider;
  BodyHandle owner = ResolveOwner(collider);
  rec = &_colliders[static_cast<size_t>(index)];
  if (!(owner == rec->owner)) {
    DestroyFixtures(*rec);
    Detach(index);
    Attach(index, owner);
  }
  BodySlot& slot = *Slot(owner);
  Transform* t = collider.transform();
  Vector3 lossy = t->lossyScale();
  Vector2 scale{lossy.x, lossy.y};
  b2Vec2 relPosition;
  float relAngle;
  RelativePose(collider, slot, relPosition, relAngle);

  _descs.clear();
  collider.CollectShapes(_descs, scale);
  std::vector<ShapeDesc> bodyDescs;
  bodyDescs.reserve(_descs.size());
  for (const ShapeDesc& desc : _descs) {
    ShapeDesc moved = TransformDesc(desc, FromB2(relPosition), relAngle);
    if (IsSimulatable(moved)) bodyDescs.push_back(moved);
  }
  if (!UpdateInPlace(*rec, bodyDescs)) {
    DestroyFixtures(*rec);
    for (const ShapeDesc& desc : bodyDescs) CreateFixture(*rec, *slot.body, desc);
    if (slot.rigidbody != nullptr && !slot.massDirty) {
      slot.massDirty = true;
      _massDirty.push_back(owner);
    }
  }
  if (slot.body->GetType() == b2_staticBody) {
    WakeOverlapping(*rec);
  } else {
    slot.body->SetAwake(true);
  }
  rec->stamp = t->changeStamp();
  rec->parentId = ParentId(t);
  rec->relativePosition = relPosition;
  rec->relativeAngle = relAngle;
  rec->scale = scale;
  int layer = collider.gameObject()->layer();
  if (layer != rec->layer) {
    rec->layer = layer;
    for (b2Fixture* f : rec->fixtures) f->Refilter();
  }
}

int PhysicsState::shapeCount() const {
  int count = 0;
  for (const ColliderRecord& rec : _colliders) {
    if (rec.inUse) count += static_cast<int>(rec.fixtures.size());
  }
  return count;
}

// ---------------------------------------------------------------------------------------------
// Contact hooks

const std::vector<std::pair<Ref<Component>, ContactListener*>>& PhysicsState::Listeners(GameObject& object) {
  ListenerEntry& entry = _listenerCache[object.GetInstanceID()];
  if (entry.components != object.components().size()) {
    entry.components = object.components().size();
    entry.listeners.clear();
    for (const auto& c : object.components()) {
      if (auto* l = dynamic_cast<ContactListener*>(c.get())) entry.listeners.emplace_back(c.get(), l);
    }
  }
  return entry.listeners;
}

bool PhysicsState::HasListeners(const Collider2D& collider) {
  ColliderRecord* rec = Record(collider);
  if (rec == nullptr) return false;
  GameObject* own = collider.gameObject();
  const BodySlot* slot = Slot(rec->owner);
  GameObject* bodyObject =
      slot != nullptr && slot->rigidbody != nullptr && slot->object != own ? slot->object : nullptr;
  size_t ownCount = own->components().size();
  size_t bodyCount = bodyObject != nullptr ? bodyObject->components().size() : 0;
  if (rec->listenerEpoch == _listenerEpoch && rec->ownComponents == ownCount &&
      rec->bodyComponents == bodyCount) {
    return rec->hasListeners;
  }
  rec->listenerEpoch = _listenerEpoch;
  rec->ownComponents = ownCount;
  rec->bodyComponents = bodyCount;
  rec->listeners = Listeners(*own);
  if (bodyObject != nullptr) {
    const auto& more = Listeners(*bodyObject);
    rec->listeners.insert(rec->listeners.end(), more.begin(), more.end());
  }
  rec->hasListeners = !rec->listeners.empty();
  return rec->hasListeners;
}

void PhysicsState::ForgetComponent(Component& component) {
  if (GameObject* go = component.gameObject()) _listenerCache.erase(go->GetInstanceID());
  ++_listenerEpoch;
  if (auto* collider = dynamic_cast<Collider2D*>(&component)) {
    if (collider->_record >= 0) RemoveCollider(*collider);
    uint64_t id = collider->GetInstanceID();
    std::erase_if(_ignored, [id](const PairKey& k) { return k.a == id || k.b == id; });
  } else if (auto* rb = dynamic_cast<Rigidbody2D*>(&component)) {
    if (!rb->_handle.empty()) RemoveRigidbody(*rb);
  } else if (auto* joint = dynamic_cast<Joint2D*>(&component)) {
    if (joint->_record >= 0) RemoveJoint(*joint);
  } else if (auto* effector = dynamic_cast<BuoyancyEffector2D*>(&component)) {
    RemoveEffector(*effector);
  }
}

// ---------------------------------------------------------------------------------------------
// Filtering

bool PhysicsState::PairAllowed(const Collider2D& a, const Collider2D& b) const {
  const ColliderRecord* ra = Record(a);
  const ColliderRecord* rb = Record(b);
  int la = ra != nullptr ? ra->layer : a.gameObject()->layer();
  int lb = rb != nullptr ? rb->layer : b.gameObject()->layer();
  if ((layerMatrix[static_cast<size_t>(la)] & (1u << lb)) == 0) return false;
  return _ignored.empty() || _ignored.count(MakePairKey(a, b)) == 0;
}

bool PhysicsState::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  const Collider2D* ca = ColliderOf(a);
  const Collider2D* cb = ColliderOf(b);
  if (ca == nullptr || cb == nullptr || ca == cb) return false;
  return PairAllowed(*ca, *cb);
}

void PhysicsState::WakeNeighbours(b2Body& body) {
  for (b2ContactEdge* e = body.GetContactList(); e != nullptr; e = e->next) {
    if (e->other->GetType() != b2_staticBody) e->other->SetAwake(true);
  }
}

void PhysicsState::WakeOverlapping(const ColliderRecord& record) {
  struct Waker final : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
      b2Body* body = fixture->GetBody();
      if (body->GetType() != b2_staticBody) body->SetAwake(true);
      return true;
    }
  };
  Waker waker;
  for (b2Fixture* f : record.fixtures) {
    b2AABB box;
    f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
    world.QueryAABB(&waker, box);
  }
}

void PhysicsState::RefilterAll() {
  for (ColliderRecord& rec : _colliders) {
    if (!rec.inUse) continue;
    for (b2Fixture* f : rec.fixtures) f->Refilter();
  }
  for (b2Body* b = world.GetBodyList(); b != nullptr; b = b->GetNext()) {
    if (b->GetType() != b2_staticBody) b->SetAwake(true);
  }
}

void PhysicsState::SetLayersCollide(int a, int b, bool collide) {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) {
    Debug::LogWarning("Physics2D: layer pair ({}, {}) is outside 0..31", a, b);
    return;
  }
  auto set = [&](int x, int y) {
    if (collide) {
      layerMatrix[static_cast<size_t>(x)] |= 1u << y;
    } else {
      layerMatrix[static_cast<size_t>(x)] &= ~(1u << y);
    }
  };
  set(a, b);
  set(b, a);
  RefilterAll();
}

void PhysicsState::IgnorePair(const Collider2D& a, const Collider2D& b, bool ignore) {
  PairKey key = MakePairKey(a, b);
  if (ignore) {
    _ignored.insert(key);
  } else {
    _ignored.erase(key);
  }
  for (const Collider2D* c : {&a, &b}) {
    if (const ColliderRecord* rec = Record(*c)) {
      for (b2Fixture* f : rec->fixtures) f->Refilter();
      if (b2Body* body = Native(rec->owner); body != nullptr && body->GetType() != b2_staticBody) {
        body->SetAwake(true);
      }
    }
  }
}

bool PhysicsState::IsPairIgnored(const Collider2D& a, const Collider2D& b) const {
  return _ignored.count(MakePairKey(a, b)) > 0;
}

// ---------------------------------------------------------------------------------------------
// Joints and fluids

void PhysicsState::AddJoint(Joint2D& joint) {
  if (joint._record >= 0) return;
  int index;
  if (!_freeJoints.empty()) {
    index = _freeJoints.back();
    _freeJoints.pop_back();
  } else {
    index = static_cast<int>(_joints.size());
    _joints.emplace_back();
  }
  _joints[static_cast<size_t>(index)] = JointRecord{.joint = &joint, .inUse = true};
  joint._record = index;
  _dirtyJoints.push_back(index);
}

void PhysicsState::RemoveJoint(Joint2D& joint) {
  if (joint._record < 0) return;
  JointRecord& rec = _joints[static_cast<size_t>(joint._record)];
  if (rec.native != nullptr) world.DestroyJoint(rec.native);
  rec = JointRecord{};
  _freeJoints.push_back(joint._record);
  joint._record = -1;
}

void PhysicsState::MarkJointDirty(Joint2D& joint) {
  if (joint._record < 0) return;
  JointRecord& rec = _joints[static_cast<size_t>(joint._record)];
  if (rec.native != nullptr) {
    world.DestroyJoint(rec.native);
    rec.native = nullptr;
  }
  rec.broken = false;
  rec.connectedWasSet = false;
  rec.dirty = true;
  _dirtyJoints.push_back(joint._record);
}

bool PhysicsState::IsJointConnected(const Joint2D& joint) const {
  return joint._record >= 0 && _joints[static_cast<size_t>(joint._record)].native != nullptr;
}

void PhysicsState::SayGoodbye(b2Joint* joint) {
  uintptr_t tag = joint->GetUserData().pointer;
  if (tag == 0 || tag > _joints.size()) return;
  JointRecord& rec = _joints[tag - 1];
  if (!rec.inUse || rec.native != joint) return;
  rec.native = nullptr;
  rec.dirty = true;
  _dirtyJoints.push_back(static_cast<int>(tag - 1));
}

void PhysicsState::BuildJoint(JointRecord& rec) {
  if (!rec.dirty || rec.broken || rec.native != nullptr) return;
  Joint2D& joint = *rec.joint;
  Rigidbody2D* own = joint.attachedRigidbody();
  b2Body* self = own != nullptr ? Native(own->handle()) : nullptr;
  if (self == nullptr) return;  // waits for its body
  Rigidbody2D* connected = joint._connectedBody.get();
  if (connected == nullptr && rec.connectedWasSet) {
    rec.broken = true;  // the connected body is gone for good
    rec.dirty = false;
    return;
  }
  b2Body* other = connected != nullptr ? Native(connected->handle()) : _ground;
  if (other == nullptr) return;  // waits for the connected body
  if (other == self) {
    Debug::LogWarning("{} on \"{}\" is connected to its own body; ignored", joint.GetTypeInfo()->name,
                      joint.gameObject()->name);
    rec.broken = true;
    rec.dirty = false;
    return;
  }
  Vector3 ownScale = own->transform()->lossyScale();
  b2Vec2 selfAnchor = self->GetWorldPoint(b2Vec2(joint._anchor.x * ownScale.x, joint._anchor.y * ownScale.y));
  b2Vec2 otherAnchor;
  Vector3 otherScale = connected != nullptr ? connected->transform()->lossyScale() : Vector3::one();
  auto safeDiv = [](float a, float b) { return std::fabs(b) < EPSILON ? a : a / b; };
  if (joint._autoConfigureConnectedAnchor) {
    otherAnchor = selfAnchor;
    b2Vec2 local = connected != nullptr ? other->GetLocalPoint(selfAnchor) : selfAnchor;
    joint._connectedAnchor = connected != nullptr
                                 ? Vector2{safeDiv(local.x, otherScale.x), safeDiv(local.y, otherScale.y)}
                                 : FromB2(local);
  } else if (connected != nullptr) {
    otherAnchor = other->GetWorldPoint(
        b2Vec2(joint._connectedAnchor.x * otherScale.x, joint._connectedAnchor.y * otherScale.y));
  } else {
    otherAnchor = ToB2(joint._connectedAnchor);
  }
  b2Joint* native = joint.CreateNative(world, self, other, FromB2(selfAnchor), FromB2(otherAnchor));
  if (native == nullptr) {
    rec.broken = true;
    rec.dirty = false;
    return;
  }
  native->GetUserData().pointer = static_cast<uintptr_t>(joint._record + 1);
  rec.native = native;
  rec.dirty = false;
  rec.connectedWasSet = connected != nullptr;
}

void PhysicsState::AddEffector(BuoyancyEffector2D& effector) {
  if (std::find(_effectors.begin(), _effectors.end(), &effector) == _effectors.end())
    _effectors.push_back(&effector);
}

void PhysicsState::RemoveEffector(BuoyancyEffector2D& effector) { std::erase(_effectors, &effector); }

void PhysicsState::ApplyEffectors() {
  if (_effectors.empty()) return;
  b2Vec2 gravity = world.GetGravity();
  std::vector<b2Vec2> fluid;
  std::vector<b2Vec2> piece;
  for (BuoyancyEffector2D* effector : _effectors) {
    GameObject* fluidObject = effector->gameObject();
    Transform* ft = fluidObject->transform();
    float surface = ft->position().y + effector->surfaceLevel * std::fabs(ft->lossyScale().y);
    contacts.ForEachTouchingPair([&](Collider2D& a, Collider2D& b) {
      Collider2D* fluidCollider = nullptr;
      Collider2D* other = nullptr;
      if (a.gameObject() == fluidObject && a.isTrigger()) {
        fluidCollider = &a;
        other = &b;
      } else if (b.gameObject() == fluidObject && b.isTrigger()) {
        fluidCollider = &b;
        other = &a;
      }
      if (fluidCollider == nullptr || other->isTrigger()) return;  // only solid colliders displace fluid
      const ColliderRecord* fr = Record(*fluidCollider);
      const ColliderRecord* orec = Record(*other);
      if (fr == nullptr || orec == nullptr) return;
      b2Body* fluidBody = Native(fr->owner);
      BodySlot* slot = Slot(orec->owner);
      if (fluidBody == nullptr || slot == nullptr || slot->body->GetType() != b2_dynamicBody) return;
      b2Body* body = slot->body;

      float submerged = 0;
      b2Vec2 weighted(0, 0);
      for (const QueryShape& fs : fr->shapes) {
        ShapeOutline(fs, fluidBody->GetTransform(), fluid);
        ClipPolygon(fluid, b2Vec2(0, 1), surface);
        if (fluid.size() < 3) continue;
        // Counter-clockwise, so each edge's outward normal is (dy, -dx).
        float signedArea = 0;
        for (size_t i = 0; i < fluid.size(); ++i)
          signedArea += b2Cross(fluid[i], fluid[(i + 1) % fluid.size()]);
        if (signedArea < 0) std::reverse(fluid.begin(), fluid.end());
        for (const QueryShape& os : orec->shapes) {
          if (!os.solidArea) continue;
          ShapeOutline(os, body->GetTransform(), piece);
          for (size_t i = 0; i < fluid.size() && piece.size() >= 3; ++i) {
            b2Vec2 e = fluid[(i + 1) % fluid.size()] - fluid[i];
            b2Vec2 n(e.y, -e.x);
            ClipPolygon(piece, n, b2Dot(n, fluid[i]));
          }
          b2Vec2 centroid;
          float area = PolygonAreaCentroid(piece, centroid);
          submerged += area;
          weighted += area * centroid;
        }
      }
      if (submerged <= 0) return;
      b2Vec2 centroid = (1.0f / submerged) * weighted;
      float bodyArea = 0;
      for (int index : slot->colliders) {
        const ColliderRecord& rec = _colliders[static_cast<size_t>(index)];
        if (rec.collider->isTrigger()) continue;
        for (const QueryShape& s : rec.shapes) bodyArea += ShapeArea(s);
      }
      float fraction = bodyArea > 0 ? std::min(1.0f, submerged / bodyArea) : 1.0f;
      b2Vec2 lift = (-effector->density * submerged * body->GetGravityScale()) * gravity;
      b2Vec2 velocity = body->GetLinearVelocityFromWorldPoint(centroid);
      b2Vec2 drag = (-effector->linearDrag * body->GetMass() * fraction) * velocity;
      body->ApplyForce(lift + drag, centroid, false);
      body->ApplyTorque(-effector->angularDrag * body->GetInertia() * fraction * body->GetAngularVelocity(),
                        false);
    });
  }
}

// ---------------------------------------------------------------------------------------------
// The step

void PhysicsState::Flush(bool withJoints) {
  for (size_t i = 0; i < _dirty.size(); ++i) {
    int index = _dirty[i];
    ColliderRecord& rec = _colliders[static_cast<size_t>(index)];
    rec.queued = false;
    if (rec.inUse && rec.dirty) Rebuild(index);
  }
  _dirty.clear();
  for (BodyHandle handle : _massDirty) {
    if (BodySlot* slot = Slot(handle)) ApplyMass(*slot);
  }
  _massDirty.clear();
  if (withJoints && !_dirtyJoints.empty()) {
    std::vector<int> pending;
    pending.swap(_dirtyJoints);
    for (int index : pending) {
      JointRecord& rec = _joints[static_cast<size_t>(index)];
      if (!rec.inUse) continue;
      BuildJoint(rec);
      if (rec.inUse && rec.dirty && !rec.broken) _dirtyJoints.push_back(index);  // still waiting for a body
    }
    std::sort(_dirtyJoints.begin(), _dirtyJoints.end());
    _dirtyJoints.erase(std::unique(_dirtyJoints.begin(), _dirtyJoints.end()), _dirtyJoints.end());
  }
}

void PhysicsState::SyncIn() {
  for (BodySlot& slot : _bodies) {
    if (!slot.inUse) continue;
    Transform* t = slot.object->transform();
    uint64_t stamp = t->changeStamp();
    slot.checkedStamp = stamp;
    if (stamp == slot.syncedStamp) continue;
    slot.syncedStamp = stamp;
    Vector3 p = t->position();
    b2Vec2 position(p.x, p.y);
    float angle = t->rotation() * DEG2RAD;
    if (Near(position, slot.syncedPosition) && Near(angle, slot.syncedAngle)) continue;
    WakeNeighbours(*slot.body);  // what rested on it at the old place
    slot.body->SetTransform(position, angle);
    if (slot.body->GetType() != b2_staticBody) {
      slot.body->SetAwake(true);
    } else {
      for (int index : slot.colliders) WakeOverlapping(_colliders[static_cast<size_t>(index)]);
    }
    slot.syncedPosition = position;
    slot.syncedAngle = angle;
  }
  for (size_t i = 0; i < _colliders.size(); ++i) {
    ColliderRecord& rec = _colliders[i];
    if (!rec.inUse) continue;
    const Collider2D& c = *rec.collider;
    int layer = c.gameObject()->layer();
    if (layer != rec.layer) {
      rec.layer = layer;
      for (b2Fixture* f : rec.fixtures) f->Refilter();
    }
    if (rec.dirty) continue;
    const BodySlot* slot = Slot(rec.owner);
    if (slot == nullptr) {
      QueueDirty(static_cast<int>(i));
      continue;
    }
    const Transform* t = c.transform();
    // A collider on its body's own object shares the stamp the body loop just read.
    uint64_t stamp = slot->object == c.gameObject() ? slot->checkedStamp : t->changeStamp();
    if (stamp == rec.stamp) continue;
    rec.stamp = stamp;
    uint64_t parentId = ParentId(t);
    if (parentId != rec.parentId) {
      BodyHandle above = FindBodyAbove(c);
      bool sameOwner = above.empty() ? slot->rigidbody == nullptr : above == rec.owner;
      if (!sameOwner) {
        QueueDirty(static_cast<int>(i));
        continue;
      }
      rec.parentId = parentId;
    }
    Vector3 lossy = t->lossyScale();
    if (!Near(lossy.x, rec.scale.x) || !Near(lossy.y, rec.scale.y)) {
      QueueDirty(static_cast<int>(i));
      continue;
    }
    if (slot->object != c.gameObject()) {
      b2Vec2 position;
      float angle;
      RelativePose(c, *slot, position, angle);
      if (!Near(position, rec.relativePosition) || !Near(angle, rec.relativeAngle))
        QueueDirty(static_cast<int>(i));
    }
  }
}

void PhysicsState::SyncOut() {
  _writes.clear();
  bool nested = false;
  for (uint32_t i = 0; i < _bodies.size(); ++i) {
    const BodySlot& slot = _bodies[i];
    if (!slot.inUse || slot.rigidbody == nullptr) continue;
    const b2Body* body = slot.body;
    if (body->GetType() == b2_staticBody || !body->IsAwake() || !body->IsEnabled()) continue;
    if (Near(body->GetPosition(), slot.syncedPosition) && body->GetAngle() == slot.syncedAngle) continue;
    _writes.push_back(i);
    nested = nested || slot.object->transform()->parent() != nullptr;
  }
  if (nested) {
    // Parents first, so a child's local pose is taken against its parent's new pose.
    std::stable_sort(_writes.begin(), _writes.end(), [&](uint32_t a, uint32_t b) {
      return Depth(_bodies[a].object->transform()) < Depth(_bodies[b].object->transform());
    });
  }
  for (uint32_t i : _writes) {
    BodySlot& slot = _bodies[i];
    Transform* t = slot.object->transform();
    b2Vec2 p = slot.body->GetPosition();
    float angle = slot.body->GetAngle();
    t->SetPosition({p.x, p.y, t->position().z});
    if (angle != slot.syncedAngle) t->SetRotation(angle * RAD2DEG);
    slot.syncedPosition = p;
    slot.syncedAngle = angle;
  }
  for (uint32_t i : _writes) {
    BodySlot& slot = _bodies[i];
    slot.syncedStamp = slot.object->transform()->changeStamp();
    for (int index : slot.colliders) {
      ColliderRecord& rec = _colliders[static_cast<size_t>(index)];
      rec.stamp = rec.collider->transform()->changeStamp();
    }
  }
}

void PhysicsState::KinematicPass() {
  struct Query final : b2QueryCallback {
    PhysicsState* state = nullptr;
    b2Fixture* fixture = nullptr;
    uint32_t slotIndex = 0;
    bool ReportFixture(b2Fixture* other) override {
      b2Body* body = fixture->GetBody();
      b2Body* otherBody = other->GetBody();
      if (otherBody == body || otherBody->GetType() == b2_dynamicBody) return true;  // Box2D's own
      auto otherSlot = static_cast<uint32_t>(otherBody->GetUserData().pointer);
      if (otherBody->GetType() == b2_kinematicBody && otherSlot < state->_bodies.size()) {
        const BodySlot& os = state->_bodies[otherSlot];
        if (os.rigidbody != nullptr && os.rigidbody->_useFullKinematicContacts && otherSlot < slotIndex)
          return true;
      }
      for (b2JointEdge* j = body->GetJointList(); j != nullptr; j = j->next) {
        if (j->other == otherBody && !j->joint->GetCollideConnected()) return true;
      }
      if (!state->ShouldCollide(fixture, other)) return true;
      Collider2D* a = ColliderOf(fixture);
      Collider2D* b = ColliderOf(other);
      const b2Transform& xa = body->GetTransform();
      const b2Transform& xb = otherBody->GetTransform();
      b2WorldManifold manifold{};
      if (fixture->IsSensor() || other->IsSensor()) {
        if (b2TestOverlap(fixture->GetShape(), 0, other->GetShape(), 0, xa, xb)) {
          state->contacts.AddKinematicTouch(*a, *b, manifold, 0);
        }
        return true;
      }
      int points = EvaluateManifold(fixture->GetShape(), xa, other->GetShape(), xb, manifold);
      if (points > 0) state->contacts.AddKinematicTouch(*a, *b, manifold, points);
      return true;
    }
  };
  Query query;
  query.state = this;
  for (uint32_t i = 0; i < _bodies.size(); ++i) {
    const BodySlot& slot = _bodies[i];
    if (!slot.inUse || slot.rigidbody == nullptr || !slot.rigidbody->_useFullKinematicContacts) continue;
    if (slot.body->GetType() != b2_kinematicBody || !slot.body->IsEnabled()) continue;
    query.slotIndex = i;
    for (int index : slot.colliders) {
      for (b2Fixture* f : _colliders[static_cast<size_t>(index)].fixtures) {
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, slot.body->GetTransform(), 0);
        query.fixture = f;
        world.QueryAABB(&query, box);
      }
    }
  }
}

void PhysicsState::Step(float dt) {
  ++steps;
  SyncIn();
  Flush(true);
  ApplyEffectors();
  // Pairs touched since the last step (new fixtures, moved or re-typed bodies, refiltered shapes)
  // get their Box2D contacts now, so this step already evaluates them.
  const_cast<b2ContactManager&>(world.GetContactManager()).FindNewContacts();
  world.Step(dt, Physics2DWorld::VELOCITY_ITERATIONS, Physics2DWorld::POSITION_ITERATIONS);
  SyncOut();
  KinematicPass();
  contacts.ProcessStep(steps);
  contacts.Dispatch();
}

}  // namespace engine::detail
