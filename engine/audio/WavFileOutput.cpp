/*
 * Writes float samples to disk as 16-bit PCM behind a 44-byte header. Open writes a header for
 * zero samples first, so sound data starts at its fixed offset; Write then appends and counts
 * samples, and Flush rewrites the header from that count.
 */
#include "engine/audio/WavFileOutput.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"

namespace engine {
namespace {

constexpr int BYTES_PER_SAMPLE = 2;
constexpr int HEADER_BYTES = 44;
constexpr float INT16_SCALE = 32767.0f;

// Lowest byte first, as WAV requires: 22050 in 4 bytes becomes 22 56 00 00 in hex.
void PutLe(std::vector<unsigned char>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xFF));
}

std::vector<unsigned char> Header(int64_t samples) {
  const auto dataBytes = static_cast<uint32_t>(samples * BYTES_PER_SAMPLE);
  std::vector<unsigned char> h;
  h.reserve(HEADER_BYTES);
  for (char c : std::string_view("RIFF")) h.push_back(static_cast<unsigned char>(c));
  // The RIFF size leaves out its own tag and size field: 100 samples give 200 data bytes and the
  // value 236.
  PutLe(h, dataBytes + HEADER_BYTES - 8, 4);
  for (char c : std::string_view("WAVEfmt ")) h.push_back(static_cast<unsigned char>(c));
  PutLe(h, 16, 4);  // size of the PCM format block
  PutLe(h, 1, 2);   // PCM
  PutLe(h, 1, 2);   // mono
  PutLe(h, AudioOutput::SAMPLE_RATE, 4);
  PutLe(h, AudioOutput::SAMPLE_RATE * BYTES_PER_SAMPLE, 4);
  PutLe(h, BYTES_PER_SAMPLE, 2);
  PutLe(h, 8 * BYTES_PER_SAMPLE, 2);
  for (char c : std::string_view("data")) h.push_back(static_cast<unsigned char>(c));
  PutLe(h, dataBytes, 4);
  return h;
}

}  // namespace

std::unique_ptr<WavFileOutput> WavFileOutput::Open(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    Debug::LogError("Audio output: cannot create {}", path);
    return nullptr;
  }
  std::unique_ptr<WavFileOutput> out(new WavFileOutput(file, path));
  out->Flush();
  return out;
}

WavFileOutput::WavFileOutput(std::FILE* file, std::string path) : _file(file), _path(std::move(path)) {}

WavFileOutput::~WavFileOutput() {
  Flush();
  std::fclose(_file);
}

void WavFileOutput::Write(std::span<const float> samples) {
  std::vector<unsigned char> bytes;
  bytes.reserve(samples.size() * BYTES_PER_SAMPLE);
  for (float s : samples) {
    // NaN is tested first because clamp would pass it through and lround has no defined result for
    // it.
    const float clipped = std::isnan(s) ? 0.0f : std::clamp(s, -1.0f, 1.0f);
    // Full scale is symmetric: 1 becomes 32767 and -1 becomes -32767.
    const auto value = static_cast<int16_t>(std::lround(clipped * INT16_SCALE));
    PutLe(bytes, static_cast<uint16_t>(value), BYTES_PER_SAMPLE);
  }
  if (std::fwrite(bytes.data(), 1, bytes.size(), _file) != bytes.size()) {
    Debug::LogError("Audio output: writing {} failed", _path);
    return;
  }
  // Counted only after a complete write, so the header does not announce samples from a failed
  // one.
  _samples += static_cast<int64_t>(samples.size());
}

void WavFileOutput::Flush() {
  const std::vector<unsigned char> header = Header(_samples);
  const long end = std::ftell(_file);
  std::fseek(_file, 0, SEEK_SET);
  std::fwrite(header.data(), 1, header.size(), _file);
  // Returns to the end so that the next Write appends. On the call from Open the end was 0, hence
  // the minimum of 44.
  std::fseek(_file, std::max<long>(end, HEADER_BYTES), SEEK_SET);
  std::fflush(_file);
}

}  // namespace engine
