// The sound card through SDL: the fallback when there is none, and the cap on queued sound.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/sdl/SdlAudioOutput.h"
#include "tests/support/TestSupport.h"

namespace {

constexpr int RATE = engine::AudioOutput::SAMPLE_RATE;

// Sets SDL_AUDIODRIVER for one scope.
class AudioDriver {
 public:
  explicit AudioDriver(const char* driver) {
    if (const char* saved = std::getenv("SDL_AUDIODRIVER")) _saved = saved;
    ::setenv("SDL_AUDIODRIVER", driver, 1);
  }
  ~AudioDriver() {
    if (_saved) {
      ::setenv("SDL_AUDIODRIVER", _saved->c_str(), 1);
    } else {
      ::unsetenv("SDL_AUDIODRIVER");
    }
  }

 private:
  std::optional<std::string> _saved;
};

TEST(SdlAudioOutput, WithoutAUsableDeviceOpenLogsOnceAndGivesNone) {
  AudioDriver driver("no_such_driver");
  engine::LogCapture log;
  EXPECT_FALSE(engine::SdlAudioOutput::Open());
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.Contains("runs without sound"));
}

TEST(SdlAudioOutput, FramesThatOutrunTheDeviceAreDroppedAtTheCap) {
  AudioDriver driver("dummy");  // SDL's silent driver: a device that takes sound in real time
  auto output = engine::SdlAudioOutput::Open();
  ASSERT_TRUE(output);
  const std::vector<float> frame(RATE / 60, 0.25f);
  for (int k = 0; k < 120; ++k) output->Write(frame);  // two seconds of frames at once
  EXPECT_LE(output->queuedSeconds(), engine::SdlAudioOutput::MAX_QUEUED_SECONDS);
  EXPECT_GT(output->queuedSeconds(), engine::SdlAudioOutput::MAX_QUEUED_SECONDS / 2);
}

}  // namespace
