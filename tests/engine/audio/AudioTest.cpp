// Sources on real time, delayed and one-shot plays, the mixer, and clip/mixer files.

#include <gmock/gmock.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/serialize/SceneLoader.h"
#include "tests/support/TestSupport.h"

using engine::AudioClip;
using engine::AudioDevice;
using engine::AudioSource;
using engine::GameObject;

namespace {

// Checks when sources count as playing, what the play log records, how mixer gains reach a source,
// and how clips and mixers load from files. Nothing here looks at output samples: a test makes a
// source with a clip of a given length, steps the world frame by frame and reads the source's
// state or the device's log. An eighth of a second is exact in binary floating point, so sums of
// frames meet clip ends and delays exactly, with four frames making 0.5 s.
constexpr float DT = 0.125f;

class Audio : public testing_support::WorldTest {
 protected:
  // The clip is made from a name and a length alone, which is enough for timing. It is named after
  // the source, so "music" plays "music_clip" in the log.
  AudioSource* MakeSource(const std::string& name, float clipLength) {
    auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
    s->playOnAwake = false;
    s->clip = AudioClip::Create(name + "_clip", clipLength);
    return s;
  }
};

TEST_F(Audio, Play_RunsOnRealTime_EvenWhenTheGameIsPaused) {
  AudioSource* music = MakeSource("music", 0.5f);
  Step(2, DT);
  // The scale stays 0 for the rest of the test, so the loop and pause checks further down run on
  // real time as well.
  engine::Time::SetTimeScale(0);
  music->Play();
  EXPECT_TRUE(music->isPlaying());
  ASSERT_EQ(AudioDevice::PlayLog().size(), 1u);
  EXPECT_EQ(AudioDevice::PlayLog()[0].clip, "music_clip");
  EXPECT_EQ(AudioDevice::PlayLog()[0].source, "music");
  EXPECT_FLOAT_EQ(AudioDevice::PlayLog()[0].time, 0.25f);

  Step(3, DT);
  EXPECT_TRUE(music->isPlaying());
  // Three frames of 0.125 s are 0.375 s of the 0.5 s clip; the fourth reaches the end and the
  // source stops by itself.
  EXPECT_FLOAT_EQ(music->time(), 0.375f);
  Step(1, DT);
  EXPECT_FALSE(music->isPlaying());

  // A loop wraps and keeps playing; pause holds it; stop ends it.
  music->loop = true;
  music->Play();
  Step(5, DT);
  EXPECT_TRUE(music->isPlaying());
  // Five frames are 0.625 s, one wrap of the 0.5 s clip and 0.125 s into the next round.
  EXPECT_FLOAT_EQ(music->time(), 0.125f);
  music->Pause();
  EXPECT_FALSE(music->isPlaying());
  Step(3, DT);
  music->UnPause();
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FLOAT_EQ(music->time(), 0.125f);
  music->Stop();
  EXPECT_FALSE(music->isPlaying());
  // The two counted plays are the two Play calls. Neither the wrap nor UnPause adds an entry.
  EXPECT_EQ(AudioDevice::CountPlays("music_clip"), 2) << "a wrap is the same sound";
}

TEST_F(Audio, PlayDelayed_CountsAsPlayingWhilePending_LogsWhenItStarts) {
  AudioSource* sfx = MakeSource("sfx", 0.25f);
  sfx->PlayDelayed(0.5f);
  EXPECT_TRUE(sfx->isPlaying());
  EXPECT_TRUE(sfx->isPending());
  // A pending start is not in the log yet; the entry is made when the sound begins and carries
  // that time, 0.5 s, not the time of the call.
  EXPECT_TRUE(AudioDevice::PlayLog().empty());
  Step(3, DT);
  EXPECT_TRUE(sfx->isPending());
  Step(1, DT);
  EXPECT_FALSE(sfx->isPending());
  EXPECT_TRUE(sfx->isPlaying());
  ASSERT_EQ(AudioDevice::PlayLog().size(), 1u);
  EXPECT_FLOAT_EQ(AudioDevice::PlayLog()[0].time, 0.5f);
  Step(2, DT);
  EXPECT_FALSE(sfx->isPlaying()) << "0.5 s delay + 0.25 s clip";

  // A pause holds the wait too.
  sfx->PlayDelayed(0.25f);
  sfx->Pause();
  // Four frames are 0.5 s, twice the delay, so the start would be long past had the pause not
  // stopped the count.
  Step(4, DT);
  sfx->UnPause();
  EXPECT_TRUE(sfx->isPending());
}

TEST_F(Audio, OneShots_OverlapWithoutTouchingTheClip_MissingClipPlaysNothing) {
  AudioSource* source = MakeSource("player", 1);
  auto jump = AudioClip::Create("jump", 0.25f);
  source->PlayOneShot(jump);
  source->PlayOneShot(jump, 0.5f);
  EXPECT_TRUE(source->isPlaying());
  // One-shots carry their own clip, so the source's clip stays as it was and both sounds are
  // logged as separate plays.
  EXPECT_EQ(source->clip->name, "player_clip");
  ASSERT_EQ(AudioDevice::PlayLog().size(), 2u);
  EXPECT_TRUE(AudioDevice::PlayLog()[1].oneShot);
  EXPECT_FLOAT_EQ(AudioDevice::PlayLog()[1].volume, 0.5f);
  Step(2, DT);
  EXPECT_FALSE(source->isPlaying());

  source->clip.reset();
  source->Play();
  // Without a clip, a delayed play does not even become pending, since a pending start would make
  // isPlaying true.
  source->PlayDelayed(1);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(AudioDevice::PlayLog().size(), 2u);

  // A disabled source does not play; disabling a playing one stops it.
  source->clip = jump;
  source->SetEnabled(false);
  {
    engine::LogCapture log;
    source->Play();
    EXPECT_TRUE(log.Contains("ignored on a disabled or inactive source"));
  }
  EXPECT_FALSE(source->isPlaying());
  source->SetEnabled(true);
  source->Play();
  // Deactivating the object has the same effect on its source as disabling the source itself.
  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());

