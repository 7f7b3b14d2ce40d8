// Call order of the component lifecycle, recorded and compared whole.

#include <gmock/gmock.h>

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/Project.h"
#include "engine/serialize/SceneLoader.h"
#include "tests/engine/core/LifecycleFixtures.h"
#include "tests/support/TestSupport.h"

using engine::GameObject;
using lifecycle::Log;
using lifecycle::Recorder;
using ::testing::ElementsAre;

namespace {

class Lifecycle : public testing_support::WorldTest {
 protected:
  // Root, cache and project settings are switched to the fixtures before the base class sets up
  // its world. The log is a function-local static that still holds the previous test's lines, so
  // it is emptied last.
  void SetUp() override {
    previousRoot = engine::Assets::Root();
    engine::Assets::SetRoot(testing_support::FixturePath(""));
    engine::Assets::ClearCache();
    engine::Project::Reload();
    WorldTest::SetUp();
    Log().clear();
  }
  // The reverse of SetUp: the world goes first, while the fixture root is still in place, and only
  // then does the previous root return. Dropping the cache and reloading the project keeps fixture
  // data from reaching later tests.
  void TearDown() override {
    WorldTest::TearDown();
    engine::Assets::SetRoot(previousRoot);
    engine::Assets::ClearCache();
    engine::Project::Reload();
  }
  std::string previousRoot;
};

// Labels the recorder before its Awake, as scene data would.
Recorder* MakeRecorder(const std::string& label, GameObject* go = nullptr) {
  // The batch holds Awake back until EndBatch. Without it AddComponent would run Awake at once and
  // the log would read "Awake " with no label.
  engine::World::Current().BeginBatch();
  if (go == nullptr) go = GameObject::Create(label);
  auto* r = go->AddComponent<Recorder>();
  r->label = label;
  engine::World::Current().EndBatch();
  return r;
}

TEST_F(Lifecycle, SceneLoad_AllAwakeBeforeAnyStart_StartBeforeFirstUpdate) {
  ASSERT_TRUE(world->LoadScene("Alpha"));
  // Awake runs with the references already bound.
  EXPECT_THAT(Log(),
              ElementsAre("Awake a", "Awake b", "Awake keep", "OnEnable a", "OnEnable b", "OnEnable keep"));
  // Separates what the load itself runs from what the first frame runs: Awake and OnEnable belong
  // to the load, Start and Update to Step.
  Log().clear();
  Step();
  EXPECT_THAT(Log(), ElementsAre("Start a", "Start b", "Start keep", "Update a", "Update b", "Update keep"));
  auto* a = GameObject::Find("A")->GetComponent<Recorder>();
  auto* b = GameObject::Find("B")->GetComponent<Recorder>();
  // The two recorders refer to each other, so whichever is built first has a reference to an
  // object that comes later in the data.
  EXPECT_EQ(a->peer.get(), b);
  EXPECT_EQ(b->peer.get(), a);
  EXPECT_EQ(a->gameObject()->tag, "Player");
  EXPECT_EQ(a->gameObject()->layer(), 9);
  EXPECT_EQ(world->activeSceneName(), "Alpha");
}

TEST_F(Lifecycle, AuthoredInactive_AwakesOnFirstActivationBeforeSetActiveReturns) {
  ASSERT_TRUE(world->LoadScene("Alpha"));
  Step();
  GameObject* b = GameObject::Find("B");
  GameObject* b1 = b->transform()->GetChild(0)->gameObject();
  EXPECT_FALSE(b1->activeInHierarchy());
  Log().clear();
  // B1 was inactive when the scene loaded, so even its Awake is still owed. The log is compared
  // without a Step, which shows both calls run inside SetActive.
  b1->SetActive(true);
  EXPECT_THAT(Log(), ElementsAre("Awake b1", "OnEnable b1"));
  Log().clear();
  // Awake runs once per component: switching off and on again gives only the OnDisable and
  // OnEnable pair.
  b1->SetActive(false);
  b1->SetActive(true);
  EXPECT_THAT(Log(), ElementsAre("OnDisable b1", "OnEnable b1"));
  // Deactivating the parent reaches the child too.
  Log().clear();
  b->SetActive(false);
  EXPECT_THAT(Log(), ElementsAre("OnDisable b", "OnDisable b1"));
}

// A waiting component starts in the frame after whatever lets it run: its object switched on, moved
// under an active parent, or the component enabled; changes that switch nothing on leave it waiting.
TEST_F(Lifecycle, WaitingComponent_StartsOnTheFrameAfterAnyWayOfBecomingActive) {
  GameObject* off = GameObject::Create("off");
  off->SetActive(false);
  GameObject* on = GameObject::Create("on");
  // Created under an inactive parent, so viaRoot and viaParent do not even get Awake yet.
  Recorder* viaRoot = MakeRecorder("viaRoot", GameObject::Create("viaRoot", off->transform()));
  Recorder* viaParent = MakeRecorder("viaParent", GameObject::Create("viaParent", off->transform()));
  Recorder* viaEnable = MakeRecorder("viaEnable", GameObject::Create("viaEnable", on->transform()));
  // viaEnable sits on an active object and has had Awake and OnEnable by now. Disabling it before
  // the first frame leaves only its Start outstanding, which is why no "Awake viaEnable" is
  // expected further down.
  viaEnable->SetEnabled(false);
  Step();
  Log().clear();

  // Nothing here switches any of them on.
  GameObject::Create("sibling", off->transform())->transform()->SetAsFirstSibling();
  // Toggling the parent reaches viaEnable's object, but the component itself is disabled, so no
  // callback is logged.
  on->SetActive(false);
  on->SetActive(true);
  Step();
  EXPECT_THAT(Log(), ElementsAre());

  // Leaving the inactive parent makes the object active in the hierarchy; Awake, OnEnable, Start
  // and the first Update all follow by the end of this one Step.
  viaRoot->transform()->SetParent(nullptr);
  Step();
  EXPECT_THAT(Log(), ElementsAre("Awake viaRoot", "OnEnable viaRoot", "Start viaRoot", "Update viaRoot"));
  Log().clear();
  viaParent->transform()->SetParent(on->transform());
  Step();
  EXPECT_THAT(Log(), ElementsAre("Awake viaParent", "OnEnable viaParent", "Start viaParent", "Update viaRoot",
                                 "Update viaParent"));
  Log().clear();
  // Updates keep creation order, not the order of starting: viaEnable starts last of the three and
  // also was created last, while viaRoot and viaParent go on updating before it.
  viaEnable->SetEnabled(true);
  Step();
  EXPECT_THAT(Log(), ElementsAre("OnEnable viaEnable", "Start viaEnable", "Update viaRoot",
                                 "Update viaParent", "Update viaEnable"));
  Log().clear();
  off->SetActive(true);  // an object switched on itself, not moved out
  // "late" wakes under the active parent and is switched off again before any frame, so it has had
  // Awake but not Start. Switching the parent back on must then give OnEnable and Start without a
  // second Awake.
  MakeRecorder("late", GameObject::Create("late", off->transform()));
  off->SetActive(false);
  Step();
  Log().clear();
  off->SetActive(true);
  Step();
  EXPECT_THAT(Log(), ElementsAre("OnEnable late", "Start late", "Update viaRoot", "Update viaParent",
                                 "Update viaEnable", "Update late"));
}

// Starts before every Recorder and switches its target on from Start.
class Switcher final : public Recorder {
 public:
  GameObject* target = nullptr;
  static void Reflect(engine::TypeBuilder<Switcher>& t) { t.Base<Recorder>().ExecutionOrder(-100); }
  void Start() override {
    // Logs first, so "Start switcher" comes before the "Awake waiting" that SetActive triggers
    // from inside this call.
    Recorder::Start();
    target->SetActive(true);
  }
};
ENGINE_REGISTER_TYPE(Switcher)

// A start pass that only has newcomers to look at still starts, in update order, a waiting
// component that a newcomer's Start switched on.
TEST_F(Lifecycle, StartThatSwitchesOnAWaitingComponent_StartsItInTheSamePass) {
  GameObject* off = GameObject::Create("off");
  off->SetActive(false);
  MakeRecorder("waiting", GameObject::Create("waiting", off->transform()));
  // This frame passes with "waiting" still inactive, so it is no newcomer by the time the switcher
  // arrives.
  Step();
  Log().clear();

  // Label and target are filled in before the switcher wakes, as MakeRecorder does for a plain
  // Recorder.
  world->BeginBatch();
  auto* switcher = GameObject::Create("switcher")->AddComponent<Switcher>();
  switcher->label = "switcher";
  switcher->target = off;
  world->EndBatch();
  MakeRecorder("fresh");
  Log().clear();
  Step();
  // The switcher starts first through its order of -100. "waiting" has the same order as "fresh"
  // but was created earlier, so it starts between the two although it was switched on in the
  // middle of the pass.
  EXPECT_THAT(Log(), ElementsAre("Start switcher", "Awake waiting", "OnEnable waiting", "Start waiting",
                                 "Start fresh", "Update switcher", "Update waiting", "Update fresh"));
}

TEST_F(Lifecycle, DestroyRequestedInAwake_TakesEffectAtEndOfFrame_NeverStarts) {
  // Batches nest: MakeRecorder closes its own inside this one, yet Awake waits for the outer
  // EndBatch. That leaves time to set destroySelfInAwake after MakeRecorder has returned.
  world->BeginBatch();
  Recorder* r = MakeRecorder("doomed");
  r->destroySelfInAwake = true;
  engine::Ref<Recorder> ref(r);
  world->EndBatch();
  EXPECT_TRUE(ref) << "destruction waits for the end of the frame";
  Step();
  EXPECT_FALSE(ref);
  // The destroy request in Awake does not hold back OnEnable, which still runs and is paired with
  // OnDisable at the end of the frame. No Start or Update comes between them.
  EXPECT_THAT(Log(), ElementsAre("Awake doomed", "OnEnable doomed", "OnDisable doomed", "OnDestroy doomed"));
}

TEST_F(Lifecycle, DestroyDuringFrame_ObjectStaysUntilEndOfFrame) {
  Recorder* victim = MakeRecorder("victim");
  engine::Ref<Recorder> ref(victim);
  engine::Ref<GameObject> go(victim->gameObject());
  Step();
  Log().clear();

  struct Killer final : engine::Component {
    engine::Ref<GameObject> target;
    bool sawAlive = false;
    void Update() override {
      if (!target) return;
      engine::Destroy(target.get());
      // Read straight after the destroy request: the reference must still be valid within the same
      // Update and become empty only when the frame ends.
      sawAlive = static_cast<bool>(target);
    }
  };
  // Killer is not registered: it still runs, it just has no reflected data.
  auto* killer = GameObject::Create("killer")->AddComponent<Killer>();
  // Setting the target after AddComponent is early enough, because it is first read in Update,
  // which waits for the next Step.
  killer->target = go;
  Step();  // killer starts and destroys
  EXPECT_TRUE(killer->sawAlive);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(go);
}

TEST_F(Lifecycle, ComponentDoomedInCreationFrame_NeverGetsStart) {
  Recorder* r = MakeRecorder("brief");
  engine::Ref<Recorder> ref(r);
  world->BeginBatch();
  world->EndBatch();
  struct Remover final : engine::Component {
    engine::Ref<Recorder> target;
    void Update() override {
      if (target) engine::Destroy(target.get());
    }
  };
  // Destroy the component (not its object) before its first frame.
  engine::Destroy(r);
  EXPECT_TRUE(ref);
  Step();
  EXPECT_FALSE(ref);
  EXPECT_THAT(Log(), ElementsAre("Awake brief", "OnEnable brief", "OnDisable brief", "OnDestroy brief"));
  Recorder* r2 = MakeRecorder("second");
  auto* remover = GameObject::Create("remover")->AddComponent<Remover>();
  // The remover was created after r2 and has the same execution order, so r2 gets its Update first
  // and is doomed only afterwards. Creating them the other way round would change what the log
  // shows.
  remover->target = r2;
  Log().clear();
  Step();  // r2 starts and updates in this frame; the remover dooms it during the same Update pass
  EXPECT_THAT(Log(), ElementsAre("Start second", "Update second", "OnDisable second", "OnDestroy second"));
  // Doomed before its first frame: no Start, ever.
  Recorder* r3 = MakeRecorder("third");
  // Here the whole object is destroyed, where "brief" lost only its component; the result is the
  // same. Awake and OnEnable ran inside MakeRecorder and are cleared from the log before the Step.
  engine::Destroy(r3->gameObject());
  Log().clear();
  Step();
  EXPECT_THAT(Log(), ElementsAre("OnDisable third", "OnDestroy third"));
}

TEST_F(Lifecycle, UpdateOrder_ExecutionOrderThenCreationOrder) {
  MakeRecorder("r1");
  auto* early = GameObject::Create("e")->AddComponent<lifecycle::EarlyRecorder>();
  // Set after Awake, since no batch is open. That does not matter here: the log is cleared after
  // the first Step, which also gets the Start calls out of the way.
  early->label = "early";
  MakeRecorder("r2");
  Step();
  Log().clear();
  Step();
  EXPECT_THAT(Log(), ElementsAre("Update early", "Update r1", "Update r2"));
}

// A few dead leave the lists one by one, many by one sweep: either way the survivors keep their
// update order and every list forgets exactly the dead, also when the first destroyed is not the
// oldest and a parent goes with its child.
TEST_F(Lifecycle, DestroyingFewOrMany_SurvivorsUpdateInOrder) {
  constexpr int COUNT = 30;
  // Indices to destroy, out of 30. The first case removes one, the second starts with the newest
  // and takes r12 along through its parent r13, so 4 go, and the third removes 20, including the
  // child r12 while its parent stays.
  const std::vector<std::vector<int>> cases = {
      {14}, {29, 0, 13}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 17, 18, 19, 20, 21, 22, 23}};
  for (const std::vector<int>& doomed : cases) {
    // Reset first, because assigning from make_unique alone would construct the new world while
    // the old one still existed.
    world.reset();
    world = std::make_unique<engine::World>();
    std::vector<Recorder*> made;
    for (int i = 0; i < COUNT; ++i) {
      const std::string label = "r" + std::to_string(i);
      world->BeginBatch();
      GameObject* go = GameObject::Create(label);
      // Every third recorder is an early one (r0, r3, ... r27), so update order and creation order
      // differ and the two lists checked below cannot be mistaken for each other.
      Recorder* r = i % 3 == 0 ? go->AddComponent<lifecycle::EarlyRecorder>() : go->AddComponent<Recorder>();
      r->label = label;
      world->EndBatch();
      made.push_back(r);
    }
    // r13's object holds r12's: destroying r13 takes r12 along.
    made[12]->transform()->SetParent(made[13]->transform(), false);
    // The list for Recorder also holds the derived EarlyRecorder components, so all 30 are
    // counted.
    ASSERT_EQ(world->TrackedComponents<Recorder>().size(), static_cast<size_t>(COUNT));
    Step();
    std::vector<bool> gone(COUNT, false);
    for (int i : doomed) {
      engine::Destroy(made[static_cast<size_t>(i)]->gameObject());
      gone[static_cast<size_t>(i)] = true;
    }
    if (gone[13]) gone[12] = true;
    // The doomed objects leave at the end of this frame; only the following Step shows the
    // survivors alone.
    Step();
    Log().clear();
    Step();

    std::vector<std::string> expected;
    std::vector<Recorder*> survivors;
    // Builds the expected update order in two rounds, early recorders first and each group in
    // creation order. With only r14 destroyed that gives r0, r3, ... r27 and then r1, r2, r4 and
    // so on, without r14.
    for (int early = 1; early >= 0; --early) {
      for (int i = 0; i < COUNT; ++i) {
        if (!gone[static_cast<size_t>(i)] && (i % 3 == 0) == (early == 1)) {
          expected.push_back("Update r" + std::to_string(i));
        }
      }
    }
    // Tracked components stay in plain creation order whatever their execution order, so this list
    // is built in a single pass.
    for (int i = 0; i < COUNT; ++i) {
      if (!gone[static_cast<size_t>(i)]) survivors.push_back(made[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(Log(), expected) << "destroyed " << doomed.size();
    const auto& tracked = world->TrackedComponents<Recorder>();
    EXPECT_EQ(std::vector<engine::Component*>(tracked.begin(), tracked.end()),
              std::vector<engine::Component*>(survivors.begin(), survivors.end()));
    // Each recorder has an object of its own and nothing else was created, so the counts must
    // agree; a child left behind by its parent would show up here.
    EXPECT_EQ(world->objects().size(), survivors.size());
  }
}

TEST_F(Lifecycle, RefsAndActions_SkipDestroyedOwners) {
  Recorder* a = MakeRecorder("a");
  Recorder* b = MakeRecorder("b");
  engine::Action<int> event;
  std::vector<std::string> calls;
  event.Add([&](int v) { calls.push_back("a" + std::to_string(v)); }, a);
  event.Add([&](int v) { calls.push_back("b" + std::to_string(v)); }, b);
  // Has no owner, so no destruction can silence it.
  event.Add([&](int v) { calls.push_back("free" + std::to_string(v)); });
  engine::Destroy(a->gameObject());
  // The destroy request takes effect at the end of a frame; without this Step a would still be
  // alive when the event is invoked.
  Step();
  event.Invoke(3);
  EXPECT_THAT(calls, ElementsAre("b3", "free3"));
}

TEST_F(Lifecycle, SerializedEvent_CallsBoundMethodsWithStaticOrEventArguments) {
  const auto scene = engine::Json::parse(R"({"objects": [
    {"id": "t", "name": "Target", "components": [{"type": "Recorder", "label": "t"}]},
    {"id": "e", "name": "Emitter", "components": [{"type": "Emitter",
      "onFire": [{"target": "t", "component": "Recorder", "method": "Ping"},
                 {"target": "t", "component": "Recorder", "method": "Add", "arg": 5}],
      "onAmount": [{"target": "t", "component": "Recorder", "method": "Add"}]}]}]})");
  engine::SceneLoader::Build(scene, "inline");
  auto* emitter = GameObject::Find("Emitter")->GetComponent<lifecycle::Emitter>();
  auto* target = GameObject::Find("Target")->GetComponent<Recorder>();
  int listened = 0;
  emitter->onFire.AddListener([&] { ++listened; });
  emitter->onFire.Invoke();
  // onFire adds 1 through Ping and the stored 5 through Add; onAmount's entry has no "arg", so Add
  // receives the event's own 7. That makes 13 in all.
  emitter->onAmount.Invoke(7);
  EXPECT_EQ(target->pings, 1 + 5 + 7);
  EXPECT_EQ(listened, 1);
  // A gone target is skipped quietly.
  engine::Destroy(target->gameObject());
  Step();
  // Both bound calls have lost their target, yet the listener added in code still runs, taking the
  // count from 1 to 2.
  emitter->onFire.Invoke();
  EXPECT_EQ(listened, 2);
}

// A bound method taking a reference gets the event's own argument (or the stored static one), not
// a copy; one taking a value gets its copy.
TEST_F(Lifecycle, SerializedEvent_PassesClassArgumentsByReference) {
  const auto scene = engine::Json::parse(R"({"objects": [
    {"id": "t", "name": "Target", "components": [{"type": "Recorder", "label": "t"}]},
    {"id": "e", "name": "Emitter", "components": [{"type": "Emitter",
      "onText": [{"target": "t", "component": "Recorder", "method": "Say"},
                 {"target": "t", "component": "Recorder", "method": "SayCopy"},
                 {"target": "t", "component": "Recorder", "method": "Say", "arg": "fixed"}]}]}]})");
  engine::SceneLoader::Build(scene, "inline");
  auto* emitter = GameObject::Find("Emitter")->GetComponent<lifecycle::Emitter>();
  auto* target = GameObject::Find("Target")->GetComponent<Recorder>();
  const std::string text = "a text too long for a string's own buffer";
  Log().clear();
  emitter->onText.Invoke(text);
  EXPECT_THAT(Log(), ElementsAre("Say t " + text, "SayCopy t " + text, "Say t fixed"));
  // Only Say stores an address, so of the three calls the first and the third leave one: the
  // caller's string, then the stored "fixed".
  ASSERT_EQ(target->texts.size(), 2u);
  EXPECT_EQ(target->texts[0], &text);
  EXPECT_NE(target->texts[1], &text);
}

