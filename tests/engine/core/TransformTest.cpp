#include <cmath>

#include "engine/core/GameObject.h"
#include "tests/support/TestSupport.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class TransformTest : public testing_support::WorldTest {};

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TransformTest, WorldPosition_ComposesParentRotationAndScale) {
  auto* parent = GameObject::Create("p")->transform();
  auto* child = GameObject::Create("c", parent)->transform();
  parent->SetLocalPosition({2, 0, 0});
  parent->SetLocalRotation(90);
  parent->SetLocalScale({2, 2, 1});
  child->SetLocalPosition({1, 0, 0});
  ExpectNear(child->position(), {2, 2, 0});
  EXPECT_NEAR(child->rotation(), 90, 1e-4f);
  child->SetPosition({0, 0, 0});
  ExpectNear(child->position(), {0, 0, 0});
  ExpectNear(parent->InverseTransformPoint(parent->TransformPoint({3, -1, 0})), {3, -1, 0});
}

TEST_F(TransformTest, Reparent_KeepsWorldPoseByDefault) {
  auto* a = GameObject::Create("a")->transform();
  auto* b = GameObject::Create("b")->transform();
  auto* item = GameObject::Create("item")->transform();
  a->SetPosition({5, 5, 0});
  b->SetPosition({-1, 2, 0});
  b->SetLocalScale({-1, 1, 1});
  item->SetPosition({1, 1, 0});
  item->SetParent(a);
  ExpectNear(item->position(), {1, 1, 0});
  ExpectNear(item->localPosition(), {-4, -4, 0});
  item->SetParent(b);
  ExpectNear(item->position(), {1, 1, 0});
  EXPECT_NEAR(item->lossyScale().x, 1, 1e-5f);
  item->SetParent(a, false);
  ExpectNear(item->localPosition(), {-2, -1, 0});
  EXPECT_EQ(a->childCount(), 1);
  EXPECT_EQ(b->childCount(), 0);
  // A cycle is refused.
  a->SetParent(item);
  EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(TransformTest, ZeroScale_NeverProducesNaN) {
  auto* parent = GameObject::Create("p")->transform();
  auto* child = GameObject::Create("c", parent)->transform();
  parent->SetLocalScale({0, 0, 0});
  child->SetPosition({3, 4, 0});
  Vector3 p = child->position();
  Vector3 l = child->localPosition();
  EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(l.x) || std::isnan(l.y));
  auto* other = GameObject::Create("o")->transform();
  other->SetParent(child);
  EXPECT_FALSE(std::isnan(other->localScale().x));
}

TEST_F(TransformTest, SiblingOrderAndFindByPath) {
  auto* root = GameObject::Create("root")->transform();
  auto* a = GameObject::Create("a", root)->transform();
  auto* b = GameObject::Create("b", root)->transform();
  GameObject::Create("deep", b);
  EXPECT_EQ(root->Find("b/deep")->gameObject()->name, "deep");
  EXPECT_EQ(root->Find("nope"), nullptr);
  b->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0), b);
  EXPECT_EQ(a->GetSiblingIndex(), 1);
}

}  // namespace
