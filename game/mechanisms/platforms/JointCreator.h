#pragma once
// A hanging chain of hinged links, drawn by a line through the links. CreateJoint builds the links
// (an authoring step); on load the joint list is found again from the saved links, so the line
// keeps following them.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneLoader.h"
#include "game/foundation/SimpleAudio.h"

namespace game {

class JointCreator final : public engine::Component {
 public:
  int32_t count = 5;
  engine::Ref<engine::Rigidbody2D> staticJoint;
  engine::Ref<engine::Transform> container;
  std::shared_ptr<engine::Prefab> linkTemplate;
  float jointHeight = 0.5f;
  engine::Ref<engine::LineRenderer> line;
  engine::Ref<SimpleAudio> simpleAudio;
  std::shared_ptr<engine::AudioClip> chainSound;

  void Awake() override;
  void Start() override;
  void Update() override;

  void CreateJoint();
  int jointCount() const { return static_cast<int>(_listJoint.size()); }

  static void Reflect(engine::TypeBuilder<JointCreator>& t);

 private:
  std::vector<engine::Ref<engine::HingeJoint2D>> _listJoint;
};

}  // namespace game