TEST_F(Lifecycle, LoadScene_DestroysPreviousExceptKept) {
  ASSERT_TRUE(world->LoadScene("Alpha"));
  engine::Ref<GameObject> a(GameObject::Find("A"));
  engine::Ref<GameObject> keeper(GameObject::Find("Keeper"));
  Step();
  ASSERT_TRUE(world->LoadScene("Beta"));
  // No Step comes between the load and these checks: the previous scene's objects are already gone
  // when LoadScene returns.
  EXPECT_FALSE(a);
  EXPECT_TRUE(keeper);
  EXPECT_NE(GameObject::Find("C"), nullptr);
  EXPECT_EQ(world->activeSceneName(), "Beta");
}

TEST_F(Lifecycle, LoadSceneAsync_HoldsActivationUntilAllowed) {
  ASSERT_TRUE(world->LoadScene("Alpha"));
  auto op = world->LoadSceneAsync("Beta");
  // Must be set before the first Step, or the load could activate Beta before the test has looked
  // at it.
  op->allowSceneActivation = false;
  bool completed = false;
  op->completed = [&] { completed = true; };
  Step(5);
  // While activation is held, progress rests at 0.9 however many frames pass, and isDone stays
  // false; code that waits for 1.0 before allowing activation would wait forever.
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(world->activeSceneName(), "Alpha");
  op->allowSceneActivation = true;
  // One frame after permission is enough to switch scenes, set isDone and call the completed
  // callback.
  Step();
  EXPECT_TRUE(op->isDone);
  EXPECT_TRUE(completed);
  EXPECT_EQ(world->activeSceneName(), "Beta");
}

