// Tracks, loops, queueing, mixing and the callbacks of the animation state.

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "engine/anim/AnimationState.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"

using engine::AnimationState;
using engine::SkeletonData;
using engine::SkeletonEvent;
using engine::TrackEntry;
using ::testing::ElementsAre;

namespace {

// The "land" event is listed after "step" although its time is 0; the tests still expect callbacks
// in time order. With the default mix of 0, a replaced entry finishes mixing at the next update.
std::shared_ptr<SkeletonData> Data(float defaultMix = 0) {
  engine::Json j = engine::Json::parse(R"({
    "animations": [
      {"name": "run", "duration": 0.5, "events": [{"name": "step", "time": 0.25}, {"name": "land", "time": 0}]},
      {"name": "attack", "duration": 1.0, "events": [{"name": "hit", "time": 0.75}]},
      {"name": "idle", "duration": 2.0}
    ]})");
  j["defaultMix"] = defaultMix;
  return SkeletonData::FromJson(j, "test");
}

// Records the state-wide callbacks as "kind:animation" strings.
struct Recorder {
  std::vector<std::string> log;
  // The callbacks hold a pointer to this recorder, so it must not be moved or copied while the
  // state still raises them.
  explicit Recorder(AnimationState& s) {
    s.onStart.Add([this](TrackEntry* e) { log.push_back("start:" + e->animationName()); });
    s.onInterrupt.Add([this](TrackEntry* e) { log.push_back("interrupt:" + e->animationName()); });
    s.onEnd.Add([this](TrackEntry* e) { log.push_back("end:" + e->animationName()); });
    s.onComplete.Add([this](TrackEntry* e) { log.push_back("complete:" + e->animationName()); });
    s.onEvent.Add([this](TrackEntry*, const SkeletonEvent& ev) { log.push_back("event:" + ev.name); });
  }
};

constexpr float DT = 0.125f;  // exact in binary: loop ends land on frame boundaries

TEST(AnimationState, Loop_CompletesAtEveryLoopEnd_EventsEveryLoop) {
  AnimationState state(Data());
  Recorder rec(state);
  TrackEntry* run = state.SetAnimation(0, "run", true);
  ASSERT_NE(run, nullptr);
  int ownCompletes = 0;
  // Listens on the entry itself as well as on the state, so both ways of hearing a completion are
  // checked.
  run->onComplete.Add([&](TrackEntry*) { ++ownCompletes; });
  // The start callback comes from within SetAnimation, before any update.
  EXPECT_THAT(rec.log, ElementsAre("start:run"));

  rec.log.clear();
  // Callbacks are stored frame by frame, so the checks pin down the frame in which each one
  // arrives and not just the order.
  std::vector<std::vector<std::string>> frames;
  for (int i = 0; i < 8; ++i) {
    state.Update(DT);
    frames.push_back(rec.log);
    rec.log.clear();
  }
  // 0.125: "land" at 0; 0.25: "step"; 0.5: loop end, then the next loop's "land".
  EXPECT_THAT(frames[0], ElementsAre("event:land"));
  EXPECT_THAT(frames[1], ElementsAre("event:step"));
  // This frame ends at 0.375, after "step" at 0.25 and before the loop end at 0.5.
  EXPECT_THAT(frames[2], ElementsAre());
  EXPECT_THAT(frames[3], ElementsAre("complete:run", "event:land"));
  EXPECT_THAT(frames[5], ElementsAre("event:step"));
  EXPECT_THAT(frames[7], ElementsAre("complete:run", "event:land"));
  EXPECT_EQ(ownCompletes, 2);
  // Track time keeps counting through the loops while animation time wraps: 8 updates of 0.125
  // give 1.0, which is exactly two loops of 0.5 and so position 0.
  EXPECT_FLOAT_EQ(run->trackTime(), 1.0f);
  EXPECT_FLOAT_EQ(run->animationTime(), 0.0f);

  // One long update passes every loop in order.
  state.Update(1.0f);
  // The update runs from 1.0 to 2.0: "step" at 1.25, loop end and "land" at 1.5, "step" at 1.75,
  // loop end and "land" at 2.0. Those two completions raise the entry's own count from 2 to 4.
  EXPECT_THAT(rec.log, ElementsAre("event:step", "complete:run", "event:land", "event:step", "complete:run",
                                   "event:land"));
  EXPECT_EQ(ownCompletes, 4);
}

