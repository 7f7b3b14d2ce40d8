// Tweens, sequences and delayed calls, stepped frame by frame at 60 frames per second.

#include <gmock/gmock.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/serialize/Reflect.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TestSupport.h"

using engine::Ease;
using engine::LoopType;
using engine::Tweens;
using engine::Vector3;
using ::testing::ElementsAre;

namespace {

// One frame. The tests count in frames: 60 are one second, so a tween of 0.5 s ends on frame 30
// and is half way on frame 15.
constexpr float DT = 1.0f / 60.0f;
constexpr float TOLERANCE = 1e-4f;

// A minimal component that serves as the owner of tweens and holds a plain float they can write.
class TweenProbe final : public engine::Component {
 public:
  static void Reflect(engine::TypeBuilder<TweenProbe>& t) { t.Base<engine::Component>(); }
  float alpha = 0;
};
ENGINE_REGISTER_TYPE(TweenProbe)

struct EaseCase {
  Ease ease;
  float at[3];  // at 0.25, 0.5 and 0.8
};

// Reference values from the standard formulas (Back with overshoot 1.70158).
TEST(Easing, MatchesTheStandardCurves) {
  // The values follow from the formulas: InQuad at 0.8 is 0.8 * 0.8 = 0.64, and OutQuad at 0.25 is
  // 1 - 0.75 * 0.75 = 0.4375. Elastic and Back leave the range 0 to 1 on purpose.
  const EaseCase cases[] = {
      {Ease::Linear, {0.25f, 0.5f, 0.8f}},
      {Ease::InSine, {0.076120f, 0.292893f, 0.690983f}},
      {Ease::OutSine, {0.382683f, 0.707107f, 0.951057f}},
      {Ease::InOutSine, {0.146447f, 0.500000f, 0.904508f}},
      {Ease::InQuad, {0.062500f, 0.250000f, 0.640000f}},
      {Ease::OutQuad, {0.437500f, 0.750000f, 0.960000f}},
      {Ease::InOutQuad, {0.125000f, 0.500000f, 0.920000f}},
      {Ease::InCubic, {0.015625f, 0.125000f, 0.512000f}},
      {Ease::OutCubic, {0.578125f, 0.875000f, 0.992000f}},
      {Ease::InOutCubic, {0.062500f, 0.500000f, 0.968000f}},
      {Ease::InQuart, {0.003906f, 0.062500f, 0.409600f}},
      {Ease::OutQuart, {0.683594f, 0.937500f, 0.998400f}},
      {Ease::InOutQuart, {0.031250f, 0.500000f, 0.987200f}},
      {Ease::InQuint, {0.000977f, 0.031250f, 0.327680f}},
      {Ease::OutQuint, {0.762695f, 0.968750f, 0.999680f}},
      {Ease::InOutQuint, {0.015625f, 0.500000f, 0.994880f}},
      {Ease::InExpo, {0.005524f, 0.031250f, 0.250000f}},
      {Ease::OutExpo, {0.823223f, 0.968750f, 0.996094f}},
      {Ease::InOutExpo, {0.015625f, 0.500000f, 0.992188f}},
      {Ease::InCirc, {0.031754f, 0.133975f, 0.400000f}},
      {Ease::OutCirc, {0.661438f, 0.866025f, 0.979796f}},
      {Ease::InOutCirc, {0.066987f, 0.500000f, 0.958258f}},
      {Ease::InElastic, {-0.005524f, -0.015625f, -0.125000f}},
      {Ease::OutElastic, {0.911612f, 1.015625f, 1.001953f}},
      {Ease::InOutElastic, {0.011969f, 0.500000f, 1.003906f}},
      {Ease::InBack, {-0.064137f, -0.087698f, 0.294198f}},
      {Ease::OutBack, {0.817410f, 1.087697f, 1.046451f}},
      {Ease::InOutBack, {-0.099682f, 0.500000f, 1.092556f}},
      {Ease::InBounce, {0.027344f, 0.234375f, 0.697500f}},
      {Ease::OutBounce, {0.472656f, 0.765625f, 0.940000f}},
      {Ease::InOutBounce, {0.117188f, 0.500000f, 0.886250f}},
  };
  for (const EaseCase& c : cases) {
    SCOPED_TRACE(engine::EnumName(c.ease));
    EXPECT_NEAR(engine::Easing::Evaluate(c.ease, 0.25f), c.at[0], TOLERANCE);
    EXPECT_NEAR(engine::Easing::Evaluate(c.ease, 0.5f), c.at[1], TOLERANCE);
    EXPECT_NEAR(engine::Easing::Evaluate(c.ease, 0.8f), c.at[2], TOLERANCE);
    // The two ends are compared exactly, without tolerance: a tween must begin on its start value
    // and land on its end value with no rounding left over.
    EXPECT_EQ(engine::Easing::Evaluate(c.ease, 0), 0);
    EXPECT_EQ(engine::Easing::Evaluate(c.ease, 1), 1);
  }
  // Unset falls back to OutQuad here, the default ease that the last fixture test of this
  // namespace also sees.
  EXPECT_EQ(engine::Easing::Evaluate(Ease::Unset, 0.3f), engine::Easing::Evaluate(Ease::OutQuad, 0.3f));
  // A larger overshoot swings further.
  EXPECT_GT(engine::Easing::Evaluate(Ease::OutBack, 0.5f, 3.0f),
            engine::Easing::Evaluate(Ease::OutBack, 0.5f));
}

// Gives each test one object with a transform and a probe, plus a float property with a write
// counter and a text log. The tests move time on only through Step and world->Frames, so each
// expected value follows from a frame count.
class Tweening : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    go = engine::GameObject::Create("Tweened");
    tf = go->transform();
    probe = go->AddComponent<TweenProbe>();
    Step();
  }

  // A float property that counts its writes.
  std::shared_ptr<engine::Tweener<float>> TweenValue(float end, float duration) {
    // Both lambdas reach the fixture through this. The ease is linear so that the value can be
    // worked out from elapsed time, and the getter supplies the start value when the tween begins,
    // not when it is created.
    return Tweens::To([this] { return value; },
                      [this](float v) {
                        value = v;
                        ++writes;
                      },
                      end, duration)
        ->SetEase(Ease::Linear);
  }

  engine::GameObject* go = nullptr;
  engine::Transform* tf = nullptr;
  TweenProbe* probe = nullptr;
  float value = 0;
  int writes = 0;
  std::vector<std::string> log;
};

