// Cost of a steady frame of level 1-01 played by its replay, headless, and of the same level made
// 40 times as wide (generated here: the terrain rows repeated, the spikes copied along). Counted in
// instructions (the process's own user-mode counter, so the figures do not follow machine load)
// and in heap allocations, over frames 300 to 1000.
//
// BM_LevelFrame_Steady fails when a steady frame allocates. BM_LevelFrame_WideRatio reports the
// wide level's frame against 1-01's; it should stay near 1, since only what is near the player is
// drawn, probed and queried. BM_LevelFrame_EveryLevel plays every level that has a replay of its own
// (assets/replays/N-NN.json) from frame 300 to the replay's end and fails, naming the levels, when
// a steady frame of one of them allocates or when a replay no longer meets its expectations.

#include <benchmark/benchmark.h>
#include <execinfo.h>
#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <valgrind/callgrind.h>
#include <ctime>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <new>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Replay.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/serialize/Json.h"
#include "game/level/ReplayHooks.h"

// Every allocation of the process passes here; counted only while a measured frame runs. With
// PLATFORMER_BENCH_ALLOCATION_TRACES=N the call stacks of up to N allocations made in steady frames
// print on stderr (stacks are kept during the frame and printed once it is known to be steady).
namespace {
std::atomic<bool> g_countAllocations{false};
std::atomic<long> g_allocations{0};
long g_tracesLeft = -1;

constexpr int TRACE_DEPTH = 24;
constexpr int TRACES_PER_FRAME = 64;
struct Trace {
  void* frames[TRACE_DEPTH];
  int depth;
};
Trace g_frameTraces[TRACES_PER_FRAME];
int g_frameTraceCount = 0;
const char* g_tracedLevel = "";
int g_tracedFrame = 0;

void TraceAllocation() {
  if (g_tracesLeft < 0) {
    const char* env = std::getenv("PLATFORMER_BENCH_ALLOCATION_TRACES");
    g_tracesLeft = env != nullptr ? std::atol(env) : 0;
  }
  if (g_tracesLeft == 0 || g_frameTraceCount == TRACES_PER_FRAME) return;
  Trace& trace = g_frameTraces[g_frameTraceCount++];
  trace.depth = backtrace(trace.frames, TRACE_DEPTH);
}

// Prints the kept stacks when the frame was steady; forgets them either way.
void EndFrameTraces(bool steady) {
  for (int k = 0; steady && k < g_frameTraceCount && g_tracesLeft > 0; ++k, --g_tracesLeft) {
    std::cerr << "--- allocation in steady frame " << g_tracedFrame << " of " << g_tracedLevel << std::endl;
    backtrace_symbols_fd(g_frameTraces[k].frames, g_frameTraces[k].depth, 2);
  }
  g_frameTraceCount = 0;
}
}  // namespace

void* operator new(std::size_t size) {
  if (g_countAllocations.load(std::memory_order_relaxed)) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    g_countAllocations = false;  // the trace itself may allocate
    TraceAllocation();
    g_countAllocations = true;
  }
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t /*size*/) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t /*size*/) noexcept { std::free(p); }

namespace {

namespace fs = std::filesystem;

constexpr int FIRST_MEASURED_FRAME = 300;
constexpr int LAST_MEASURED_FRAME = 1000;
constexpr int WIDE_FACTOR = 40;
constexpr float LEVEL_WIDTH = 72;            // columns of 1-01's terrain rows
constexpr double REPLAY_TAIL_SECONDS = 1.0;  // the headless runner's frames after a replay's last event

// User-mode instructions retired by this process; reads 0 where the kernel does not allow it.
class InstructionCounter {
 public:
  InstructionCounter() {
    perf_event_attr attr{};
    attr.type = PERF_TYPE_HARDWARE;
    attr.size = sizeof(attr);
    attr.config = PERF_COUNT_HW_INSTRUCTIONS;
    attr.exclude_kernel = 1;
    attr.exclude_hv = 1;
    _fd = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
  }
  ~InstructionCounter() {
    if (_fd >= 0) close(_fd);
  }
  InstructionCounter(const InstructionCounter&) = delete;
  InstructionCounter& operator=(const InstructionCounter&) = delete;
  bool available() const { return _fd >= 0; }
  long long Read() const {
    long long value = 0;
    if (_fd < 0 || read(_fd, &value, sizeof(value)) != sizeof(value)) return 0;
    return value;
  }

