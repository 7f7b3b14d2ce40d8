/*
 * Times one world frame under two separate loads of COUNT items: coroutines waiting for the next
 * frame, and running float tweens. Each benchmark fills its own World, runs one frame untimed to
 * keep first-frame work out of the figures, then times a single Frame call per iteration and
 * reports items per second.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/async/Routine.h"
#include "engine/async/Wait.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int COUNT = 10000;
constexpr float FRAME = 1.0f / 60.0f;

class BenchOwner final : public engine::Component {};

engine::Routine EveryFrame(int* resumes) {
  for (;;) {
    co_await engine::NextFrame();
    // Reached only after a resume, so starting the routine adds nothing to the count.
    ++*resumes;
  }
}

// One frame in which 10,000 routines each resume from a one-frame wait and wait again.
void BM_Resume10000WaitsInOneFrame(benchmark::State& state) {
  engine::World world;
  auto* owner = engine::GameObject::Create("Owner")->AddComponent<BenchOwner>();
  int resumes = 0;
  for (int i = 0; i < COUNT; ++i) engine::StartCoroutine(owner, EveryFrame(&resumes));
  world.Frame(FRAME);
  for (auto _ : state) world.Frame(FRAME);
  benchmark::DoNotOptimize(resumes);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * COUNT);
}
BENCHMARK(BM_Resume10000WaitsInOneFrame)->Unit(benchmark::kMicrosecond);

// One frame of 10,000 running float tweens (endless yoyo, so none completes while measured).
void BM_Update10000TweensInOneFrame(benchmark::State& state) {
  engine::World world;
  // Sized once and never grown: the tween lambdas hold references to its elements, which a
  // reallocation would leave dangling.
  std::vector<float> values(COUNT, 0.0f);
  for (float& v : values) {
    engine::Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f)
        ->SetLoops(-1, engine::LoopType::Yoyo);
  }
  world.Frame(FRAME);
  for (auto _ : state) world.Frame(FRAME);
  benchmark::DoNotOptimize(values.data());
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * COUNT);
}
BENCHMARK(BM_Update10000TweensInOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
