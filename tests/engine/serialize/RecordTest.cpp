// The stored JSON form of plain records: declared member order, enums as numbers, absent objects
// as null, shortest float text, tolerant reading.

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/serialize/Reflect.h"

namespace {

// Plum is 7 and not 2, so a test that expects 7 tells the stored value apart from the position in
// the list.
enum class Fruit { Apple = 0, Pear = 1, Plum = 7 };
ENGINE_ENUM_NAMES(Fruit, {Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"}, {Fruit::Plum, "Plum"})

struct Inner {
  int count = 0;
  std::string label;
  static void Reflect(engine::TypeBuilder<Inner>& t) {
    t.Field("count", &Inner::count).Field("label", &Inner::label);
  }
};

// The tests lean on these defaults: a fresh Record holds ratio 0.1 and fruit Pear, and a read
// leaves a member at its default when the JSON lacks it or gives it the wrong type.
struct Record {
  int coins = 0;
  float ratio = 0.1f;
  double exact = 0.25;
  bool flag = false;
  Fruit fruit = Fruit::Pear;
  std::string name = "player";
  std::vector<Inner> items;
  std::optional<std::vector<int>> maybeList;
  std::unique_ptr<Inner> maybeInner;
  std::map<Fruit, int> byFruit;
  engine::OrderedMap<std::string, std::string> dates;

  static void Reflect(engine::TypeBuilder<Record>& t) {
    t.Field("coins", &Record::coins)
        .Field("ratio", &Record::ratio)
        .Field("exact", &Record::exact)
        .Field("flag", &Record::flag)
        .Field("fruit", &Record::fruit)
        .Field("name", &Record::name)
        .Field("items", &Record::items)
        .Field("maybeList", &Record::maybeList)
        .Field("maybeInner", &Record::maybeInner)
        .Field("byFruit", &Record::byFruit)
        .Field("dates", &Record::dates);
  }
};

TEST(RecordJson, WritesDeclaredOrderEnumsAsNumbersAbsentAsNull) {
  Record r;
  r.coins = 120;
  r.fruit = Fruit::Plum;
  r.items.push_back({2, "a"});
  r.byFruit[Fruit::Apple] = 3;
  // date_create goes in before a_first and must come out first; a map sorted by key would swap the
  // two.
  r.dates["date_create"] = "12/26/2026 7:51:03 AM";
  r.dates["a_first"] = "x";
  EXPECT_EQ(engine::DumpJson(engine::WriteRecord(r)),
            R"({"coins":120,"ratio":0.1,"exact":0.25,"flag":false,"fruit":7,"name":"player",)"
            R"("items":[{"count":2,"label":"a"}],"maybeList":null,"maybeInner":null,"byFruit":{"Apple":3},)"
            R"("dates":{"date_create":"12/26/2026 7:51:03 AM","a_first":"x"}})");
  // emplace() makes the optional hold an empty vector, which is written as [], while the unset
  // optional above was written as null.
  r.maybeList.emplace();
  EXPECT_NE(engine::DumpJson(engine::WriteRecord(r)).find(R"("maybeList":[])"), std::string::npos)
      << "an empty list is distinct from an absent one";
}

TEST(RecordJson, FloatsUseShortestRoundTripText) {
  struct Case {
    float value;
    const char* text;
  };
  // A whole number keeps its decimal point (5.0), and a third needs eight digits, 0.33333334, to
  // read back as the same float.
  const Case cases[] = {{0.1f, "0.1"}, {5.0f, "5.0"}, {1.0f / 3.0f, "0.33333334"}, {-2.5e-7f, "-2.5e-07"}};
  for (const auto& c : cases) {
    EXPECT_EQ(engine::DumpJson(engine::FloatToJson(c.value)), c.text) << c.value;
  }
}

TEST(RecordJson, RoundTripWritesIdenticalText) {
  Record r;
  r.coins = -4;
  r.ratio = 0.7f;
  r.items = {{1, "one"}, {2, "two"}};
  r.maybeInner = std::make_unique<Inner>(Inner{9, "nine"});
  r.byFruit = {{Fruit::Pear, 1}, {Fruit::Plum, 2}};
  // The keys go in as b, then a, so a reader or writer that sorted them would change the text
  // compared below.
  r.dates["b"] = "2";
  r.dates["a"] = "1";
  std::string text = engine::DumpJson(engine::WriteRecord(r));
  Record back;
  ASSERT_TRUE(engine::ReadRecord(engine::Json::parse(text), back, "test"));
  // Comparing the two texts covers values, absent members and key order at once, with no equality
  // operator on Record.
  EXPECT_EQ(engine::DumpJson(engine::WriteRecord(back)), text);
}

TEST(RecordJson, ReadingIsTolerant_UnknownIgnored_WrongTypeLoggedAndSkipped_OrderFree) {
  engine::LogCapture log;
  Record r;
  auto j = engine::Json::parse(
      R"({"dates":{"k":"v"},"unknown":{"deep":1},"coins":"lots","name":"ann","fruit":"Plum","items":[{"count":3}]})");
  // One wrong-typed member does not fail the read: the call still returns true and the members
  // after it are filled.
  ASSERT_TRUE(engine::ReadRecord(j, r, "user_info"));
  EXPECT_EQ(r.coins, 0) << "a wrong-typed member reads as missing";
  EXPECT_TRUE(log.Contains("user_info: $.coins: expected an integer")) << log.Text();
  EXPECT_FALSE(log.Contains("unknown"));
  EXPECT_EQ(r.name, "ann");
  // Enums are written as numbers, yet the reader also takes the name, so "Plum" gives the value 7.
  EXPECT_EQ(r.fruit, Fruit::Plum);
  ASSERT_EQ(r.items.size(), 1u);
  EXPECT_EQ(r.items[0].label, "") << "missing members keep their defaults";
  EXPECT_EQ(*r.dates.Find("k"), "v");
}

TEST(RecordJson, CollectionsOfTheNewObjectAreFilledInPlace) {
  Record r;
  r.items = {{1, "made by the constructor"}};
  r.dates["date_create"] = "now";
  r.dates["kept"] = "yes";
  // The one stored item lands at index 1, behind the item the record already had, and the stored
  // date_create replaces "now" while "kept" is left alone.
  auto j = engine::Json::parse(R"({"items":[{"count":2}],"dates":{"date_create":"stored"}})");
  ASSERT_TRUE(engine::ReadRecord(j, r, "test"));
  ASSERT_EQ(r.items.size(), 2u) << "lists are appended to";
  EXPECT_EQ(r.items[1].count, 2);
  EXPECT_EQ(*r.dates.Find("date_create"), "stored") << "dictionaries are set key by key";
  EXPECT_EQ(*r.dates.Find("kept"), "yes");
}

TEST(RecordJson, NonObjectTextIsRefused) {
  engine::LogCapture log;
  Record r;
  // JSON null and an array are both valid JSON, but only an object can fill a record.
  EXPECT_FALSE(engine::ReadRecord(engine::Json(nullptr), r, "user_info"));
  EXPECT_FALSE(engine::ReadRecord(engine::Json::parse("[1,2]"), r, "user_info"));
  EXPECT_TRUE(log.Contains("expected an object"));
}

}  // namespace
