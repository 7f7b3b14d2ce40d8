// Hostile and damaged input: every JSON failure is a logged refusal (never an exception or a stack
// overflow), numbers never wrap into their member, files are read only when regular and small, and
// template names stay inside the templates folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/serialize/Json.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneLoader.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// Feeds broken or extreme input to the JSON parser, the file loader, the scene builder and the
// reflected reader, and checks both the outcome and what is logged or counted. The text tests work
// on strings alone, with Nested making deep input: depth 2 gives [[]] for square brackets and
// {"a":{"a":1}} for braces. TempAssets points the asset root at a scratch folder, so files and
// templates written there are found by the normal lookup. The last test reads numbers into a small
// reflected struct and compares each member with its default.
std::string Nested(int depth, char open, char close, const std::string& inner = "") {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open == '{' ? std::string("{\"a\":") : std::string(1, open);
  text += inner.empty() ? (open == '{' ? std::string("1") : std::string()) : inner;
  text += std::string(static_cast<size_t>(depth), close);
  return text;
}

// Gives 0 for an empty log, so a check for short lines means something only once a line is known
// to be there.
size_t LongestLine(const engine::LogCapture& log) {
  size_t longest = 0;
  for (const auto& line : log.lines()) longest = std::max(longest, line.text.size());
  return longest;
}

