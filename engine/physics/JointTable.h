#pragma once
// Internal to engine/physics: the joints' records and the Box2D joints built from them. A joint
// is built at the step's flush once both of its bodies exist, rebuilt when it changes, and marked
// broken for good when its connected body goes.

#include <box2d/box2d.h>

#include <vector>

namespace engine {
class Joint2D;
}  // namespace engine

namespace engine::detail {

class PhysicsState;

struct JointRecord {
  Joint2D* joint = nullptr;
  bool inUse = false;
  b2Joint* native = nullptr;
  bool dirty = true;
  bool broken = false;
  bool connectedWasSet = false;  // the joint was made to a connected body
};

class JointTable final : public b2DestructionListener {
 public:
  explicit JointTable(PhysicsState& state);
  JointTable(const JointTable&) = delete;
  JointTable& operator=(const JointTable&) = delete;
  ~JointTable() override = default;

  void Add(Joint2D& joint);
  void Remove(Joint2D& joint);
  void MarkDirty(Joint2D& joint);
  bool IsConnected(const Joint2D& joint) const;
  // Builds the joints that wait for a build; those whose bodies are not there yet keep waiting.
  void BuildPending();
  bool HasPending() const { return !_dirty.empty(); }

  // A body's destruction takes its Box2D joints: their records wait for a rebuild.
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture* /*fixture*/) override {}

 private:
  void Build(JointRecord& record);

  PhysicsState& _state;
  b2Body* _ground = nullptr;  // world anchor of joints without a connected body
  std::vector<JointRecord> _joints;
  std::vector<int> _free;
  std::vector<int> _dirty;
  std::vector<int> _pending;  // scratch of BuildPending
};

}  // namespace engine::detail
