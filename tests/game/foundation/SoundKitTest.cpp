// The sound kit: the volume rule and stored volumes, the growing effect-source pool and its names,
// music that is not restarted, per-object sources and the registration rules.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/async/AsyncSystem.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/storage/MemorySettingsStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/foundation/Bgm.h"
#include "game/foundation/SimpleAudio.h"
#include "game/foundation/SoundManager.h"
#include "tests/support/TestSupport.h"

namespace foundation_tests {
namespace {

using engine::AudioClip;
using game::SoundManager;

// Fixture for tests that build their sound objects by hand. The Make helpers return components
// whose first frame has not run, so a test can still change them before it calls Step. Volumes go
// to an in-memory store that is new for each test, so nothing stored by one test reaches the next.
class SoundKit : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::PlayerPrefs::Use(&store);
  }
  void TearDown() override {
    WorldTest::TearDown();
    // Cleared after the world is gone, so anything torn down there still has a store to use, and
    // before the fixture's own store is destroyed, so PlayerPrefs is not left with a dangling
    // pointer.
    engine::PlayerPrefs::Use(nullptr);
  }

  SoundManager* MakeManager(const char* name = "Sound") {
    engine::GameObject* go = engine::GameObject::Create(name);
    auto* manager = go->AddComponent<SoundManager>();
    manager->mixer = std::make_shared<engine::AudioMixer>();
    // Both parameters begin at -20 dB, away from the 0 dB of a full volume, so a later reading of
    // 0 shows that the manager really wrote to the mixer.
    manager->mixer->ExposeParameter("Bgm", -20);
    manager->mixer->ExposeParameter("Sfx", -20);
    manager->sfxTemplate = std::make_shared<engine::Prefab>();
    // With playOnAwake off, a source made from this template stays silent until the pool plays it.
    // Both components are needed: Sfx is what the pool hands out and AudioSource makes the sound.
    manager->sfxTemplate->root = engine::Json::parse(
        R"({"name":"sfx","components":[{"type":"AudioSource","playOnAwake":false},{"type":"Sfx"}]})");
    return manager;
  }

  game::Bgm* MakeBgm(const char* name = "Music") {
    engine::GameObject* go = engine::GameObject::Create(name);
    // The source is added before the Bgm, so it is already on the object when the Bgm is attached.
    go->AddComponent<engine::AudioSource>()->playOnAwake = false;
    return go->AddComponent<game::Bgm>();
  }

  static float Db(SoundManager* m, const char* parameter) {
    // The start value 1 lies above the 0 dB ceiling, so a read that wrote nothing cannot pass for
    // a real level.
    float db = 1;
    EXPECT_TRUE(m->mixer->GetFloat(parameter, db));
    return db;
  }

  // PlayerPrefs gets just a pointer to this, so the fixture owns the store and must outlive its
  // use.
  engine::MemorySettingsStore store;
};

TEST(SoundVolume, VolumeToDecibels) {
  struct Case {
    float volume;
    float db;
  };
  // The rule is 20 * log10(volume) with the volume held between 0.0001 and 1: 0.5 gives -6.0206,
  // 0.1 gives -20 and 0.0001 gives -80. Zero and negatives land on the floor and 2 on the ceiling.
  // NaN fails ordinary comparisons, so it has its own case and must come out as silence.
  const Case cases[] = {
      {1, 0},    {0.5f, -6.0206f}, {0.0001f, -80}, {0, -80},
      {-3, -80}, {2, 0},           {0.1f, -20},    {std::numeric_limits<float>::quiet_NaN(), -80}};
  for (const Case& c : cases) EXPECT_NEAR(SoundManager::VolumeToDecibels(c.volume), c.db, 1e-3) << c.volume;
}

