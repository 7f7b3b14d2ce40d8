// What the device mixes into its output: sounds start at their logged sample, delayed starts, loops,
// pauses, overlapping one-shots and group gains; the WAV file output; clips decoded from WAV files.

#include <gmock/gmock.h>

#include <unistd.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/WavFileOutput.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "tests/support/TestSupport.h"

using engine::AudioClip;
using engine::AudioDevice;
using engine::AudioOutput;
using engine::AudioSource;
using engine::GameObject;

namespace {

// Runs real audio sources through the device and checks the exact float samples that come out. The
// fixture swaps the device's output for one that appends every written block to `out`, so each
// test plays something, steps the world and then indexes `out` by sample position counted from its
// last clear. Expected positions follow from the rate: 22050 samples a second, hence 2205 for a
// 0.1 s frame. The later tests write WAV files into a temporary folder and load them back, either
// directly or through the asset cache, whose root they redirect and afterwards restore.
constexpr int RATE = AudioOutput::SAMPLE_RATE;
constexpr float DT = 0.1f;  // 2205 samples a frame
constexpr int FRAME = 2205;

// Keeps only a reference, so the vector belongs to the caller. That lets a test clear the captured
// samples between phases while the device goes on holding the same output.
class CaptureOutput final : public AudioOutput {
 public:
  explicit CaptureOutput(std::vector<float>& into) : _into(into) {}
  void Write(std::span<const float> samples) override {
    _into.insert(_into.end(), samples.begin(), samples.end());
  }