TEST_F(Lifecycle, BadSceneData_IsLoggedWithFileAndPath_RestLoads) {
  engine::LogCapture log;
  ASSERT_TRUE(world->LoadScene("Broken"));
  EXPECT_NE(GameObject::Find("Ok"), nullptr);
  // Bad's first component has an unknown type and its second an unknown field. The first is
  // skipped and the second is still created, without the field.
  EXPECT_NE(GameObject::Find("Bad")->GetComponent<Recorder>(), nullptr);
  EXPECT_TRUE(log.Contains("Broken.json: $.objects.1.components.0: unknown component type \"NoSuchType\""))
      << log.Text();
  // The index in a path is the position in the data, so the skipped component 0 does not renumber
  // component 1.
  EXPECT_TRUE(log.Contains("$.objects.1.components.1.speed: unknown field of Recorder")) << log.Text();
  EXPECT_TRUE(log.Contains("$.objects.0.components.0.peer: no object with id \"nobody\"")) << log.Text();
  EXPECT_TRUE(log.Contains("$.objects.2.layer: unknown layer")) << log.Text();
  EXPECT_TRUE(log.Contains("$.objects.2.components.0.label: expected a string")) << log.Text();

  EXPECT_FALSE(world->LoadScene("Malformed"));
  EXPECT_TRUE(log.Contains("Malformed.json: malformed JSON")) << log.Text();
  EXPECT_FALSE(world->LoadScene("Missing"));
  EXPECT_TRUE(log.Contains("Missing.json not found")) << log.Text();
  // A load that returns false leaves the active scene as it was, here Broken, which loaded despite
  // its errors.
  EXPECT_EQ(world->activeSceneName(), "Broken");
}

