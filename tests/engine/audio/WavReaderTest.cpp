// WAV bytes built by hand: the sample formats read, rate conversion, skipped chunks, and every
// malformed or truncated shape giving an error text instead of samples (or a read past the end).

#include <gmock/gmock.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/WavReader.h"

using engine::WavReader;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::Pointwise;

namespace {

// Files written at this rate need no conversion, so the expected values elsewhere are just the
// scaled samples; tests of conversion pass a multiple, a fraction or another rate.
constexpr int RATE = engine::AudioOutput::SAMPLE_RATE;

// Little-endian bytes of a WAV file, chunk by chunk.
class WavBytes {
 public:
  WavBytes& Text(const std::string& text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
    return *this;
  }
  WavBytes& U16(uint32_t v) { return Le(v, 2); }
  WavBytes& U32(uint32_t v) { return Le(v, 4); }
  // Appends the lowest byte first, so 0xFFFE with count 2 becomes FE FF. Bits above the count are
  // dropped, and count must stay at 4 or less because shifting a 32-bit value by 32 is undefined.
  WavBytes& Le(uint32_t v, int count) {
    for (int i = 0; i < count; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return *this;
  }
  WavBytes& Zeros(size_t count) {
    bytes.insert(bytes.end(), count, 0);
    return *this;
  }
  // The RIFF size stays 0 even in the files that must decode, so those tests also require that the
  // reader does not depend on it.
  WavBytes& Header() { return Text("RIFF").U32(0).Text("WAVE"); }
  // The block is the byte size of one frame over all channels: 2 channels of 16 bits give 4, and
  // at 44100 Hz a byte rate of 176400.
  WavBytes& Fmt(uint32_t channels, uint32_t bits, uint32_t rate, uint32_t code = 1) {
    const uint32_t block = channels * bits / 8;
    return Text("fmt ").U32(16).U16(code).U16(channels).U32(rate).U32(rate * block).U16(block).U16(bits);
  }
  // The chunk size counts bytes, not samples. It is always even here, so no pad byte is needed.
  WavBytes& Data16(const std::vector<int16_t>& samples) {
    Text("data").U32(static_cast<uint32_t>(samples.size() * 2));
    for (int16_t s : samples) U16(static_cast<uint16_t>(s));
    return *this;
  }

  std::vector<uint8_t> bytes;
};

// Uses EXPECT because ASSERT cannot return from a function with a result. After a failure the
// caller gets an empty vector and carries on.
std::vector<float> DecodeOk(const WavBytes& wav) {
  std::string error;
  auto samples = WavReader::Decode(wav.bytes, error);
  EXPECT_TRUE(samples) << error;
  return samples.value_or(std::vector<float>{});
}

TEST(WavReader, SampleFormats_AreReadAsMonoFloat) {
  // 32767 / 32768 is about 0.99997, so full positive scale matches 1 only within the tolerance;
  // -32768 gives -1.
  EXPECT_THAT(DecodeOk(WavBytes().Header().Fmt(1, 16, RATE).Data16({0, 16384, -32768, 32767})),
              Pointwise(FloatNear(1e-4f), std::vector<float>{0, 0.5f, -1, 1}));

  WavBytes eight;
  eight.Header().Fmt(1, 8, RATE).Text("data").U32(3).Le(128, 1).Le(0, 1).Le(192, 1);
  EXPECT_THAT(DecodeOk(eight), ElementsAre(0.0f, -1.0f, 0.5f)) << "8-bit samples are unsigned around 128";

  // Left and right averaged, frame by frame.
  EXPECT_THAT(DecodeOk(WavBytes().Header().Fmt(2, 16, RATE).Data16({16384, 0, -16384, -16384})),
              Pointwise(FloatNear(1e-4f), std::vector<float>{0.25f, -0.5f}));

  WavBytes extensible;
  // The body is 40 bytes: the usual 16, a 2-byte extension size and 22 bytes of extension. Code
  // 0xFFFE means that the real format stands in the extension.
  extensible.Header().Text("fmt ").U32(40).U16(0xFFFE).U16(1).U32(RATE).U32(RATE * 2).U16(2).U16(16);
  // The sub-format takes 16 bytes, and its first two hold code 1. The others are zero, so the file
  // decodes only if the reader goes by those two.
  extensible.U16(22).U16(16).U32(4).U16(1).Zeros(14);  // PCM sub-format
  extensible.Data16({16384});
  EXPECT_THAT(DecodeOk(extensible), Pointwise(FloatNear(1e-4f), std::vector<float>{0.5f}));
}

// At half the rate the last sample has no next one and is repeated, hence -0.5 twice. At twice the
// rate five samples make two pairs, and the fifth is dropped.
TEST(WavReader, OtherRates_AreConvertedToTheMixingRate) {
  // Half the rate: each sample is followed by the point halfway to the next.
  EXPECT_THAT(DecodeOk(WavBytes().Header().Fmt(1, 16, RATE / 2).Data16({0, 16384, -16384})),
              Pointwise(FloatNear(1e-4f), std::vector<float>{0, 0.25f, 0.5f, 0, -0.5f, -0.5f}));
  // Twice the rate: each pair averaged, so a tone above the new range cancels out.
  EXPECT_THAT(DecodeOk(WavBytes().Header().Fmt(1, 16, RATE * 2).Data16({16384, -16384, 16384, 0, 8192})),
              Pointwise(FloatNear(1e-4f), std::vector<float>{0, 0.25f}));

  std::vector<int16_t> second(44100, 1000);
  EXPECT_EQ(DecodeOk(WavBytes().Header().Fmt(1, 16, 44100).Data16(second)).size(), static_cast<size_t>(RATE));
}

TEST(WavReader, OtherChunks_AreSkippedWithTheirPadBytes_InAnyOrder) {
  WavBytes wav;
  wav.Header().Text("LIST").U32(3).Text("abc").Le(0, 1);  // odd size, then its pad byte
  // The data comes before its format here, so the reader has to keep its place until the fmt chunk
  // is found.
  wav.Data16({8192});
  wav.Fmt(1, 16, RATE);
  EXPECT_THAT(DecodeOk(wav), Pointwise(FloatNear(1e-4f), std::vector<float>{0.25f}));

  // A last odd chunk may leave out its pad byte; an empty data chunk is a clip of no length.
  WavBytes tail;
  tail.Header().Fmt(1, 8, RATE).Text("data").U32(1).Le(255, 1);
  EXPECT_EQ(DecodeOk(tail).size(), 1u);
  EXPECT_TRUE(DecodeOk(WavBytes().Header().Fmt(1, 16, RATE).Data16({})).empty());
}

TEST(WavReader, MalformedFiles_GiveAnErrorSayingWhy) {
  struct Case {
    const char* name;
    WavBytes wav;
    const char* expected;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", WavBytes(), "not a RIFF/WAVE"});
  // At 13 bytes this is long enough for the 12-byte header, so it is turned down for lacking WAVE
  // at byte 8, not for its length.
  cases.push_back({"text", WavBytes().Text("RIFF nonsense"), "not a RIFF/WAVE"});
  cases.push_back({"another RIFF", WavBytes().Text("RIFF").U32(4).Text("AVI "), "not a RIFF/WAVE"});
  cases.push_back({"no fmt", WavBytes().Header().Data16({1, 2}), "no fmt chunk"});
  cases.push_back({"no data", WavBytes().Header().Fmt(1, 16, RATE), "no data chunk"});
  cases.push_back({"float", WavBytes().Header().Fmt(1, 32, RATE, 3).Data16({0}), "format 3 is not PCM"});
  cases.push_back({"3 channels", WavBytes().Header().Fmt(3, 16, RATE).Data16({0, 0, 0}), "3 channels"});
  cases.push_back({"24-bit", WavBytes().Header().Fmt(1, 24, RATE).Data16({0}), "24-bit"});
  cases.push_back({"rate 0", WavBytes().Header().Fmt(1, 16, 0).Data16({0}), "sample rate 0 Hz"});
  cases.push_back({"rate huge", WavBytes().Header().Fmt(1, 16, 0x7FFFFFFF).Data16({0}), "outside"});
  cases.push_back(
      {"short fmt", WavBytes().Header().Text("fmt ").U32(4).U16(1).U16(1).Data16({0}), "fewer than 16"});
  // One 16-bit channel needs a block of 2. There is no data chunk either, so the format must be
  // checked before the missing data is reported.
  cases.push_back({"bad block",
                   WavBytes().Header().Text("fmt ").U32(16).U16(1).U16(1).U32(RATE).U32(0).U16(3).U16(16),
                   "block size 3"});
  cases.push_back({"truncated data", WavBytes().Header().Fmt(1, 16, RATE).Text("data").U32(100).U16(7),
                   "truncated: the \"data\" chunk"});
  // Rounding this size up to even would wrap to 0 in 32 bits, and the chunk would seem to fit.
  cases.push_back({"huge chunk",
                   WavBytes().Header().Text("LIST").U32(0xFFFFFFFF).Fmt(1, 16, RATE).Data16({0}),
                   "says 4294967295 bytes"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(WavReader::Decode(c.wav.bytes, error));
    EXPECT_THAT(error, HasSubstr(c.expected));
  }

  std::string error;
  EXPECT_FALSE(WavReader::ReadFile("/no/such/sound.wav", error));
  EXPECT_THAT(error, HasSubstr("cannot be opened"));
}

// Inspect reads a file's headers only; it agrees with Decode on the sample count and on what is wrong.
TEST(WavReader, Inspect_AgreesWithDecodeOnTheCountAndTheErrors) {
  // The process id keeps test processes running at the same time from writing to one file.
  const std::string path =
      (std::filesystem::temp_directory_path() / ("wav_inspect_" + std::to_string(::getpid()) + ".wav"))
          .string();
  std::vector<WavBytes> files(5);
  files[0].Header().Fmt(2, 16, 44100).Data16(std::vector<int16_t>(2 * 441, 5));
  files[1].Header().Text("LIST").U32(1).Text("x").Zeros(1).Fmt(1, 8, 11025).Text("data").U32(7).Zeros(7);
  files[2].Header().Fmt(1, 16, 48000).Data16(std::vector<int16_t>(1001, 5));
  files[3].Header().Fmt(1, 16, RATE).Text("data").U32(100).U16(7);
  files[4].Header().Fmt(5, 16, RATE).Data16({0});
  for (size_t k = 0; k < files.size(); ++k) {
    SCOPED_TRACE(k);
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // Inspect opens it. Each round replaces the previous contents.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(files[k].bytes.data()),
               static_cast<std::streamsize>(files[k].bytes.size()));
    std::string decodeError;
    std::string inspectError;
    const auto samples = WavReader::Decode(files[k].bytes, decodeError);
    const auto info = WavReader::Inspect(path, inspectError);
    // Stops the test on a mismatch, since the next branch dereferences info on the strength of
    // samples alone.
    ASSERT_EQ(samples.has_value(), info.has_value()) << decodeError << inspectError;
    if (samples) {
      // Decode returns converted samples, so Samples() must give the count after rate conversion,
      // not the frames stored in the file.
      EXPECT_EQ(info->Samples(), samples->size());
    } else {
      EXPECT_EQ(inspectError, decodeError);
    }
  }
  // Removed before the last check, which needs the same path to be missing.
  std::filesystem::remove(path);
  std::string error;
  EXPECT_FALSE(WavReader::Inspect(path, error));
  EXPECT_THAT(error, HasSubstr("cannot be opened"));
}

// Under the address sanitizer, any read past a buffer fails the test: every cut of a valid file
// and random changes to its bytes give samples or an error, nothing else.
TEST(WavReader, AnyCutOrDamage_StaysInsideTheBuffer) {
  WavBytes wav;
  wav.Header().Text("LIST").U32(5).Text("abcde").Le(0, 1).Fmt(2, 16, 44100).Data16({1, -2, 3, -4, 5, -6});
  for (size_t cut = 0; cut < wav.bytes.size(); ++cut) {
    // A copy of its own, so a read past the cut leaves the buffer instead of landing in the rest
    // of the file.
    const std::vector<uint8_t> part(wav.bytes.begin(), wav.bytes.begin() + static_cast<ptrdiff_t>(cut));
    std::string error;
    EXPECT_FALSE(WavReader::Decode(part, error)) << "a cut at byte " << cut << " still decoded";
    EXPECT_FALSE(error.empty());
  }
  // The fixed seed repeats the same damage on every run, so a failing round can be reproduced.
  std::mt19937 random(7);
  for (int round = 0; round < 2000; ++round) {
    std::vector<uint8_t> damaged = wav.bytes;
    for (int k = 0; k < 3; ++k) damaged[random() % damaged.size()] = static_cast<uint8_t>(random());
    std::string error;
    const auto samples = WavReader::Decode(damaged, error);
    // Damage may touch only sample values and leave a valid file, so both outcomes pass; a failure
    // without a text does not.
    EXPECT_TRUE(samples || !error.empty());
  }
}

}  // namespace
