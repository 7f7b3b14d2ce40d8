#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlAudioOutput.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr int FRAMES_PER_SECOND = 60;

class DiscardOutput final : public engine::AudioOutput {
 public:
  void Write(std::span<const float> samples) override { benchmark::DoNotOptimize(samples.data()); }
};

// One second of sound mixed as the frame loop mixes it (60 frames): the level music plus
// state.range(0) effects playing at once, every source routed through the level mixer's groups,
// and state.range(1) sources that play nothing.
void BM_MixOneSecond(benchmark::State& state) {
  engine::World world;
  auto mixer = engine::Assets::Get<engine::AudioMixer>("Main");
  auto& device = world.GetSystem<engine::AudioDevice>();
  device.SetOutput(std::make_unique<DiscardOutput>());
  auto source = [](const std::string& clip, const std::string& group) {
    auto* s = engine::GameObject::Create(clip)->AddComponent<engine::AudioSource>();
    s->playOnAwake = false;
    s->loop = true;
    s->outputGroup = group;
    s->clip = engine::Assets::Get<engine::AudioClip>(clip);
    s->Play();
  };
  source("level_bgm", "Bgm");
  const char* effects[] = {"player_run", "player_jump", "player_shoot", "checkpoint"};
  for (int k = 0; k < state.range(0); ++k) source(effects[k % 4], "Sfx");
  // Sources that stand silent (movers, enemies and items waiting for their cue).
  for (int k = 0; k < state.range(1); ++k) {
    engine::GameObject::Create("idle")->AddComponent<engine::AudioSource>()->playOnAwake = false;
  }
  for (auto _ : state) {
    for (int f = 0; f < FRAMES_PER_SECOND; ++f) device.Mix(FRAME);
  }
  state.SetLabel("per second of sound, music + " + std::to_string(state.range(0)) + " effects + " +
                 std::to_string(state.range(1)) + " silent sources");
}
BENCHMARK(BM_MixOneSecond)
    ->Args({0, 0})
    ->Args({4, 0})
    ->Args({16, 0})
    ->Args({4, 100})
    ->Unit(benchmark::kMicrosecond);

std::vector<std::string> EveryClipName() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(engine::Assets::Path("audio"))) {
    if (entry.path().extension() == ".wav") names.push_back(entry.path().stem().string());
  }
  return names;
}

// Loading every clip of assets/audio: what a scene's clips add to the start-up (their WAV headers).
void BM_LoadEveryClip(benchmark::State& state) {
  const std::vector<std::string> names = EveryClipName();
  for (auto _ : state) {
    for (const std::string& name : names) benchmark::DoNotOptimize(engine::AudioClip::LoadAsset(name));
  }
  state.SetLabel(std::to_string(names.size()) + " clips");
}
BENCHMARK(BM_LoadEveryClip)->Unit(benchmark::kMillisecond);

// Loading and decoding every clip, as the first mix of each does when sound is played.
void BM_DecodeEveryClip(benchmark::State& state) {
  const std::vector<std::string> names = EveryClipName();
  for (auto _ : state) {
    for (const std::string& name : names) {
      benchmark::DoNotOptimize(engine::AudioClip::LoadAsset(name)->samples().size());
    }
  }
  state.SetLabel(std::to_string(names.size()) + " clips");
}
BENCHMARK(BM_DecodeEveryClip)->Unit(benchmark::kMillisecond);

// Opening and closing SDL's audio device, here on its "dummy" driver (no sound card on the
// benchmark machine): the other part of the added start-up.
void BM_OpenAudioDevice(benchmark::State& state) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  for (auto _ : state) {
    auto output = engine::SdlAudioOutput::Open();
    if (!output) {
      state.SkipWithError("no SDL audio driver");
      break;
    }
  }
}
BENCHMARK(BM_OpenAudioDevice)->Unit(benchmark::kMillisecond);

}  // namespace