  // playOnAwake plays when the source becomes enabled.
  auto* ambient = GameObject::Create("ambient")->AddComponent<AudioSource>();
  ambient->clip = jump;
  // The clip is set only after the component was added, so the source is switched off and on to
  // get an enable with a clip in place. playOnAwake is not set here, so the test relies on its
  // being on by default.
  ambient->SetEnabled(false);
  ambient->SetEnabled(true);
  EXPECT_TRUE(ambient->isPlaying());
}

// A session plays sounds for hours: the log keeps its newest plays within the room it reserved.
TEST_F(Audio, PlayLog_KeepsTheNewestPlays_WithinItsRoom) {
  AudioSource* source = MakeSource("player", 1);
  auto jump = AudioClip::Create("jump", 0.25f);
  // The capacity is taken before any play and compared again at the end: the log must have stayed
  // in the memory it reserved, without growing.
  const size_t room = AudioDevice::PlayLog().capacity();
  ASSERT_GT(room, 0u);
  // The volume serves as a mark of which play an entry belongs to. With a room of 1000, the last i
  // is 2999 and the newest entry must show 0.999.
  for (size_t i = 0; i < room * 3; ++i) source->PlayOneShot(jump, static_cast<float>(i % 1000) / 1000);
  const auto& log = AudioDevice::PlayLog();
  EXPECT_LE(log.size(), room);
  // At least half the room must stay filled, which leaves the log free to drop old entries in
  // blocks rather than one at a time.
  EXPECT_GE(log.size(), room / 2);
  EXPECT_EQ(log.capacity(), room);
  EXPECT_FLOAT_EQ(log.back().volume, static_cast<float>((room * 3 - 1) % 1000) / 1000);
  // CountPlays sees just the entries still in the log, so plays that were dropped are no longer
  // counted.
  EXPECT_EQ(AudioDevice::CountPlays("jump"), static_cast<int>(log.size()));
}

