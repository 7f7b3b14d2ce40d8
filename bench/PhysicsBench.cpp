// Step cost of the 2D physics layer against the same world built directly in Box2D, and merged
// tile terrain against one body per tile.
//
// The level world: a two-storey terrain, 440 crates resting (asleep) on the ground floor, 60
// walkers patrolling the upper floor (their velocity set every step, as movers do), and 300 trigger
// coins along the walkers' path, so trigger contacts begin and end every few steps.
// BM_LevelStep_Ratio steps both worlds in the same run and reports layer time / Box2D time.
//
// Probes on a wide terrain: 1-01's terrain rows repeated 40 times (one merged collider of
// hundreds of pieces), probed as the player probes (ground box, downward ray, wall cast) near its
// start and near its end. BM_TerrainProbe_EndOverStart reports the end's cost over the start's; it
// should stay near 1, since a probe tests only the pieces near it.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TilemapCollider2D.h"
#include "engine/serialize/Json.h"

namespace {

constexpr float STEP = 0.02f;
constexpr int CRATES = 440;
constexpr int WALKERS = 60;
constexpr int COINS = 300;
constexpr int TURN_STEPS = 100;  // walkers turn round this often
constexpr float WALK_SPEED = 2;
constexpr int WARM_UP_STEPS = 60;
constexpr int LEVEL_COLUMNS = 300;  // cells of 1 m

// Two floors of a level: the ground (rows 6-7) and an upper walkway (row 1), as authored rows.
std::vector<std::string> LevelRows() {
  std::vector<std::string> rows(8, std::string(LEVEL_COLUMNS, '.'));
  rows[1] = std::string(LEVEL_COLUMNS, '#');
  rows[6] = std::string(LEVEL_COLUMNS, '#');
  rows[7] = std::string(LEVEL_COLUMNS, '#');
  return rows;
}
constexpr float LEVEL_TOP = 8;  // the terrain object's y: row r spans y in [7 - r, 8 - r]
constexpr float GROUND_TOP = 2;
constexpr float WALKWAY_TOP = 7;

float CrateX(int i) { return 2 + 0.65f * static_cast<float>(i); }
float WalkerX(int i) { return 3 + 4.9f * static_cast<float>(i); }
float CoinX(int i) { return 1 + 0.99f * static_cast<float>(i); }

// All walkers patrol in step, so they never run into each other.
float WalkVelocity(int step) { return (step / TURN_STEPS) % 2 == 0 ? WALK_SPEED : -WALK_SPEED; }

// --- The level through the engine layer -------------------------------------------------------

class CoinCounter final : public engine::Component, public engine::ContactListener {
 public:
  int touched = 0;
  void OnTriggerEnter2D(engine::Collider2D* /*other*/) override { ++touched; }
  void OnTriggerExit2D(engine::Collider2D* /*other*/) override { ++touched; }
};

struct LayerLevel {
  std::unique_ptr<engine::World> world;
  std::vector<engine::Rigidbody2D*> walkers;
  std::vector<engine::Rigidbody2D*> crates;
  int step = 0;

  LayerLevel() {
    world = std::make_unique<engine::World>();
    engine::Time::SetFixedDeltaTime(STEP);
    auto* terrain = engine::GameObject::Create("terrain");
    terrain->transform()->SetPosition({0, LEVEL_TOP, 0});
    auto* tiles = terrain->AddComponent<engine::TilemapCollider2D>();
    tiles->rows = LevelRows();
    tiles->Rebuild();
    for (int i = 0; i < CRATES; ++i) {
      auto* go = engine::GameObject::Create("crate");
      go->transform()->SetPosition({CrateX(i), GROUND_TOP + 0.25f, 0});
      crates.push_back(go->AddComponent<engine::Rigidbody2D>());
      go->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    }
    for (int i = 0; i < WALKERS; ++i) {
      auto* go = engine::GameObject::Create("walker");
      go->transform()->SetPosition({WalkerX(i), WALKWAY_TOP + 0.5f, 0});
      auto* rb = go->AddComponent<engine::Rigidbody2D>();
      rb->SetFreezeRotation(true);
      go->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 1});
      go->AddComponent<CoinCounter>();
      walkers.push_back(rb);
    }
    for (int i = 0; i < COINS; ++i) {
      auto* go = engine::GameObject::Create("coin");
      go->transform()->SetPosition({CoinX(i), WALKWAY_TOP + 0.6f, 0});
      auto* c = go->AddComponent<engine::CircleCollider2D>();
      c->SetRadius(0.25f);
      c->SetIsTrigger(true);
    }
    engine::Physics2DWorld::Get().FlushChanges();
    for (auto* rb : crates) rb->Sleep();
    for (int i = 0; i < WARM_UP_STEPS; ++i) Step();
  }

  void Step() {
    for (int i = 0; i < WALKERS; ++i) {
      engine::Rigidbody2D* rb = walkers[static_cast<size_t>(i)];
      rb->SetVelocity({WalkVelocity(step), rb->velocity().y});
    }
    engine::Physics2DWorld::Get().OnFixedStep(STEP);
    ++step;
  }
};

