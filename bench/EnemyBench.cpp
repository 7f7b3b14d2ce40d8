// The busiest enemy level, 2-01 (32 enemies: walkers, hoppers and a mushroom group, each with its
// brain, mover and contact relays), one headless frame at a time, against a bare Box2D world holding
// the same bodies and shapes stepped once per frame, side by side in one run. And the brain's own
// cost: every walker's brain ticking with its throttle off, per enemy per tick.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <map>
#include <memory>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TilemapCollider2D.h"
#include "game/enemies/Character.h"
#include "game/enemies/brain/AIBrain.h"
#include "game/level/GamePlayController.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr float PHYSICS_STEP = 0.02f;
constexpr int START_FRAMES = 180;  // past the start countdown, with every brain running

std::unique_ptr<engine::Application> StartLevel(const char* scene) {
  engine::Debug::SetConsoleLevel(engine::LogLevel::Error);
  engine::AppOptions options;
  options.scene = scene;
  options.headless = true;
  auto app = std::make_unique<engine::Application>(options);
  if (!app->Start()) return nullptr;
  for (int i = 0; i < START_FRAMES; ++i) app->Frame(FRAME);
  return app;
}

b2Vec2 Vec(engine::Vector2 v) { return {v.x, v.y}; }

// Every body and shape of the running scene, copied into a bare Box2D world.
struct MirrorWorld {
  b2World world{b2Vec2(0, -9.81f)};

  MirrorWorld() {
    std::map<engine::Rigidbody2D*, b2Body*> bodies;
    for (engine::Collider2D* c : engine::FindObjectsOfType<engine::Collider2D>()) {
      if (!c->enabled()) continue;
      engine::Rigidbody2D* rb = c->attachedRigidbody();
      const engine::Vector3 p = c->transform()->position();
      b2Body* body = nullptr;
      // Colliders on a body's children are shapes of that body, placed where they sit.
      b2Vec2 shift{0, 0};
      if (rb != nullptr) {
        const engine::Vector3 bp = rb->transform()->position();
        shift = {p.x - bp.x, p.y - bp.y};
        if (auto it = bodies.find(rb); it != bodies.end()) {
          body = it->second;
        } else {
          b2BodyDef def;
          def.position.Set(bp.x, bp.y);
          def.type = rb->isKinematic() ? b2_kinematicBody : b2_dynamicBody;
          def.fixedRotation = rb->freezeRotation();
          def.linearVelocity = Vec(rb->velocity());
          def.gravityScale = rb->gravityScale();
          body = bodies[rb] = world.CreateBody(&def);
        }
      } else {
        b2BodyDef def;
        def.position.Set(p.x, p.y);
        body = world.CreateBody(&def);
      }
      b2FixtureDef fixture;
      fixture.isSensor = c->isTrigger();
      fixture.density = 1;
      if (auto* box = dynamic_cast<engine::BoxCollider2D*>(c)) {
        b2PolygonShape shape;
        shape.SetAsBox(box->size().x / 2, box->size().y / 2, Vec(box->offset()) + shift, 0);
        fixture.shape = &shape;
        body->CreateFixture(&fixture);
      } else if (auto* circle = dynamic_cast<engine::CircleCollider2D*>(c)) {
        b2CircleShape shape;
        shape.m_radius = circle->radius();
        shape.m_p = Vec(circle->offset()) + shift;
        fixture.shape = &shape;
        body->CreateFixture(&fixture);
      } else if (auto* tiles = dynamic_cast<engine::TilemapCollider2D*>(c)) {
        for (const auto& r : engine::TilemapCollider2D::MergeCells(tiles->rows, tiles->solid)) {
          b2PolygonShape shape;
          const float hx = static_cast<float>(r.width) * 0.5f;
          const float hy = static_cast<float>(r.height) * 0.5f;
          shape.SetAsBox(hx, hy, b2Vec2(static_cast<float>(r.x) + hx, -static_cast<float>(r.y) - hy), 0);
          fixture.shape = &shape;
          body->CreateFixture(&fixture);
        }
      }
    }
  }

  void Step() {
    world.Step(PHYSICS_STEP, engine::Physics2DWorld::VELOCITY_ITERATIONS,
               engine::Physics2DWorld::POSITION_ITERATIONS);
  }
};

int ActiveEnemies() {
  int n = 0;
  for (game::Character* c : engine::FindObjectsOfType<game::Character>()) n += c->IsDead() ? 0 : 1;
  return n;
}

// One frame of the level (input, brains, movers, physics, contacts, tweens, animation, camera)
// against one bare step of the same bodies.
void BM_BusiestEnemyLevel_FrameVsBox2D(benchmark::State& state) {
  std::unique_ptr<engine::Application> app = StartLevel("2-01");
  if (!app) {
    state.SkipWithError("level 2-01 did not start");
    return;
  }
  MirrorWorld raw;
  using Clock = std::chrono::steady_clock;
  Clock::duration frameTime{};
  Clock::duration rawTime{};
  int64_t frames = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    app->Frame(FRAME);
    const auto t1 = Clock::now();
    raw.Step();
    const auto t2 = Clock::now();
    frameTime += t1 - t0;
    rawTime += t2 - t1;
    ++frames;
  }
  auto micros = [frames](Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count() /
           static_cast<double>(std::max<int64_t>(1, frames));
  };
  state.counters["enemies"] = ActiveEnemies();
  state.counters["bodies"] = raw.world.GetBodyCount();
  state.counters["frame_us"] = micros(frameTime);
  state.counters["box2d_us"] = micros(rawTime);
  state.counters["ratio"] = micros(frameTime) / std::max(1e-9, micros(rawTime));
}
BENCHMARK(BM_BusiestEnemyLevel_FrameVsBox2D)->Unit(benchmark::kMicrosecond);

// Every brain of the level ticked once per iteration with its throttle off, so each tick runs its
// state's actions and evaluates its transitions (ray casts included).
void BM_BrainTickPerEnemy(benchmark::State& state) {
  std::unique_ptr<engine::Application> app = StartLevel("2-01");
  if (!app) {
    state.SkipWithError("level 2-01 did not start");
    return;
  }
  std::vector<game::AIBrain*> brains = engine::FindObjectsOfType<game::AIBrain>();
  for (game::AIBrain* b : brains) b->ActionsFrequency = b->DecisionFrequency = -1;
  for (auto _ : state) {
    for (game::AIBrain* b : brains) b->Update();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(brains.size()));
  state.counters["brains"] = static_cast<double>(brains.size());
  state.counters["ns_per_brain_tick"] =
      benchmark::Counter(static_cast<double>(state.iterations() * static_cast<int64_t>(brains.size())),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BrainTickPerEnemy)->Unit(benchmark::kMicrosecond);

}  // namespace