 private:
  std::vector<float>& _into;
};

// A clip whose sample k is `level` (or, for a ramp, k / size).
std::shared_ptr<AudioClip> Constant(const std::string& name, int samples, float level) {
  return AudioClip::FromSamples(name, std::vector<float>(static_cast<size_t>(samples), level));
}
// The value of a ramp sample tells its position in the clip, which a constant clip cannot show.
// With 1000 samples, a reading of 0.204 means position 204, so loops and pauses can be checked for
// the exact place they continue from.
std::shared_ptr<AudioClip> Ramp(const std::string& name, int samples) {
  std::vector<float> s(static_cast<size_t>(samples));
  for (int k = 0; k < samples; ++k)
    s[static_cast<size_t>(k)] = static_cast<float>(k) / static_cast<float>(samples);
  return AudioClip::FromSamples(name, std::move(s));
}

class AudioMix : public testing_support::WorldTest {
 protected:
  // The base set-up has to run first, because the device is fetched from the world it provides.
  void SetUp() override {
    WorldTest::SetUp();
    world->GetSystem<AudioDevice>().SetOutput(std::make_unique<CaptureOutput>(out));
  }
  // Makes a source that stays quiet until the test plays it. A null clip is allowed and suits a
  // source that only plays one-shots.
  AudioSource* Source(const std::string& name, std::shared_ptr<AudioClip> clip,
                      const std::string& group = "") {
    auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
    s->playOnAwake = false;
    s->clip = std::move(clip);
    s->outputGroup = group;
    return s;
  }
  // Largest |sample| in [from, to).
  float Peak(size_t from, size_t to) const {
    // The range is cut to what was captured, and an empty range gives 0. A silence check therefore
    // says something only when the samples exist, which is why the first test asserts the size of
    // `out` before it looks for silence.
    float peak = 0;
    for (size_t i = from; i < std::min(to, out.size()); ++i) peak = std::max(peak, std::fabs(out[i]));
    return peak;
  }
  // Grows by one frame's samples on each step. After a clear, index 0 is the first sample of the
  // next frame.
  std::vector<float> out;
};

TEST_F(AudioMix, ASoundStartsAtTheSampleOfItsLoggedTime_AndEndsWithItsClip) {
  AudioSource* s = Source("jump", Constant("jump", 3000, 0.5f));
  Step(2, DT);
  s->Play();
  Step(3, DT);
  ASSERT_EQ(AudioDevice::PlayLog().size(), 1u);
  // The log holds seconds, so the time is turned back into a sample index: two frames of 0.1 s
  // give 0.2 * 22050 = 4410. The 3000-sample clip then fills 4410 to 7409, and silence is expected
  // from 7410.
  const auto start = static_cast<size_t>(std::lround(AudioDevice::PlayLog()[0].time * RATE));
  EXPECT_EQ(start, 2u * FRAME);
  ASSERT_EQ(out.size(), 5u * FRAME) << "one frame's real time of samples per frame";
  EXPECT_EQ(Peak(0, start), 0);
  EXPECT_FLOAT_EQ(out[start], 0.5f);
  EXPECT_FLOAT_EQ(out[start + 2999], 0.5f);
  EXPECT_EQ(Peak(start + 3000, out.size()), 0);

  // Frame times that are not a whole number of samples lose no sample over the run.
  out.clear();
  // A frame of 1/60 s is 367.5 samples. Cutting each frame to 367 would drop 3 samples over seven
  // frames, so the expected count is rounded once, from the total run time, and the 5 frames
  // already cleared are subtracted.
  Step(7, 1.0f / 60.0f);
  EXPECT_EQ(out.size(), static_cast<size_t>(std::lround((0.5 + 7.0 / 60.0) * RATE)) - 5u * FRAME);
}

TEST_F(AudioMix, DelayedStartLoopPauseAndOverlappingOneShots) {
  // A delayed start begins its clip mid-frame, at the delay's sample.
  AudioSource* delayed = Source("delayed", Constant("d", 500, 0.5f));
  delayed->PlayDelayed(0.05f);
  Step(1, DT);
  // 0.05 s is 1102.5 samples, which falls between two samples. The checks below leave a sample of
  // slack on either side of the rounded start for that reason.
  const size_t at = static_cast<size_t>(std::lround(0.05 * RATE));
  EXPECT_EQ(Peak(0, at - 1), 0);
  EXPECT_FLOAT_EQ(out[at + 1], 0.5f);
  EXPECT_EQ(Peak(at + 501, FRAME), 0);
  delayed->Stop();

  // A loop wraps without a gap; a pause holds its place and unpausing goes on from it.
  out.clear();
  AudioSource* music = Source("music", Ramp("m", 1000));
  music->loop = true;
  music->Play();
  Step(1, DT);
  // The ramp's last sample is 999 / 1000, and the very next output sample must be the clip's first
  // again. A gap or a repeated sample at the wrap would shift every later reading, including the
  // one at 2204.
  EXPECT_NEAR(out[999], 0.999f, 1e-3f);
  EXPECT_NEAR(out[1000], 0.0f, 1e-3f);
  EXPECT_NEAR(out[2204], 0.204f, 1e-3f) << "2204 samples in: 2 wraps and 204";
  music->Pause();
  Step(2, DT);
  // The cut fades out over the release (no click), then silence.
  const auto release = static_cast<size_t>(AudioSource::RELEASE_SECONDS * RATE);
  EXPECT_NEAR(out[FRAME], 0.205f, 1e-3f);
  // Halfway through the release the gain is about one half, while the clip itself has moved on by
  // release / 2 samples from 0.205. The expected value is the product of the two, so the fade
  // plays on through the clip instead of holding its last sample.
  EXPECT_NEAR(out[FRAME + release / 2], 0.5f * (0.205f + static_cast<float>(release / 2) / 1000), 0.01f);
  EXPECT_EQ(Peak(FRAME + release, 3 * FRAME), 0);
  music->UnPause();
  Step(1, DT);
  // The samples used up by the fade do not count as played: the clip resumes at position 205,
  // where the pause was made, and not at 205 plus the release.
  EXPECT_NEAR(out[3 * FRAME], 0.205f, 1e-3f) << "goes on from where it was paused";
  music->Stop();
  Step(1, DT);
  // Stop is given the same release as a pause, so silence is only demanded once that has passed.
  EXPECT_EQ(Peak(4 * FRAME + release, 5 * FRAME), 0);

  // One-shots on one source overlap and add up, each at its volume scale.
  out.clear();
  AudioSource* player = Source("player", nullptr);
  player->PlayOneShot(Constant("a", 400, 0.25f));
  // The second clip contributes 0.5 * 0.5 = 0.25. Sample 10 therefore reads 0.25 + 0.25 = 0.5,
  // sample 300 has only the first clip left at 0.25, and nothing remains from 400 on.
  player->PlayOneShot(Constant("b", 200, 0.5f), 0.5f);
  Step(1, DT);
  EXPECT_FLOAT_EQ(out[10], 0.5f);
  EXPECT_FLOAT_EQ(out[300], 0.25f);
  EXPECT_EQ(Peak(400, FRAME), 0);
}

TEST_F(AudioMix, GroupGainsFollowTheirDecibelParameter_EachOnlyItsGroup) {
  engine::Assets::ClearCache();  // the mixer below is the only one loaded
  auto mixer = std::make_shared<engine::AudioMixer>();
  mixer->ExposeParameter("Bgm", 0);
  mixer->ExposeParameter("Sfx", 0);
  mixer->AddGroup("Bgm", "Bgm");
  mixer->AddGroup("Sfx", "Sfx");
  engine::Assets::Put<engine::AudioMixer>("MixTestMixer", mixer);
  // The clips are long enough to outlast all the cases: five frames use 11025 of the 100000
  // samples, so a drop in level can only come from a gain.
  AudioSource* music = Source("music", Constant("m", 100000, 0.4f), "Bgm");
  AudioSource* effect = Source("effect", Constant("e", 100000, 0.2f), "Sfx");
  music->Play();
  effect->Play();
  struct Case {
    float bgmDb, sfxDb, expected;
  };
  // -6.0206 dB is a factor of 0.5, so the second case gives 0.4 * 0.5 + 0.2 = 0.4. At -80 dB a
  // group adds nothing within the tolerance, leaving just the other group's level.
  const Case cases[] = {{0, 0, 0.6f}, {-6.0206f, 0, 0.4f}, {-80, 0, 0.2f}, {0, -80, 0.4f}, {-80, -80, 0}};
  for (const Case& c : cases) {
    mixer->SetFloat("Bgm", c.bgmDb);
    mixer->SetFloat("Sfx", c.sfxDb);
    out.clear();
    Step(1, DT);
    EXPECT_NEAR(out[100], c.expected, 1e-4f) << c.bgmDb << " dB / " << c.sfxDb << " dB";
  }
  // Takes the mixer out of the cache again, so that sources in later tests do not pick up its
  // gains.
  engine::Assets::ClearCache();
}

// Owns a folder with an "audio" subfolder and deletes the whole tree when it goes out of scope.
// The process id keeps test processes running side by side apart; two instances alive in one
// process would share the path.
class TempFolder {
 public:
  TempFolder() : path(std::filesystem::temp_directory_path() / ("engine_mix_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path / "audio");
  }
  ~TempFolder() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
};

TEST_F(AudioMix, WavFileOutput_WritesWhatItIsGiven_ClippedTo16Bit) {
  TempFolder folder;
  const std::string file = (folder.path / "out.wav").string();
  {
    // The writer lives in its own scope so that it is destroyed before the file is read back.
    auto wav = engine::WavFileOutput::Open(file);
    ASSERT_TRUE(wav);
    const std::vector<float> a = {0.0f, 0.5f, -0.5f};
    const std::vector<float> b = {2.0f, -3.0f, 0.25f};
    wav->Write(a);
    wav->Write(b);
  }
  std::string error;
  auto back = AudioClip::FromWavFile(file, &error);
  ASSERT_TRUE(back) << error;
  // One 16-bit step, 1/32767, is the rounding error allowed. The out-of-range inputs 2 and -3 must
  // come back as 1 and -1 and not wrap round.
  EXPECT_THAT(back->samples(), testing::Pointwise(testing::FloatNear(1.0f / 32767),
                                                  std::vector<float>{0, 0.5f, -0.5f, 1, -1, 0.25f}));
  EXPECT_FLOAT_EQ(back->length, 6.0f / RATE);

  engine::LogCapture log;
  EXPECT_FALSE(engine::WavFileOutput::Open((folder.path / "no" / "such" / "out.wav").string()));
  EXPECT_TRUE(log.Contains("cannot create"));
}

TEST_F(AudioMix, ClipFiles_TheWavLengthHolds_OtherFormatsAreConverted_MissingOrBrokenOnesAreSilent) {
  TempFolder folder;
  const auto audio = folder.path / "audio";
  {
    auto wav = engine::WavFileOutput::Open((audio / "beep.wav").string());
    wav->Write(std::vector<float>(RATE / 5, 0.5f));
  }
  // Contradicts the 0.2 s of sound in beep.wav on purpose: the WAV's length must win and the
  // mismatch must be logged.
  std::ofstream(audio / "beep.json") << R"({"name": "beep", "length": 3})";
  std::ofstream(audio / "quiet.json") << R"({"name": "quiet", "length": 0.3})";
  std::ofstream(audio / "broken.wav") << "RIFF nonsense";
  {
    // 44.1 kHz stereo 16-bit: one second of a full-scale left channel and a silent right one.
    std::ofstream f(audio / "stereo.wav", std::ios::binary);
    // Writes the low byte first, as WAV requires, whatever the machine's own byte order: 44100 is
    // 0xAC44 and goes out as 44 AC 00 00.
    auto le = [&f](uint32_t v, int bytes) {
      for (int i = 0; i < bytes; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const uint32_t frames = 44100;
    f << "RIFF";
    // The RIFF size counts all that follows it: 4 bytes of "WAVE", 24 of format chunk, 8 of data
    // header, then 4 bytes for each stereo frame.
    le(36 + frames * 4, 4);
    f << "WAVEfmt ";
    le(16, 4), le(1, 2), le(2, 2), le(44100, 4), le(44100 * 4, 4), le(4, 2), le(16, 2);
    f << "data";
    le(frames * 4, 4);
    for (uint32_t k = 0; k < frames; ++k) le(32767, 2), le(0, 2);
  }
  const std::string savedRoot = engine::Assets::Root();
  engine::Assets::SetRoot(folder.path.string());
  // Drops clips cached under the old root, so that each Get below reads from the temporary folder.
  engine::Assets::ClearCache();
  engine::LogCapture log;

  auto beep = engine::Assets::Get<AudioClip>("beep");
  EXPECT_FLOAT_EQ(beep->length, 0.2f);
  EXPECT_EQ(beep->samples().size(), static_cast<size_t>(RATE / 5));
  EXPECT_TRUE(log.Contains("says 3 s but"));

  auto stereo = engine::Assets::Get<AudioClip>("stereo");
  EXPECT_NEAR(stereo->length, 1.0f, 0.01f);
  // Left at full scale and right at zero average to 0.5. The index is half a second in at the
  // output rate, which also shows that the 44.1 kHz data was converted.
  EXPECT_NEAR(stereo->samples()[RATE / 2], 0.5f, 0.01f) << "mono: the two channels averaged";

  auto quiet = engine::Assets::Get<AudioClip>("quiet");
  EXPECT_TRUE(quiet->samples().empty());
  EXPECT_FLOAT_EQ(quiet->length, 0.3f) << "a silent clip keeps its data's length";
  EXPECT_TRUE(log.Contains("quiet.wav not found"));

  EXPECT_TRUE(engine::Assets::Get<AudioClip>("broken")->samples().empty());
  EXPECT_TRUE(log.Contains("broken.wav is unusable"));

  engine::Assets::SetRoot(savedRoot);
  engine::Assets::ClearCache();
}

TEST_F(AudioMix, ClipFiles_TheSoundIsDecodedOnFirstUse_AFileBrokenSinceIsLoggedAndSilent) {
  TempFolder folder;
  const auto audio = folder.path / "audio";
  for (const char* name : {"kept", "spoilt"}) {
    auto wav = engine::WavFileOutput::Open((audio / (std::string(name) + ".wav")).string());
    wav->Write(std::vector<float>(RATE / 10, 0.5f));
  }
  const std::string savedRoot = engine::Assets::Root();
  engine::Assets::SetRoot(folder.path.string());
  engine::Assets::ClearCache();
  // Both clips must be loaded while their files are still good; the files are changed only
  // afterwards, to tell what loading reads from what the first samples() call reads.
  auto kept = engine::Assets::Get<AudioClip>("kept");
  auto spoilt = engine::Assets::Get<AudioClip>("spoilt");
  EXPECT_FLOAT_EQ(kept->length, 0.1f) << "the length comes from the headers, before any decoding";
  std::ofstream(audio / "kept.wav", std::ios::app) << "tail";  // trailing bytes after the data are fine
  // Opening without append empties the file first, so the valid header is gone by the time the
  // samples are asked for.
  std::ofstream(audio / "spoilt.wav") << "RIFF nonsense";

  // Capturing starts after both loads, so the message found below can only come from decoding.
  engine::LogCapture log;
  EXPECT_EQ(kept->samples().size(), static_cast<size_t>(RATE / 10));
  EXPECT_NEAR(kept->samples()[0], 0.5f, 1e-4f);
  EXPECT_TRUE(spoilt->samples().empty());
  EXPECT_TRUE(log.Contains("spoilt.wav is unusable (not a RIFF/WAVE file)")) << log.Text();
  EXPECT_FLOAT_EQ(spoilt->length, 0.1f) << "playback timing keeps the length it was loaded with";

  engine::Assets::SetRoot(savedRoot);
  engine::Assets::ClearCache();
}

}  // namespace