// The device advances only the sources that may be heard; each of these must be taken up again
// when it sounds anew, and starts log in the order the sources were registered.
TEST_F(Audio, QuietSources_AreTakenUpAgainWhenTheySound_StartsLogInRegistrationOrder) {
  AudioSource* first = MakeSource("first", 0.25f);
  AudioSource* second = MakeSource("second", 0.25f);
  // The later source is woken first; both starts fall in one frame.
  second->PlayDelayed(0.25f);
  Step(1, DT);
  first->PlayDelayed(0.125f);
  Step(1, DT);
  ASSERT_EQ(AudioDevice::PlayLog().size(), 2u);
  EXPECT_EQ(AudioDevice::PlayLog()[0].source, "first");
  EXPECT_EQ(AudioDevice::PlayLog()[1].source, "second");
  Step(3, DT);
  EXPECT_FALSE(first->isPlaying());
  EXPECT_FALSE(second->isPlaying());

  // A delayed start paused through several frames goes on counting once unpaused.
  first->PlayDelayed(0.25f);
  first->Pause();
  Step(4, DT);
  first->UnPause();
  // The pause came before any time had passed, so the full 0.25 s is still to run: one frame
  // leaves it pending and the next one starts it.
  Step(1, DT);
  EXPECT_TRUE(first->isPending());
  Step(1, DT);
  EXPECT_FALSE(first->isPending());
  EXPECT_EQ(AudioDevice::CountPlays("first_clip"), 2);

  // Disabled while it plays, enabled again: it plays and ends as before.
  second->Play();
  second->SetEnabled(false);
  // Enabling does not restart the sound, as playOnAwake is off for these sources; the second Play
  // does, from the beginning.
  second->SetEnabled(true);
  second->Play();
  Step(1, DT);
  // After one frame the position must be one frame. A source taken up twice by the device would
  // have moved two.
  EXPECT_FLOAT_EQ(second->time(), DT);
  Step(1, DT);
  EXPECT_FALSE(second->isPlaying());

  // A one-shot on a quiet source sounds for its length.
  first->PlayOneShot(AudioClip::Create("ping", 0.25f));
  Step(1, DT);
  EXPECT_TRUE(first->isPlaying());
  Step(1, DT);
  EXPECT_FALSE(first->isPlaying());
}

TEST_F(Audio, Mixer_ExposedParametersInDecibels_GroupGainReachesSources) {
  auto mixer = std::make_shared<engine::AudioMixer>();
  mixer->ExposeParameter("Bgm", 0);
  mixer->ExposeParameter("Sfx", 0);
  mixer->AddGroup("Bgm", "Bgm");
  // A group with an empty parameter name has no gain to follow and passes its sources through at
  // full level.
  mixer->AddGroup("Master", "");
  // The source is never handed the mixer: it finds the group's gain through the asset cache, so
  // the mixer has to be put there first.
  engine::Assets::Put<engine::AudioMixer>("TestMixer", mixer);

  EXPECT_TRUE(mixer->SetFloat("Bgm", -6.0206f));
  float db = 0;
  ASSERT_TRUE(mixer->GetFloat("Bgm", db));
  EXPECT_FLOAT_EQ(db, -6.0206f);
  {
    engine::LogCapture log;
    EXPECT_FALSE(mixer->SetFloat("Voice", 0));
    EXPECT_FALSE(mixer->GetFloat("Voice", db));
    EXPECT_TRUE(log.Contains("\"Voice\" is not an exposed parameter"));
  }

  AudioSource* music = MakeSource("music", 1);
  music->outputGroup = "Bgm";
  music->volume = 0.8f;
  // -6.0206 dB is a factor of 0.5, and 0.8 * 0.5 = 0.4.
  EXPECT_NEAR(music->EffectiveVolume(), 0.4f, 1e-4f);
  mixer->SetFloat("Bgm", -80);
  // -80 dB must mean true silence. The plain formula would give a factor of 0.0001 and a volume of
  // 0.00008, which this comparison with 0 would not accept.
  EXPECT_FLOAT_EQ(music->EffectiveVolume(), 0);
  music->outputGroup = "Master";
  EXPECT_FLOAT_EQ(music->EffectiveVolume(), 0.8f);
  engine::Assets::ClearCache();
}