TEST_F(SoundKit, FirstStart_AppliesAndStoresFullVolumes) {
  SoundManager* m = MakeManager();
  // An absent key and a muted volume both read as 0, so the key itself has to be checked to tell a
  // first start from a player's choice of silence.
  EXPECT_FALSE(store.HasKey("bgm"));
  EXPECT_EQ(SoundManager::GetBgm(), 0) << "absent reads 0";
  // The manager's first frame finds no stored volumes, so it stores 1 for both and applies 0 dB.
  Step();
  EXPECT_FLOAT_EQ(Db(m, "Bgm"), 0);
  EXPECT_FLOAT_EQ(Db(m, "Sfx"), 0);
  EXPECT_FLOAT_EQ(store.GetFloat("bgm"), 1);
  EXPECT_FLOAT_EQ(store.GetFloat("sfx"), 1);

  SoundManager::SetBgm(0);
  EXPECT_FLOAT_EQ(SoundManager::GetBgm(), 0);
  EXPECT_FLOAT_EQ(Db(m, "Bgm"), -80);
  // The limit belongs to the decibel conversion and not to the store: 2 is kept as 2, while the
  // mixer gets the 0 dB of a volume of 1.
  SoundManager::SetBgm(2);
  EXPECT_FLOAT_EQ(SoundManager::GetBgm(), 2) << "stored unchanged";
  EXPECT_FLOAT_EQ(Db(m, "Bgm"), 0);
  SoundManager::SetSfx(0.5f);
  EXPECT_NEAR(Db(m, "Sfx"), -6.0206f, 1e-3);

  // A later scene's manager applies the stored values again.
  store.SetFloat("sfx", 0.1f);
  SoundManager* next = MakeManager("Sound 2");
  Step();
  EXPECT_NEAR(Db(next, "Sfx"), -20, 1e-3);
}

TEST_F(SoundKit, EffectPool_GrowsWithNamedSources_AndReusesFreedOnes) {
  SoundManager* m = MakeManager();
  Step();
  auto shortClip = AudioClip::Create("tick", 0.05f);
  auto longClip = AudioClip::Create("whoosh", 1.0f);
  game::Sfx* a = m->PlaySfx(shortClip);
  game::Sfx* b = m->PlaySfx(longClip);
  game::Sfx* c = m->PlaySfx(longClip);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->gameObject()->name, "sfx_number_0");
  EXPECT_EQ(b->gameObject()->name, "sfx_number_1");
  EXPECT_EQ(c->gameObject()->name, "sfx_number_2");
  EXPECT_EQ(a->transform()->parent(), m->transform());
  // Six frames outlast the 0.05 s clip but not the 1 s ones, so the first source is the one that
  // comes free.
  Step(6);
  EXPECT_FALSE(a->gameObject()->activeSelf()) << "a finished one-shot frees its source";
  EXPECT_EQ(a->srcClip(), nullptr);
  EXPECT_EQ(m->PlaySfx(longClip), a);
  EXPECT_EQ(m->sfxList.size(), 3u);

  // All three sources are busy with long clips here, so the pool has to grow. The new name takes
  // the pool size before the growth, which is 3.
  game::Sfx* loop = m->PlaySfx(shortClip, true);
  EXPECT_EQ(loop->gameObject()->name, "sfx_number_3");
  // Long enough for the three one-second sounds to end, which leaves the loop in slot 3 as the one
  // source in use.
  Step(120);
  EXPECT_TRUE(loop->gameObject()->activeSelf()) << "a loop keeps its source until stopped";
  EXPECT_TRUE(loop->IsPlaying());
  EXPECT_EQ(m->PlaySfx(shortClip), m->sfxList[0].get()) << "the first free source in pool order";
  // Stopping frees slot 3, yet the next request gets slot 1: slot 0 was just taken again and the
  // search runs from the front.
  loop->Stop();
  EXPECT_EQ(m->GetSfxInstance(), m->sfxList[1].get());
  EXPECT_EQ(m->sfxList.size(), 4u) << "the pool never shrinks";
}

TEST_F(SoundKit, OneShot_CompletionRunsWhenItEnds_AtOnceWithoutAClip) {
  SoundManager* m = MakeManager();
  Step();
  int completions = 0;
  // The arguments are clip, loop, delay and completion. Without a clip the completion runs inside
  // this call, before any frame is stepped.
  game::Sfx* s = m->PlaySfx(nullptr, false, 0, [&] { ++completions; });
  EXPECT_EQ(completions, 1) << "a missing clip ends in the same frame";
  EXPECT_FALSE(s->gameObject()->activeSelf());

  // A 0.2 s delay plus a 0.1 s clip ends at 0.3 s. Ten frames of 0.02 s reach 0.2 s, so nothing
  // has completed; twenty reach 0.4 s, past the end.
  s = m->PlaySfx(AudioClip::Create("ding", 0.1f), false, 0.2f, [&] { ++completions; });
  Step(10, 0.02f);
  EXPECT_EQ(completions, 1) << "the delayed start counts as playing";
  Step(10, 0.02f);
  EXPECT_EQ(completions, 2);

  m->sfxTemplate = nullptr;
  EXPECT_EQ(m->PlaySfx(AudioClip::Create("x", 1)), nullptr) << "no template: nothing, even with free sources";
}