TEST_F(Lifecycle, Instantiate_TemplateAwakesAtOnceWithInternalReferences) {
  auto prefab = engine::Assets::Get<engine::Prefab>("Pair");
  GameObject* parent = GameObject::Create("parent");
  parent->transform()->SetPosition({10, 0, 0});
  Log().clear();
  GameObject* pair = engine::Instantiate(prefab, parent->transform());
  // No Step is needed: both Awake calls run inside Instantiate, and both come before the first
  // OnEnable.
  EXPECT_THAT(Log(), ElementsAre("Awake pair", "Awake inner", "OnEnable pair", "OnEnable inner"));
  auto* root = pair->GetComponent<Recorder>();
  auto* inner = pair->transform()->GetChild(0)->gameObject()->GetComponent<Recorder>();
  EXPECT_EQ(root->peer.get(), inner);
  EXPECT_EQ(inner->peer.get(), root);
  // Under a parent the template's own position counts as local: its 5 plus the parent's 10 gives
  // 15.
  EXPECT_FLOAT_EQ(pair->transform()->position().x, 15);

  GameObject* placed = engine::Instantiate(prefab, engine::Vector3{-3, 4, 0});
  // A given position replaces the template's own, and the child keeps its offset of 1 from the
  // root: -3 + 1 = -2.
  EXPECT_FLOAT_EQ(placed->transform()->position().x, -3);
  EXPECT_FLOAT_EQ(placed->transform()->GetChild(0)->position().x, -2);

  // A live object used as a template: references inside the copy point inside the copy.
  GameObject* clone = engine::Instantiate(pair);
  auto* cloneRoot = clone->GetComponent<Recorder>();
  auto* cloneInner = clone->transform()->GetChild(0)->gameObject()->GetComponent<Recorder>();
  EXPECT_EQ(cloneRoot->peer.get(), cloneInner);
  // A copied peer still pointing at the original's child would fail the check above; this one
  // makes sure the clone is a new component at all.
  EXPECT_NE(cloneRoot, root);
  EXPECT_EQ(cloneRoot->label, "pair");
}

