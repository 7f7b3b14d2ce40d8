// The game's start as a player meets it: the platformer executable started headless on 1-01 for one
// frame, in wall time, against a data folder made by a first run. OneFrame is exec to exit (loader,
// static set-up, settings, the scene, the frame, the teardown); ToFirstFrame is exec to the line the
// runner sends once its frames are done, with the median and the fastest of its runs as counters.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the command with stdout and stderr closed; false when it cannot start or exits non-zero.
bool Run(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  int status = 0;
  return spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_StartHeadless_1_01_OneFrame(benchmark::State& state) {
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("startup_bench_" + std::to_string(::getpid()));
  const std::vector<std::string> args = {
      PLATFORMER_EXECUTABLE, "--headless", "--scene", "1-01", "--frames", "1", "--data-dir", data.string()};
  if (!Run(args)) {
    state.SkipWithError("the platformer did not run");
    return;
  }
  for (auto _ : state) {
    if (!Run(args)) {
      state.SkipWithError("the platformer failed");
      break;
    }
  }
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_StartHeadless_1_01_OneFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

constexpr std::string_view FRAMES_DONE_LINE = "platformer: ran ";

// Runs the command with stdout read through a pipe; the seconds from the spawn until the runner's
// frames-done line arrives, or a negative number when it cannot start, never sends it or fails.
double SecondsToFramesDone(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  double seconds = -1;
  std::string out;
  char buffer[4096];
  ssize_t got = 0;
  while (spawned == 0 && (got = read(pipeFds[0], buffer, sizeof(buffer))) > 0) {
    out.append(buffer, static_cast<size_t>(got));
    if (seconds < 0 && out.find(FRAMES_DONE_LINE) != std::string::npos) {
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
  }
  close(pipeFds[0]);
  int status = 0;
  const bool ok =
      spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return ok ? seconds : -1;
}

void BM_StartHeadless_1_01_ToFirstFrame(benchmark::State& state) {
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("startup_bench_first_" + std::to_string(::getpid()));
  const std::vector<std::string> args = {
      PLATFORMER_EXECUTABLE, "--headless", "--scene", "1-01", "--frames", "1", "--data-dir", data.string()};
  if (SecondsToFramesDone(args) < 0) {
    state.SkipWithError("the platformer did not run");
    return;
  }
  std::vector<double> samples;
  for (auto _ : state) {
    const double seconds = SecondsToFramesDone(args);
    if (seconds < 0) {
      state.SkipWithError("the platformer failed");
      break;
    }
    state.SetIterationTime(seconds);
    samples.push_back(seconds * 1000);
  }
  if (!samples.empty()) {
    std::sort(samples.begin(), samples.end());
    state.counters["median_ms"] = samples[samples.size() / 2];
    state.counters["fastest_ms"] = samples.front();
  }
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_StartHeadless_1_01_ToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

}  // namespace