TEST_F(Tweening, Float_WritesEveryFrame_CompletesExactlyOnItsLastFrame) {
  // The log entries carry the write count, which fixes the order: start@0 means OnStart ran before
  // the first write, complete@30 means OnComplete ran after the thirtieth.
  auto t = TweenValue(1, 0.5f)
               ->OnStart([this] { log.push_back("start@" + std::to_string(writes)); })
               ->OnComplete([this] { log.push_back("complete@" + std::to_string(writes)); })
               ->OnKill([this] { log.push_back("kill"); });
  value = 0.2f;  // written after creation: the tween starts from here
  EXPECT_EQ(writes, 0);
  world->Frames(15, DT);
  // 15 of 30 frames is half of the way from 0.2 to 1, so 0.2 + 0.8 * 0.5 = 0.6.
  EXPECT_NEAR(value, 0.2f + 0.8f * 0.5f, TOLERANCE);
  EXPECT_EQ(writes, 15);
  // This reaches frame 29, one short of the end; the Step below is the thirtieth and must finish
  // the tween, neither earlier nor later.
  world->Frames(14, DT);
  EXPECT_TRUE(t->IsPlaying());
  Step();
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(writes, 30);
  EXPECT_FALSE(t->IsActive());
  EXPECT_TRUE(t->IsComplete());
  world->Frames(5, DT);
  EXPECT_EQ(writes, 30);
  EXPECT_THAT(log, ElementsAre("start@0", "complete@30", "kill"));
}

struct LoopCase {
  const char* name;
  LoopType type;
  // Sampled after 45 frames, that is 0.75 s or one and a half loops of 0.5 s.
  float atOneAndAHalfLoops;
  float atEnd;
};

TEST_F(Tweening, Loops_RestartYoyoIncremental) {
  // Two loops of 0 -> 1 over 0.5 s each, linear.
  const LoopCase cases[] = {
      {"Restart", LoopType::Restart, 0.5f, 1.0f},
      {"Yoyo", LoopType::Yoyo, 0.5f, 0.0f},
      {"Incremental", LoopType::Incremental, 1.5f, 2.0f},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(c.name);
    value = 0;
    auto t = TweenValue(1, 0.5f)->SetLoops(2, c.type);
    // Half way through the second loop, Restart runs 0 to 1 again and gives 0.5, Yoyo is on its
    // way back and also gives 0.5, and Incremental runs 1 to 2 and gives 1.5. Only the end values
    // tell Restart from Yoyo.
    world->Frames(45, DT);
    EXPECT_NEAR(value, c.atOneAndAHalfLoops, TOLERANCE);
    EXPECT_EQ(t->CompletedLoops(), 1);
    world->Frames(15, DT);
    EXPECT_EQ(value, c.atEnd);
    EXPECT_FALSE(t->IsActive());
  }
  // Endless yoyo: back and forth until killed.
  value = 0;
  auto endless = TweenValue(1, 0.5f)->SetLoops(-1, LoopType::Yoyo);
  // 225 frames are seven and a half loops. The eighth loop runs backwards, and its middle is 0.5
  // again.
  world->Frames(30 * 7 + 15, DT);
  EXPECT_NEAR(value, 0.5f, TOLERANCE);
  EXPECT_TRUE(endless->IsPlaying());
}

TEST_F(Tweening, Sequence_AppendJoinInsertIntervalAndCallbacks) {
  float a = 0, b = 0, c = 0, d = 0;
  auto linear = [](float* p, float duration) {
    return Tweens::To([p] { return *p; }, [p](float v) { *p = v; }, 1.0f, duration)->SetEase(Ease::Linear);
  };
  // Callbacks log the number of frames since this point, so a callback at t seconds should show t
  // * 60.
  auto frame0 = engine::Time::frameCount();
  auto at = [&] { return std::to_string(engine::Time::frameCount() - frame0); };
  auto seq = Tweens::CreateSequence();
  // Append adds at the end of the timeline, Join starts together with the tween appended last, and
  // Insert takes a fixed time without moving what is already placed. The callback after the
  // interval falls on 0.75 s, frame 45, and the inserted one on 0.1 s, frame 6.
  seq->Append(linear(&a, 0.5f))  // 0 .. 0.5
      ->Join(linear(&b, 0.25f))  // 0 .. 0.25
      ->AppendInterval(0.25f)    // .. 0.75
      ->AppendCallback([&] { log.push_back("appended@" + at()); })
      ->Append(linear(&c, 0.25f))  // 0.75 .. 1
      ->InsertCallback(0.1f, [&] { log.push_back("inserted@" + at()); })
      ->Insert(0.5f, linear(&d, 0.5f))  // 0.5 .. 1
      ->OnComplete([&] { log.push_back("complete@" + at()); });
  EXPECT_FLOAT_EQ(seq->Duration(), 1.0f);
  world->Frames(6, DT);
  // At 0.1 s, a has done 0.1 / 0.5 = 0.2 of its way and b 0.1 / 0.25 = 0.4.
  EXPECT_NEAR(a, 0.2f, TOLERANCE);
  EXPECT_NEAR(b, 0.4f, TOLERANCE);
  world->Frames(9, DT);  // 0.25 s
  // A tween that ends inside the sequence must be exactly on its end value at that frame, even
  // though the sequence goes on.
  EXPECT_EQ(b, 1.0f);
  world->Frames(15, DT);  // 0.5 s
  EXPECT_EQ(a, 1.0f);
  EXPECT_NEAR(d, 0.0f, TOLERANCE);
  EXPECT_EQ(c, 0.0f);
  world->Frames(15, DT);  // 0.75 s
  // d has run from 0.5 s to 0.75 s, half of its 0.5 s, while c is only now beginning.
  EXPECT_NEAR(d, 0.5f, TOLERANCE);
  EXPECT_EQ(c, 0.0f);
  world->Frames(15, DT);
  EXPECT_EQ(c, 1.0f);
  EXPECT_EQ(d, 1.0f);
  EXPECT_FALSE(seq->IsActive());
  EXPECT_THAT(log, ElementsAre("inserted@6", "appended@45", "complete@60"));
}

