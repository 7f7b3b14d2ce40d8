// Level 1-01 heard through the WAV output, as `platformer --headless --scene 1-01 --audio-out FILE`
// writes it: the first seconds of the replay (the music, the entry sound, the run, the first jump
// and the first coins) with the stored music and effect volumes at 1, 0.5 and 0, and a run that pauses the
// level, then the music alone, and plays the music again.

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Replay.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Assets.h"
#include "engine/core/Time.h"
#include "engine/render/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/level/GamePlayController.h"
#include "game/level/SoundIngame.h"

namespace {

namespace fs = std::filesystem;

constexpr double DT = 1.0 / 60.0;
constexpr double SECONDS = 13.0;  // past the replay's first jump and its first coins
constexpr int RATE = engine::AudioOutput::SAMPLE_RATE;
constexpr const char* MUSIC = "level_bgm";
constexpr const char* COIN = "item_pickup";
constexpr float AUDIBLE_RMS = 0.01f;
constexpr float ONE_STEP = 1.0f / 32767;  // one step of the 16-bit file

struct Heard {
  std::vector<float> samples;
  std::vector<engine::PlayRecord> log;
};

size_t At(double seconds) { return static_cast<size_t>(std::llround(seconds * RATE)); }

float Rms(const std::vector<float>& s, double from, double to) {
  const size_t a = std::min(At(from), s.size());
  const size_t b = std::min(At(to), s.size());
  if (b <= a) return 0;
  double sum = 0;
  for (size_t i = a; i < b; ++i) sum += static_cast<double>(s[i]) * s[i];
  return static_cast<float>(std::sqrt(sum / static_cast<double>(b - a)));
}

float Peak(const std::vector<float>& s, double from, double to) {
  float peak = 0;
  for (size_t i = At(from); i < std::min(At(to), s.size()); ++i) peak = std::max(peak, std::fabs(s[i]));
  return peak;
}

float ClipLength(const std::string& clip) { return engine::Assets::Get<engine::AudioClip>(clip)->length; }

// Plays 1-01 for SECONDS with the stored volumes, the replay's input when asked, and `between`
// called before each frame; returns the written samples and the play log.
Heard Play(float bgm, float sfx, bool replayInput, const std::function<void(int)>& between = {}) {
  const fs::path folder = fs::temp_directory_path() / ("level101_sound_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string wav = (folder / "out.wav").string();
  Heard heard;
  {
    engine::AppOptions options;
    options.scene = "1-01";
    options.headless = true;
    options.dataDir = (folder / "data").string();
    options.audioOut = wav;
    engine::Application app(options);
    engine::PlayerPrefs::SetFloat("bgm", bgm);
    engine::PlayerPrefs::SetFloat("sfx", sfx);
    EXPECT_TRUE(app.Start());
    std::optional<engine::Replay> replay =
        engine::Replay::Load(std::string(PLATFORMER_SOURCE_DIR) + "/assets/replays/1-01.json");
    EXPECT_TRUE(replay.has_value());
    const int frames = static_cast<int>(std::lround(SECONDS / DT));
    for (int k = 0; k < frames; ++k) {
      if (replayInput && replay) replay->FeedUntil(static_cast<double>(k) * DT);
      if (between) between(k);
      app.Frame(static_cast<float>(DT));
    }
    heard.log = app.world().GetSystem<engine::AudioDevice>().log();
  }
  std::string error;
  auto clip = engine::AudioClip::FromWavFile(wav, &error);
  EXPECT_TRUE(clip) << error;
  if (clip) heard.samples = clip->samples();
  fs::remove_all(folder);
  return heard;
}

// Each run is played once for the whole suite.
const Heard& Recorded(const std::string& name) {
  static std::map<std::string, Heard> runs;
  if (auto it = runs.find(name); it != runs.end()) return it->second;
  Heard heard;
  if (name == "full") heard = Play(1, 1, true);
  if (name == "effects only") heard = Play(0, 1, true);
  if (name == "music only") heard = Play(1, 0, true);
  if (name == "half music") heard = Play(0.5f, 0, true);
  return runs.emplace(name, std::move(heard)).first->second;
}

const engine::PlayRecord* Find(const Heard& h, const std::string& clip) {
  for (const engine::PlayRecord& r : h.log) {
    if (r.clip == clip) return &r;
  }
  return nullptr;
}

// Seconds at which no effect of the log sounds (a loop counts until the end of the run).
std::vector<bool> EffectFree(const Heard& h) {
  std::vector<bool> quiet(h.samples.size(), true);
  for (const engine::PlayRecord& r : h.log) {
    if (r.clip == MUSIC) continue;
    const double end = r.loop ? SECONDS : r.time + ClipLength(std::string(r.clip));
    for (size_t i = At(r.time); i < std::min(At(end) + 1, quiet.size()); ++i) quiet[i] = false;
  }
  return quiet;
}

TEST(Level101Sound, TheJumpTheCoinsTheOtherEffectsAndTheMusicSoundWhereThePlayLogSaysTheyStart) {
  const Heard& full = Recorded("full");
  const Heard& effects = Recorded("effects only");
  const Heard& music = Recorded("music only");
  ASSERT_FALSE(full.samples.empty());
  EXPECT_NEAR(static_cast<double>(full.samples.size()) / RATE, SECONDS, 0.001);

  const engine::PlayRecord* bgm = Find(full, MUSIC);
  ASSERT_NE(bgm, nullptr);
  EXPECT_LT(bgm->time, 0.1f) << "the music starts on the first frames";
  const engine::PlayRecord* jump = Find(full, "player_jump");
  ASSERT_NE(jump, nullptr);
  EXPECT_GT(jump->time, 2.5f) << "after the run starts";
  EXPECT_LT(jump->time, SECONDS - 0.5) << "early enough to be heard within the run";
  const engine::PlayRecord* coin = Find(full, COIN);
  ASSERT_NE(coin, nullptr) << "the replay picks up the first coins within the run";
  EXPECT_GT(coin->time, jump->time);
  EXPECT_LT(coin->time, SECONDS - 0.5);

  // Every sound the log records is heard from its logged time, in its own group's run and in the
  // full mix; the same window is silent in the other group's run when nothing of that group plays.
  const std::vector<bool> quiet = EffectFree(full);
  for (const engine::PlayRecord& r : full.log) {
    SCOPED_TRACE(std::string(r.clip) + " at " + std::to_string(r.time) + " s");
    const double window = std::min(0.1, static_cast<double>(ClipLength(std::string(r.clip))));
    const Heard& own = r.clip == MUSIC ? music : effects;
    EXPECT_GT(Rms(own.samples, r.time, r.time + window), AUDIBLE_RMS);
    EXPECT_GT(Rms(full.samples, r.time, r.time + window), AUDIBLE_RMS);
  }
  // No effect sounds before the first one the log records.
  auto first = std::find_if(full.log.begin(), full.log.end(), [](const auto& r) { return r.clip != MUSIC; });
  ASSERT_NE(first, full.log.end());
  EXPECT_EQ(Peak(effects.samples, 0, first->time), 0);
  EXPECT_GT(std::count(quiet.begin(), quiet.end(), true), RATE) << "over a second without any effect";
}

TEST(Level101Sound, VolumeZeroSilencesOnlyItsOwnGroup) {
  const Heard& full = Recorded("full");
  const Heard& effects = Recorded("effects only");
  const Heard& music = Recorded("music only");
  ASSERT_EQ(full.samples.size(), effects.samples.size());
  ASSERT_EQ(full.samples.size(), music.samples.size());

  // Music at 0: silence wherever no effect plays; the effects are all there.
  const std::vector<bool> quiet = EffectFree(full);
  float musicLeft = 0;
  for (size_t i = 0; i < quiet.size(); ++i) {
    if (quiet[i]) musicLeft = std::max(musicLeft, std::fabs(effects.samples[i]));
  }
  EXPECT_EQ(musicLeft, 0);
  const engine::PlayRecord* jump = Find(full, "player_jump");
  ASSERT_NE(jump, nullptr);
  EXPECT_GT(Rms(effects.samples, jump->time, jump->time + 0.1), AUDIBLE_RMS);
  const engine::PlayRecord* coin = Find(full, COIN);
  ASSERT_NE(coin, nullptr);
  EXPECT_GT(Rms(effects.samples, coin->time, coin->time + 0.1), AUDIBLE_RMS);

  // Effects at 0: what is left is the full mix less the effects, sample for sample (but where the
  // full mix or the effects alone are clipped at full scale), so the music is untouched and no effect
  // remains.
  float worst = 0;
  for (size_t i = 0; i < full.samples.size(); ++i) {
    if (std::fabs(full.samples[i]) >= 1.0f - ONE_STEP) continue;
    if (std::fabs(effects.samples[i]) >= 1.0f - ONE_STEP) continue;
    worst = std::max(worst, std::fabs(full.samples[i] - effects.samples[i] - music.samples[i]));
  }
  EXPECT_LE(worst, 2 * ONE_STEP);
  EXPECT_GT(Rms(music.samples, 1, SECONDS), AUDIBLE_RMS);
}

TEST(Level101Sound, HalfTheMusicVolumeIsSixDecibelsDown) {
  const Heard& whole = Recorded("music only");
  const Heard& half = Recorded("half music");
  const float db = 20.0f * std::log10(Rms(half.samples, 0.5, SECONDS) / Rms(whole.samples, 0.5, SECONDS));
  EXPECT_NEAR(db, -6.02f, 0.05f);
}

// Pausing the level (the pause button: time scale 0) leaves the sound going, as sound runs on real
// time; pausing the music (what the win and revive popups do) silences it alone, and playing it
// again (a granted revive) starts it over.
TEST(Level101Sound, TheLevelPauseKeepsSoundGoing_PauseBGMSilencesOnlyTheMusic_PlayBGMStartsItOver) {
  constexpr int PAUSE = 120;      // 2 s: the pause button
  constexpr int RESUME = 180;     // 3 s: the settings popup's resume
  constexpr int MUSIC_OFF = 192;  // 3.2 s
  constexpr int LOSE = 198;       // 3.3 s: an effect while the music is paused
  constexpr int MUSIC_ON = 330;   // 5.5 s
  float pausedTimeScale = -1;
  const Heard paused = Play(1, 1, false, [&](int frame) {
    if (frame == PAUSE) engine::Input::KeyDown("Escape");
    if (frame == PAUSE + 1) engine::Input::KeyUp("Escape");
    if (frame == PAUSE + 30) pausedTimeScale = engine::Time::timeScale();
    if (frame == RESUME) game::GamePlayController::Instance()->Resume();
    if (frame == MUSIC_OFF) game::SoundIngame::Instance()->PauseBGM();
    if (frame == LOSE) game::SoundIngame::Instance()->PlayLose();
    if (frame == MUSIC_ON) game::SoundIngame::Instance()->PlayBGM();
  });
  const Heard& music = Recorded("music only");
  auto seconds = [](int frame) { return static_cast<double>(frame) * DT; };
  EXPECT_EQ(pausedTimeScale, 0) << "the pause button pauses the level at time scale 0";

  // Nothing but the music plays from the end of the entry sound until the music is paused, and it
  // is the music of a run that never paused, pause or not.
  const engine::PlayRecord* enter = Find(paused, "player_enter");
  ASSERT_NE(enter, nullptr);
  const double from = enter->time + ClipLength("player_enter") + 0.05;
  float worst = 0;
  for (size_t i = At(from); i < At(seconds(MUSIC_OFF)); ++i) {
    worst = std::max(worst, std::fabs(paused.samples[i] - music.samples[i]));
  }
  EXPECT_LE(worst, ONE_STEP);
  EXPECT_GT(Rms(paused.samples, seconds(PAUSE), seconds(RESUME)), AUDIBLE_RMS);

  // Music paused: silence, but for the lose jingle played meanwhile.
  EXPECT_EQ(Peak(paused.samples, seconds(MUSIC_OFF) + DT, seconds(LOSE)), 0);
  EXPECT_GT(Rms(paused.samples, seconds(LOSE) + DT, seconds(LOSE) + 0.5), AUDIBLE_RMS);
  const double loseEnd = seconds(LOSE) + DT + ClipLength("level_lose");
  ASSERT_LT(loseEnd + 0.05, seconds(MUSIC_ON));
  EXPECT_EQ(Peak(paused.samples, loseEnd + 0.05, seconds(MUSIC_ON)), 0);

  // Played again, the music starts over: a paused source is not playing, so PlayBGM loops the
  // track from its start rather than resuming it.
  auto correlation = [&](double a, double b, double length) {
    double ab = 0, aa = 0, bb = 0;
    for (size_t k = 0; k < At(length); ++k) {
      const double x = paused.samples[At(a) + k];
      const double y = music.samples[At(b) + k];
      ab += x * y, aa += x * x, bb += y * y;
    }
    return ab / std::sqrt(aa * bb);
  };
  const engine::PlayRecord* start = Find(music, MUSIC);
  ASSERT_NE(start, nullptr);
  EXPECT_GT(correlation(seconds(MUSIC_ON), start->time, 0.4), 0.95);
  EXPECT_LT(correlation(seconds(MUSIC_ON), seconds(MUSIC_OFF), 0.4), 0.5) << "not resumed";
}

}  // namespace