// --- The same level directly in Box2D ---------------------------------------------------------

class CountingListener final : public b2ContactListener {
 public:
  int events = 0;
  void BeginContact(b2Contact* /*contact*/) override { ++events; }
  void EndContact(b2Contact* /*contact*/) override { ++events; }
};

struct RawLevel {
  b2World world{b2Vec2(0, -9.81f)};
  CountingListener listener;
  std::vector<b2Body*> walkers;
  int step = 0;

  RawLevel() {
    world.SetContactListener(&listener);
    // The terrain as the layer builds it: one static body with the merged boxes.
    b2BodyDef terrainDef;
    terrainDef.position.Set(0, LEVEL_TOP);
    b2Body* terrain = world.CreateBody(&terrainDef);
    for (const auto& r : engine::TilemapCollider2D::MergeCells(LevelRows(), "#")) {
      b2PolygonShape box;
      float hx = static_cast<float>(r.width) * 0.5f;
      float hy = static_cast<float>(r.height) * 0.5f;
      box.SetAsBox(hx, hy, b2Vec2(static_cast<float>(r.x) + hx, -static_cast<float>(r.y) - hy), 0);
      b2FixtureDef fixture;
      fixture.shape = &box;
      fixture.friction = 0.4f;
      terrain->CreateFixture(&fixture);
    }
    b2PolygonShape crateShape;
    crateShape.SetAsBox(0.25f, 0.25f);
    for (int i = 0; i < CRATES; ++i) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position.Set(CrateX(i), GROUND_TOP + 0.25f);
      def.awake = false;
      b2FixtureDef fixture;
      fixture.shape = &crateShape;
      fixture.density = 4;      // 0.25 m2: mass 1
      fixture.friction = 0.4f;  // the colliders' default
      world.CreateBody(&def)->CreateFixture(&fixture);
    }
    b2PolygonShape walkerShape;
    walkerShape.SetAsBox(0.25f, 0.5f);
    for (int i = 0; i < WALKERS; ++i) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.fixedRotation = true;
      def.position.Set(WalkerX(i), WALKWAY_TOP + 0.5f);
      b2Body* body = world.CreateBody(&def);
      b2FixtureDef fixture;
      fixture.shape = &walkerShape;
      fixture.density = 2;  // 0.5 m2: mass 1
      fixture.friction = 0.4f;
      body->CreateFixture(&fixture);
      walkers.push_back(body);
    }
    b2CircleShape coinShape;
    coinShape.m_radius = 0.25f;
    for (int i = 0; i < COINS; ++i) {
      b2BodyDef def;
      def.position.Set(CoinX(i), WALKWAY_TOP + 0.6f);
      b2FixtureDef fixture;
      fixture.shape = &coinShape;
      fixture.isSensor = true;
      world.CreateBody(&def)->CreateFixture(&fixture);
    }
    for (int i = 0; i < WARM_UP_STEPS; ++i) Step();
  }

  void Step() {
    for (int i = 0; i < WALKERS; ++i) {
      b2Body* body = walkers[static_cast<size_t>(i)];
      body->SetLinearVelocity(b2Vec2(WalkVelocity(step), body->GetLinearVelocity().y));
    }
    world.Step(STEP, engine::Physics2DWorld::VELOCITY_ITERATIONS,
               engine::Physics2DWorld::POSITION_ITERATIONS);
    ++step;
  }
};

int AwakeBodies(b2World& world) {
  int awake = 0;
  for (b2Body* b = world.GetBodyList(); b != nullptr; b = b->GetNext()) {
    if (b->GetType() == b2_dynamicBody && b->IsAwake()) ++awake;
  }
  return awake;
}

void BM_LevelStep_Box2D(benchmark::State& state) {
  RawLevel level;
  for (auto _ : state) level.Step();
  state.counters["awake"] = AwakeBodies(level.world);
  state.counters["events"] = level.listener.events;
}
BENCHMARK(BM_LevelStep_Box2D)->Unit(benchmark::kMicrosecond);

