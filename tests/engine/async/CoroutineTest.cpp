// Routines, tasks and scheduler routines: when they resume, what stops them, and that a stopped
// coroutine's frame is destroyed without ever resuming into a destroyed object.

#include <gmock/gmock.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/AsyncSystem.h"
#include "engine/async/CancelToken.h"
#include "engine/async/Routine.h"
#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"
#include "engine/core/BlockPool.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/serialize/Reflect.h"
#include "tests/support/TestSupport.h"

using ::testing::ElementsAre;

namespace {

// The waits in these tests are chosen to be whole numbers of such frames: 0.1 s is 6 of them and
// 0.5 s is 30.
constexpr float DT = 1.0f / 60.0f;

// What the coroutines did, shared so that it outlives the frames and objects that write to it.
using Trace = std::shared_ptr<std::vector<std::string>>;
Trace MakeTrace() { return std::make_shared<std::vector<std::string>>(); }

// Sets a flag when the frame holding it is destroyed.
struct FrameGuard {
  std::shared_ptr<bool> destroyed;
  explicit FrameGuard(std::shared_ptr<bool> flag) : destroyed(std::move(flag)) {}
  // Not copyable, because the end of a copy would set the flag while the frame's own guard was
  // still alive.
  FrameGuard(const FrameGuard&) = delete;
  FrameGuard& operator=(const FrameGuard&) = delete;
  // The flag is shared with the test, which reads it after the frame is gone.
  ~FrameGuard() { *destroyed = true; }
};

class AsyncProbe final : public engine::Component {
 public:
  static void Reflect(engine::TypeBuilder<AsyncProbe>& t) { t.Base<engine::Component>(); }

  Trace trace = MakeTrace();
  // Off by default, so that a trace holds just the coroutines' entries; the tests about order
  // within a frame turn it on.
  bool logUpdates = false;
  int counter = 0;

  void Update() override {
    if (logUpdates) trace->push_back("update");
  }
  void LateUpdate() override {
    if (logUpdates) trace->push_back("late");
  }

  // A task owned by this component because it is one of its member coroutines.
  engine::Task<> CountAfter(float seconds) {
    co_await engine::Delay(seconds);
    ++counter;  // touches the component: must never run once it is destroyed
    trace->push_back("counted");
  }
  engine::Routine Tick() {
    // Has no end of its own: it runs until it is stopped or its component is destroyed. The
    // counter then equals the number of frames it was resumed in.
    for (;;) {
      co_await engine::NextFrame();
      ++counter;
    }
  }
};
ENGINE_REGISTER_TYPE(AsyncProbe)

engine::Routine Steps(Trace trace, std::string name, int count) {
  trace->push_back(name + " start");
  // With a count of 0 the loop is skipped and the routine finishes inside the call that started
  // it, without waiting once.
  for (int i = 0; i < count; ++i) {
    co_await engine::NextFrame();
    trace->push_back(name + " " + std::to_string(i + 1));
  }
}

// Coroutine parameters here are taken by value, so they are copied into the frame. A reference
// could dangle, since the frame lives on after the statement that started it.
engine::Routine ParentWithChild(Trace trace) {
  trace->push_back("parent start");
  co_await Steps(trace, "child", 2);
  trace->push_back("parent after child");
  co_await Steps(trace, "instant", 0);
  trace->push_back("parent end");
}

engine::Routine Guarded(Trace trace, std::shared_ptr<bool> destroyed, engine::Wait wait) {
  // As a local, the guard is created when the body starts and destroyed with the frame, whether
  // the body ends or the frame is dropped during the wait. The trace tells the two apart:
  // "resumed" appears only in the first case.
  FrameGuard guard(std::move(destroyed));
  trace->push_back("waiting");
  co_await std::move(wait);
  trace->push_back("resumed");
}

engine::Task<> GuardedTask(Trace trace, std::shared_ptr<bool> destroyed, float seconds,
                           engine::DelayType type = engine::DelayType::Scaled) {
  FrameGuard guard(std::move(destroyed));
  trace->push_back("waiting");
  co_await engine::Delay(seconds, type);
  trace->push_back("resumed");
}

engine::Task<int> Answer(float seconds) {
  co_await engine::Delay(seconds);
  co_return 42;
}

// It has no wait, so it is complete by the time the call returns.
engine::Task<int> Immediate() { co_return 7; }

engine::Task<> SumAnswers(Trace trace) {
  int a = co_await Immediate();
  trace->push_back("immediate " + std::to_string(a));
  int b = co_await Answer(0.1f);
  trace->push_back("answer " + std::to_string(b));
}

engine::Task<> Throws() {
  // The wait puts the throw in a later frame, when the async system resumes the task, rather than
  // in the call that creates it.
  co_await engine::NextFrame();
  throw std::runtime_error("boom");
}

engine::Task<> AwaitsThrowing(Trace trace) {
  co_await Throws();
  trace->push_back("after throw");
}

class Coroutines : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    go = engine::GameObject::Create("Probe");
    probe = go->AddComponent<AsyncProbe>();
    // Shares the probe's list, so it can still be read once the probe has been destroyed.
    trace = probe->trace;
    Step();  // Start
  }

  engine::GameObject* go = nullptr;
  AsyncProbe* probe = nullptr;
  Trace trace;
};

