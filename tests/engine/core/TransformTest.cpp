#include <cmath>
#include <functional>
#include <utility>
#include <vector>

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

// Drawing maps points in the plane through the same chain: each lands exactly where TransformPoint
// puts it, including after the chain changed.
TEST_F(TransformTest, PlanePoints_LandExactlyWhereTransformPointPutsThem) {
  auto* parent = GameObject::Create("p")->transform();
  auto* child = GameObject::Create("c", parent)->transform();
  parent->SetLocalPosition({2.3f, -1.7f, 4});
  parent->SetLocalRotation(33);
  parent->SetLocalScale({-1.5f, 0.7f, 1});
  child->SetLocalPosition({0.1f, 0.9f, 0});
  child->SetLocalRotation(-71);
  const std::vector<engine::Vector2> local = {{0, 0}, {1.25f, -0.5f}, {-3.1f, 7.7f}, {1e-3f, 1e4f}};
  for (int pass = 0; pass < 2; ++pass) {
    std::vector<engine::Vector2> mapped = local;
    child->TransformPoints(mapped.data(), mapped.size());
    for (size_t i = 0; i < local.size(); ++i) {
      const Vector3 want = child->TransformPoint({local[i].x, local[i].y, 0});
      EXPECT_EQ(mapped[i].x, want.x) << pass << " " << i;
      EXPECT_EQ(mapped[i].y, want.y) << pass << " " << i;
    }
    parent->SetLocalRotation(-120);
  }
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

// Each read warms the remembered world values; every kind of write below must still show at once,
// down to a grandchild whose parent was refreshed on its own in between.
TEST_F(TransformTest, WorldValues_FreshAfterEveryWriteToSelfOrAncestor) {
  auto* root = GameObject::Create("root")->transform();
  auto* mid = GameObject::Create("mid", root)->transform();
  auto* leaf = GameObject::Create("leaf", mid)->transform();
  mid->SetLocalPosition({1, 0, 0});
  leaf->SetLocalPosition({1, 0, 0});
  ExpectNear(leaf->position(), {2, 0, 0});

  leaf->SetLocalPosition({0, 1, 0});
  ExpectNear(leaf->position(), {1, 1, 0});
  mid->SetLocalPosition({2, 0, 0});
  ExpectNear(mid->position(), {2, 0, 0});  // only the middle refreshed; the leaf waits
  root->SetLocalPosition({0, 10, 0});
  ExpectNear(leaf->position(), {2, 11, 0});

  // Turning after moves that kept the angle: the remembered cosine and sine are not reused.
  root->SetLocalRotation(90);
  ExpectNear(leaf->position(), {-1, 12, 0});
  root->SetLocalPosition({0, 0, 0});
  ExpectNear(leaf->position(), {-1, 2, 0});
  root->SetLocalRotation(0);
  ExpectNear(leaf->position(), {2, 1, 0});
  mid->SetLocalScale({3, 3, 1});
  ExpectNear(leaf->position(), {2, 3, 0});
  ExpectNear(leaf->TransformPoint({1, 0, 0}), {5, 3, 0});
  ExpectNear(leaf->InverseTransformPoint({5, 3, 0}), {1, 0, 0});
}

TEST_F(TransformTest, WorldValues_FreshAfterReparenting) {
  auto* a = GameObject::Create("a")->transform();
  auto* b = GameObject::Create("b")->transform();
  auto* mid = GameObject::Create("mid", a)->transform();
  auto* leaf = GameObject::Create("leaf", mid)->transform();
  a->SetLocalPosition({10, 0, 0});
  b->SetLocalPosition({0, 20, 0});
  leaf->SetLocalPosition({1, 0, 0});
  ExpectNear(leaf->position(), {11, 0, 0});

  // The leaf's own chain changes although nothing of its own was written.
  mid->SetParent(b, false);
  ExpectNear(leaf->position(), {1, 20, 0});
  a->SetLocalPosition({-5, 0, 0});
  ExpectNear(leaf->position(), {1, 20, 0});  // the old parent no longer counts
  b->SetLocalPosition({0, 30, 0});
  ExpectNear(leaf->position(), {1, 30, 0});
  mid->SetParent(nullptr, false);
  ExpectNear(leaf->position(), {1, 0, 0});

  // A child made under a parent whose world values are remembered.
  ExpectNear(a->position(), {-5, 0, 0});
  auto* late = GameObject::Create("late", a)->transform();
  ExpectNear(late->position(), {-5, 0, 0});
  a->SetLocalPosition({7, 0, 0});
  ExpectNear(late->position(), {7, 0, 0});
}

// A write to a transform with no children marks only itself, a second write to a stale one marks
// nothing, and a root's world values are built in place of its local ones: each must still show
// once the transform gets a child or a parent.
TEST_F(TransformTest, WorldValues_FreshAfterALeafGetsAChild_AndARootGetsAParent) {
  auto* solo = GameObject::Create("solo")->transform();
  solo->SetLocalPosition({1, 0, 0});
  ExpectNear(solo->position(), {1, 0, 0});
  solo->SetLocalPosition({2, 0, 0});
  auto* child = GameObject::Create("child", solo)->transform();
  child->SetLocalPosition({0, 1, 0});
  ExpectNear(child->position(), {2, 1, 0});
  solo->SetLocalPosition({3, 0, 0});
  solo->SetLocalPosition({4, 0, 0});  // already stale: nothing more to mark
  ExpectNear(child->position(), {4, 1, 0});

  auto* parent = GameObject::Create("parent")->transform();
  parent->SetLocalPosition({10, 0, 0});
  auto* root = GameObject::Create("root")->transform();
  root->SetLocalPosition({3, 0, 0});
  ExpectNear(root->position(), {3, 0, 0});
  root->SetParent(parent, false);
  ExpectNear(root->position(), {13, 0, 0});
  parent->SetLocalRotation(90);
  ExpectNear(root->position(), {10, 3, 0});
  root->SetParent(nullptr, false);
  ExpectNear(root->position(), {3, 0, 0});

  // Keeping the world pose under a scaled parent rewrites the local scale: the local matrix's
  // turn-and-scale part, kept across moves, must follow.
  auto* scaled = GameObject::Create("scaled")->transform();
  scaled->SetLocalScale({2, 2, 1});
  auto* item = GameObject::Create("item")->transform();
  item->SetLocalPosition({1, 1, 0});
  ExpectNear(item->TransformPoint({1, 0, 0}), {2, 1, 0});
  item->SetParent(scaled);
  ExpectNear(item->localScale(), {0.5f, 0.5f, 1});
  ExpectNear(item->TransformPoint({1, 0, 0}), {2, 1, 0});
  item->SetLocalPosition({1, 0, 0});
  ExpectNear(item->TransformPoint({1, 0, 0}), {3, 0, 0});
}

// A child keeps its world turn and scale while the parent's stay the same; a move to another
// parent (even one that has changed as often as the last), a turn up the chain and a scale of its
// own must each still show.
TEST_F(TransformTest, WorldTurnAndScale_FreshAfterAnotherParentOrAChangeUpTheChain) {
  auto* a = GameObject::Create("a")->transform();
  auto* b = GameObject::Create("b")->transform();
  auto* mid = GameObject::Create("mid", a)->transform();
  auto* leaf = GameObject::Create("leaf", mid)->transform();
  b->SetLocalRotation(90);
  leaf->SetLocalPosition({1, 0, 0});
  ExpectNear(leaf->TransformPoint({1, 0, 0}), {2, 0, 0});
  ExpectNear(b->position(), {0, 0, 0});  // each parent built once
  mid->SetParent(b, false);
  ExpectNear(leaf->TransformPoint({1, 0, 0}), {0, 2, 0});
  mid->SetParent(a, false);
  ExpectNear(leaf->TransformPoint({1, 0, 0}), {2, 0, 0});

  a->SetLocalPosition({0, 5, 0});
  ExpectNear(leaf->TransformPoint({1, 0, 0}), {2, 5, 0});
  a->SetLocalRotation(90);
  leaf->SetLocalPosition({2, 0, 0});
  ExpectNear(leaf->TransformPoint({1, 0, 0}), {0, 8, 0});
  a->SetLocalRotation(0);
  ExpectNear(mid->position(), {0, 5, 0});  // the middle refreshed on its own first
  ExpectNear(leaf->TransformPoint({1, 0, 0}), {3, 5, 0});
  leaf->SetLocalScale({2, 1, 1});
  ExpectNear(leaf->TransformPoint({1, 0, 0}), {4, 5, 0});
}

TEST_F(TransformTest, ChangeStamp_RisesWithWritesUpTheChainOnly) {
  auto* root = GameObject::Create("root")->transform();
  auto* child = GameObject::Create("child", root)->transform();
  auto* sibling = GameObject::Create("sibling", root)->transform();
  auto* other = GameObject::Create("other")->transform();
  uint64_t last = child->changeStamp();
  EXPECT_EQ(child->changeStamp(), last);  // reading changes nothing
  sibling->SetLocalPosition({1, 0, 0});
  GameObject::Create("grandchild", child)->transform()->SetLocalPosition({1, 0, 0});
  EXPECT_EQ(child->changeStamp(), last);
  root->SetLocalRotation(5);
  EXPECT_GT(child->changeStamp(), last);
  last = child->changeStamp();
  child->SetParent(other);
  EXPECT_GT(child->changeStamp(), last);
  last = child->changeStamp();
  other->SetLocalScale({2, 2, 1});
  EXPECT_GT(child->changeStamp(), last);
  last = child->changeStamp();
  root->SetLocalPosition({3, 0, 0});
  EXPECT_EQ(child->changeStamp(), last);
}

// Travel bounds how far a transform moved between two readings, whatever the path; the turn
// stamp tells rotation and scale writes (and re-parenting) from moves.
TEST_F(TransformTest, TravelAddsEveryMovesLargerAxis_TurnStampRisesOnlyOnTurnsScalesAndParents) {
  auto* parent = GameObject::Create("p")->transform();
  auto* t = GameObject::Create("t")->transform();
  t->SetLocalPosition({3, -4, 9});  // z does not count
  EXPECT_DOUBLE_EQ(t->travel(), 4);
  t->SetPosition({3, -2, 0});
  t->Translate({-1, 0, 0});
  EXPECT_DOUBLE_EQ(t->travel(), 7);
  EXPECT_EQ(t->turnStamp(), 0u);

  uint64_t last = 0;
  const std::vector<std::pair<const char*, std::function<void()>>> turns = {
      {"rotation", [&] { t->SetLocalRotation(10); }},
      {"scale",
       [&] {
         t->SetLocalScale({2, 2, 1});
       }},
      {"world rotation", [&] { t->SetRotation(0); }},
      {"re-parenting", [&] { t->SetParent(parent); }},
  };
  for (const auto& [what, apply] : turns) {
    SCOPED_TRACE(what);
    apply();
    EXPECT_GT(t->turnStamp(), last);
    last = t->turnStamp();
    t->SetLocalPosition(t->localPosition() + Vector3{0.5f, 0, 0});
    EXPECT_EQ(t->turnStamp(), last);
  }
  // A parent's writes leave the child's own figures alone: readers add them up the chain.
  const double travel = t->travel();
  parent->SetLocalPosition({5, 0, 0});
  parent->SetLocalRotation(30);
  EXPECT_EQ(t->travel(), travel);
  EXPECT_EQ(t->turnStamp(), last);
}

}  // namespace