void BM_LevelStep_EngineLayer(benchmark::State& state) {
  engine::Debug::SetConsoleLevel(engine::LogLevel::Error);
  LayerLevel level;
  for (auto _ : state) level.Step();
  int awake = 0;
  for (auto* rb : level.crates) awake += rb->IsAwake() ? 1 : 0;
  for (auto* rb : level.walkers) awake += rb->IsAwake() ? 1 : 0;
  state.counters["awake"] = awake;
}
BENCHMARK(BM_LevelStep_EngineLayer)->Unit(benchmark::kMicrosecond);

// Both worlds step by step in one loop; "ratio" is the layer's time over Box2D's.
void BM_LevelStep_Ratio(benchmark::State& state) {
  engine::Debug::SetConsoleLevel(engine::LogLevel::Error);
  RawLevel raw;
  LayerLevel layer;
  using Clock = std::chrono::steady_clock;
  Clock::duration rawTime{};
  Clock::duration layerTime{};
  int64_t steps = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    raw.Step();
    auto t1 = Clock::now();
    layer.Step();
    auto t2 = Clock::now();
    rawTime += t1 - t0;
    layerTime += t2 - t1;
    ++steps;
  }
  auto micros = [&](Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count() /
           static_cast<double>(std::max<int64_t>(1, steps));
  };
  state.counters["box2d_us"] = micros(rawTime);
  state.counters["layer_us"] = micros(layerTime);
  state.counters["ratio"] = micros(layerTime) / std::max(1e-9, micros(rawTime));
}
BENCHMARK(BM_LevelStep_Ratio)->Unit(benchmark::kMicrosecond);

// --- Terrain: merged boxes against a body per tile -------------------------------------------

constexpr int TERRAIN_COLUMNS = 500;
constexpr int TERRAIN_ROWS = 4;

struct TerrainLevel {
  std::unique_ptr<engine::World> world;
  std::vector<engine::Rigidbody2D*> walkers;
  int step = 0;

  explicit TerrainLevel(bool merged) {
    world = std::make_unique<engine::World>();
    engine::Time::SetFixedDeltaTime(STEP);
    std::vector<std::string> rows(TERRAIN_ROWS, std::string(TERRAIN_COLUMNS, '#'));
    if (merged) {
      auto* terrain = engine::GameObject::Create("terrain")->AddComponent<engine::TilemapCollider2D>();
      terrain->rows = rows;
      terrain->Rebuild();
    } else {
      for (int r = 0; r < TERRAIN_ROWS; ++r) {
        for (int c = 0; c < TERRAIN_COLUMNS; ++c) {
          auto* tile = engine::GameObject::Create("tile");
          tile->transform()->SetPosition({static_cast<float>(c) + 0.5f, -static_cast<float>(r) - 0.5f, 0});
          tile->AddComponent<engine::BoxCollider2D>();
        }
      }
    }
    for (int i = 0; i < WALKERS; ++i) {
      auto* go = engine::GameObject::Create("walker");
      go->transform()->SetPosition({4 + 8 * static_cast<float>(i), 0.5f, 0});
      auto* rb = go->AddComponent<engine::Rigidbody2D>();
      rb->SetFreezeRotation(true);
      go->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 1});
      walkers.push_back(rb);
    }
    for (int i = 0; i < WARM_UP_STEPS; ++i) Step();
  }

  void Step() {
    for (int i = 0; i < WALKERS; ++i) {
      engine::Rigidbody2D* rb = walkers[static_cast<size_t>(i)];
      rb->SetVelocity({WalkVelocity(step), rb->velocity().y});
    }
    engine::Physics2DWorld::Get().OnFixedStep(STEP);
    ++step;
  }
};

void BM_Terrain(benchmark::State& state) {
  engine::Debug::SetConsoleLevel(engine::LogLevel::Error);
  TerrainLevel level(state.range(0) != 0);
  for (auto _ : state) level.Step();
  state.counters["shapes"] = engine::Physics2DWorld::Get().shapeCount();
  state.counters["bodies"] = engine::Physics2DWorld::Get().bodyCount();
  state.SetLabel(state.range(0) != 0 ? "merged tilemap" : "body per tile");
}
BENCHMARK(BM_Terrain)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// --- Probes at the start and the end of a wide terrain ---------------------------------------

constexpr int WIDE_FACTOR = 40;
constexpr int PROBES_PER_BATCH = 1000;
constexpr float PROBE_COLUMN = 5.5f;  // a column on the ground floor of every repeat
constexpr float PROBE_LIFT = 0.5f;    // the probing body's centre above the ground

struct WideTerrain {
  std::unique_ptr<engine::World> world;
  float width = 0;        // metres
  float repeatWidth = 0;  // 1-01's own width
  float groundY = 0;      // top of the ground under the probe column
  bool valid = false;

