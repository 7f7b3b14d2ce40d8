/*
 * Turns WAV bytes into mono floats at the mixer's rate, or tells how many there would be without
 * reading the sound. Walk finds the format and the data chunk through a ByteSource, so memory and
 * files pass the same checks. Decode then runs ToMono and Resample on the data, while Inspect
 * stops after Walk and leaves the count to Info::Samples. Failures return nullopt with the reason
 * in `error`.
 */
#include "engine/audio/WavReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>

#include "engine/audio/AudioOutput.h"

namespace engine {
namespace {

constexpr uint16_t FORMAT_PCM = 1;
constexpr uint16_t FORMAT_EXTENSIBLE = 0xFFFE;
// The RIFF id, a size that Walk does not look at, and the WAVE id, four bytes each.
constexpr size_t RIFF_HEADER_BYTES = 12;
constexpr size_t CHUNK_HEADER_BYTES = 8;
constexpr size_t FMT_BYTES = 16;
// The extensible format keeps its sub-format code 24 bytes into the fmt chunk.
constexpr size_t EXTENSIBLE_SUBFORMAT_AT = 24;

// U16, U32 and Tag do not check bounds; the caller makes sure that the bytes from `at` on exist.
uint16_t U16(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

uint32_t U32(std::span<const uint8_t> b, size_t at) {
  // Each byte is widened before its shift, since a top byte of 128 or more shifted by 24 would not
  // fit an int.
  return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
         (static_cast<uint32_t>(b[at + 2]) << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

// The array type takes exactly four letters and their terminator, so a tag of the wrong length
// does not compile.
bool Tag(std::span<const uint8_t> b, size_t at, const char (&tag)[5]) {
  return std::equal(tag, tag + 4, b.begin() + static_cast<ptrdiff_t>(at),
                    [](char t, uint8_t c) { return static_cast<uint8_t>(t) == c; });
}

// A chunk's four-letter id as text, anything unprintable shown as '?'.
std::string ChunkName(std::span<const uint8_t> b, size_t at) {
  std::string name;
  for (size_t k = at; k < at + 4; ++k) name += std::isprint(b[k]) != 0 ? static_cast<char>(b[k]) : '?';
  return name;
}

struct Format {
  int channels = 0;
  int bits = 0;
  int rate = 0;
};

// Accepts only formats that ToMono and Resample can handle, so those two need no checks of their
// own.
std::optional<Format> ReadFormat(std::span<const uint8_t> fmt, std::string& error) {
  if (fmt.size() < FMT_BYTES) {
    error = fmt::format("the fmt chunk holds {} bytes, fewer than {}", fmt.size(), FMT_BYTES);
    return std::nullopt;
  }
  uint16_t code = U16(fmt, 0);
  // An extensible chunk too short to hold the sub-format keeps code 65534 and is refused below as
  // not PCM.
  if (code == FORMAT_EXTENSIBLE && fmt.size() >= EXTENSIBLE_SUBFORMAT_AT + 2) {
    code = U16(fmt, EXTENSIBLE_SUBFORMAT_AT);
  }
  if (code != FORMAT_PCM) {
    error = fmt::format("format {} is not PCM", code);
    return std::nullopt;
  }
  // The rate stays 0 until its range is checked, because a 32-bit unsigned value may not fit an
  // int.
  Format f{U16(fmt, 2), U16(fmt, 14), 0};
  const uint32_t rate = U32(fmt, 4);
  const uint16_t blockAlign = U16(fmt, 12);
  if (f.channels != 1 && f.channels != 2) {
    error = fmt::format("{} channels (1 or 2 are read)", f.channels);
    return std::nullopt;
  }
  if (f.bits != 8 && f.bits != 16) {
    error = fmt::format("{}-bit samples (8 or 16 are read)", f.bits);
    return std::nullopt;
  }
  if (rate < static_cast<uint32_t>(WavReader::MIN_RATE) ||
      rate > static_cast<uint32_t>(WavReader::MAX_RATE)) {
    error =
        fmt::format("sample rate {} Hz is outside {}..{}", rate, WavReader::MIN_RATE, WavReader::MAX_RATE);
    return std::nullopt;
  }
  f.rate = static_cast<int>(rate);
  // 16-bit stereo must give 2 * 16 / 8 = 4. ToMono steps through the data by this computed size,
  // so a file with padded frames would be misread.
  if (blockAlign != f.channels * f.bits / 8) {
    error =
        fmt::format("block size {} does not match {} channels of {} bits", blockAlign, f.channels, f.bits);
    return std::nullopt;
  }
  return f;
}

// Mono samples at the file's own rate; a partial frame at the end is dropped. The loops are kept
// plain so that the compiler can vectorise them: clips are decoded while a scene loads.
std::vector<float> ToMono(std::span<const uint8_t> data, const Format& f) {
  // ReadFormat leaves only 1, 2 or 4 here, so the division below cannot be by zero.
  const size_t frameBytes = static_cast<size_t>(f.channels * f.bits / 8);
  const size_t frames = data.size() / frameBytes;
  const size_t values = frames * static_cast<size_t>(f.channels);
  std::vector<float> mono(values);
  if (f.bits == 8) {
    // 8-bit samples are unsigned with silence at 128: 0 becomes -1, 128 becomes 0 and 255 about
    // 0.992.
    for (size_t k = 0; k < values; ++k)
      mono[k] = static_cast<float>(static_cast<int>(data[k]) - 128) / 128.0f;
  } else {
    for (size_t k = 0; k < values; ++k) {
      // Going through uint16_t to int16_t restores the sign: bytes 00 80 hex are -32768, which
      // becomes -1.
      const auto v = static_cast<int16_t>(static_cast<uint16_t>(data[2 * k] | (data[2 * k + 1] << 8)));
      mono[k] = static_cast<float>(v) / 32768.0f;
    }
  }
  if (f.channels == 2) {
    // Works in place because slot k is written only after values 2k and 2k + 1 are read, and later
    // frames read further on.
    for (size_t k = 0; k < frames; ++k) mono[k] = (mono[2 * k] + mono[2 * k + 1]) * 0.5f;
    mono.resize(frames);
  }
  return mono;
}

// Gives floor(in.size() * 22050 / rate) samples, so 1000 samples at 44100 Hz become 500.
// Info::Samples repeats this arithmetic and must change along with it.
std::vector<float> Resample(std::vector<float> in, int rate) {
  constexpr int OUT = AudioOutput::SAMPLE_RATE;
  if (rate == OUT || in.empty()) return in;
  const auto count =
      static_cast<size_t>(static_cast<uint64_t>(in.size()) * OUT / static_cast<uint64_t>(rate));
  std::vector<float> out(count);
  const double step = static_cast<double>(rate) / OUT;
  for (size_t i = 0; i < count; ++i) {
    // Computed from i each time, so rounding errors do not add up over a long clip.
    const double start = static_cast<double>(i) * step;
    const auto first = static_cast<size_t>(start);
    if (step > 1) {
      // Averaging each output sample's span keeps what lies above the new rate's range from
      // folding back as noise.
      const size_t end = std::min(in.size(), std::max(first + 1, static_cast<size_t>(start + step)));
      double sum = 0;
      for (size_t k = first; k < end; ++k) sum += in[k];
      // The span holds at least one sample, so the divisor is not zero. From 48000 Hz the step is
      // about 2.18: output 1 averages inputs 2 and 3, output 5 averages 10 to 12.
      out[i] = static_cast<float>(sum / static_cast<double>(end - first));
    } else {
      const auto frac = static_cast<float>(start - static_cast<double>(first));
      // The last input sample has no successor and is held. From 11025 Hz output 1 lies halfway
      // between inputs 0 and 1.
      const float next = first + 1 < in.size() ? in[first + 1] : in[first];
      out[i] = in[first] + (next - in[first]) * frac;
    }
  }
  return out;
}

// Where the chunk walk reads from: bytes in memory, or a file read piece by piece, so that a clip's
// length can be known without reading its sound.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual size_t size() const = 0;
  // Copies `out.size()` bytes from `at` (within size()); false when they cannot be read.
  virtual bool Read(size_t at, std::span<uint8_t> out) = 0;
};

// Only views the bytes, so the caller's buffer must outlive it. Read relies on Walk to ask for
// ranges within size().
class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::span<const uint8_t> bytes) : _bytes(bytes) {}
  size_t size() const override { return _bytes.size(); }
  bool Read(size_t at, std::span<uint8_t> out) override {
    std::copy_n(_bytes.begin() + static_cast<ptrdiff_t>(at), out.size(), out.begin());
    return true;
  }

 private:
  std::span<const uint8_t> _bytes;
};

class FileSource final : public ByteSource {
 public:
  // Opening at the end makes tellg give the file's size; a file that fails to open counts as 0
  // bytes.
  explicit FileSource(const std::string& path) : _in(path, std::ios::binary | std::ios::ate) {
    const std::streamoff end = _in ? static_cast<std::streamoff>(_in.tellg()) : -1;
    _size = end > 0 ? static_cast<size_t>(end) : 0;
  }
  bool ok() const { return static_cast<bool>(_in); }
  size_t size() const override { return _size; }
  bool Read(size_t at, std::span<uint8_t> out) override {
    _in.seekg(static_cast<std::streamoff>(at));
    return static_cast<bool>(
        _in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size())));
  }

