#pragma once
// Reads RIFF/WAVE sound into the mixer's format: mono float (-1..1) at AudioOutput::SAMPLE_RATE.
//
// Guarantees:
// - Reads uncompressed PCM (format 1, or the extensible format with a PCM sub-format), 8-bit
//   unsigned or 16-bit signed, mono or stereo, at MIN_RATE..MAX_RATE Hz. Stereo is averaged to mono;
//   other rates are converted (linear interpolation up, averaging down).
// - Chunks other than "fmt " and "data" are skipped, in any order, with their pad bytes.
// - Every read is checked against the buffer: any bytes at all give samples or an error text saying
//   what is wrong (a truncated data chunk included), never a read past the end.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class WavReader final {
 public:
  static constexpr int MIN_RATE = 4000;
  static constexpr int MAX_RATE = 192000;

  // What a WAV file holds, read from its chunk headers alone.
  struct Info {
    int channels = 0;
    int bits = 0;
    int rate = 0;
    size_t dataBytes = 0;
    // How many samples Decode gives: the whole frames, at AudioOutput::SAMPLE_RATE.
    size_t Samples() const;
  };

  // The samples, or nullopt with `error` saying why the bytes are not a readable WAV.
  static std::optional<std::vector<float>> Decode(std::span<const uint8_t> bytes, std::string& error);
  // Checks a file as Decode checks bytes, reading only its headers: Decode on the same file then gives
  // Info::Samples() samples (unless the file changes in between).
  static std::optional<Info> Inspect(const std::string& path, std::string& error);
  // Decode over a file's bytes; a file that cannot be read is an error too.
  static std::optional<std::vector<float>> ReadFile(const std::string& path, std::string& error);
};

}  // namespace engine