// The body runs up to its first wait within StartCoroutine, hence "r start" before "returned". In
// each of the next two frames its step falls between "update" and "late"; by the third it has
// ended and leaves no entry.
TEST_F(Coroutines, Routine_RunsToFirstWaitAtStart_ResumesAfterUpdateBeforeLateUpdate) {
  probe->logUpdates = true;
  engine::StartCoroutine(probe, Steps(trace, "r", 2));
  trace->push_back("returned");
  Step();
  Step();
  Step();
  EXPECT_THAT(*trace, ElementsAre("r start", "returned", "update", "r 1", "late", "update", "r 2", "late",
                                  "update", "late"));
}

// The first child ends in the second frame. In that same pass the parent resumes, starts the child
// that has no waits, and finishes, so nothing is put off to a third frame.
TEST_F(Coroutines, Routine_AwaitedChildRunsAtOnce_ParentGoesOnInTheSamePass) {
  engine::StartCoroutine(probe, ParentWithChild(trace));
  EXPECT_THAT(*trace, ElementsAre("parent start", "child start"));
  Step();
  Step();
  EXPECT_THAT(*trace, ElementsAre("parent start", "child start", "child 1", "child 2", "parent after child",
                                  "instant start", "parent end"));
  // This counts live coroutine frames, not frames drawn: zero means the parent and both children
  // have been released.
  EXPECT_EQ(world->GetSystem<engine::AsyncSystem>().frameCount(), 0u);
}

TEST_F(Coroutines, EndOfFrame_ResumesAfterLateUpdateOfTheSameFrame) {
  probe->logUpdates = true;
  auto destroyed = std::make_shared<bool>(false);
  Step();  // so the start below happens between frames
  trace->clear();
  engine::StartCoroutine(probe, Guarded(trace, destroyed, engine::WaitForEndOfFrame()));
  Step();
  EXPECT_THAT(*trace, ElementsAre("waiting", "update", "late", "resumed"));
}

// Every kind of coroutine counts scaled seconds on game time (frozen at time scale 0) and real
// seconds on unscaled frame time; a 0.5 s wait at 60 frames per second ends on the 30th frame.
struct ClockCase {
  const char* name;
  // Chooses which clock the wait counts on.
  bool realtime;
  int kind;  // 0 routine, 1 scheduler routine, 2 task
};