TEST_F(SoundKit, OneShot_ReplayedBeforeItEnds_KeepsOneWait_AndCompletesEveryPlayInOrder) {
  SoundManager* m = MakeManager();
  Step();
  std::vector<int> completed;
  game::Sfx* s = m->PlaySfx(AudioClip::Create("step", 0.1f), false, 0, [&] { completed.push_back(1); });
  // Taken while a single wait is pending. Replays must join that wait, so this count has to stay
  // the same through the loop below.
  const size_t framesWithOneWait = engine::AsyncSystem::Get().frameCount();
  for (int play = 2; play <= 4; ++play) {
    Step(3, 0.02f);
    // The play number is captured by value because the completion runs after the loop variable is
    // gone.
    s->Play(AudioClip::Create("step", 0.1f), false, 0, [&completed, play] { completed.push_back(play); });
    EXPECT_EQ(engine::AsyncSystem::Get().frameCount(), framesWithOneWait) << "play " << play;
  }
  // The replays came at 0.06, 0.12 and 0.18 s, so the last one ends at 0.28 s. These four frames
  // reach 0.26 s and the three after them 0.32 s, one on each side of the end.
  Step(4, 0.02f);
  EXPECT_TRUE(completed.empty()) << "the last play still sounds";
  EXPECT_TRUE(s->gameObject()->activeSelf());
  Step(3, 0.02f);
  EXPECT_EQ(completed, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_FALSE(s->gameObject()->activeSelf()) << "back in the pool";

  // A replay without a clip ends the joined wait in the same frame.
  completed.clear();
  s = m->PlaySfx(AudioClip::Create("step", 0.1f), false, 0, [&] { completed.push_back(1); });
  s->Play(nullptr, false, 0, [&] { completed.push_back(2); });
  EXPECT_EQ(completed, (std::vector<int>{1, 2}));
  EXPECT_FALSE(s->gameObject()->activeSelf());
  // More time than the first clip needed, so a wait left over from it would show up as a third
  // completion.
  Step(10, 0.02f);
  EXPECT_EQ(completed.size(), 2u) << "each completion runs once";
}

TEST_F(SoundKit, TemplateWithoutAnAudioSource_MakesNoSourceThatCouldNeverReturn) {
  SoundManager* m = MakeManager();
  // Replaced before the first Step, so the manager never works with the complete template.
  m->sfxTemplate->root = engine::Json::parse(R"({"name":"sfx","components":[{"type":"Sfx"}]})");
  Step();
  engine::LogCapture log;
  int completions = 0;
  EXPECT_EQ(m->PlaySfx(AudioClip::Create("x", 0.1f), false, 0, [&] { ++completions; }), nullptr);
  EXPECT_TRUE(log.Contains("has no AudioSource")) << log.Text();
  Step(2);
  EXPECT_TRUE(m->sfxList.empty()) << "nothing stays taken in the pool";
}

TEST_F(SoundKit, ButtonSound_WithoutAClip_IsSilentAndNeverCompletes) {
  SoundManager* m = MakeManager();
  Step();
  bool done = false;
  // Unlike PlaySfx with a null clip, which completes at once, the button path stops before it
  // takes a source, so the pool stays empty and the completion is dropped.
  m->PlayButtonSound([&] { done = true; });
  Step(30);
  EXPECT_FALSE(done);
  EXPECT_TRUE(m->sfxList.empty());
  m->buttonSound = AudioClip::Create("click", 0.05f);
  m->PlayButtonSound([&] { done = true; });
  Step(10);
  EXPECT_TRUE(done);
  EXPECT_EQ(engine::AudioDevice::CountPlays("click"), 1);
}

TEST_F(SoundKit, Music_SameClipIsNotRestarted_AnotherSwitchesAndLoops) {
  SoundManager* m = MakeManager();
  game::Bgm* bgm = MakeBgm();
  Step();
  auto menu = AudioClip::Create("menu_theme", 2);
  auto shop = AudioClip::Create("shop_theme", 2);
  m->PlayBgm(menu);
  // Moves playback away from the start; at position 0 a restart could not be told from a sound
  // left running.
  Step(30);
  float into = bgm->source()->time();
  m->PlayBgm(menu);
  EXPECT_FLOAT_EQ(bgm->source()->time(), into);
  EXPECT_EQ(engine::AudioDevice::CountPlays("menu_theme"), 1);
  m->PlayBgm(shop);
  EXPECT_TRUE(bgm->IsPlayingClip(shop));
  EXPECT_TRUE(bgm->source()->loop);
  EXPECT_FLOAT_EQ(bgm->source()->time(), 0);
  // Stopping music leaves its object active, unlike an effect source, which is switched off to
  // mark it free. A stopped clip also no longer counts as the one being played.
  bgm->Stop();
  EXPECT_FALSE(bgm->IsPlaying());
  EXPECT_TRUE(bgm->gameObject()->activeSelf()) << "the music object stays active";
  EXPECT_FALSE(bgm->IsPlayingClip(shop));
}

TEST_F(SoundKit, Pause_PausesMusicAndEveryPooledSource) {
  SoundManager* m = MakeManager();
  game::Bgm* bgm = MakeBgm();
  Step();
  m->PlayBgm(AudioClip::Create("theme", 5));
  game::Sfx* s = m->PlaySfx(AudioClip::Create("rain", 5), true);
  // No frame is stepped in this test, so pausing and resuming must take effect within the call.
  // The effect loops, so it cannot finish and drop out by itself.
  m->Pause(true);
  EXPECT_FALSE(bgm->IsPlaying());
  EXPECT_FALSE(s->IsPlaying());
  m->Pause(false);
  EXPECT_TRUE(bgm->IsPlaying());
  EXPECT_TRUE(s->IsPlaying());
}

TEST_F(SoundKit, SimpleAudio_DoesNotCutALoop_ReplacesAOneShot) {
  engine::GameObject* go = engine::GameObject::Create("Saw");
  auto* source = go->AddComponent<engine::AudioSource>();
  source->playOnAwake = false;
  source->clip = AudioClip::Create("saw_loop", 1);
  auto* audio = go->AddComponent<game::SimpleAudio>();
  // Set before the first Step, because the component starts the source's own clip with these
  // settings when its first frame runs.
  audio->autoPlay = true;
  audio->loop = true;
  Step();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(source->loop);
  auto hit = AudioClip::Create("hit", 1);
  audio->Play(hit, false);
  EXPECT_EQ(source->clip->name, "saw_loop") << "a looping sound is not cut";
  // Clears the loop on the sound already running. It keeps playing, but now counts as a one-shot,
  // so the same Play call that was ignored above goes through.
  audio->SetLoop(false);
  audio->Play(hit, false);
  EXPECT_EQ(source->clip, hit) << "a one-shot is replaced";
  auto other = AudioClip::Create("other", 1);
  audio->Play(other, true);
  EXPECT_EQ(source->clip, other);
  EXPECT_TRUE(source->loop);
}

TEST_F(SoundKit, Registration_NewestManagerWins_FirstMusicSourceWins) {
  // Held by Ref because the Step below destroys the older manager: the Ref then tests false, where
  // a raw pointer would dangle.
  engine::Ref<SoundManager> older = MakeManager("Old");
  SoundManager* newer = MakeManager("New");
  EXPECT_EQ(SoundManager::Instance(), newer);
  game::Bgm* first = MakeBgm("Music A");
  game::Bgm* second = MakeBgm("Music B");
  // Keeps hold of the object, since the second Bgm itself is gone after the Step and its raw
  // pointer must not be used then.
  engine::Ref<engine::GameObject> secondObject = second->gameObject();
  EXPECT_EQ(game::Bgm::Instance(), first);
  // Both winners are settled as soon as the components are added; the losers are removed during
  // this frame.
  Step();
  EXPECT_FALSE(older);
  EXPECT_EQ(engine::GameObject::Find("Old"), nullptr) << "the older manager's whole object";
  ASSERT_TRUE(secondObject) << "a duplicate music source removes only itself";
  EXPECT_EQ(secondObject->GetComponent<game::Bgm>(), nullptr);
  EXPECT_NE(secondObject->GetComponent<engine::AudioSource>(), nullptr);
}

}  // namespace
}  // namespace foundation_tests
