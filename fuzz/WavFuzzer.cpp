// WAV bytes as a clip file would hold them, decoded into the mixer's samples.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/WavReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const auto samples = engine::WavReader::Decode(std::span<const uint8_t>(data, size), error);
  if (!samples && error.empty()) __builtin_trap();  // a refusal always says why
  return 0;
}