 private:
  std::ifstream _in;
  size_t _size = 0;
};

// Where the sound lies, as byte positions in the source that Walk has checked.
struct Layout {
  Format format;
  size_t dataAt = 0;
  size_t dataBytes = 0;
};

// Walks the chunks to the format and the sound data; every size is checked against the source.
std::optional<Layout> Walk(ByteSource& source, std::string& error) {
  const size_t total = source.size();
  std::array<uint8_t, RIFF_HEADER_BYTES> riff{};
  if (total < RIFF_HEADER_BYTES || !source.Read(0, riff) || !Tag(riff, 0, "RIFF") || !Tag(riff, 8, "WAVE")) {
    error = "not a RIFF/WAVE file";
    return std::nullopt;
  }
  std::optional<Format> format;
  std::optional<Layout> layout;
  size_t at = RIFF_HEADER_BYTES;
  // `at` never passes total, so the unsigned subtraction cannot wrap. A 5-byte chunk at byte 12
  // has its body at 20 and its pad byte at 25, so the next chunk starts at 26.
  while (total - at >= CHUNK_HEADER_BYTES && !(format && layout)) {
    std::array<uint8_t, CHUNK_HEADER_BYTES> header{};
    if (!source.Read(at, header)) break;
    const size_t size = U32(header, 4);
    const size_t body = at + CHUNK_HEADER_BYTES;
    // Compared with what is left rather than as body + size, a sum that could overflow where
    // size_t has 32 bits.
    if (size > total - body) {
      error = fmt::format("truncated: the \"{}\" chunk at byte {} says {} bytes but {} follow",
                          ChunkName(header, 0), at, size, total - body);
      return std::nullopt;
    }
    if (Tag(header, 0, "fmt ") && !format) {
      // Holds just enough to reach the sub-format code. A shorter chunk is passed at its real
      // length, so ReadFormat can refuse it; bytes beyond 26 are skipped.
      std::array<uint8_t, EXTENSIBLE_SUBFORMAT_AT + 2> fmt{};
      const std::span<uint8_t> part = std::span(fmt).first(std::min(size, fmt.size()));
      if (!source.Read(body, part)) break;
      format = ReadFormat(part, error);
      if (!format) return std::nullopt;
    }
    // Only the position is kept, since the data may come before the fmt chunk; the format is
    // filled in after the loop. A second data chunk is ignored.
    if (Tag(header, 0, "data") && !layout) layout = Layout{{}, body, size};
    // Odd-sized chunks are followed by a pad byte, which a file's last chunk may leave out.
    at = body + std::min(size + (size & 1), total - body);
  }
  if (!format) {
    error = "no fmt chunk";
    return std::nullopt;
  }
  if (!layout) {
    error = "no data chunk";
    return std::nullopt;
  }
  layout->format = *format;
  return layout;
}

}  // namespace