 private:
  int _fd = -1;
};

struct FrameCost {
  double instructions = 0;  // per frame (0: no counter here)
  double allocations = 0;   // per frame
  // Allocations in frames that, like the frame before, made, re-parented, switched or destroyed
  // nothing (new components join the update lists in the frame after): these must be none.
  long steadyAllocations = 0;
  double microseconds = 0;  // per frame, processor time of this process
  int steadyFrames = 0;
  bool expectationsMet = false;  // the replay's "expect" block held at its end (runs cut short: true)
};

double CpuMicroseconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// A copy of the assets folder (links) whose 1-01 is `scene`.
std::string AssetsWithScene(const engine::Json& scene) {
  const std::string source = engine::Assets::Root();
  const fs::path root = fs::temp_directory_path() / ("platformer-bench-assets-" + std::to_string(getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "scenes");
  for (const auto& entry : fs::directory_iterator(source)) {
    if (entry.path().filename() != "scenes")
      fs::create_symlink(fs::absolute(entry.path()), root / entry.path().filename());
  }
  for (const auto& entry : fs::directory_iterator(fs::path(source) / "scenes")) {
    if (entry.path().filename() != "1-01.json") {
      fs::create_symlink(fs::absolute(entry.path()), root / "scenes" / entry.path().filename());
    }
  }
  std::ofstream(root / "scenes" / "1-01.json") << scene.dump(1);
  return root.string();
}

// 1-01 with every terrain row repeated `factor` times and the spikes copied into each repeat.
engine::Json WideLevel(int factor) {
  std::ifstream in(engine::Assets::Path("scenes/1-01.json"));
  engine::Json scene = engine::Json::parse(in);
  engine::Json copies = engine::Json::array();
  for (engine::Json& object : scene["objects"]) {
    if (object.contains("components")) {
      for (engine::Json& component : object["components"]) {
        if (!component.contains("rows")) continue;
        for (engine::Json& row : component["rows"]) {
          std::string wide;
          for (int k = 0; k < factor; ++k) wide += row.get<std::string>();
          row = wide;
        }
      }
    }
    if (object.value("name", "") == "Spikes") {
      for (int k = 1; k < factor; ++k) {
        engine::Json copy = object;
        copy["id"] = object["id"].get<std::string>() + "_" + std::to_string(k);
        copy["position"][0] = object["position"][0].get<float>() + LEVEL_WIDTH * static_cast<float>(k);
        copies.push_back(copy);
      }
    }
  }
  for (engine::Json& copy : copies) scene["objects"].push_back(copy);
  return scene;
}

// A level played by a replay: the frames from `firstFrame` up to `lastFrame` (excluded; -1: one
// second past the replay's last event, as the headless runner plays it) are measured.
struct LevelRun {
  std::string scene;
  std::string replay;  // path
  int firstFrame = FIRST_MEASURED_FRAME;
  int lastFrame = LAST_MEASURED_FRAME;
};

// Under callgrind (`valgrind --tool=callgrind --collect-atstart=no`) only the measured frames are
// counted, and each level's count is dumped under its name. The run is set up as the headless
// runner sets up a replay (seed, frozen clock, the game's expectation hooks), so that the level
// plays as it does in CI.
FrameCost PlayLevel(const InstructionCounter& counter, const LevelRun& run, const char* name) {
  engine::AppOptions options;
  options.scene = run.scene;
  options.headless = true;
  options.seed = engine::Replay::RUN_SEED;
  options.dataDir =
      (fs::temp_directory_path() / ("platformer-bench-data-" + std::to_string(getpid()))).string();
  fs::remove_all(options.dataDir);
  std::optional<engine::Replay> replay = engine::Replay::Load(run.replay);
  if (!replay) {
    std::cerr << "cannot read " << run.replay << "\n";
    return {};
  }
  game::InstallReplayHooks();
  engine::Replay::FreezeClock();
  engine::Application app(options);
  if (!replay->SetUpGiven() || !app.Start()) {
    std::cerr << "cannot start " << run.scene << " with its replay\n";
    return {};
  }
  const double dt = replay->frameTime;
  const int lastFrame = run.lastFrame >= 0
                            ? run.lastFrame
                            : static_cast<int>(std::ceil((replay->duration() + REPLAY_TAIL_SECONDS) / dt));
  g_tracedLevel = name;
  long long instructions = 0;
  long allocations = 0;
  long steadyAllocations = 0;
  int steadyFrames = 0;
  uint64_t previousVersion = 0;
  double microseconds = 0;
  for (int k = 0; k < lastFrame; ++k) {
    replay->FeedUntil(static_cast<double>(k) * dt);
    const bool measured = k >= run.firstFrame;
    const long long before = measured ? counter.Read() : 0;
    const double started = measured ? CpuMicroseconds() : 0;
    if (measured) {
      g_allocations = 0;
      g_countAllocations = true;
      CALLGRIND_TOGGLE_COLLECT;
    }
    const uint64_t version = app.world().hierarchyVersion();
    const bool quietBefore = version == previousVersion;
    app.Frame(static_cast<float>(dt));
    previousVersion = version;
    if (measured) {
      CALLGRIND_TOGGLE_COLLECT;
      g_countAllocations = false;
      allocations += g_allocations;
      const bool steady = quietBefore && app.world().hierarchyVersion() == version;
      if (steady) {
        steadyAllocations += g_allocations;
        ++steadyFrames;
      }
      g_tracedFrame = k;
      EndFrameTraces(steady);
      instructions += counter.Read() - before;
      microseconds += CpuMicroseconds() - started;
    }
    engine::Replay::AdvanceClock(dt);
  }
  CALLGRIND_DUMP_STATS_AT(name);
  // Expectations hold at the replay's end only.
  std::vector<std::string> failures;
  if (run.lastFrame < 0) failures = replay->CheckExpect(app.world().activeSceneName());
  for (const std::string& failure : failures)
    std::cerr << name << ": replay expectation failed: " << failure << "\n";
  const double frames = std::max(1, lastFrame - run.firstFrame);
  return {static_cast<double>(instructions) / frames,
          static_cast<double>(allocations) / frames,
          steadyAllocations,
          microseconds / frames,
          steadyFrames,
          failures.empty()};
}

LevelRun Level101() { return {"1-01", engine::Assets::Path("replays/1-01.json")}; }

void PrintCost(const std::string& prefix, const FrameCost& cost) {
  std::cerr << "level frame: " << prefix << "instructions " << cost.instructions << ", " << prefix
            << "allocations " << cost.allocations << ", " << prefix << "us " << cost.microseconds
            << " per frame; " << cost.steadyAllocations << " allocations in " << cost.steadyFrames
            << " steady frames\n";
}

// Counters, and a line on stderr too: a failed benchmark shows no counters.
void Report(benchmark::State& state, const std::string& prefix, const FrameCost& cost) {
  state.counters[prefix + "instructions"] = cost.instructions;
  state.counters[prefix + "allocations"] = cost.allocations;
  state.counters[prefix + "us"] = cost.microseconds;
  state.counters[prefix + "steady_allocations"] = static_cast<double>(cost.steadyAllocations);
  PrintCost(prefix, cost);
}

void BM_LevelFrame_Steady(benchmark::State& state) {
  engine::Debug::SetConsoleLevel(engine::LogLevel::Error);
  InstructionCounter counter;
  FrameCost cost;
  for (auto _ : state) cost = PlayLevel(counter, Level101(), "1-01");
  Report(state, "", cost);
  if (cost.steadyAllocations > 0) state.SkipWithError("a steady frame allocates");
}
BENCHMARK(BM_LevelFrame_Steady)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LevelFrame_WideRatio(benchmark::State& state) {
  engine::Debug::SetConsoleLevel(engine::LogLevel::Error);
  InstructionCounter counter;
  const std::string original = engine::Assets::Root();
  FrameCost narrow;
  FrameCost wide;
  for (auto _ : state) {
    narrow = PlayLevel(counter, Level101(), "1-01");
    const std::string root = AssetsWithScene(WideLevel(WIDE_FACTOR));
    engine::Assets::SetRoot(root);
    wide = PlayLevel(counter, Level101(), "1-01-wide");
    engine::Assets::SetRoot(original);
    fs::remove_all(root);
  }
  Report(state, "narrow_", narrow);
  Report(state, "wide_", wide);
  if (counter.available() && narrow.instructions > 0) {
    state.counters["ratio"] = wide.instructions / narrow.instructions;
  } else if (narrow.microseconds > 0) {
    state.counters["ratio"] = wide.microseconds / narrow.microseconds;
  }
  if (wide.steadyAllocations > 0) state.SkipWithError("a steady frame of the wide level allocates");
}
BENCHMARK(BM_LevelFrame_WideRatio)->Iterations(1)->Unit(benchmark::kMillisecond);

// Every level with a replay of its own, in name order: 1-01.json, not 1-01.revive.json or the menus'.
std::vector<LevelRun> EveryLevel() {
  static const std::regex LEVEL_NAME(R"(\d-\d\d)");
  std::vector<LevelRun> levels;
  for (const auto& entry : fs::directory_iterator(engine::Assets::Path("replays"))) {
    const std::string scene = entry.path().stem().string();
    if (entry.path().extension() == ".json" && std::regex_match(scene, LEVEL_NAME)) {
      levels.push_back({scene, entry.path().string(), FIRST_MEASURED_FRAME, -1});
    }
  }
  std::sort(levels.begin(), levels.end(),
            [](const LevelRun& a, const LevelRun& b) { return a.scene < b.scene; });
  return levels;
}

void BM_LevelFrame_EveryLevel(benchmark::State& state) {
  engine::Debug::SetConsoleLevel(engine::LogLevel::Error);
  InstructionCounter counter;
  const std::vector<LevelRun> levels = EveryLevel();
  std::vector<FrameCost> costs(levels.size());
  for (auto _ : state) {
    for (size_t k = 0; k < levels.size(); ++k)
      costs[k] = PlayLevel(counter, levels[k], levels[k].scene.c_str());
  }
  std::string allocating;
  std::string broken;
  for (size_t k = 0; k < levels.size(); ++k) {
    const std::string& scene = levels[k].scene;
    PrintCost(scene + "_", costs[k]);
    state.counters[scene + "_steady_allocations"] = static_cast<double>(costs[k].steadyAllocations);
    if (costs[k].steadyAllocations > 0) allocating += " " + scene;
    if (!costs[k].expectationsMet) broken += " " + scene;
  }
  state.counters["levels"] = static_cast<double>(levels.size());
  if (levels.empty()) {
    state.SkipWithError("no level replays in assets/replays");
  } else if (!allocating.empty()) {
    state.SkipWithError(("a steady frame allocates in" + allocating).c_str());
  } else if (!broken.empty()) {
    state.SkipWithError(("the replay no longer plays its level through in" + broken).c_str());
  }
}
BENCHMARK(BM_LevelFrame_EveryLevel)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
