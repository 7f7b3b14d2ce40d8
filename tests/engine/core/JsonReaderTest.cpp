// The fast reader gives what the general parser gives for every text it takes, and takes nothing it
// cannot give exactly: those texts still read (or fail) through the general parser.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Json.h"
#include "engine/core/JsonReader.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::Json;

// Equal values with equal kinds all the way down (Json's == takes 1 and 1u and 1.0 as equal).
void ExpectSame(const Json& a, const Json& b, const std::string& where) {
  ASSERT_EQ(a.type(), b.type()) << where;
  if (a.is_object()) {
    ASSERT_EQ(a.size(), b.size()) << where;
    auto ia = a.begin();
    auto ib = b.begin();
    for (; ia != a.end(); ++ia, ++ib) {
      ASSERT_EQ(ia.key(), ib.key()) << where;
      ExpectSame(ia.value(), ib.value(), where + "." + ia.key());
    }
  } else if (a.is_array()) {
    ASSERT_EQ(a.size(), b.size()) << where;
    for (size_t i = 0; i < a.size(); ++i) ExpectSame(a[i], b[i], where + "." + std::to_string(i));
  } else {
    ASSERT_EQ(a.dump(), b.dump()) << where;
  }
}

TEST(JsonReader, ReadsLikeTheGeneralParser) {
  const char* texts[] = {
      R"({"name": "Coin", "position": [1.5, -2, 0], "active": true, "parent": null})",
      R"([0, -0, 7, -7, 18446744073709551615, -9223372036854775808, 9223372036854775807])",
      R"([0.5, -0.0, 1e3, 1E-2, 2.5e+10, 123456789.123456789, 1e-300, 4.9e-324])",
      R"({"a": 1, "b": 2, "a": 3})",
      R"({"a": {"a": {}}, "b": [], "c": [[], [{}]], "": ""})",
      "\t\r\n {\"x\" :\n[ 1 , 2 ]\t}\r\n",
      R"(["\"\\\/\b\f\n\r\t", "\u0041\u00e9\u4e2d\ud83d\ude00", "\u0000"])",
      "[\"h\xc3\xa9llo \xe4\xb8\xad \xf0\x9f\x98\x80 \xef\xbf\xbd\"]",
      R"("just a string")",
      "12",
      "null",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    std::optional<Json> fast = engine::ReadWellFormedJson(text, engine::MAX_JSON_DEPTH);
    ASSERT_TRUE(fast.has_value());
    ExpectSame(*fast, Json::parse(text), "$");
  }
}

TEST(JsonReader, RefusesWhatItCannotGiveExactly_TheGeneralParserStillDecides) {
  struct Case {
    std::string text;
    bool validJson;  // the general parser takes it
  };
  const Case cases[] = {
      {"", false},
      {"{", false},
      {"[1,]", false},
      {R"({"a":1,})", false},
      {R"({"a" 1})", false},
      {"{1: 2}", false},
      {"01", false},
      {"1.", false},
      {".5", false},
      {"-", false},
      {"1e", false},
      {"tru", false},
      {"nulll", false},
      {"1 2", false},
      {R"("\x")", false},
      {"\"a\x01\"", false},
      {"\"\xc0\x80\"", false},          // overlong
      {"\"\xed\xa0\x80\"", false},      // an encoded surrogate
      {"\"\xf4\x90\x80\x80\"", false},  // beyond U+10FFFF
      {"\"\xe4\xb8\"", false},          // cut sequence
      {R"("\udc00")", false},
      {R"("\ud800")", false},
      {R"("\ud800\u0041")", false},
      {R"("\u12G4")", false},
      {"\"open", false},
      {"1e400", false},
      {"18446744073709551616", true},    // a double for the general parser
      {"-9223372036854775809", true},    // a double for the general parser
      {"1e-400", true},                  // underflows to zero there
      {"\xef\xbb\xbf{\"a\": 1}", true},  // byte order mark
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_FALSE(engine::ReadWellFormedJson(c.text, engine::MAX_JSON_DEPTH).has_value());
    engine::LogCapture log;
    std::optional<Json> parsed = engine::ParseJson(c.text, "case");
    ASSERT_EQ(parsed.has_value(), c.validJson) << log.Text();
    if (c.validJson) ExpectSame(*parsed, Json::parse(c.text), "$");
    EXPECT_EQ(log.Contains("case: malformed JSON"), !c.validJson) << log.Text();
  }
  std::string deep(3, '[');
  deep += std::string(3, ']');
  EXPECT_TRUE(engine::ReadWellFormedJson(deep, 3).has_value());
  EXPECT_FALSE(engine::ReadWellFormedJson(deep, 2).has_value());
  EXPECT_FALSE(engine::ReadWellFormedJson(R"({"a": {"b": 1}})", 1).has_value());
}

// Every authored file reads the same both ways: the real data, all of it.
TEST(JsonReader, EveryAssetFileReadsAsTheGeneralParserReadsIt) {
  const std::filesystem::path root = std::filesystem::path(PLATFORMER_SOURCE_DIR) / "assets";
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    SCOPED_TRACE(entry.path().string());
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::optional<Json> fast = engine::ReadWellFormedJson(text.str(), engine::MAX_JSON_DEPTH);
    ASSERT_TRUE(fast.has_value());
    ExpectSame(*fast, Json::parse(text.str()), "$");
    ++files;
  }
  EXPECT_GT(files, 100);
}

}  // namespace