TEST_F(Tweening, Sequence_TweensOfOnePropertyHandOver_EaseAppliesToTheWholeTimeline) {
  // Up by 2 in 0.2 s, then down to 20 below the start in 1 s; both targets taken from the start.
  tf->SetPosition({0, 5, 0});
  auto hop = Tweens::CreateSequence();
  // The second tween is created while y is still 5, yet it must begin from 7, where the first one
  // leaves off: start values are read when a tween's turn comes. SetUpdate(true) puts the whole
  // sequence on unscaled time.
  hop->Append(Tweens::MoveY(tf, 7, 0.2f)->SetEase(Ease::OutSine))
      ->Append(Tweens::MoveY(tf, -15, 1.0f)->SetEase(Ease::InSine))
      ->SetUpdate(true);
  engine::Time::SetTimeScale(0);  // runs while the game is paused
  world->Frames(12, DT);
  EXPECT_NEAR(tf->position().y, 7, TOLERANCE);
  world->Frames(30, DT);
  // Half a second into the fall of 22 units, from 7 to -15: InSine at 0.5 is 0.292893, so y is
  // about 7 - 6.44 = 0.56.
  EXPECT_NEAR(tf->position().y, 7 - 22 * engine::Easing::Evaluate(Ease::InSine, 0.5f), 1e-3f);
  world->Frames(30, DT);
  EXPECT_EQ(tf->position().y, -15.0f);

  // Eased as a whole: half way through an in-quad timeline its linear tween is a quarter along.
  value = 0;
  auto eased = Tweens::CreateSequence();
  eased->Append(TweenValue(1, 1.0f))->SetEase(Ease::InQuad);
  // The time scale has to go back to 1, because this second sequence runs on scaled time and would
  // stand still.
  engine::Time::SetTimeScale(1);
  world->Frames(30, DT);
  EXPECT_NEAR(value, 0.25f, TOLERANCE);
}

TEST_F(Tweening, Sequence_RestartLoopsReplayFromTheStart_PausedSequencePlaysLater) {
  auto seq = Tweens::CreateSequence();
  // One loop lasts 1 s: half a second of waiting, then the value goes from 0 to 1, then the
  // callback.
  seq->AppendInterval(0.5f)->Append(TweenValue(1, 0.5f))->AppendCallback([&] { log.push_back("end"); });
  seq->SetLoops(-1, LoopType::Restart);
  seq->Pause();
  // Time spent paused does not count, so the frame counts below begin at Play().
  world->Frames(10, DT);
  EXPECT_EQ(writes, 0);
  seq->Play();
  // 0.75 s is half way through the inner tween, which starts at 0.5 s.
  world->Frames(45, DT);
  EXPECT_NEAR(value, 0.5f, TOLERANCE);
  world->Frames(30, DT);  // 1.25 s: the second loop has put it back to its start
  EXPECT_EQ(value, 0.0f);
  EXPECT_THAT(log, ElementsAre("end"));
  // 120 frames in all make 2 s, the end of the second loop, so the callback has run once per loop.
  world->Frames(45, DT);
  EXPECT_THAT(log, ElementsAre("end", "end"));
}

TEST_F(Tweening, TimeScaleZero_ScaledTweensWait_UnscaledOnesAndRealTimeDelayedCallsRun) {
  float unscaled = 0;
  auto scaled = TweenValue(1, 0.5f);
  Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 0.5f)->SetUpdate(true);
  // A delayed call ignores the time scale by default; the false passed to the second one puts it
  // on game time.
  Tweens::DelayedCall(0.5f, [&] { log.push_back("real"); });
  Tweens::DelayedCall(
      0.5f, [&] { log.push_back("game"); }, false);
  engine::Time::SetTimeScale(0);
  world->Frames(30, DT);
  EXPECT_EQ(value, 0.0f);
  EXPECT_EQ(unscaled, 1.0f);
  EXPECT_THAT(log, ElementsAre("real"));
  engine::Time::SetTimeScale(1);
  // The scaled tween and the scaled call were held for 30 frames at scale 0 and need their full
  // 0.5 s from here.
  world->Frames(30, DT);
  EXPECT_EQ(value, 1.0f);
  EXPECT_THAT(log, ElementsAre("real", "game"));
}

TEST_F(Tweening, TogglePauseAll_TogglesEachTweenAndDelayedCallOnItsOwn) {
  auto playing = TweenValue(1, 1.0f);
  float other = 0;
  auto paused = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
  paused->Pause();
  auto call = Tweens::DelayedCall(0.25f, [&] { log.push_back("called"); });
  // Two running tweens or calls and one paused tween are flipped, and the return value counts all
  // three.
  EXPECT_EQ(Tweens::TogglePauseAll(), 3);
  EXPECT_TRUE(playing->IsPaused());
  EXPECT_TRUE(paused->IsPlaying());
  EXPECT_TRUE(call->IsPaused());
  world->Frames(30, DT);
  EXPECT_EQ(value, 0.0f);
  EXPECT_GT(other, 0.0f);
  EXPECT_TRUE(log.empty());
  Tweens::TogglePauseAll();
  EXPECT_TRUE(playing->IsPlaying());
  EXPECT_TRUE(paused->IsPaused());
  // Exactly 0.25 s: the call had not moved on at all before or during its pause, so it needs the
  // whole delay and comes on this last frame.
  world->Frames(15, DT);
  EXPECT_THAT(log, ElementsAre("called"));
}