TEST(AnimationState, Replaced_NeverCompletes_InterruptNowEndAfterMix) {
  AnimationState state(Data());
  Recorder rec(state);
  TrackEntry* attack = state.SetAnimation(0, "attack", false);
  int attackCompletes = 0;
  attack->onComplete.Add([&](TrackEntry*) { ++attackCompletes; });
  // Stops at 0.5, before "hit" at 0.75 and the end at 1.0, so neither has been raised when the
  // entry is replaced.
  state.Update(0.5f);
  rec.log.clear();

  TrackEntry* idle = state.SetAnimation(0, "idle", true);
  // The interruption is reported at once, but the end waits for the next update even though the
  // mix lasts 0 seconds.
  EXPECT_THAT(rec.log, ElementsAre("interrupt:attack", "start:idle"));
  EXPECT_EQ(state.GetCurrent(0), idle);
  EXPECT_EQ(idle->mixingFrom(), attack);
  rec.log.clear();
  state.Update(1.0f);  // attack's end and its "hit" would have come now
  EXPECT_THAT(rec.log, ElementsAre("end:attack"));
  EXPECT_EQ(attackCompletes, 0);
  EXPECT_EQ(idle->mixingFrom(), nullptr);

  // A non-looping animation completes once and then holds.
  rec.log.clear();
  state.SetAnimation(0, "attack", false);
  // The first update ends the mix from idle and passes "hit" at 0.75. The second reaches 1.1 and
  // passes the end at 1.0. The last adds 5 seconds and must raise nothing more.
  state.Update(0.9f);
  state.Update(0.2f);
  state.Update(5.0f);
  EXPECT_THAT(rec.log,
              ElementsAre("interrupt:idle", "start:attack", "end:idle", "event:hit", "complete:attack"));
}

TEST(AnimationState, Queue_StartsWhenThePreviousCompletes_ItsCompletionStillFires) {
  AnimationState state(Data());
  Recorder rec(state);
  state.SetAnimation(0, "attack", false);
  TrackEntry* run = state.AddAnimation(0, "run", true, 0);
  ASSERT_NE(run, nullptr);
  // A delay of 0 is turned into the moment the previous entry ends: attack lasts 1.0 and there is
  // no mix to subtract.
  EXPECT_FLOAT_EQ(run->delay(), 1.0f);
  EXPECT_EQ(state.GetCurrent(0)->animationName(), "attack");
  rec.log.clear();
  state.Update(0.875f);
  state.Update(0.25f);  // attack ends at 1.0; run has played 0.125 of this update
  // The finished entry completes before it is interrupted. The 0.125 left over goes to run, which
  // is enough for "land" at 0 but not for "step" at 0.25.
  EXPECT_THAT(rec.log, ElementsAre("event:hit", "complete:attack", "interrupt:attack", "start:run",
                                   "end:attack", "event:land"));
  EXPECT_EQ(state.GetCurrent(0), run);
  EXPECT_FLOAT_EQ(run->trackTime(), 0.125f);

  // Setting a track drops what was queued behind its current entry.
  TrackEntry* queued = state.AddAnimation(0, "idle", false, 0.1f);
  ASSERT_NE(queued, nullptr);
  state.SetAnimation(0, "attack", false);
  EXPECT_EQ(state.GetCurrent(0)->next(), nullptr);
  // A completion callback may chain the next animation (the check-then-loop pattern).
  AnimationState chain(Data());
  TrackEntry* once = chain.SetAnimation(0, "attack", false);
  once->onComplete.Add([&](TrackEntry*) { chain.SetAnimation(0, "run", true); });
  // The update lands exactly on attack's end, so the callback replaces the current entry while
  // Update is still running.
  chain.Update(1.0f);
  EXPECT_EQ(chain.GetCurrent(0)->animationName(), "run");
  EXPECT_TRUE(chain.GetCurrent(0)->loop);
}

TEST(AnimationState, EmptyAnimation_MixesTheTrackOutThenClearsIt) {
  AnimationState state(Data());
  Recorder rec(state);
  TrackEntry* idle = state.SetAnimation(0, "idle", true);
  state.Update(0.25f);
  rec.log.clear();

  TrackEntry* empty = state.SetEmptyAnimation(0, 0.5f);
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->isEmptyAnimation());
  int emptyCompletes = 0;
  empty->onComplete.Add([&](TrackEntry*) { ++emptyCompletes; });
  EXPECT_THAT(rec.log, ElementsAre("interrupt:idle", "start:<empty>"));
  rec.log.clear();

  state.Update(0.25f);
  EXPECT_EQ(emptyCompletes, 1) << "the empty animation completes at its first update";
  EXPECT_EQ(state.GetCurrent(0), empty);
  EXPECT_EQ(empty->mixingFrom(), idle);
  // 0.25 of the 0.5 second mix has passed, hence one half.
  EXPECT_FLOAT_EQ(empty->MixAlpha(), 0.5f);
  EXPECT_THAT(rec.log, ElementsAre("complete:<empty>"));

  rec.log.clear();
  state.Update(0.25f);
  // The second 0.25 fills the mix. The idle entry ends first, then the empty one, and the track is
  // left with no entry; the empty animation does not complete a second time.
  EXPECT_THAT(rec.log, ElementsAre("end:idle", "end:<empty>"));
  EXPECT_EQ(state.GetCurrent(0), nullptr);
  EXPECT_EQ(emptyCompletes, 1);

  // Queued behind a non-looping animation with no delay: the mix-out ends where it ends.
  state.SetAnimation(0, "attack", false);
  TrackEntry* out = state.AddEmptyAnimation(0, 0.25f, 0);
  // With a delay of 0 the mix is taken off the previous duration: 1.0 - 0.25 = 0.75. The fade then
  // finishes at 1.0, together with attack.
  EXPECT_FLOAT_EQ(out->delay(), 0.75f);
  state.Update(1.0f);
  EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST(AnimationState, UnknownAnimation_LogsAndLeavesTheTrack) {
  AnimationState state(Data());
  TrackEntry* run = state.SetAnimation(0, "run", true);
  engine::LogCapture log;
  EXPECT_EQ(state.SetAnimation(0, "swim", true), nullptr);
  // The failed call must not create an entry on track 1 either, which is checked below.
  EXPECT_EQ(state.AddAnimation(1, "swim", false, 0), nullptr);
  EXPECT_TRUE(log.Contains("no animation \"swim\""));
  EXPECT_EQ(state.GetCurrent(0), run);
  EXPECT_EQ(state.GetCurrent(1), nullptr);
  // Asking for a track that was never used gives null.
  EXPECT_EQ(state.GetCurrent(7), nullptr);

  // No data at all: nothing plays, nothing crashes.
  AnimationState none;
  EXPECT_EQ(none.SetAnimation(0, "run", true), nullptr);
  none.Update(1);
}