// Needs channels, bits and rate set as Inspect does, since they are divisors. For 16-bit stereo at
// 44100 Hz, 4410 bytes hold 1102 whole frames and give 551 samples.
size_t WavReader::Info::Samples() const {
  const size_t frames = dataBytes / static_cast<size_t>(channels * bits / 8);
  if (rate == AudioOutput::SAMPLE_RATE) return frames;
  return static_cast<size_t>(static_cast<uint64_t>(frames) * AudioOutput::SAMPLE_RATE /
                             static_cast<uint64_t>(rate));
}

std::optional<std::vector<float>> WavReader::Decode(std::span<const uint8_t> bytes, std::string& error) {
  MemorySource source(bytes);
  const std::optional<Layout> layout = Walk(source, error);
  if (!layout) return std::nullopt;
  // Walk has already checked that this range lies inside bytes.
  return Resample(ToMono(bytes.subspan(layout->dataAt, layout->dataBytes), layout->format),
                  layout->format.rate);
}

std::optional<WavReader::Info> WavReader::Inspect(const std::string& path, std::string& error) {
  FileSource source(path);
  if (!source.ok()) {
    error = "the file cannot be opened";
    return std::nullopt;
  }
  const std::optional<Layout> layout = Walk(source, error);
  if (!layout) {
    if (error.empty()) error = "the file cannot be read";
    return std::nullopt;
  }
  return Info{layout->format.channels, layout->format.bits, layout->format.rate, layout->dataBytes};
}

std::optional<std::vector<float>> WavReader::ReadFile(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) {
    error = "the file cannot be opened";
    return std::nullopt;
  }
  const std::streamoff size = in.tellg();
  // A failed tellg gives -1, which must not become a huge unsigned size; the check below reports
  // it.
  std::vector<uint8_t> bytes(size > 0 ? static_cast<size_t>(size) : 0);
  in.seekg(0);
  if (size < 0 ||
      !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    error = "the file cannot be read";
    return std::nullopt;
  }
  // An empty file gets this far with no bytes and is reported by Walk as not RIFF/WAVE.
  return Decode(bytes, error);
}

}  // namespace engine