TEST(JsonText, EveryKindOfFailureIsLoggedAndRefused) {
  struct Case {
    std::string text;
    const char* why;
  };
  const Case cases[] = {
      {"1e400", "beyond the range of a double"},
      {R"({"Coin":-1e400})", "beyond the range of a double, inside an object"},
      {Nested(100000, '[', ']'), "arrays 100,000 deep"},
      {Nested(20000, '{', '}'), "objects 20,000 deep"},
      {"{\"a\": [1, 2" + std::string(300000, ' ') + "x", "cut text with a long tail"},
      {"", "empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // A new capture for each case, so a message from an earlier one cannot satisfy the checks.
    engine::LogCapture log;
    EXPECT_FALSE(engine::ParseJson(c.text, "case").has_value());
    EXPECT_TRUE(log.Contains("case: malformed JSON")) << log.Text();
    EXPECT_LT(LongestLine(log), 400u) << "the message quotes no whole text";
  }
  // The limit itself is accepted and one level more is refused.
  EXPECT_TRUE(engine::ParseJson(Nested(engine::MAX_JSON_DEPTH, '[', ']'), "limit").has_value());
  EXPECT_FALSE(engine::ParseJson(Nested(engine::MAX_JSON_DEPTH + 1, '[', ']'), "limit").has_value());
  // Brackets inside a string are text, even after an escaped quote: this document is one object
  // deep.
  EXPECT_TRUE(engine::ParseJson(R"({"text": "[[[[{{{{\"]]"})", "brackets in strings").has_value());
}

TEST(JsonText, ExcerptsCutLongValuesAndEscapeLineBreaks) {
  EXPECT_EQ(engine::JsonExcerpt(engine::Json::array({1, 2, 3})), "an array of 3 item(s)");
  const std::string excerpt = engine::JsonExcerpt(engine::Json(std::string(200000, 'x')));
  EXPECT_LE(excerpt.size(), engine::MAX_EXCERPT_CHARS + 3);
  // With line breaks escaped, a value from the input cannot start a log line of its own.
  EXPECT_EQ(engine::LogExcerpt("a\nforged line\r\x01"), "a\\nforged line\\r\\x01");
}

class TempAssets : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Saved before the root changes, because TearDown has to put it back.
    previousRoot = engine::Assets::Root();
    root = fs::temp_directory_path() / ("platformer_bad_input_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "prefabs");
    engine::Assets::SetRoot(root.string());
    // Entries cached under the previous root must not answer for files in this one.
    engine::Assets::ClearCache();
  }
  void TearDown() override {
    engine::Assets::SetRoot(previousRoot);
    engine::Assets::ClearCache();
    fs::remove_all(root);
    WorldTest::TearDown();
  }
  // The temporary stream closes at the end of the statement, so the text is on disk on return. The
  // folder must already exist; SetUp makes only the root and prefabs.
  void Write(const std::string& relative, const std::string& text) { std::ofstream(root / relative) << text; }
  // Gives -1 when the text does not parse, which keeps that apart from a scene with no objects.
  int Build(const std::string& text) {
    auto json = engine::ParseJson(text, "scene");
    return json ? engine::SceneLoader::Build(*json, "scene") : -1;
  }

  std::string previousRoot;
  fs::path root;
};

TEST_F(TempAssets, FilesAreReadOnlyWhenRegularAndWithinTheSizeLimit) {
  const fs::path big = root / "big.json";
  std::ofstream(big) << "[]";
  // Grows the file to one byte over the limit without writing that much text.
  fs::resize_file(big, engine::MAX_JSON_FILE_BYTES + 1);
  struct Case {
    std::string path;
    const char* expected;
  };
  // Reading /dev/zero would never reach an end, so the file type has to be checked before the
  // content. The 300-letter name is longer than the 255 bytes common file systems allow for one
  // part, so looking it up is an error rather than a plain miss.
  const Case cases[] = {
      {"/dev/zero", "not a regular file"},
      {root.string(), "not a regular file"},
      {big.string(), "larger than"},
      {(root / (std::string(300, 'n') + ".json")).string(), "not found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    engine::LogCapture log;
    EXPECT_FALSE(engine::LoadJsonFile(c.path).has_value());
    EXPECT_TRUE(log.Contains(c.expected)) << log.Text();
  }
  EXPECT_FALSE(engine::Assets::Exists(std::string(300, 'n') + ".json")) << "a part too long does not throw";
}

TEST_F(TempAssets, TemplatesThatInstantiateThemselvesAreCutWithAMessage) {
  Write("prefabs/Self.json", R"({"name": "Self", "children": [{"prefab": "Self"}]})");
  Write("prefabs/Ping.json", R"({"name": "Ping", "children": [{"prefab": "Pong"}]})");
  Write("prefabs/Pong.json", R"({"name": "Pong", "children": [{"prefab": "Ping"}]})");
  engine::LogCapture log;
  // Both top-level objects are still built. Self is cut at its first child; Ping builds Pong and
  // is cut where Pong asks for Ping again, so each chain logs one message.
  EXPECT_EQ(Build(R"({"objects": [{"prefab": "Self"}, {"prefab": "Ping"}]})"), 2);
  EXPECT_EQ(log.Count("instantiates itself"), 2) << log.Text();
  EXPECT_NE(engine::GameObject::Find("Pong"), nullptr) << "the pair is built once, up to the cycle";
}

TEST_F(TempAssets, TemplateNamesAreConfinedToTheTemplatesFolder) {
  // Placed one level above prefabs, so "../outside" names a file that exists and the refusal must
  // come from the name itself.
  Write("outside.json", R"({"name": "Outside"})");
  engine::LogCapture log;
  for (const char* name : {"../outside", "../../../etc/hostname", "sub/dir", ""}) {
    SCOPED_TRACE(name);
    Build(std::string(R"({"objects": [{"prefab": ")") + name + R"("}]})");
    EXPECT_TRUE(log.Contains("not a plain name")) << log.Text();
    // Without this, the message for one name would satisfy the check for the next.
    log.Clear();
  }
  EXPECT_EQ(engine::GameObject::Find("Outside"), nullptr);
}

TEST_F(TempAssets, OutOfRangeNumbersInObjectMembersAreReportedNotConverted) {
  engine::LogCapture log;
  // 4294967304 is 2^32 + 8, so its low 32 bits alone would read as 8.
  EXPECT_EQ(Build(R"({"objects": [{"name": "A", "layer": 1e300}, {"name": "B", "layer": 4294967304},
                                  {"name": "C", "scale": 1e300, "rotation": -1e300}]})"),
            3);
  EXPECT_EQ(log.Count("unknown layer"), 2) << log.Text();
  EXPECT_EQ(engine::GameObject::Find("A")->layer(), 0);
  EXPECT_EQ(engine::GameObject::Find("B")->layer(), 0) << "4294967304 must not wrap to layer 8";
  // One message for the scale of C and one for its rotation.
  EXPECT_EQ(log.Count("out of the range of a float"), 2) << log.Text();
  EXPECT_FLOAT_EQ(engine::GameObject::Find("C")->transform()->localScale().x, 1.0f);
}

// The defaults act as markers: a member still at 5 or 0.5 after a read was left alone.
struct Numbers {
  int32_t small = 5;
  int64_t wide = 5;
  uint8_t byte = 5;
  float ratio = 0.5f;
  static void Reflect(engine::TypeBuilder<Numbers>& t) {
    t.Field("small", &Numbers::small).Field("wide", &Numbers::wide).Field("byte", &Numbers::byte);
    t.Field("ratio", &Numbers::ratio);
  }
};

TEST(RecordNumbers, ValuesOutsideTheMembersRangeAreErrorsAndLeaveTheMember) {
  struct Case {
    const char* text;
    int32_t small;
    int64_t wide;
    int byte;
    int errors;
  };
  // The values are picked so that a plain conversion would show: 4294967297 would become 1 in 32
  // bits, 18446744073709551615 would become -1 in 64, and 256 would become 0 in a byte. Each bad
  // member adds its own error. A fraction within range is no error: 7.9 is cut to 7.
  const Case cases[] = {
      {R"({"small": 3000000000})", 5, 5, 5, 1},
      {R"({"small": 4294967297})", 5, 5, 5, 1},
      {R"({"small": -2147483648, "wide": 9223372036854775807})", INT32_MIN, INT64_MAX, 5, 0},
      {R"({"wide": 18446744073709551615, "byte": 256})", 5, 5, 5, 2},
      {R"({"small": 1e10, "wide": 9.3e18, "byte": -1})", 5, 5, 5, 3},
      {R"({"small": 7.9, "byte": 255.0})", 7, 5, 255, 0},
      {R"({"ratio": 1e300})", 5, 5, 5, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Numbers n;
    engine::ReadContext ctx("numbers");
    engine::ReadValue(engine::Json::parse(c.text), n, ctx);
    EXPECT_EQ(n.small, c.small);
    EXPECT_EQ(n.wide, c.wide);
    EXPECT_EQ(n.byte, c.byte);
    // The same for every case, since the only ratio given, 1e300, does not fit a float.
    EXPECT_FLOAT_EQ(n.ratio, 0.5f);
    EXPECT_EQ(ctx.errorCount(), c.errors);
  }
}

}  // namespace