TEST_F(Tweening, PauseAllPlaying_PlayPausedResumesExactlyWhatItPaused) {
  auto playing = TweenValue(1, 1.0f);
  float own = 0;
  auto heldByItsCode = Tweens::To([&] { return own; }, [&](float v) { own = v; }, 1.0f, 1.0f);
  heldByItsCode->Pause();
  float kept = 0;
  auto exempt =
      Tweens::To([&] { return kept; }, [&](float v) { kept = v; }, 1.0f, 1.0f)->SetIgnoreGlobalPause();

  // The result holds only what this call paused. The tween its code had paused and the exempt one
  // are not in it, so one entry is left.
  const auto paused = Tweens::PauseAllPlaying();
  EXPECT_EQ(paused.size(), 1u);
  EXPECT_TRUE(playing->IsPaused());
  EXPECT_TRUE(exempt->IsPlaying());
  float late = 0;
  auto startedDuringThePause = Tweens::To([&] { return late; }, [&](float v) { late = v; }, 1.0f, 0.5f);
  world->Frames(15, DT);
  EXPECT_EQ(value, 0.0f);
  EXPECT_GT(kept, 0.0f);
  EXPECT_GT(late, 0.0f);

  // Resuming goes by that list and not by flipping states, so tweens that were paused for other
  // reasons or started meanwhile keep their state.
  EXPECT_EQ(Tweens::PlayPaused(paused), 1);
  EXPECT_TRUE(playing->IsPlaying());
  EXPECT_TRUE(heldByItsCode->IsPaused());           // not ours to play
  EXPECT_TRUE(startedDuringThePause->IsPlaying());  // a toggle would have frozen it here
  EXPECT_EQ(Tweens::TogglePauseAll(), 3);           // the exempt one is passed by
  EXPECT_TRUE(exempt->IsPlaying());
}

TEST_F(Tweening, Kill_StopsWhereItIs_KillTrueCompletes_KillByTargetFindsTransformTweens) {
  auto stopped = TweenValue(1, 1.0f)->OnComplete([&] { log.push_back("stopped complete"); })->OnKill([&] {
    log.push_back("stopped kill");
  });
  world->Frames(30, DT);
  stopped->Kill();
  world->Frames(30, DT);
  // Kill() without an argument leaves the value where the tween had it, 0.5 after 30 of 60 frames,
  // and IsComplete stays false. The log below also shows OnKill but no OnComplete for it.
  EXPECT_NEAR(value, 0.5f, TOLERANCE);
  EXPECT_FALSE(stopped->IsActive());
  EXPECT_FALSE(stopped->IsComplete());

  auto completed = TweenValue(2, 1.0f)->OnComplete([&] { log.push_back("completed complete"); })->OnKill([&] {
    log.push_back("completed kill");
  });
  // Completing writes the end value and calls OnComplete before OnKill, even for a tween that has
  // not had a single update.
  completed->Kill(true);  // before it ever advanced
  EXPECT_EQ(value, 2.0f);
  EXPECT_THAT(log, ElementsAre("stopped kill", "completed complete", "completed kill"));

  auto* other = engine::GameObject::Create("Other")->transform();
  Tweens::LocalMove(tf, {5, 0, 0}, 1.0f);
  Tweens::Scale(tf, 2.0f, 1.0f);
  Tweens::LocalMove(other, {5, 0, 0}, 1.0f);
  world->Frames(30, DT);
  EXPECT_TRUE(Tweens::IsTweening(tf));
  // Two tweens have tf as their target, the move and the scale, so two are counted and both jump
  // to their end values. The move on the other transform keeps running.
  EXPECT_EQ(Tweens::Kill(tf, true), 2);
  EXPECT_EQ(tf->localPosition(), Vector3(5, 0, 0));
  EXPECT_EQ(tf->localScale(), Vector3(2, 2, 2));
  EXPECT_FALSE(Tweens::IsTweening(tf));
  EXPECT_TRUE(Tweens::IsTweening(other));

  // A sequence completed by a kill completes what is in it.
  auto seq = Tweens::CreateSequence();
  // Both tweens write the same property. Only when they are completed in timeline order does the
  // last one win with 400; the other way round would leave 0.
  seq->Append(Tweens::LocalMoveY(other, 0, 0.35f))
      ->AppendInterval(1)
      ->Append(Tweens::LocalMoveY(other, 400, 0.35f));
  Step();
  seq->Kill(true);
  EXPECT_EQ(other->localPosition().y, 400.0f);
}

// A world-axis bob as items use it: a root's world value is written as its local one, so the
// tween must go through the parent once the root gets one mid-loop; callbacks set while it runs
// and a kill between frames hold at once.
TEST_F(Tweening, WorldAxisBob_OnARootAndUnderAParent_WritesTheWorldValue) {
  // Under this parent, world y = 10 + 2 * local y. The child goes from world 10 to 12, which is
  // local 0 to 1, so half way it is at world 11 and local 0.5.
  auto* parent = engine::GameObject::Create("Parent")->transform();
  parent->SetLocalPosition({0, 10, 0});
  parent->SetLocalScale({2, 2, 1});
  auto* child = engine::GameObject::Create("Child", parent)->transform();
  auto bob = Tweens::MoveY(tf, 1, 0.5f)->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Yoyo);
  Tweens::MoveY(child, 12, 0.5f)->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Yoyo);
  world->Frames(15, DT);
  EXPECT_NEAR(tf->position().y, 0.5f, TOLERANCE);
  EXPECT_NEAR(child->position().y, 11, TOLERANCE);
  EXPECT_NEAR(child->localPosition().y, 0.5f, TOLERANCE);
  world->Frames(30, DT);
  EXPECT_NEAR(tf->position().y, 0.5f, TOLERANCE) << "on its way back";

  tf->SetParent(parent);
  // Frame 59 in all is one frame before the yoyo is back at its start, so 1/30 of the way is left:
  // world y is 1/30, and seen from the parent (1/30 - 10) / 2.
  world->Frames(14, DT);
  EXPECT_NEAR(tf->position().y, 1 / 30.0f, TOLERANCE);
  EXPECT_NEAR(tf->localPosition().y, (1 / 30.0f - 10) / 2, TOLERANCE);
  EXPECT_NEAR(child->position().y, 10 + 2 / 30.0f, TOLERANCE);

  int updates = 0;
  // A callback set on a running tween must be called from the next frame on, so three frames give
  // three calls.
  bob->OnUpdate([&] { ++updates; });
  world->Frames(3, DT);
  EXPECT_EQ(updates, 3);
  bob->Kill();
  const Vector3 held = tf->position();
  // Only tf's tween is killed; the child's position is kept to show that the other bob still
  // moves.
  const float childBefore = child->position().y;
  world->Frames(10, DT);
  EXPECT_EQ(tf->position(), held);
  EXPECT_EQ(updates, 3);
  EXPECT_NE(child->position().y, childBefore);
}