class WaitClocks : public Coroutines, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(WaitClocks, AtTimeScaleZero_OnlyRealTimeAdvances) {
  const ClockCase& c = GetParam();
  auto destroyed = std::make_shared<bool>(false);
  // Routines of both kinds take this wait; tasks are given the seconds and a delay type instead.
  engine::Wait wait = c.realtime ? engine::WaitForSecondsRealtime(0.5f) : engine::WaitForSeconds(0.5f);
  switch (c.kind) {
    case 0:
      engine::StartCoroutine(probe, Guarded(trace, destroyed, std::move(wait)));
      break;
    case 1:
      engine::Scheduler::Run(probe, Guarded(trace, destroyed, std::move(wait)));
      break;
    default:
      engine::RunTask(probe,
                      GuardedTask(trace, destroyed, 0.5f,
                                  c.realtime ? engine::DelayType::Realtime : engine::DelayType::Scaled));
      break;
  }
  // Set after the start, so the wait is already pending when game time freezes.
  engine::Time::SetTimeScale(0);
  if (c.realtime) {
    world->Frames(29, DT);
    EXPECT_THAT(*trace, ElementsAre("waiting"));
    Step();
    EXPECT_THAT(*trace, ElementsAre("waiting", "resumed"));
  } else {
    // Two seconds of real time pass, four times the wait, and none of it may count. Once the scale
    // is 1 again, the full 30 frames are still needed.
    world->Frames(120, DT);
    EXPECT_THAT(*trace, ElementsAre("waiting"));
    engine::Time::SetTimeScale(1);
    world->Frames(29, DT);
    EXPECT_THAT(*trace, ElementsAre("waiting"));
    Step();
    EXPECT_THAT(*trace, ElementsAre("waiting", "resumed"));
  }
  EXPECT_TRUE(*destroyed);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WaitClocks,
                         ::testing::Values(ClockCase{"RoutineScaled", false, 0},
                                           ClockCase{"RoutineReal", true, 0},
                                           ClockCase{"SchedulerScaled", false, 1},
                                           ClockCase{"SchedulerReal", true, 1},
                                           ClockCase{"TaskScaled", false, 2}, ClockCase{"TaskReal", true, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

engine::Routine RoutineUntil(Trace trace, std::shared_ptr<bool> flag) {
  const bool* ready = flag.get();  // the parameter keeps it alive; the condition only points at it
  co_await engine::WaitUntil([ready] { return *ready; });
  trace->push_back("routine");
}

engine::Task<> TaskUntil(Trace trace, std::shared_ptr<bool> flag) {
  const bool* ready = flag.get();  // the parameter keeps it alive; the condition only points at it
  co_await engine::WaitUntil([ready] { return *ready; });
  trace->push_back("task");
}

// The flag is already true, so the routine passes its wait inside StartCoroutine, while the task
// holds off until the first Step.
TEST_F(Coroutines, WaitUntil_RoutinesTestAtOnce_TasksFirstTestInTheNextFrame) {
  auto flag = std::make_shared<bool>(true);
  engine::StartCoroutine(probe, RoutineUntil(trace, flag));
  engine::RunTask(probe, TaskUntil(trace, flag));
  EXPECT_THAT(*trace, ElementsAre("routine"));
  Step();
  EXPECT_THAT(*trace, ElementsAre("routine", "task"));

  trace->clear();
  *flag = false;
  engine::StartCoroutine(probe, RoutineUntil(trace, flag));
  world->Frames(5, DT);
  EXPECT_TRUE(trace->empty());
  *flag = true;
  Step();
  EXPECT_THAT(*trace, ElementsAre("routine"));
}

engine::Routine RoutineWhile(Trace trace, std::shared_ptr<int> count) {
  int* calls = count.get();
  // Each test of the condition adds one to the count, so the count shows how often it was tested:
  // 1 at the start, 2 in the first frame, and 3 in the second, where 3 < 3 is false and the wait
  // ends.
  co_await engine::WaitWhile([calls] { return ++*calls < 3; });
  trace->push_back("done");
}

TEST_F(Coroutines, WaitWhile_TestsOncePerFrameUntilFalse) {
  auto count = std::make_shared<int>(0);
  engine::StartCoroutine(probe, RoutineWhile(trace, count));
  EXPECT_EQ(*count, 1);
  Step();
  EXPECT_TRUE(trace->empty());
  Step();
  EXPECT_THAT(*trace, ElementsAre("done"));
  EXPECT_EQ(*count, 3);
}

// Destroying the owner during a wait: the frame goes with the owner at the end of that frame (its
// locals are destroyed before the owner's memory) and never resumes, although its wait is due in the
// very next frame. Routines, scheduler routines and tasks alike.
TEST_F(Coroutines, DestroyDuringWait_FrameDestroyedWithoutResuming) {
  for (int kind = 0; kind < 3; ++kind) {
    SCOPED_TRACE(kind);
    auto* other = engine::GameObject::Create("Doomed")->AddComponent<AsyncProbe>();
    auto destroyed = std::make_shared<bool>(false);
    // Four frames pass before Destroy and one more carries it out, making five of the six. If the
    // frame survived its owner, it would resume in the next one.
    const float wait = 6 * DT;
    if (kind == 0) engine::StartCoroutine(other, Guarded(trace, destroyed, engine::WaitForSeconds(wait)));
    if (kind == 1) engine::Scheduler::Run(other, Guarded(trace, destroyed, engine::WaitForSeconds(wait)));
    if (kind == 2) engine::RunTask(other, GuardedTask(trace, destroyed, wait));
    world->Frames(4, DT);
    engine::Destroy(other->gameObject());
    // Destroy only marks the object; the coroutine is still intact until the frame ends.
    EXPECT_FALSE(*destroyed);
    Step();  // the 5th frame: destruction at its end
    EXPECT_TRUE(*destroyed);
    // Runs well past the moment the wait would have ended, so a late resume would show up in the
    // trace.
    world->Frames(20, DT);
    EXPECT_THAT(*trace, ElementsAre("waiting"));
    trace->clear();
  }
  EXPECT_EQ(world->GetSystem<engine::AsyncSystem>().frameCount(), 0u);
}

TEST_F(Coroutines, MemberTask_IsOwnedByItsComponent) {
  auto* other = engine::GameObject::Create("Doomed")->AddComponent<AsyncProbe>();
  // Keeps the list alive after its component is gone, so that the check for emptiness below reads
  // valid memory.
  Trace otherTrace = other->trace;
  other->CountAfter(0.5f);  // dropped Task: fire and forget
  probe->CountAfter(0.5f);
  world->Frames(10, DT);
  // Both tasks have counted 10 of their 30 frames here. The 40 that follow are more than enough
  // for the surviving one to finish.
  engine::Destroy(other->gameObject());
  world->Frames(40, DT);
  EXPECT_TRUE(otherTrace->empty());
  EXPECT_THAT(*trace, ElementsAre("counted"));
  EXPECT_EQ(probe->counter, 1);
}

TEST_F(Coroutines, Deactivation_StopsRoutinesButNotTasksOrSchedulerRoutines) {
  auto routineGone = std::make_shared<bool>(false);
  auto schedulerGone = std::make_shared<bool>(false);
  auto taskGone = std::make_shared<bool>(false);
  // Separate lists show which of the three went on, as all of them write the same words.
  Trace routineTrace = MakeTrace();
  Trace schedulerTrace = MakeTrace();
  Trace taskTrace = MakeTrace();
  auto handle =
      engine::StartCoroutine(probe, Guarded(routineTrace, routineGone, engine::WaitForSeconds(0.1f)));
  engine::Scheduler::Run(probe, Guarded(schedulerTrace, schedulerGone, engine::WaitForSeconds(0.1f)));
  engine::RunTask(probe, GuardedTask(taskTrace, taskGone, 0.1f));
  go->SetActive(false);
  // Deactivating destroys the routine's frame at once, without waiting for the end of the frame.
  EXPECT_TRUE(*routineGone);
  EXPECT_FALSE(engine::IsCoroutineRunning(handle));
  world->Frames(10, DT);
  // Activating the object again does not bring the stopped routine back, which is why its trace
  // still ends at "waiting".
  go->SetActive(true);
  world->Frames(10, DT);
  EXPECT_THAT(*routineTrace, ElementsAre("waiting"));
  EXPECT_THAT(*schedulerTrace, ElementsAre("waiting", "resumed"));
  EXPECT_THAT(*taskTrace, ElementsAre("waiting", "resumed"));
}

engine::Routine DeactivatesItself(Trace trace, engine::GameObject* go) {
  trace->push_back("before");
  co_await engine::NextFrame();
  // Stops the very routine that is making the call. Its frame cannot be destroyed while its body
  // is executing, so the stop takes effect at the next co_await.
  go->SetActive(false);
  trace->push_back("after deactivation");  // the routine runs on to its next wait
  co_await engine::NextFrame();
  trace->push_back("never");
}

TEST_F(Coroutines, RoutineStoppedWhileRunning_GoesOnToItsNextWaitAndStopsThere) {
  engine::StartCoroutine(probe, DeactivatesItself(trace, go));
  world->Frames(3, DT);
  EXPECT_THAT(*trace, ElementsAre("before", "after deactivation"));
  // The stopped routine must also be released, not merely left suspended for good.
  EXPECT_EQ(world->GetSystem<engine::AsyncSystem>().frameCount(), 0u);
}

TEST_F(Coroutines, StopCoroutineAndStopAll_EndOnlyTheirRoutines) {
  auto a = engine::StartCoroutine(probe, Steps(trace, "a", 100));
  auto b = engine::StartCoroutine(probe, Steps(trace, "b", 100));
  // Lives on another component, so StopAllCoroutines on the probe must leave its routine running.
  auto* other = engine::GameObject::Create("Other")->AddComponent<AsyncProbe>();
  auto c = engine::StartCoroutine(other, Steps(trace, "c", 100));
  Step();
  engine::StopCoroutine(a);
  EXPECT_FALSE(engine::IsCoroutineRunning(a));
  EXPECT_TRUE(engine::IsCoroutineRunning(b));
  Step();
  engine::StopAllCoroutines(probe);
  Step();
  // Within a frame the routines resume in the order they were started. "a" drops out after the
  // first frame and "b" after the second, leaving "c 3" alone in the third.
  EXPECT_THAT(*trace, ElementsAre("a start", "b start", "c start", "a 1", "b 1", "c 1", "b 2", "c 2", "c 3"));
  EXPECT_FALSE(engine::IsCoroutineRunning(b));
  EXPECT_TRUE(engine::IsCoroutineRunning(c));
  engine::StopCoroutine(a);  // stopping again is harmless
}

TEST_F(Coroutines, StartOnInactiveObject_IsRefusedAndLogged) {
  engine::LogCapture capture;
  go->SetActive(false);
  auto handle = engine::StartCoroutine(probe, Steps(trace, "r", 1));
  EXPECT_FALSE(handle.IsValid());
  // Steps writes "r start" before its first wait, so an empty trace proves that the body was not
  // entered at all.
  EXPECT_TRUE(trace->empty());
  EXPECT_TRUE(capture.Contains("inactive"));
}

TEST_F(Coroutines, Task_ResultsAndAwaitedTasks) {
  // The handle is kept to ask about the task's state. Six frames cover the 0.1 s wait, so it is
  // still running after five.
  engine::Task<> sum = SumAnswers(trace);
  EXPECT_THAT(*trace, ElementsAre("immediate 7"));  // a completed task is awaited without waiting
  EXPECT_TRUE(sum.IsRunning());
  world->Frames(5, DT);
  EXPECT_TRUE(sum.IsRunning());
  Step();
  EXPECT_THAT(*trace, ElementsAre("immediate 7", "answer 42"));
  EXPECT_TRUE(sum.IsCompleted());

  // A delay of zero still suspends: the task completes in the next frame, not within this call.
  engine::Task<int> answer = Answer(0);
  EXPECT_FALSE(answer.IsCompleted());
  Step();
  ASSERT_TRUE(answer.IsCompleted());
  EXPECT_EQ(answer.Result(), 42);
}

engine::Routine RoutineAwaitsTask(Trace trace) {
  int v = co_await Answer(0.1f);
  trace->push_back("routine got " + std::to_string(v));
}

TEST_F(Coroutines, Routine_AwaitsATask_GoesOnInThePassTheTaskFinished) {
  // The task ends in the sixth frame, and the routine must receive its result in that frame rather
  // than one later.
  engine::StartCoroutine(probe, RoutineAwaitsTask(trace));
  world->Frames(5, DT);
  EXPECT_TRUE(trace->empty());
  Step();
  EXPECT_THAT(*trace, ElementsAre("routine got 42"));
}

engine::Task<> AwaitsOther(Trace trace, AsyncProbe* other, std::shared_ptr<bool> destroyed) {
  FrameGuard guard(std::move(destroyed));
  co_await other->CountAfter(0.5f);
  trace->push_back("parent resumed");
}

TEST_F(Coroutines, CancelledTask_CancelsWhatAwaitsIt) {
  auto* other = engine::GameObject::Create("Other")->AddComponent<AsyncProbe>();
  auto parentGone = std::make_shared<bool>(false);
  // The awaiting task is not run under the component; it is tied to it solely by awaiting its
  // member task.
  engine::Task<> parent = AwaitsOther(trace, other, parentGone);
  Step();
  engine::Destroy(other->gameObject());
  Step();
  // Destroying the component cancels the inner task, and that ends the outer one too, which
  // otherwise would wait for a result that cannot come. Being cancelled does not count as
  // completed.
  EXPECT_TRUE(*parentGone);
  EXPECT_TRUE(parent.IsCancelled());
  EXPECT_FALSE(parent.IsCompleted());
  world->Frames(40, DT);
  EXPECT_TRUE(trace->empty());
  EXPECT_EQ(world->GetSystem<engine::AsyncSystem>().frameCount(), 0u);
}

TEST_F(Coroutines, CancelToken_CancelsItsTasksOnly) {
  engine::CancelToken token;
  auto a = std::make_shared<bool>(false);
  auto b = std::make_shared<bool>(false);
  Trace other = MakeTrace();
  engine::RunTask(token, GuardedTask(trace, a, 0.1f));
  engine::RunTask(probe, GuardedTask(other, b, 0.1f));
  token.Cancel();
  // Checked before any frame has run: Cancel destroys the frame right away, unlike Destroy on an
  // owner.
  EXPECT_TRUE(*a);
  world->Frames(10, DT);
  EXPECT_THAT(*trace, ElementsAre("waiting"));
  EXPECT_THAT(*other, ElementsAre("waiting", "resumed"));

  // A token cancelled before the task is given to it cancels the task at once.
  auto c = std::make_shared<bool>(false);
  // The body still runs up to its first wait, because calling the coroutine starts it before
  // RunTask receives it.
  engine::RunTask(token, GuardedTask(trace, c, 0.1f));
  EXPECT_TRUE(*c);
}

TEST_F(Coroutines, TaskException_IsLoggedAndCancelsTheAwaitingTask) {
  engine::LogCapture capture;
  engine::Task<> t = AwaitsThrowing(trace);
  // The exception must not escape from this call: it is logged, and the awaiting task is cancelled
  // instead of resuming after its co_await.
  world->Frames(3, DT);
  EXPECT_TRUE(capture.Contains("boom"));
  EXPECT_TRUE(t.IsCancelled());
  EXPECT_TRUE(trace->empty());
}

engine::Routine SchedulerTimer(Trace trace, std::string name, float seconds) {
  co_await engine::Scheduler::WaitForSeconds(seconds);
  trace->push_back(name);
}

TEST_F(Coroutines, Scheduler_PauseAllHoldsExistingRoutines_NewOnesRun_ResumeAllGoesOn) {
  // Needs 30 frames: 10 pass before the pause, the 60 paused ones are not counted, and the
  // remaining 20 are the 19 and the single step after ResumeAll.
  auto before = engine::Scheduler::Run(probe, SchedulerTimer(trace, "before", 0.5f));
  world->Frames(10, DT);
  engine::Scheduler::PauseAll();
  // PauseAll affects the routines that exist when it is called, so this later one runs its 6
  // frames during the pause.
  auto during = engine::Scheduler::Run(probe, SchedulerTimer(trace, "during", 0.1f));
  world->Frames(60, DT);
  EXPECT_THAT(*trace, ElementsAre("during"));
  EXPECT_TRUE(engine::Scheduler::IsRunning(before));
  EXPECT_FALSE(engine::Scheduler::IsRunning(during));
  engine::Scheduler::ResumeAll();
  world->Frames(19, DT);  // the 10 frames before the pause counted; the paused ones did not
  EXPECT_THAT(*trace, ElementsAre("during"));
  Step();
  EXPECT_THAT(*trace, ElementsAre("during", "before"));
}

TEST_F(Coroutines, Scheduler_KillEndsWithoutFinishing_KillAllEndsEvery) {
  auto a = engine::Scheduler::Run(probe, SchedulerTimer(trace, "a", 0.1f));
  auto b = engine::Scheduler::Run(probe, SchedulerTimer(trace, "b", 0.1f));
  auto c = engine::Scheduler::Run(probe, SchedulerTimer(trace, "c", 0.1f));
  // Started through StartCoroutine, so neither PauseAll nor KillAll may touch it; it ends by
  // itself in the first frame.
  auto routine = engine::StartCoroutine(probe, Steps(trace, "routine", 1));
  engine::Scheduler::Kill(a);
  EXPECT_FALSE(engine::Scheduler::IsRunning(a));
  engine::Scheduler::PauseAll();
  engine::Scheduler::KillAll();  // paused ones too; engine routines are not scheduler routines
  EXPECT_FALSE(engine::Scheduler::IsRunning(b));
  EXPECT_FALSE(engine::Scheduler::IsRunning(c));
  world->Frames(10, DT);
  EXPECT_THAT(*trace, ElementsAre("routine start", "routine 1"));
  EXPECT_FALSE(engine::IsCoroutineRunning(routine));
}

TEST_F(Coroutines, MemberRoutine_TouchesItsComponentUntilDestroyed) {
  engine::StartCoroutine(probe, probe->Tick());
  world->Frames(3, DT);
  EXPECT_EQ(probe->counter, 3);
  engine::Destroy(go);
  world->Frames(3, DT);  // ASan would report a resume into the freed component
  EXPECT_EQ(world->GetSystem<engine::AsyncSystem>().frameCount(), 0u);
}

TEST_F(Coroutines, WorldTeardown_DestroysOwnerlessFrames_KeptTaskReadsCancelled) {
  auto destroyed = std::make_shared<bool>(false);
  engine::Task<> kept = GuardedTask(trace, destroyed, 10.0f);
  // The returned handle is dropped at once, but the frame stays suspended in the world, which has
  // to release it in the teardown.
  GuardedTask(trace, std::make_shared<bool>(false), 10.0f);  // ownerless, fire and forget
  // The kept handle outlives the world that ran its task, and must still be able to report the
  // cancellation afterwards.
  world.reset();
  EXPECT_TRUE(*destroyed);
  EXPECT_TRUE(kept.IsCancelled());
  // Gives the fixture a world again, so that whatever runs after this body does not find a null
  // pointer.
  world = std::make_unique<engine::World>();
}

}  // namespace

TEST_F(Coroutines, StoppedWhileSuspended_ItsFrameGoesBackToThePool_AndTheNextStartReusesIt) {
  auto destroyed = std::make_shared<bool>(false);
  // A first start and stop fills the pool with blocks of the sizes this coroutine needs. Without
  // it the second start would have to make new ones and the comparison below would fail.
  auto warm = engine::StartCoroutine(probe, Guarded(trace, destroyed, engine::WaitForSeconds(1)));
  engine::StopCoroutine(warm);
  ASSERT_TRUE(*destroyed);
  const engine::BlockPool::Stats before = engine::BlockPool::stats();
  *destroyed = false;
  auto handle = engine::StartCoroutine(probe, Guarded(trace, destroyed, engine::WaitForSeconds(1)));
  const engine::BlockPool::Stats running = engine::BlockPool::stats();
  EXPECT_EQ(running.made, before.made);  // frame, owner list and registry entries all recycled
  // Fewer free blocks while it runs shows that the start did draw on the pool.
  EXPECT_LT(running.free, before.free);
  world->Frames(3, DT);
  EXPECT_TRUE(engine::IsCoroutineRunning(handle));
  engine::StopCoroutine(handle);
  EXPECT_TRUE(*destroyed);
  // Back to the earlier number, so the blocks taken for the second start have all been returned.
  EXPECT_EQ(engine::BlockPool::stats().free, before.free);
  EXPECT_THAT(*trace, ElementsAre("waiting", "waiting"));
}

TEST_F(Coroutines, ConditionWaits_KeepWhatTheConditionCapturesUntilItHolds) {
  // A condition bigger than the inline room still works (it goes to the heap).
  std::array<int, 16> limits{};
  limits[15] = 3;
  // Captures sixteen ints by value, 64 bytes with 4-byte ints, besides the pointer to the test.
  auto condition = [this, limits] { return probe->counter >= limits[15]; };
  // This lambda captures nothing and takes what it needs as parameters. Parameters are stored in
  // the coroutine's frame, whereas captures stay in the lambda object, which the frame does not
  // keep alive.
  auto routine = [](AsyncProbe* p, decltype(condition) until) -> engine::Routine {
    co_await engine::WaitUntil(until);
    p->trace->push_back("held");
  };
  engine::StartCoroutine(probe, routine(probe, condition));
  auto ticks = engine::StartCoroutine(probe, probe->Tick());
  world->Frames(2, DT);
  EXPECT_TRUE(trace->empty());
  // The counter reaches 3 in the third frame. Whether the condition is tested before or after that
  // tick, it holds by the fourth, within the five frames run in total.
  world->Frames(3, DT);
  EXPECT_THAT(*trace, ElementsAre("held"));
  // Tick loops without end, so it is stopped by hand.
  engine::StopCoroutine(ticks);
}
