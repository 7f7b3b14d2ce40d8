// Registration of the scene managers and the small marker components.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/foundation/AutoDestroyAfterTime.h"
#include "game/foundation/KeepAcrossScenes.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/SingletonAsset.h"
#include "game/foundation/SingletonRegistry.h"
#include "tests/support/TestSupport.h"

namespace foundation_tests {

// A manager with creation work of its own after the base step, as the scene managers have.
class TestSceneManager final : public game::Singleton<TestSceneManager> {
 public:
  // Tells two managers apart when the scene copy meets the persistent one.
  std::string label;
  int creationWorkRuns = 0;

  // The base step settles which instance is registered. On a duplicate it returns normally, so a
  // subclass can't take reaching the next line as proof that it is the instance that stays.
  void Awake() override {
    Singleton<TestSceneManager>::Awake();
    ++creationWorkRuns;  // also on a doomed duplicate
  }

  // Naming the base type and the field lets the component be described to the type system, which
  // is how a manager can arrive from scene data.
  static void Reflect(engine::TypeBuilder<TestSceneManager>& t) {
    t.Base<game::Singleton<TestSceneManager>>().Field("label", &TestSceneManager::label);
  }
};
ENGINE_REGISTER_TYPE(TestSceneManager)

class TestTable final : public game::SingletonAsset<TestTable> {};

namespace {

// Built from the source directory fixed at compile time, so the tests don't depend on the working
// directory.
std::string FoundationFixtures() {
  return std::string(PLATFORMER_SOURCE_DIR) + "/tests/game/foundation/fixtures";
}

using Singletons = testing_support::WorldTest;

TEST_F(Singletons, FirstInstanceStays_TheDuplicateObjectGoesAtTheEndOfTheFrame) {
  EXPECT_EQ(TestSceneManager::Instance(), nullptr);
  engine::GameObject* first = engine::GameObject::Create("First");
  auto* a = first->AddComponent<TestSceneManager>();
  // A Ref turns false once its object is destroyed, which makes the end-of-frame removal testable.
  // The raw pointer b dangles after the Step and must not be used past it.
  engine::Ref<engine::GameObject> second = engine::GameObject::Create("Second");
  auto* b = second->AddComponent<TestSceneManager>();
  EXPECT_EQ(TestSceneManager::Instance(), a);
  EXPECT_EQ(b->creationWorkRuns, 1) << "the subclass's own creation work still runs";
  EXPECT_TRUE(second) << "until the end of the frame";
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(TestSceneManager::Instance(), a);
  engine::Destroy(first);
  Step();
  EXPECT_EQ(TestSceneManager::Instance(), nullptr) << "absent again once destroyed";
}

// Has no registration of its own, so the registry test decides when Register is called and with
// which policy.
class Marker final : public engine::Component {
 public:
  static void Reflect(engine::TypeBuilder<Marker>& t) { t.Base<engine::Component>(); }
};

TEST_F(Singletons, Registry_PoliciesChooseWhichInstanceStaysAndWhatGoes) {
  using game::SingletonLoser;
  using game::SingletonPolicy;
  using Registry = game::SingletonRegistry<Marker>;
  // The policy decides who stays as the instance, and the loser setting decides how much of the
  // other one is removed.
  struct Case {
    SingletonPolicy policy;
    SingletonLoser loser;
    bool newcomerStays;
    bool loserObjectStays;
  };
  const Case cases[] = {{SingletonPolicy::KeepFirst, SingletonLoser::WholeObject, false, false},
                        {SingletonPolicy::KeepNewest, SingletonLoser::WholeObject, true, false},
                        {SingletonPolicy::KeepFirst, SingletonLoser::ComponentOnly, false, true},
                        {SingletonPolicy::KeepNewest, SingletonLoser::ComponentOnly, true, true}};
  for (const Case& c : cases) {
    engine::Ref<engine::GameObject> first = engine::GameObject::Create("First");
    engine::Ref<engine::GameObject> second = engine::GameObject::Create("Second");
    auto* a = first->AddComponent<Marker>();
    auto* b = second->AddComponent<Marker>();
    // The return value says whether the caller stays as the instance. The first to register has no
    // rival, so it gets true under each policy.
    EXPECT_TRUE(Registry::Register(a, c.policy, c.loser));
    EXPECT_EQ(Registry::Register(b, c.policy, c.loser), c.newcomerStays);
    Step();
    EXPECT_EQ(Registry::Instance(), c.newcomerStays ? b : a);
    // Picks the object that lost. With WholeObject its Ref is false after the Step. With
    // ComponentOnly the object lives on and just its Marker is gone.
    const engine::Ref<engine::GameObject>& loser = c.newcomerStays ? first : second;
    EXPECT_EQ(static_cast<bool>(loser), c.loserObjectStays);
    if (loser) {
      EXPECT_EQ(loser->GetComponent<Marker>(), nullptr) << "the losing component goes";
    }
    // The losing object may be gone already, hence the checks. The registry is static, so both
    // must go before the next case can start without an instance.
    if (first) engine::Destroy(first.get());
    if (second) engine::Destroy(second.get());
    Step();
    EXPECT_EQ(Registry::Instance(), nullptr);
  }
}

TEST_F(Singletons, PersistentManager_KeepsServingWhenTheNextSceneBringsACopy) {
  // The asset root is global, so the old one is kept and put back after the scene has been loaded.
  const std::string previous = engine::Assets::Root();
  engine::Assets::SetRoot(FoundationFixtures());
  engine::GameObject* kept = engine::GameObject::Create("Kept");
  kept->AddComponent<game::KeepAcrossScenes>();
  // Registered before the scene loads, so the scene's own manager arrives second and is the one to
  // go, even though it belongs to the newer scene.
  auto* manager = kept->AddComponent<TestSceneManager>();
  manager->label = "persistent";
  ASSERT_TRUE(world->LoadScene("ManagerScene"));
  Step();
  engine::Assets::SetRoot(previous);
  EXPECT_EQ(TestSceneManager::Instance(), manager);
  EXPECT_EQ(TestSceneManager::Instance()->label, "persistent");
  EXPECT_EQ(engine::GameObject::Find("SceneManager"), nullptr) << "the scene's copy removed itself";
}

TEST_F(Singletons, AutoDestroy_CountsUnpausedGameTimeOnly) {
  engine::Ref<engine::GameObject> go = engine::GameObject::Create("Fx");
  go->AddComponent<game::AutoDestroyAfterTime>();  // 5 s by default
  Step(60, 0.05f);                                 // 3 s
  engine::Time::SetTimeScale(0);
  // These 200 frames would add 10 s, twice the lifetime, if paused time counted.
  Step(200, 0.05f);
  EXPECT_TRUE(go) << "paused time does not count";
  engine::Time::SetTimeScale(1);
  // 3 s + 1.5 s = 4.5 s of counted time, still short of 5 s. The twelve frames after that bring it
  // to 5.1 s.
  Step(30, 0.05f);
  EXPECT_TRUE(go);
  Step(12, 0.05f);
  EXPECT_FALSE(go);
}

TEST_F(Singletons, AutoDestroy_ObjectDestroyedEarlier_NoLaterCall) {
  engine::Ref<engine::GameObject> go = engine::GameObject::Create("Fx");
  auto* timer = go->AddComponent<game::AutoDestroyAfterTime>();
  // Set before the first Step, so the delay in force is 0.5 s, and the 40 frames below, 2 s, run
  // well past it.
  timer->time = 0.5f;
  Step();
  engine::Destroy(go);
  Step(40, 0.05f);  // would crash or log if the delayed call still ran
  EXPECT_FALSE(go);
}

TEST(SingletonAssets, FindsTheFirstLoadedAsset_RetriesWhenAbsent) {
  // A failed lookup must not be remembered: the same call has to find the table once it has been
  // put among the loaded assets.
  EXPECT_EQ(TestTable::Instance(), nullptr);
  auto table = std::make_shared<TestTable>();
  engine::Assets::Put<TestTable>("only", table);
  EXPECT_EQ(TestTable::Instance(), table);
}

}  // namespace
}  // namespace foundation_tests