TEST_F(Tweening, DestroyedTargetOrOwner_TweenDiesQuietly) {
  int calls = 0;
  // OnUpdate and OnKill share one counter, so a kill callback wrongly run for a destroyed target
  // would show in the total.
  Tweens::LocalMove(tf, {10, 0, 0}, 1.0f)->OnUpdate([&] { ++calls; })->OnKill([&] { ++calls; });
  // The lambdas hold the raw probe pointer, and nothing in them names a target. SetOwner ties the
  // tween to the probe, so it ends with the probe and does not read a destroyed component.
  Tweens::To([this] { return probe->alpha; }, [this](float a) { probe->alpha = a; }, 1.0f, 1.0f)
      ->SetOwner(probe)
      ->OnComplete([&] { ++calls; })
      ->OnKill([&] { ++calls; });
  auto* survivor = engine::GameObject::Create("Survivor")->transform();
  auto seq = Tweens::CreateSequence();
  // Only one of the two tweens in the sequence loses its target, yet the whole sequence must end,
  // without its OnKill.
  seq->Append(Tweens::LocalMoveX(survivor, 1, 1.0f))->Join(Tweens::LocalMoveX(tf, 1, 1.0f))->OnKill([&] {
    ++calls;
  });
  auto call = Tweens::DelayedCall(0.5f, [&] { ++calls; })->SetOwner(probe);
  world->Frames(10, DT);
  int before = calls;
  engine::Destroy(go);
  Step();  // destroyed at the end of this frame
  // Long enough for the delayed call and the tweens to have finished if any of them were still
  // running.
  world->Frames(60, DT);
  EXPECT_EQ(calls, before + 1);  // only the update of the frame in which it still lived
  EXPECT_FALSE(seq->IsActive());
  EXPECT_FALSE(call->IsActive());
  EXPECT_EQ(engine::TweenSystem::Get().activeCount(), 0u);
  seq->Kill(true);  // harmless on a dead tween
}

TEST_F(Tweening, ChangeEndValue_ReAimsTheRunningTween) {
  // Without snapping the start stays: half way, the value moves onto the new path at once.
  auto t = TweenValue(1, 1.0f);
  world->Frames(30, DT);
  // Start 0 and elapsed time stay, so half way to the new end 3 is 1.5. The value is written at
  // once, with no frame in between.
  t->ChangeEndValue(3);
  EXPECT_NEAR(value, 1.5f, TOLERANCE);
  world->Frames(30, DT);
  EXPECT_EQ(value, 3.0f);

  // Snapping from the current value with the remaining time: arrives on time at the new end.
  value = 0;
  auto homing = TweenValue(1, 1.0f);
  world->Frames(30, DT);
  // Passing true makes the current value 0.5 the new start and spreads the way to 2 over the
  // remaining 0.5 s. After 15 more frames that is 0.5 + 1.5 * 0.5 = 1.25.
  homing->ChangeEndValue(2, true);
  EXPECT_NEAR(value, 0.5f, TOLERANCE);
  world->Frames(15, DT);
  EXPECT_NEAR(value, 0.5f + 1.5f * 0.5f, TOLERANCE);
  world->Frames(15, DT);
  EXPECT_EQ(value, 2.0f);

  // A speed-based chase re-aimed every update keeps its speed towards a moving aim.
  auto* aim = engine::GameObject::Create("Aim")->transform();
  aim->SetPosition({10, 0, 0});
  tf->SetPosition({0, 0, 0});
  std::shared_ptr<engine::Tweener<Vector3>> chase;
  // The callback captures chase by reference, which has two uses: the variable is filled before
  // the first update runs, and the tween does not hold a shared pointer to itself. With
  // SetSpeedBased the 6 is units per second, not a duration.
  chase = Tweens::Move(tf, aim->position(), 6.0f)->SetSpeedBased()->SetEase(Ease::Linear)->OnUpdate([&] {
    chase->ChangeEndValue(aim->position(), true);
  });
  world->Frames(30, DT);
  EXPECT_NEAR(tf->position().x, 3.0f, 1e-3f);
  aim->SetPosition({0, -10, 0});
  world->Frames(30, DT);
  // From (3, 0) to (0, -10) is about 10.44 units, and 30 frames at speed 6 take off 3. The wide
  // tolerance covers the first frame, which still moves towards the old aim before OnUpdate
  // corrects it.
  EXPECT_NEAR(Vector3::Distance(tf->position(), aim->position()),
              Vector3::Distance({3, 0, 0}, {0, -10, 0}) - 3, 0.2f);
  // 90 frames at 0.1 unit each are 9 units, more than the roughly 7.5 that remain.
  world->Frames(90, DT);  // it arrives on the moved aim and completes there
  EXPECT_EQ(tf->position(), aim->position());
  EXPECT_FALSE(chase->IsActive());
}

TEST_F(Tweening, SpeedBasedDelayAndRelative) {
  std::vector<std::string> events;
  tf->SetPosition({1, 0, 0});
  // The start is read when the delay is over, so x begins at 2 and not at the 1 it had on
  // creation, and the end is 2 + 10 = 12.
  auto move = Tweens::MoveX(tf, 10, 5.0f)  // relative: 10 units at 5 units per second
                  ->SetRelative()
                  ->SetSpeedBased()
                  ->SetDelay(0.5f)
                  ->SetEase(Ease::Linear)
                  ->OnStart([&] {
                    events.push_back("start x=" + std::to_string(static_cast<int>(tf->position().x)));
                  });
  tf->SetPosition({2, 0, 0});
  world->Frames(29, DT);
  EXPECT_TRUE(events.empty());
  // The thirtieth frame completes the 0.5 s delay, and OnStart runs on it while x is still 2.
  Step();
  EXPECT_THAT(events, ElementsAre("start x=2"));
  world->Frames(60, DT);
  // One second at 5 units per second: 2 + 5 = 7. The duration checked next is 10 / 5 = 2 s and
  // leaves the delay out.
  EXPECT_NEAR(tf->position().x, 7.0f, 1e-3f);
  EXPECT_FLOAT_EQ(move->Duration(), 2.0f);
  world->Frames(60, DT);
  EXPECT_EQ(tf->position().x, 12.0f);
}

