// The frame cost of the busiest level of the first chapter, every mechanism moving, against the
// bare Box2D step of the same bodies and shapes.
//
// The level (1-02: four lifts, two gear saws, two swinging blades, a lamp and the player) plays
// headless at 1/60 s for three seconds so that every mover is under way; then its Box2D bodies and
// fixtures are copied into a plain b2World with no contact listener or filter. BM_BusiestLevel_Frame
// times whole frames (components, tweens, routines, physics with its contact dispatch, camera, the
// drawing pass of the null backend) and, in the same run, the plain world stepping as many fixed
// steps as those frames took. It reports both per frame and their ratio.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/PhysicsState.h"

namespace {

constexpr const char* BUSIEST_LEVEL = "1-02";
constexpr float FRAME = 1.0f / 60.0f;
constexpr int WARM_UP_FRAMES = 180;
constexpr int FRAMES_PER_ROUND = 60;
constexpr int VELOCITY_ITERATIONS = engine::Physics2DWorld::VELOCITY_ITERATIONS;
constexpr int POSITION_ITERATIONS = engine::Physics2DWorld::POSITION_ITERATIONS;

// Every body of `from` with its fixtures, velocities and sleep state, in a world of its own.
std::unique_ptr<b2World> CopyBodies(const b2World& from) {
  auto to = std::make_unique<b2World>(from.GetGravity());
  for (const b2Body* body = from.GetBodyList(); body != nullptr; body = body->GetNext()) {
    b2BodyDef def;
    def.type = body->GetType();
    def.position = body->GetPosition();
    def.angle = body->GetAngle();
    def.linearVelocity = body->GetLinearVelocity();
    def.angularVelocity = body->GetAngularVelocity();
    def.gravityScale = body->GetGravityScale();
    def.fixedRotation = body->IsFixedRotation();
    def.awake = body->IsAwake();
    def.bullet = body->IsBullet();
    def.linearDamping = body->GetLinearDamping();
    def.angularDamping = body->GetAngularDamping();
    b2Body* copy = to->CreateBody(&def);
    for (const b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
      b2FixtureDef fd;
      fd.shape = f->GetShape();
      fd.density = f->GetDensity();
      fd.friction = f->GetFriction();
      fd.restitution = f->GetRestitution();
      fd.isSensor = f->IsSensor();
      fd.filter = f->GetFilterData();
      copy->CreateFixture(&fd);
    }
  }
  return to;
}

void BM_BusiestLevel_Frame(benchmark::State& state) {
  engine::Debug::SetConsoleLevel(engine::LogLevel::Error);
  engine::AppOptions options;
  options.scene = BUSIEST_LEVEL;
  options.headless = true;
  engine::Application app(options);
  if (!app.Start()) {
    state.SkipWithError("the level did not start");
    return;
  }
  for (int i = 0; i < WARM_UP_FRAMES; ++i) app.Frame(FRAME);
  engine::Physics2DWorld& physics = engine::Physics2DWorld::Get();
  std::unique_ptr<b2World> bare = CopyBodies(physics.state().world);
  const float step = engine::Time::fixedDeltaTime();

  using Clock = std::chrono::steady_clock;
  double frameSeconds = 0;
  double bareSeconds = 0;
  int64_t frames = 0;
  int64_t steps = 0;
  for (auto _ : state) {
    const int64_t before = physics.stepCount();
    const auto t0 = Clock::now();
    for (int i = 0; i < FRAMES_PER_ROUND; ++i) app.Frame(FRAME);
    const auto t1 = Clock::now();
    const int64_t roundSteps = physics.stepCount() - before;
    for (int64_t i = 0; i < roundSteps; ++i) bare->Step(step, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    const auto t2 = Clock::now();
    frameSeconds += std::chrono::duration<double>(t1 - t0).count();
    bareSeconds += std::chrono::duration<double>(t2 - t1).count();
    frames += FRAMES_PER_ROUND;
    steps += roundSteps;
  }
  state.counters["bodies"] = static_cast<double>(physics.bodyCount());
  state.counters["shapes"] = static_cast<double>(physics.shapeCount());
  state.counters["frame_us"] = frameSeconds / static_cast<double>(frames) * 1e6;
  state.counters["box2d_us_per_frame"] = bareSeconds / static_cast<double>(frames) * 1e6;
  state.counters["steps_per_frame"] = static_cast<double>(steps) / static_cast<double>(frames);
  state.counters["ratio"] = bareSeconds > 0 ? frameSeconds / bareSeconds : 0;
}
BENCHMARK(BM_BusiestLevel_Frame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
