// The game's start as a player meets it: the platformer executable started headless on 1-01 for one
// frame, from exec to exit (loader, static set-up, settings, the scene, the frame, the teardown), in
// wall time, against a data folder made by a first run.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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

}  // namespace