struct RotationCase {
  float from;
  float to;
  // Signed turn in degrees, counted from the start angle after that has been brought into 0 to
  // 360.
  float expectedChange;
};

TEST_F(Tweening, Rotation_TakesTheShortWay) {
  const RotationCase cases[] = {
      {350, 10, 20},                                 // through 360
      {10, 350, -20},                                // back through 0
      {0, 270, -90},                                 // the other way is shorter
      {-90, 90, -180},                               // -90 reads as 270; exactly half a turn goes as asked
      {100, 45 * 3 - 3600, -(3240 + 100 - 45 * 3)},  // below -360 is not wrapped: a long spin
      {30, 400, 10},                                 // above 360 wraps first
  };
  for (const RotationCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    tf->SetLocalRotation(c.from);
    // The transform reads an angle back in 0 to 360, so a start of -90 is taken as 270.
    float start = engine::Mathf::Repeat(c.from, 360);
    auto t = Tweens::LocalRotate(tf, c.to, 1.0f)->SetEase(Ease::Linear);
    world->Frames(30, DT);
    EXPECT_NEAR(tf->localRotation(), start + c.expectedChange / 2, 1e-2f);
    world->Frames(30, DT);
    // The angle is not wrapped while the tween writes it: 350 to 10 ends at 350 + 20 = 370, which
    // is the orientation 10.
    EXPECT_NEAR(tf->localRotation(), start + c.expectedChange, 1e-3f);
  }
  // The spin of the last-but-one case stops at the orientation 135 degrees.
  EXPECT_NEAR(engine::Mathf::Repeat(100 - (3240 + 100 - 135), 360), 135, 1e-3f);
}

TEST_F(Tweening, PunchAndShake_MoveThenEndExactlyOnTheStartValue) {
  tf->SetLocalScale({1, 1, 1});
  tf->SetLocalRotation(30);
  tf->SetLocalPosition({4, 4, 0});
  float maxScaleY = 1;
  float minScaleY = 1;
  float maxTurn = 0;
  // Peaks lie between the start and the end, so OnUpdate records the largest and smallest values
  // as the frames pass.
  Tweens::PunchScale(tf, {0, 0.3f, 0}, 1.0f, 10, 1)->SetEase(Ease::OutBounce)->OnUpdate([&] {
    maxScaleY = std::max(maxScaleY, tf->localScale().y);
    minScaleY = std::min(minScaleY, tf->localScale().y);
  });
  Tweens::ShakeRotation(tf, 0.5f, {0, 0, 15}, 30, 20, false)->OnUpdate([&] {
    maxTurn = std::max(maxTurn, std::fabs(tf->localRotation() - 30));
  });
  auto shake = Tweens::ShakePosition(tf, 0.5f, {1, 1, 0});
  world->Frames(60, DT);
  // The first swing goes by nearly the full punch, 1 + 0.3; the tolerance is there because frames
  // sample the curve and may miss its very top.
  EXPECT_NEAR(maxScaleY, 1.3f, 0.02f);
  EXPECT_LT(minScaleY, 0.8f);  // the swing back reaches past the rest pose
  EXPECT_GT(maxTurn, 10.0f);
  // The shake may not turn further than its strength of 15 degrees.
  EXPECT_LE(maxTurn, 15.0f + TOLERANCE);
  // Exact comparisons: a punch or shake that left even a rounding error would let repeated effects
  // slowly shift the object.
  EXPECT_EQ(tf->localScale(), Vector3(1, 1, 1));
  EXPECT_EQ(tf->localRotation(), 30.0f);
  EXPECT_EQ(tf->localPosition(), Vector3(4, 4, 0));
  EXPECT_FALSE(shake->IsActive());
}

TEST_F(Tweening, IntegerValue_RoundsEveryUpdate) {
  std::vector<int> shown;
  // The tween runs on fractions and rounds for the callback. InOutSine only ever rises, so the
  // rounded numbers must come in order too.
  Tweens::Value<int>(0, 3, 1.0f, [&](int v) { shown.push_back(v); })->SetEase(Ease::InOutSine);
  world->Frames(60, DT);
  ASSERT_EQ(shown.size(), 60u);
  // Index 29 is frame 30, the middle: the ease gives 0.5 and 3 * 0.5 = 1.5.
  EXPECT_EQ(shown[29], 2);  // 1.5 at the middle rounds up
  EXPECT_EQ(shown.back(), 3);
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
}

TEST_F(Tweening, DefaultEase_IsOutQuad) {
  // No SetEase here. A linear tween would be at 0.5 half way, while OutQuad gives 1 - 0.5 * 0.5 =
  // 0.75.
  auto t = Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f);
  world->Frames(30, DT);
  EXPECT_NEAR(value, 0.75f, TOLERANCE);
  EXPECT_EQ(Tweens::DefaultEase(), Ease::OutQuad);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Recycled tweens

TEST_F(Tweening, StaleHandle_AfterItsTweenEndedAndItsMemoryWasReused_StaysHarmless) {
  int staleKills = 0;
  // The handle is a shared pointer that outlives its tween; as long as it is held, the tween's
  // memory cannot be given to another one.
  auto stale = Tweens::LocalMoveX(tf, 5, 2 * DT)->OnKill([&] { ++staleKills; });
  world->Frames(3, DT);
  ASSERT_FALSE(stale->IsActive());
  ASSERT_EQ(staleKills, 1);
  // The pool's counters cover the whole process, so the test compares before and after and does
  // not expect fixed numbers.
  const size_t reusedBefore = engine::BlockPool::stats().reused;
  // Many tweens started and ended afterwards take recycled blocks, the stale one's kept aside.
  for (int round = 0; round < 3; ++round) {
    // Eight tweens of one frame each end within the two frames below, so the next round can take
    // their blocks.
    for (int i = 0; i < 8; ++i) Tweens::LocalMoveY(tf, static_cast<float>(i), DT);
    world->Frames(2, DT);
  }
  EXPECT_GT(engine::BlockPool::stats().reused, reusedBefore);
  auto fresh = Tweens::LocalMoveY(tf, 10, 4 * DT)->SetEase(Ease::Linear);
  // None of these calls may do anything to an ended tween: no second OnKill, no write to x, and no
  // effect on the fresh tween, which then runs to its end.
  stale->Kill();
  stale->Complete();
  stale->Pause();
  stale->Play();
  EXPECT_FALSE(stale->IsActive());
  EXPECT_EQ(staleKills, 1);
  EXPECT_EQ(stale->target(), static_cast<const void*>(tf));
  EXPECT_EQ(tf->localPosition().x, 5.0f);
  world->Frames(4, DT);
  EXPECT_FALSE(fresh->IsActive());
  EXPECT_EQ(tf->localPosition().y, 10.0f);
}

