// Frame cost of the world's component loop.

#include <benchmark/benchmark.h>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/serialize/Reflect.h"

namespace {

class Spinner final : public engine::Component {
 public:
  float angle = 0;
  // With a delta of 1/60 s each call adds 90 / 60 = 1.5, just enough work to make the update real.
  void Update() override { angle += engine::Time::deltaTime() * 90.0f; }
  static void Reflect(engine::TypeBuilder<Spinner>& t) { t.Base<engine::Component>(); }
};
ENGINE_REGISTER_TYPE(Spinner)

void BM_FrameWith1000UpdatingComponents(benchmark::State& state) {
  engine::Debug::SetConsoleLevel(engine::LogLevel::Error);
  engine::World world;
  for (int i = 0; i < 1000; ++i) engine::GameObject::Create("spinner")->AddComponent<Spinner>();
  // Run untimed, so whatever the first frame does once for the 1000 new components stays out of
  // the measurement.
  world.Frame(1.0f / 60.0f);
  for (auto _ : state) world.Frame(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWith1000UpdatingComponents);

}  // namespace
