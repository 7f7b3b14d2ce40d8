#pragma once
// A sound clip: a name, a length and its samples. assets/audio/NAME.wav holds the sound and
// assets/audio/NAME.json its data:
//   {"name": "jump", "length": 0.45}
// Both members are optional ("name" defaults to the file name). The WAV (see WavReader for the formats) is
// decoded once, to mono float at AudioOutput::SAMPLE_RATE, and its length holds over the data's
// (a difference is logged, so the data can be brought back in line). A clip without a readable WAV
// is silent and keeps the data's length, or DEFAULT_LENGTH seconds without data, so playback
// timing still behaves; either way the missing file is logged.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"

namespace engine {

class AudioClip final : public Asset {
 public:
  static constexpr float DEFAULT_LENGTH = 1.0f;
  // The data's length may differ from the WAV's by this much without a warning (rounding).
  static constexpr float LENGTH_TOLERANCE = 0.001f;

  std::string name;
  float length = DEFAULT_LENGTH;  // seconds
  // Mono, at AudioOutput::SAMPLE_RATE; empty for a silent clip. A clip loaded from assets reads only
  // its WAV's headers at load and decodes the sound on the first call, so a run that mixes nothing
  // (tests, headless runs) never decodes; a file that no longer reads then is logged and silent.
  const std::vector<float>& samples() const;

  static std::shared_ptr<AudioClip> LoadAsset(const std::string& assetName);
  // A silent clip made in code (tests, timing stand-ins); not cached.
  static std::shared_ptr<AudioClip> Create(std::string name, float length);
  // A clip made in code from samples at AudioOutput::SAMPLE_RATE; its length follows them.
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples);
  // Decodes a WAV file at any path; nullptr and `error` set when it cannot be read.
  static std::shared_ptr<AudioClip> FromWavFile(const std::string& path, std::string* error = nullptr);

 private:
  mutable std::vector<float> _samples;
  mutable std::string _pendingWav;  // the WAV the first samples() call decodes
};

}  // namespace engine