TEST_F(Tweening, KillFromInsideItsOwnCallbacks_StopsAtOnce_AndOtherTweensGoOn) {
  struct Case {
    const char* name;
    int killOnUpdate;  // the write on which OnUpdate kills; 0: OnComplete kills by target
  };
  for (const Case& c : {Case{"own update", 3}, Case{"complete kills by target", 0}}) {
    SCOPED_TRACE(c.name);
    log.clear();
    writes = 0;
    value = 0;
    auto other = Tweens::LocalMoveX(tf, 1, 10 * DT);
    std::shared_ptr<engine::Tweener<float>> self;
    // The tween writes a plain float, so it has no target of its own. SetTarget makes
    // Tweens::Kill(tf) find it together with the move on the same transform.
    self = TweenValue(1, 5 * DT)
               ->SetTarget(static_cast<const engine::Object*>(tf))
               ->OnUpdate([&] {
                 log.push_back("update " + std::to_string(writes));
                 if (writes == c.killOnUpdate) self->Kill();
               })
               ->OnComplete([&] {
                 log.push_back("complete");
                 Tweens::Kill(tf);  // itself and the other
               })
               ->OnKill([&] { log.push_back("kill"); });
    // More frames than the five the tween needs, so updates after its end would show in the log.
    world->Frames(8, DT);
    if (c.killOnUpdate != 0) {
      // After the kill inside the third update, nothing but the kill callback follows, and that
      // only once.
      EXPECT_THAT(log, ElementsAre("update 1", "update 2", "update 3", "kill"));
      EXPECT_TRUE(other->IsActive());
    } else {
      // The tween is killed by target while it is completing, yet "kill" appears once; the other
      // tween, found by the same target, ends too.
      EXPECT_THAT(
          log, ElementsAre("update 1", "update 2", "update 3", "update 4", "update 5", "complete", "kill"));
      EXPECT_FALSE(other->IsActive());
    }
    EXPECT_FALSE(self->IsActive());
    other->Kill();
    self.reset();
  }
}

TEST_F(Tweening, SecondRoundOfTheSameTweens_TakesEveryBlockFromTheFreeLists) {
  int calls = 0;
  // One of each kind: a sequence with a callback, a shake, a delayed call with a larger capture,
  // and an owned value tween. All end within six frames, so their blocks are free again for the
  // next round.
  auto round = [&] {
    auto seq = Tweens::CreateSequence();
    seq->Append(Tweens::LocalMoveX(tf, 2, 3 * DT))->AppendCallback([&calls] { ++calls; });
    Tweens::ShakeRotation(tf, 4 * DT, {0, 0, 10});
    Tweens::DelayedCall(2 * DT, [&calls, more = std::array<int, 4>{1, 0, 0, 0}] { calls += more[0]; });
    TweenValue(3, 2 * DT)->SetOwner(probe)->OnComplete([&calls] { ++calls; });
    world->Frames(6, DT);
  };
  // The pool grows while more is alive at once than ever before, then only reuses.
  round();
  // Later rounds have no more alive at once than the first, so the number of blocks made must stay
  // where it is now.
  const size_t madeAfterFirst = engine::BlockPool::stats().made;
  const size_t reusedAfterFirst = engine::BlockPool::stats().reused;
  for (int i = 0; i < 3; ++i) round();
  EXPECT_EQ(engine::BlockPool::stats().made, madeAfterFirst);
  EXPECT_GT(engine::BlockPool::stats().reused, reusedAfterFirst);
  // Each round counts three calls: the sequence callback, the delayed call, which adds more[0] =
  // 1, and OnComplete. Four rounds give 12.
  EXPECT_EQ(calls, 4 * 3);
}

