// The headless runner: fixed frame time, no display, optional replay and screenshot.

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iostream>

#include "engine/app/Application.h"
#include "engine/app/Replay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"

namespace engine {
namespace {

constexpr int DEFAULT_FRAMES = 600;
constexpr double REPLAY_TAIL_SECONDS = 1.0;  // frames kept running after a replay's last event

// FNV-1a over the bytes of everything fed in: stable across runs and platforms of one build.
class StateHasher final {
 public:
  void Add(std::string_view text) {
    for (char c : text) Byte(static_cast<unsigned char>(c));
    Byte(0);  // keeps "ab"+"c" apart from "a"+"bc"
  }
  // Hashes the exact bit pattern, so 0.0 and -0.0 give different hashes although they compare
  // equal. Shifting takes the low byte first whatever the machine's byte order.
  void Add(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    for (int i = 0; i < 4; ++i) Byte(static_cast<unsigned char>(bits >> (8 * i)));
  }
  void Add(int64_t value) {
    // The cast to unsigned comes before the shift, so a negative number yields its two's
    // complement bytes: -1 feeds eight bytes of 255.
    for (int i = 0; i < 8; ++i) Byte(static_cast<unsigned char>(static_cast<uint64_t>(value) >> (8 * i)));
  }
  std::string Hex() const { return fmt::format("{:016x}", _hash); }

 private:
  void Byte(unsigned char b) {
    constexpr uint64_t PRIME = 1099511628211ull;
    // The exclusive or comes before the multiplication, as FNV-1a requires, and the unsigned
    // product wraps modulo 2^64.
    _hash = (_hash ^ b) * PRIME;
  }
  uint64_t _hash = 14695981039346656037ull;
};

}  // namespace

// Feeds everything in list order, so two runs match when they also hold their objects in the same
// order.
std::string StateHash(World& world) {
  StateHasher h;
  h.Add(world.activeSceneName());
  h.Add(static_cast<int64_t>(Time::frameCount()));
  for (const auto& go : world.objects()) {
    // Destroyed objects that are still in the list are left out.
    if (!IsAlive(go.get())) continue;
    h.Add(go->name);
    h.Add(static_cast<int64_t>(go->activeSelf()));
    const Vector3 p = go->transform()->position();
    h.Add(p.x);
    h.Add(p.y);
    h.Add(p.z);
    h.Add(go->transform()->rotation());
  }
  for (const auto& [key, value] : PlayerPrefs::Current().Entries()) {
    h.Add(key);
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::string>) {
            h.Add(std::string_view(v));
          } else if constexpr (std::is_same_v<T, float>) {
            h.Add(v);
          } else {
            // Whatever is neither text nor float is widened to 64 bits, so the number counts and
            // its original width does not.
            h.Add(static_cast<int64_t>(v));
          }
        },
        value);
  }
  return h.Hex();
}

int RunHeadless(const AppOptions& options) {
  std::optional<Replay> replay;
  if (!Replay::LoadGiven(options.replay, replay)) return 1;
  // The unset marker -1 lies outside the range itself, so it is ruled out first. Both this check
  // and the replay's come before the Application exists, so a bad command line opens no settings
  // store.
  if (options.dt != AppOptions::DT_UNSET && !Replay::IsFrameTimeInRange(options.dt)) {
    std::cerr << "platformer: --dt " << options.dt << " is out of range: give seconds from "
              << Replay::MIN_FRAME_TIME << " to " << Replay::MAX_FRAME_TIME << "\n";
    return 1;
  }
  const double dt = options.dt != AppOptions::DT_UNSET ? options.dt
                    : replay                           ? replay->frameTime
                                                       : Replay::DEFAULT_FRAME_TIME;
  int frames = options.frames;
  // A last event at 2 s with a frame time of 0.25 gives ceil((2 + 1) / 0.25) = 12 frames. The
  // longest replay at the shortest frame time needs about 864 million, which fits an int.
  if (frames < 0) {
    // Bounded: moments lie within a day and frame times are at least MIN_FRAME_TIME.
    frames = replay ? static_cast<int>(std::ceil((replay->duration() + REPLAY_TAIL_SECONDS) / dt))
                    : DEFAULT_FRAMES;
  }

  AppOptions runOptions = options;
  if (replay) {
    // A seed from the command line wins over the replay's. Seed and clock are settled before the
    // constructor, which draws on both.
    if (!runOptions.seed) runOptions.seed = Replay::RUN_SEED;
    Replay::FreezeClock();
  }
  Application app(runOptions);
  // Runs between construction and Start: the store and the world exist by now, and the first scene
  // loads with the set-up in place.
  if (replay && !replay->SetUpGiven()) {
    std::cerr << "platformer: cannot set up the \"given\" block of replay " << options.replay << "\n";
    return 1;
  }
  if (!app.Start()) {
    std::cerr << "platformer: cannot start scene \"" << app.StartSceneName() << "\" (see the log above)\n";
    return 1;
  }
  for (int k = 0; k < frames; ++k) {
    // The start of frame k is k times dt and not a running sum, so rounding does not build up.
    // With a replay frameTime of 1/60 and --dt 1/30, an event at frame 120 means 2 s and is fed
    // before k = 60. The clock moves after the frame, so frame 0 sees the frozen moment.
    if (replay) replay->FeedUntil(static_cast<double>(k) * dt);
    app.Frame(static_cast<float>(dt));
    if (replay) Replay::AdvanceClock(dt);
  }
  // Sent at once, so a watching process learns when the frames were done, before the teardown.
  std::cout << "platformer: ran " << frames << " frames of scene \"" << app.world().activeSceneName()
            << "\"\n"
            << std::flush;
  if (options.stateHash) std::cout << "platformer: state hash " << StateHash(app.world()) << "\n";
  if (!options.screenshot.empty()) {
    if (!app.SaveScreenshot(options.screenshot)) {
      std::cerr << "platformer: could not write screenshot " << options.screenshot << "\n";
      return 1;
    }
    std::cout << "platformer: wrote " << options.screenshot << "\n";
  }
  if (replay) {
    // Checked after the hash and the screenshot are out, so a run that fails its expectations
    // still leaves both behind.
    const std::vector<std::string> failures = replay->CheckExpect(app.world().activeSceneName());
    for (const std::string& failure : failures) {
      std::cerr << "platformer: replay " << options.replay << " at frame time " << dt << ": " << failure
                << "\n";
    }
    if (!failures.empty()) return 1;
    if (!replay->expect.is_null()) std::cout << "platformer: replay expectations met\n";
  }
  return 0;
}

}  // namespace engine
