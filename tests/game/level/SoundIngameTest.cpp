// The level's sound set: tagged channels that never restart what they play, and the win jingle.

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/serialize/SceneLoader.h"
#include "game/foundation/SoundManager.h"
#include "game/level/SoundIngame.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::AudioClip;

// The manager and the level's sound set share one object, and PlaySfx entries are read back from
// the set's own sfxList, while the win jingle is read from the manager's list.
class SoundIngameTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::GameObject* go = engine::GameObject::Create("Sound");
    // The template is assigned before the first Step, so the manager has it by the time a frame
    // runs.
    go->AddComponent<game::SoundManager>()->sfxTemplate = engine::Assets::Get<engine::Prefab>("LevelSfx");
    sound = go->AddComponent<game::SoundIngame>();
    Step();
  }
  game::SoundIngame* sound = nullptr;
};

TEST_F(SoundIngameTest, TaggedChannelPlaysAClipOnceUntilItEnds) {
  auto step = AudioClip::Create("step", 0.25f);
  sound->PlaySfx(step, false, "runSound", true);
  ASSERT_EQ(sound->sfxList.size(), 1u);
  game::Sfx* channel = sound->sfxList[0].sfx.get();
  ASSERT_NE(channel, nullptr);
  float last = 0;
  // At 1/60 s a frame the 0.25 s clip is still playing after 12 calls, so its time may not fall; a
  // restart would set it back towards zero and fail with the call's index.
  for (int i = 0; i < 12; ++i) {  // 0.2 s of calls every frame
    Step();
    sound->PlaySfx(step, false, "runSound", true);
    EXPECT_GE(channel->source()->time(), last) << "restarted at call " << i;
    last = channel->source()->time();
  }
  EXPECT_EQ(sound->sfxList.size(), 1u);
  // 12 + 6 frames make 0.3 s, past the 0.25 s clip.
  Step(6);  // the clip has ended; the channel's source went back to the pool
  EXPECT_FALSE(channel->IsPlaying());
  // The finished channel is taken up again: the old pointer plays, its object is active and the
  // list still has one entry.
  sound->PlaySfx(step, false, "runSound", true);
  EXPECT_TRUE(channel->IsPlaying());
  EXPECT_TRUE(channel->gameObject()->activeSelf());
  EXPECT_EQ(sound->sfxList.size(), 1u);
}

TEST_F(SoundIngameTest, OtherClipOnTheTagReplacesItAtOnceOnTheSameSource) {
  auto splash = AudioClip::Create("splash", 1.0f);
  auto creak = AudioClip::Create("creak", 1.0f);
  sound->PlaySfx(splash, false, "raft", true);
  Step(3);
  sound->PlaySfx(creak, false, "raft", true);
  ASSERT_EQ(sound->sfxList.size(), 1u);
  EXPECT_EQ(sound->sfxList[0].sfx->srcClip(), creak);
  // Names compare ignoring case: the same clip under another casing is not restarted.
  Step(3);
  // The three frames above move the time off zero, otherwise a restart could not be told from
  // playing on.
  const float playedFor = sound->sfxList[0].sfx->source()->time();
  // This is a second clip object, so a match by pointer would not find it; only the name can.
  sound->PlaySfx(AudioClip::Create("CREAK", 1.0f), false, "raft", true);
  EXPECT_FLOAT_EQ(sound->sfxList[0].sfx->source()->time(), playedFor);
}

TEST_F(SoundIngameTest, WinJingleSecondPartStartsOneAndAHalfSecondsLater) {
  sound->win1 = AudioClip::Create("win1", 3);
  sound->win2 = AudioClip::Create("win2", 2);
  sound->PlayWin();
  game::SoundManager* kit = game::SoundManager::Instance();
  ASSERT_EQ(kit->sfxList.size(), 2u);
  engine::AudioSource* second = kit->sfxList[1]->source();
  EXPECT_TRUE(second->isPending());
  // win1 lasts 3 s, so the second part overlaps it instead of waiting for its end. It is still
  // pending at 1.4 s; 12 more frames reach 1.6 s, where the 2 s clip has started and not yet
  // ended.
  Step(84, 1.0f / 60);  // 1.4 s
  EXPECT_TRUE(second->isPending());
  Step(12, 1.0f / 60);
  EXPECT_FALSE(second->isPending());
  EXPECT_TRUE(second->isPlaying());
}

}  // namespace