// A looping transform tween with no callback takes the tween system's plain step; its twin, the same
// tween with an update callback, takes the full step. Whatever happens to them, both write the same
// bits. Many pairs run at once, several on one clock, so that shared loop arithmetic is tried too.
TEST_F(Tweening, PlainLoopingTween_WritesTheBitsOfTheFullStep_WhateverHappensToIt) {
  // Describes one looping tween; a pair of twins is built from it. Loops of -1 never end, and only
  // the last case has a fixed number.
  struct BobCase {
    const char* name;
    bool worldAxis;
    bool underParent;
    LoopType type;
    Ease ease;
    float duration;
    bool unscaled;
    int loops = -1;
  };
  const BobCase cases[] = {
      {"coin bob", true, false, LoopType::Yoyo, Ease::Linear, 0.5f, false},
      {"second coin", true, false, LoopType::Yoyo, Ease::Linear, 0.5f, false},
      {"restart", false, false, LoopType::Restart, Ease::Linear, 0.37f, false},
      {"local axis under a parent, eased", false, true, LoopType::Yoyo, Ease::OutQuad, 0.5f, false},
      {"world axis under a parent", true, true, LoopType::Yoyo, Ease::Linear, 0.5f, false},
      {"unscaled", true, false, LoopType::Yoyo, Ease::Linear, 0.5f, true},
      {"seven loops", false, false, LoopType::Yoyo, Ease::Linear, 0.1f, false, 7},
  };
  // Index 0 is the plain tween and index 1 its twin with the callback. Pairs are held by
  // unique_ptr because that callback keeps a raw pointer to its Pair, which must not move when the
  // vector grows.
  struct Pair {
    const char* name;
    std::array<engine::GameObject*, 2> objects{};
    std::array<std::shared_ptr<engine::Tweener<float>>, 2> tweens;  // plain, full
    int updates = 0;
  };
  auto* parent = engine::GameObject::Create("Parent")->transform();
  parent->SetLocalPosition({1, -2, 0});
  parent->SetLocalScale({2, 0.5f, 1});
  std::vector<std::unique_ptr<Pair>> pairs;
  auto add = [&](const BobCase& c) {
    auto pair = std::make_unique<Pair>();
    pair->name = c.name;
    for (size_t k = 0; k < 2; ++k) {
      pair->objects[k] = engine::GameObject::Create("Bob", c.underParent ? parent : nullptr);
      engine::Transform* t = pair->objects[k]->transform();
      t->SetLocalPosition({3.7f, 1.3f, 0.25f});
      auto tween =
          c.worldAxis ? Tweens::MoveY(t, 2.9f, c.duration) : Tweens::LocalMoveX(t, -4.1f, c.duration);
      tween->SetEase(c.ease)->SetLoops(c.loops, c.type)->SetUpdate(c.unscaled);
      pair->tweens[k] = tween;
    }
    // The only difference between the twins: this callback forces the second one onto the full
    // step.
    pair->tweens[1]->OnUpdate([p = pair.get()] { ++p->updates; });
    pairs.push_back(std::move(pair));
  };
  // Applies a change to both twins between the same two frames, so that they stay comparable.
  auto both = [&](size_t index, auto&& change) {
    for (auto& tween : pairs[index]->tweens) change(*tween);
  };
  // Comparing bits allows no tolerance and even tells -0 from 0.
  auto bits = [](float v) { return std::bit_cast<uint32_t>(v); };
  int frame = 0;
  // Steps one frame at a time and compares all pairs after each, so a difference is reported on
  // the frame where it first appears.
  auto run = [&](int frames, float dt) {
    for (int f = 0; f < frames; ++f, ++frame) {
      world->Frames(1, dt);
      for (const auto& p : pairs) {
        SCOPED_TRACE(std::string(p->name) + " at frame " + std::to_string(frame));
        const engine::Transform* a = p->objects[0]->transform();
        const engine::Transform* b = p->objects[1]->transform();
        ASSERT_EQ(bits(a->localPosition().x), bits(b->localPosition().x));
        ASSERT_EQ(bits(a->localPosition().y), bits(b->localPosition().y));
        ASSERT_EQ(a->travel(), b->travel());
        ASSERT_EQ(bits(p->tweens[0]->Elapsed()), bits(p->tweens[1]->Elapsed()));
        ASSERT_EQ(p->tweens[0]->CompletedLoops(), p->tweens[1]->CompletedLoops());
        ASSERT_EQ(p->tweens[0]->IsActive(), p->tweens[1]->IsActive());
      }
    }
  };
  // Fills indices 0 to 6; the second pass below repeats the cases as 7 to 13. The index numbers
  // used further down rely on this order.
  for (const BobCase& c : cases) add(c);
  run(30, DT);
  for (const BobCase& c : cases) add(c);  // on the first ones' clock, running the other way
  run(45, DT);
  engine::Time::SetTimeScale(0.5f);
  run(40, DT);
  // At scale 0 the scaled pairs stand still while the unscaled ones at 5 and 12 go on.
  engine::Time::SetTimeScale(0);
  run(10, DT);
  engine::Time::SetTimeScale(1);
  run(3, 0.7f);  // more than a whole loop in one frame
  run(7, 1 / 30.0f);

  // From here different pairs meet different changes in mid-loop: pause, loop type, ease, time
  // mode, a new end value, an owner and keys. Pair 4 is left as it is.
  both(1, [](auto& t) { t.Pause(); });
  both(2, [](auto& t) { t.SetLoops(-1, LoopType::Incremental); });
  both(3, [](auto& t) { t.SetEase(Ease::Linear); });
  both(5, [](auto& t) { t.SetUpdate(false); });
  both(7, [](auto& t) { t.ChangeEndValue(5, false)->SetEase(Ease::InOutSine); });
  both(8, [](auto& t) { t.ChangeEndValue(-3, true, 0.9f); });
  engine::GameObject* owner = engine::GameObject::Create("Owner");
  // The owner is a third object, so pair 3 must end with it although both of its own objects live
  // on.
  both(3, [&](auto& t) { t.SetOwner(owner); });
  engine::Destroy(owner);  // at the end of the next frame
  both(12, [](auto& t) {
    engine::Tweener<float>::Keys keys;
    keys.push_back({0.5f, 0.2f});
    keys.push_back({0, 0.3f});
    t.SetKeys(keys);
  });
  engine::Time::SetTimeScale(0.5f);
  run(20, DT);
  engine::Time::SetTimeScale(1);
  // Pair 1 is paused, so this is where it has to move away from once it plays again.
  const Vector3 held = pairs[1]->objects[0]->transform()->localPosition();
  both(1, [](auto& t) { t.Play(); });
  both(0, [](auto& t) { t.Kill(); });
  int plainUpdates = 0;
  // Gives the plain twin of pair 9 a callback in mid-run. From the next frame it must be called as
  // often as the other twin's, 40 times in 40 frames.
  pairs[9]->tweens[0]->OnUpdate([&] { ++plainUpdates; });
  // The full twin has been counting since it was made, so only the difference from here is
  // compared.
  const int fullUpdates = pairs[9]->updates;
  run(40, DT);
  EXPECT_NE(pairs[1]->objects[0]->transform()->localPosition(), held) << "plays again";
  EXPECT_FALSE(pairs[0]->tweens[0]->IsActive());
  EXPECT_FALSE(pairs[3]->tweens[0]->IsActive()) << "died with its owner";
  EXPECT_TRUE(pairs[6]->tweens[0]->IsComplete()) << "played its loops";
  EXPECT_EQ(plainUpdates, pairs[9]->updates - fullUpdates);
  EXPECT_EQ(plainUpdates, 40);

  // A destroyed target ends the tween quietly, on either step.
  for (engine::GameObject* go : pairs[7]->objects) engine::Destroy(go);
  const std::unique_ptr<Pair> gone = std::move(pairs[7]);  // its update callback counts into it
  // The slot is empty after the move and its objects are destroyed, so it has to go before run()
  // walks the pairs again.
  pairs.erase(pairs.begin() + 7);
  run(2, DT);
  // Of the 13 pairs left, four have ended: the killed one, the one whose owner died, and the two
  // with seven loops. These are the 8 tweens taken off, which leaves 26 - 8 = 18.
  EXPECT_EQ(engine::TweenSystem::Get().activeCount(), 2 * pairs.size() - 8);
}
