/*
 * Builds a chain of links joined by hinges and draws a line through their bodies. `_listJoint`
 * holds the hinges from the top link down: CreateJoint fills it while making new links, and Awake
 * fills it from links that already exist. Update then copies each body's position to the line
 * point with the same index.
 */
#include "game/mechanisms/platforms/JointCreator.h"

#include "engine/core/GameObject.h"
#include "game/foundation/Extended.h"

namespace game {

void JointCreator::Awake() {
  // The links are saved with the scene but the list is not: find their joints again, in link order.
  _listJoint.clear();
  if (!container) return;
  for (engine::Transform* link : container->children()) {
    // Children without a hinge are skipped, so the list can be shorter than the number of
    // children.
    if (auto* joint = link->gameObject()->GetComponent<engine::HingeJoint2D>())
      _listJoint.emplace_back(joint);
  }
  if (line && !_listJoint.empty()) line->SetPositionCount(static_cast<int>(_listJoint.size()));
}

void JointCreator::Start() {
  if (chainSound && simpleAudio) simpleAudio->Play(chainSound, true);
}

void JointCreator::CreateJoint() {
  _listJoint.clear();
  if (!container || !linkTemplate) return;
  // Clears the old links first, so a repeated call replaces the chain instead of adding to it.
  Extended::RemoveAllChild(container.get());
  engine::Rigidbody2D* anchor = staticJoint.get();
  for (int i = 0; i < count; ++i) {
    engine::GameObject* link = engine::Instantiate(linkTemplate, container.get());
    // With a `jointHeight` of 0.5, the links sit at y 0, -0.5 and -1 below the container.
    link->transform()->SetLocalPosition({0, -jointHeight * static_cast<float>(i), 0});
    auto* body = link->GetComponent<engine::Rigidbody2D>();
    // The hinge needs a body, and the next link hangs from it, so a template without one gets it
    // here.
    if (body == nullptr) body = link->AddComponent<engine::Rigidbody2D>();
    auto* joint = link->AddComponent<engine::HingeJoint2D>();
    joint->SetConnectedBody(anchor);
    _listJoint.emplace_back(joint);
    // Link 0 hangs from `staticJoint`, link 1 from link 0, and so on down.
    anchor = body;
  }
  if (line) line->SetPositionCount(count);
}

void JointCreator::Update() {
  if (!line) return;
  // The line and the list can differ in length, so the smaller count keeps both indices in range.
  const int points = std::min(line->positionCount(), static_cast<int>(_listJoint.size()));
  for (int i = 0; i < points; ++i) {
    const auto& joint = _listJoint[static_cast<size_t>(i)];
    // A destroyed link is passed over, and its line point keeps the last position written.
    if (!joint) continue;
    const auto* body = joint->gameObject()->GetComponent<engine::Rigidbody2D>();
    if (body == nullptr) continue;
    const engine::Vector2 p = body->position();
    line->SetPosition(i, {p.x, p.y, 0});
  }
}

void JointCreator::Reflect(engine::TypeBuilder<JointCreator>& t) {
  t.Base<engine::Component>()
      .Field("count", &JointCreator::count)
      .Field("staticJoint", &JointCreator::staticJoint)
      .Field("container", &JointCreator::container)
      .Field("linkTemplate", &JointCreator::linkTemplate)
      .Field("jointHeight", &JointCreator::jointHeight)
      .Field("line", &JointCreator::line)
      .Field("simpleAudio", &JointCreator::simpleAudio)
      .Field("chainSound", &JointCreator::chainSound)
      .Method("CreateJoint", &JointCreator::CreateJoint);
}

ENGINE_REGISTER_TYPE(JointCreator)

}  // namespace game