TEST(AnimationState, Tracks_TimeScalesAndClearing) {
  AnimationState state(Data());
  Recorder rec(state);
  TrackEntry* run = state.SetAnimation(0, "run", true);
  TrackEntry* overlay = state.SetAnimation(1, "attack", false);
  run->timeScale = 2;
  state.timeScale = 0.5f;
  state.Update(0.5f);
  // The scales multiply: run advances 0.5 * 0.5 * 2 = 0.5, while the overlay, whose own scale is
  // untouched, advances 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(run->trackTime(), 0.5f);
  EXPECT_FLOAT_EQ(overlay->trackTime(), 0.25f);

  rec.log.clear();
  state.ClearTrack(1);
  // Clearing a track reports an end without an interruption before it.
  EXPECT_THAT(rec.log, ElementsAre("end:attack"));
  EXPECT_EQ(state.GetCurrent(1), nullptr);
  state.ClearTracks();
  EXPECT_EQ(state.GetCurrent(0), nullptr);

  // Two sets before any update: the first is never shown and the second mixes from the original.
  AnimationState mixed(Data(0.2f));
  TrackEntry* idle = mixed.SetAnimation(0, "idle", true);
  // This update makes idle an entry that has been shown, unlike the run entry set after it.
  mixed.Update(0.1f);
  mixed.SetAnimation(0, "run", true);
  TrackEntry* attack = mixed.SetAnimation(0, "attack", false);
  EXPECT_EQ(attack->mixingFrom(), idle);
  // No mix was given for the entry, so it takes the data's default of 0.2.
  EXPECT_FLOAT_EQ(attack->mixDuration, 0.2f);
}

// A state whose skeleton is never updated (culled) while its animation keeps changing reuses the
// entries that ended in earlier frames, yet an entry replaced this frame stays as it was.
TEST(AnimationState, SetEveryFrameWithoutUpdates_ReusesEntriesOfEarlierFramesOnly) {
  // The frame counter is engine-wide state. The loop moves it by hand, because nothing else here
  // advances frames, and the old value is put back afterwards.
  const int64_t savedFrame = engine::Time::state().frameCount;
  AnimationState state(Data());
  Recorder rec(state);
  // Collects the addresses of the entries handed out. Without reuse, 60 frames of two entries
  // could give up to 120 different ones; the check below allows 8.
  std::set<const TrackEntry*> seen;
  for (int frame = 1; frame <= 60; ++frame) {
    engine::Time::state().frameCount = frame;
    TrackEntry* run = state.SetAnimation(0, "run", true);
    TrackEntry* idle = state.SetAnimation(0, "idle", true);
    // Both entries belong to the same frame, so the second must not take over the storage of the
    // first.
    ASSERT_NE(run, idle);
    EXPECT_EQ(run->animationName(), "run") << "replaced this frame, not yet reused";
    EXPECT_EQ(state.GetCurrent(0), idle);
    seen.insert(run);
    seen.insert(idle);
  }
  engine::Time::state().frameCount = savedFrame;
  EXPECT_LE(seen.size(), 8u) << "entries of earlier frames are reused";
  // A reused entry has to announce its start like a new one, so the count stays at one per frame.
  EXPECT_EQ(std::count(rec.log.begin(), rec.log.end(), "start:idle"), 60);
  EXPECT_EQ(std::count(rec.log.begin(), rec.log.end(), "start:run"), 60);
}

}  // namespace