  WideTerrain() {
    world = std::make_unique<engine::World>();
    std::ifstream in(engine::Assets::Path("scenes/1-01.json"));
    const engine::Json scene = engine::Json::parse(in, nullptr, false);
    std::vector<std::string> rows;
    if (!scene.is_discarded()) {
      for (const engine::Json& object : scene.value("objects", engine::Json::array())) {
        for (const engine::Json& component : object.value("components", engine::Json::array())) {
          if (component.value("type", "") != "TilemapCollider2D" || !rows.empty()) continue;
          for (const engine::Json& row : component["rows"]) {
            std::string wide;
            for (int k = 0; k < WIDE_FACTOR; ++k) wide += row.get<std::string>();
            rows.push_back(wide);
          }
        }
      }
    }
    if (rows.empty()) return;
    const float top = static_cast<float>(rows.size());
    auto* go = engine::GameObject::Create("terrain");
    go->transform()->SetPosition({0, top, 0});
    auto* tiles = go->AddComponent<engine::TilemapCollider2D>();
    tiles->rows = rows;
    tiles->Rebuild();
    width = static_cast<float>(rows.front().size());
    repeatWidth = width / WIDE_FACTOR;
    // The ground under the probe column, where a ray from above meets it.
    const engine::RaycastHit2D ground = engine::Physics2D::Raycast({PROBE_COLUMN, top + 1}, {0, -1});
    groundY = ground.point.y;
    valid = static_cast<bool>(ground);
  }

  // The player's probes at x: its ground box, a ray down and a cast towards a wall.
  static int Probe(float x, float y) {
    int hits = 0;
    const engine::Vector2 centre{x, y};
    hits +=
        engine::Physics2D::OverlapBox(centre + engine::Vector2{0, -PROBE_LIFT}, {0.45f, 0.1f}, 0) != nullptr;
    hits += static_cast<bool>(engine::Physics2D::Raycast(centre, {0, -1}, 2));
    hits += static_cast<bool>(engine::Physics2D::BoxCast(centre, {0.5f, 0.9f}, 0, {1, 0}, 0.2f));
    return hits;
  }

  float StartX() const { return PROBE_COLUMN; }
  float EndX() const { return width - repeatWidth + PROBE_COLUMN; }
};

void BM_TerrainProbe(benchmark::State& state) {
  engine::Debug::SetConsoleLevel(engine::LogLevel::Error);
  WideTerrain terrain;
  if (!terrain.valid) {
    state.SkipWithError("cannot read 1-01's terrain");
    return;
  }
  const float x = state.range(0) == 0 ? terrain.StartX() : terrain.EndX();
  int hits = 0;
  for (auto _ : state) hits += WideTerrain::Probe(x, terrain.groundY + PROBE_LIFT);
  state.counters["hits_per_probe"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
  state.counters["shapes"] = engine::Physics2DWorld::Get().shapeCount();
  state.SetLabel(state.range(0) == 0 ? "start" : "end");
}
BENCHMARK(BM_TerrainProbe)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

// Both ends probed in alternating batches of one run; "ratio" is the end's time over the start's.
void BM_TerrainProbe_EndOverStart(benchmark::State& state) {
  engine::Debug::SetConsoleLevel(engine::LogLevel::Error);
  WideTerrain terrain;
  if (!terrain.valid) {
    state.SkipWithError("cannot read 1-01's terrain");
    return;
  }
  using Clock = std::chrono::steady_clock;
  Clock::duration startTime{};
  Clock::duration endTime{};
  const float y = terrain.groundY + PROBE_LIFT;
  int hits = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    for (int i = 0; i < PROBES_PER_BATCH; ++i) hits += WideTerrain::Probe(terrain.StartX(), y);
    auto t1 = Clock::now();
    for (int i = 0; i < PROBES_PER_BATCH; ++i) hits += WideTerrain::Probe(terrain.EndX(), y);
    auto t2 = Clock::now();
    startTime += t1 - t0;
    endTime += t2 - t1;
  }
  benchmark::DoNotOptimize(hits);
  const double probes = static_cast<double>(state.iterations()) * PROBES_PER_BATCH;
  state.counters["start_ns"] = std::chrono::duration<double, std::nano>(startTime).count() / probes;
  state.counters["end_ns"] = std::chrono::duration<double, std::nano>(endTime).count() / probes;
  state.counters["ratio"] = std::chrono::duration<double>(endTime).count() /
                            std::max(1e-12, std::chrono::duration<double>(startTime).count());
}
BENCHMARK(BM_TerrainProbe_EndOverStart)->Unit(benchmark::kMillisecond);

}  // namespace
