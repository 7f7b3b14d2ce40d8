// The contact pairs' bookkeeping: the pair index against a plain map through heavy churn, and a
// body sweeping over a row of triggers, so that pairs begin and end out of order and their slots
// are reused.

#include <map>
#include <random>

#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace physics_test {
namespace {

using engine::RigidbodyType2D;
using engine::detail::PairIndex;
using engine::detail::PairKey;

TEST(PairIndexTest, Churn_AgreesWithAMapAfterEveryInsertAndErase) {
  // Few distinct keys against many operations: runs collide, wrap round and shift back on erase.
  constexpr int KEYS = 300;
  constexpr int OPERATIONS = 20000;
  std::mt19937 random(7);
  std::uniform_int_distribution<int> pick(1, KEYS);
  PairIndex index;
  std::map<std::pair<uint64_t, uint64_t>, uint32_t> expected;
  for (int op = 0; op < OPERATIONS; ++op) {
    const PairKey key{static_cast<uint64_t>(pick(random)), static_cast<uint64_t>(pick(random) + KEYS)};
    if (random() % 3 == 0) {
      index.Erase(key);
      expected.erase({key.a, key.b});
    } else {
      index.Set(key, static_cast<uint32_t>(op));
      expected[{key.a, key.b}] = static_cast<uint32_t>(op);
    }
    if (op % 97 != 0) continue;
    for (uint64_t a = 1; a <= KEYS; a += 7) {
      for (uint64_t b = KEYS + 1; b <= 2 * KEYS; b += 11) {
        auto it = expected.find({a, b});
        ASSERT_EQ(index.Find({a, b}), it == expected.end() ? PairIndex::NONE : it->second)
            << "key (" << a << ", " << b << ") after operation " << op;
      }
    }
  }
}

class PairTableTest : public PhysicsTest {};

TEST_F(PairTableTest, BodySweepingOverTriggers_EachTriggerHearsOneEnterAndOneExit) {
  constexpr int TRIGGERS = 40;
  std::vector<ContactLog*> logs;
  for (int i = 0; i < TRIGGERS; ++i) {
    auto* coin = Make("coin", {1.0f + 0.7f * static_cast<float>(i), 0});
    AddBox(coin, {0.4f, 0.4f}, true);
    logs.push_back(coin->AddComponent<ContactLog>());
  }
  auto* runner = Make("runner", {-1, 0}, RigidbodyType2D::Dynamic);
  auto* rb = runner->GetComponent<engine::Rigidbody2D>();
  rb->SetGravityScale(0);
  AddBox(runner, {1.2f, 0.5f});  // touches two or three coins at a time
  rb->SetVelocity({10, 0});
  Steps(250);
  ASSERT_GT(Pos(runner).x, 1.0f + 0.7f * TRIGGERS + 2) << "the runner passed every coin";
  for (int i = 0; i < TRIGGERS; ++i) {
    EXPECT_EQ(logs[static_cast<size_t>(i)]->Count("TriggerEnter"), 1) << "coin " << i;
    EXPECT_EQ(logs[static_cast<size_t>(i)]->Count("TriggerExit"), 1) << "coin " << i;
  }
  EXPECT_EQ(physics().state().contacts.pairCount(), 0);
}

// More pairs at once than the tracker keeps room for from the start: the spares grow and every
// pair still hears its enter and, when the body goes, its exit.
TEST_F(PairTableTest, MorePairsAtOnceThanTheSparesHold_EachHearsOneEnterAndOneExit) {
  constexpr int TRIGGERS = 700;
  std::vector<ContactLog*> logs;
  for (int i = 0; i < TRIGGERS; ++i) {
    auto* coin = Make("coin", {0.5f * static_cast<float>(i), 0});
    AddBox(coin, {0.2f, 0.2f}, true);
    logs.push_back(coin->AddComponent<ContactLog>());
  }
  auto* slab = Make("slab", {0.25f * TRIGGERS, 0}, RigidbodyType2D::Dynamic);
  slab->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0);
  AddBox(slab, {0.5f * TRIGGERS + 2, 1});
  Steps(3);
  EXPECT_EQ(physics().state().contacts.pairCount(), TRIGGERS);
  slab->SetActive(false);
  Steps(1);
  EXPECT_EQ(physics().state().contacts.pairCount(), 0);
  for (int i = 0; i < TRIGGERS; ++i) {
    EXPECT_EQ(logs[static_cast<size_t>(i)]->Count("TriggerEnter"), 1) << "coin " << i;
    EXPECT_EQ(logs[static_cast<size_t>(i)]->Count("TriggerExit"), 1) << "coin " << i;
  }
}

}  // namespace
}  // namespace physics_test
