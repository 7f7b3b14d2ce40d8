#pragma once
// An audio output into a WAV file (mono, 16-bit, AudioOutput::SAMPLE_RATE). Samples are written as
// they come; the header's sizes are filled in when the output closes, so a run that is cut short
// still leaves a readable file of what it wrote before its last Flush.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"

namespace engine {

class WavFileOutput final : public AudioOutput {
 public:
  // nullptr (and an error line naming the file) when the file cannot be created.
  static std::unique_ptr<WavFileOutput> Open(const std::string& path);
  ~WavFileOutput() override;
  WavFileOutput(const WavFileOutput&) = delete;
  WavFileOutput& operator=(const WavFileOutput&) = delete;

  void Write(std::span<const float> samples) override;
  // Brings the header up to date with what has been written so far.
  void Flush();
  int64_t samplesWritten() const { return _samples; }

 private:
  WavFileOutput(std::FILE* file, std::string path);

  std::FILE* _file;
  std::string _path;
  int64_t _samples = 0;
};

}  // namespace engine