// The frame skips the calls until the earliest is due: a call scheduled later for an earlier time,
// and one scheduled again after a cancel, still run on time.
TEST_F(Lifecycle, Invoke_EarlierCallScheduledLater_RunsOnTime) {
  Recorder* late = MakeRecorder("late");
  Recorder* soon = MakeRecorder("soon");
  // Due at 1.0 s, so it is the earliest call known until soon's calls are added at 0.1 s.
  late->Invoke("Ping", 1.0f);
  Step(5, 0.02f);  // 0.1 s
  soon->Invoke("Ping", 0.1f);
  soon->InvokeRepeating("Ping", 0.3f, 0.3f);
  // Cancels by method name, so both the single call and the repeat go. A surviving repeat would
  // fire at 0.4, 0.7 and 1.0 s and show in the last count.
  soon->CancelInvoke("Ping");
  // Scheduled at 0.1 s with a delay of 0.1 s, so due at 0.2 s: not yet run at 0.18 s, run by 0.22
  // s.
  soon->Invoke("Ping", 0.1f);
  Step(4, 0.02f);  // 0.18 s
  EXPECT_EQ(soon->pings, 0);
  Step(2, 0.02f);  // 0.22 s
  EXPECT_EQ(soon->pings, 1);
  EXPECT_EQ(late->pings, 0);
  Step(40, 0.02f);  // 1.02 s
  EXPECT_EQ(soon->pings, 1) << "the cancelled repeat stays cancelled";
  EXPECT_EQ(late->pings, 1);
  EXPECT_FALSE(late->IsInvoking("Ping"));
}