TEST_F(Audio, Files_ClipAndMixerLoadByName_MissingOnesLogAndDefault) {
  const auto root =
      std::filesystem::temp_directory_path() / ("engine_audio_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "audio" / "mixers");
  std::ofstream(root / "audio" / "coin.json") << R"({"name": "coin", "length": 0.3})";
  // Wrong in two ways, a length that is text and a missing closing brace. Loading must still yield
  // a clip, with the default length.
  std::ofstream(root / "audio" / "broken.json") << R"({"length": "long")";
  std::ofstream(root / "audio" / "mixers" / "Main.json")
      << R"({"parameters": {"Bgm": 0, "Sfx": -10}, "groups": {"Bgm": "Bgm", "Sfx": "Sfx", "Voice": "Nope"}})";
  const std::string savedRoot = engine::Assets::Root();
  engine::Assets::SetRoot(root.string());
  engine::Assets::ClearCache();

  engine::LogCapture log;
  EXPECT_FLOAT_EQ(engine::Assets::Get<AudioClip>("coin")->length, 0.3f);
  auto missing = engine::Assets::Get<AudioClip>("nothing");
  EXPECT_FLOAT_EQ(missing->length, AudioClip::DEFAULT_LENGTH);
  EXPECT_EQ(missing->name, "nothing");
  EXPECT_TRUE(log.Contains("nothing.json not found"));
  EXPECT_FLOAT_EQ(engine::Assets::Get<AudioClip>("broken")->length, AudioClip::DEFAULT_LENGTH);

  auto mixer = engine::Assets::Get<engine::AudioMixer>("Main");
  float db = 0;
  ASSERT_TRUE(mixer->GetFloat("Sfx", db));
  EXPECT_FLOAT_EQ(db, -10);
  EXPECT_TRUE(log.Contains("unknown parameter \"Nope\""));
  // A mixer with no file still comes back as an object, merely without parameters, so callers need
  // no null check.
  EXPECT_FALSE(engine::Assets::Get<engine::AudioMixer>("Absent")->HasParameter("Bgm"));

  // Scene data names clips by file.
  engine::SceneLoader::Build(engine::Json::parse(R"({"objects": [{"name": "Coin", "components": [
      {"type": "AudioSource", "clip": "coin", "playOnAwake": true, "outputGroup": "Sfx", "volume": 0.5}]}]})"),
                             "audio-scene");
  auto* coin = GameObject::Find("Coin")->GetComponent<AudioSource>();
  ASSERT_NE(coin, nullptr);
  // No frame has been stepped since the scene was built, so playOnAwake takes effect during the
  // build.
  EXPECT_TRUE(coin->isPlaying());
  // The -10 dB come from Main.json, loaded above: a factor of about 0.316, so about 0.158 with the
  // source's own volume of 0.5.
  EXPECT_NEAR(coin->EffectiveVolume(), 0.5f * engine::AudioMixer::DecibelsToGain(-10), 1e-5f);

  // The root and the cache are put back before the folder is deleted, so later tests neither look
  // in it nor get its clips.
  engine::Assets::SetRoot(savedRoot);
  engine::Assets::ClearCache();
  std::filesystem::remove_all(root);
}

}  // namespace