TEST_F(Lifecycle, Invoke_ScaledTime_RunsWhileInactive_StopsWithObject) {
  Recorder* r = MakeRecorder("inv");
  r->Invoke("Ping", 0.5f);
  r->InvokeRepeating("Ping", 1.0f, 1.0f);
  Step(20, 0.02f);  // 0.4 s
  EXPECT_EQ(r->pings, 0);
  engine::Time::SetTimeScale(0);
  // Two seconds of unscaled steps, far more than either delay, must not bring a call closer.
  Step(100, 0.02f);
  EXPECT_EQ(r->pings, 0) << "delays stand still at time scale 0";
  engine::Time::SetTimeScale(1);
  // Calls keep coming while the object is inactive: the single one due at 0.5 s and the first
  // repeat at 1.0 s both run from here on.
  r->gameObject()->SetActive(false);
  Step(6, 0.02f);  // 0.52 s
  EXPECT_EQ(r->pings, 1);
  Step(25, 0.02f);  // 1.02 s
  EXPECT_EQ(r->pings, 2);
  EXPECT_TRUE(r->IsInvoking("Ping"));
  engine::Destroy(r->gameObject());
  // The repeat would next fire at 2.0 and 3.0 s, within these 2 s of steps. Any such call would
  // log a "Ping inv" after the OnDestroy line; r itself is gone and must not be read.
  Step(100, 0.02f);
  EXPECT_EQ(Log().back(), "OnDestroy inv");
}

}  // namespace
