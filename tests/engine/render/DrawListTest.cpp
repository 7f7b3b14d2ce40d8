// The draw list reuses its commands from frame to frame and sorts by moving indices only: a
// reused command must start from its defaults, and the order must be that of a stable sort.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "engine/render/DrawList.h"

using engine::DrawCommand;
using engine::DrawList;
using engine::Rect;
using engine::SortKey;
using engine::Vector2;

namespace {

TEST(DrawListSort, OrdersLikeAStableSortByKey) {
  // Each case lists (layer, order) per command in adding order: sorted already, runs in
  // reverse, a run drawing at several keys, equal keys in separate runs, many small runs.
  const std::vector<std::vector<std::pair<int, int>>> cases = {
      {{0, 0}, {0, 1}, {1, 0}},
      {{2, 0}, {2, 0}, {1, 0}, {1, 0}, {0, 5}},
      {{0, 3}, {0, 1}, {0, 2}, {0, 9}, {0, 0}, {0, 4}},
      {{1, 0}, {0, 0}, {1, 0}, {0, 0}, {1, 0}},
      {{0, 5}, {0, 1}, {0, 4}, {0, 2}, {0, 3}, {0, 0}, {0, -1}, {0, 7}, {0, 6}, {0, 1}},
      // A last run that ends above everything before it, from inside it or from its start, and
      // one whose top equals the key of an earlier run's last command.
      {{0, 5}, {0, 1}, {0, 3}, {0, 6}, {1, 0}, {1, 1}},
      {{0, 2}, {0, 0}, {1, 0}, {1, 1}, {1, 1}},
      {{0, 4}, {0, 2}, {0, 4}, {0, 4}, {2, 0}},
      // The ends of the int range, negative and positive, in layers and orders.
      {{-3, 2}, {0, INT_MIN}, {-3, INT_MAX}, {INT_MIN, 0}, {INT_MAX, -1}, {0, INT_MIN}, {-1, INT_MAX}},
  };
  for (size_t c = 0; c < cases.size(); ++c) {
    DrawList list;
    std::vector<std::pair<SortKey, int>> want;
    for (size_t i = 0; i < cases[c].size(); ++i) {
      const SortKey key = SortKey::World(cases[c][i].first, cases[c][i].second);
      list.FillRect({static_cast<float>(i), 0, 1, 1}, engine::Color::white(), key);
      want.emplace_back(key, static_cast<int>(i));
    }
    std::stable_sort(want.begin(), want.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    list.Sort();
    ASSERT_EQ(list.size(), want.size()) << c;
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(static_cast<int>(list.commands()[i].rect.x), want[i].second) << "case " << c << " at " << i;
    }
  }
  // Hundreds of commands in an order far from sorted take the full sort and stay stable.
  DrawList big;
  std::vector<std::pair<SortKey, int>> want;
  for (int i = 0; i < 600; ++i) {
    const SortKey key = SortKey::World((i * 7919) % 13, (i * 104729) % 5);
    big.FillRect({static_cast<float>(i), 0, 1, 1}, engine::Color::white(), key);
    want.emplace_back(key, i);
  }
  std::stable_sort(want.begin(), want.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  big.Sort();
  std::vector<int> got;
  for (const DrawCommand& cmd : big.commands()) got.push_back(static_cast<int>(cmd.rect.x));
  std::vector<int> expected;
  for (const auto& w : want) expected.push_back(w.second);
  EXPECT_EQ(got, expected);
}

// A list that outgrows its first blocks, between sorts that trade its order lists, keeps every
// command and sorts them.
TEST(DrawListSort, AListGrownAfterSortsKeepsAndSortsEveryCommand) {
  DrawList list;
  for (int count : {900, 2500, 5000}) {
    SCOPED_TRACE(count);
    list.Clear();
    for (int i = 0; i < count; ++i) {
      list.FillRect({static_cast<float>(i), 0, 1, 1}, engine::Color::white(), SortKey::World(0, count - i));
    }
    list.Sort();
    ASSERT_EQ(list.size(), static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) ASSERT_EQ(static_cast<int>(list.commands()[i].rect.x), count - 1 - i);
  }
}

TEST(DrawListReuse, AReusedCommandStartsFromItsDefaults) {
  DrawList list;
  list.PushClip({0, 0, 10, 10});
  DrawCommand& image = list.Image({1, 2, 3, 4}, engine::Color::white(), SortKey::World(0, 0));
  image.imagePath = "assets/sprites/a-rather-long-image-name.png";
  image.flipX = true;
  image.source = Rect{0, 0, 0.5f, 1};
  list.Text("a text long enough to leave the small-string room", {0, 0, 5, 5}, 30, engine::Color::white(),
            engine::TextAnchor::UpperLeft, SortKey::World(0, 1));
  list.FillPolygon({{0, 0}, {1, 0}, {0, 1}}, engine::Color::white(), SortKey::World(0, 2));
  DrawCommand copy;
  copy.kind = engine::DrawKind::Text;
  copy.text = "a copied text";
  copy.wrap = true;
  copy.anchor = engine::TextAnchor::LowerRight;
  list.Add(copy);
  list.PopClip();
  list.Sort();
  list.Clear();
  EXPECT_TRUE(list.empty());

  list.FillRect({5, 6, 7, 8}, engine::Color::black(), SortKey::World(0, 0));
  list.FillRect({5, 6, 7, 8}, engine::Color::black(), SortKey::World(0, 0));
  list.Line({0, 0}, {1, 1}, engine::Color::black(), 2, SortKey::World(0, 0));
  list.FillRect({5, 6, 7, 8}, engine::Color::black(), SortKey::World(0, 0));
  const DrawCommand fresh;
  for (size_t i : {0u, 1u, 3u}) {
    const DrawCommand& cmd = list.commands()[i];
    EXPECT_EQ(cmd.kind, engine::DrawKind::FilledRect);
    EXPECT_TRUE(cmd.imagePath.empty());
    EXPECT_TRUE(cmd.text.empty());
    EXPECT_TRUE(cmd.points.empty());
    EXPECT_FALSE(cmd.clip.has_value());
    EXPECT_FALSE(cmd.source.has_value());
    EXPECT_FALSE(cmd.flipX);
    EXPECT_EQ(cmd.fontSize, fresh.fontSize);
    EXPECT_EQ(cmd.anchor, fresh.anchor);
    EXPECT_FALSE(cmd.wrap);
  }
  EXPECT_EQ(list.commands()[2].points.size(), 2u);
  EXPECT_EQ(list.commands()[2].kind, engine::DrawKind::Polyline);
}

// Long lines land in other slots from frame to frame and borrow room from idle ones; with more
// long lines than idle room, and room lent back and forth, every line keeps exactly its points.
TEST(DrawListReuse, LongLinesInShiftingSlotsKeepTheirPoints) {
  DrawList list;
  const auto line = [](int length, float tag) {
    std::vector<Vector2> points;
    for (int i = 0; i < length; ++i) points.push_back({tag, static_cast<float>(i)});
    return points;
  };
  for (int frame = 0; frame < 6; ++frame) {
    list.Clear();
    std::vector<std::vector<Vector2>> expected;
    for (int k = 0; k < frame; ++k) list.FillRect({0, 0, 1, 1}, engine::Color::black(), SortKey::World(0, 0));
    for (int k = 0; k < 3 + frame; ++k) {
      expected.push_back(line(10 + 7 * k + frame, static_cast<float>(k)));
      if (k % 2 == 0) {
        list.Polyline(expected.back(), engine::Color::white(), 1, false, SortKey::World(0, 0));
      } else {
        std::vector<Vector2>& points =
            list.Polyline(expected.back().size(), engine::Color::white(), 1, true, SortKey::World(0, 0));
        EXPECT_GE(points.capacity(), expected.back().size());
        points.assign(expected.back().begin(), expected.back().end());
      }
      list.FillRect({0, 0, 1, 1}, engine::Color::black(), SortKey::World(0, 0));
    }
    for (size_t k = 0; k < expected.size(); ++k) {
      const DrawCommand& cmd = list.commands()[static_cast<size_t>(frame) + 2 * k];
      EXPECT_EQ(cmd.kind, engine::DrawKind::Polyline);
      EXPECT_EQ(cmd.closed, k % 2 == 1);
      EXPECT_EQ(cmd.points, expected[k]) << "frame " << frame << ", line " << k;
      EXPECT_TRUE(list.commands()[static_cast<size_t>(frame) + 2 * k + 1].points.empty());
    }
  }
}

// Pieces join the newest command while it is a batch at their key made under the current clip;
// anything else in between starts a new batch, so a batch never draws out of its place.
TEST(DrawListBatch, PiecesJoinOnlyTheNewestBatchAtTheirKey) {
  DrawList list;
  const SortKey a = SortKey::World(0, 0);
  const SortKey b = SortKey::World(0, 1);
  const engine::Color red{1, 0, 0, 1};
  list.BatchRect({0, 0, 1, 1}, red, a);  // the first command of an empty list
  list.BatchTriangle({0, 0}, {1, 0}, {0, 1}, red, a);
  list.BatchRect({1, 0, 1, 1}, red, b);  // another key
  list.FillRect({9, 9, 1, 1}, red, b);
  list.BatchRect({2, 0, 1, 1}, red, b);  // after another command
  list.PushClip({0, 0, 5, 5});
  list.BatchRect({3, 0, 1, 1}, red, b);  // under a new clip
  list.BatchRect({4, 0, 1, 1}, red, b);
  list.PopClip();
  list.BatchRect({5, 0, 1, 1}, red, b);
  std::vector<std::vector<float>> xs;  // the pieces' x of each batch, in command order
  for (const DrawCommand& cmd : list.commands()) {
    if (cmd.kind != engine::DrawKind::Batch) {
      EXPECT_TRUE(list.pieces(cmd).empty());
      continue;
    }
    xs.emplace_back();
    for (const engine::DrawPiece& piece : list.pieces(cmd)) xs.back().push_back(piece.a.x);
  }
  const std::vector<std::vector<float>> want = {{0, 0}, {1}, {2}, {3, 4}, {5}};
  EXPECT_EQ(xs, want);
  ASSERT_EQ(list.size(), 6u);
  EXPECT_TRUE(list.pieces(list.commands()[0])[1].triangle);
  EXPECT_EQ(list.commands()[4].clip, (Rect{0, 0, 5, 5}));
  EXPECT_FALSE(list.commands()[5].clip.has_value());

  // The next frame's slots start empty: a batch where a text was, a rect where a batch was.
  list.Clear();
  list.Text("words", {0, 0, 5, 5}, 12, red, engine::TextAnchor::UpperLeft, a);
  list.Clear();
  list.BatchRect({7, 0, 1, 1}, red, a);
  list.FillRect({8, 0, 1, 1}, red, a);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_TRUE(list.commands()[0].text.empty());
  ASSERT_EQ(list.pieces(list.commands()[0]).size(), 1u);
  EXPECT_EQ(list.pieces(list.commands()[0])[0].rect(), (Rect{7, 0, 1, 1}));
  EXPECT_EQ(list.commands()[1].pieceCount, 0u);
  // A batch copied in from elsewhere brings none of its pieces.
  DrawCommand copied = list.commands()[0];
  EXPECT_TRUE(list.pieces(list.Add(copied)).empty());
}

// Room asked for beyond what is written is given back: the batch holds only the pieces written,
// and the next pieces follow them with no gap.
TEST(DrawListBatch, TrimBatchGivesBackTheUnwrittenRoom) {
  DrawList list;
  const SortKey a = SortKey::World(0, 0);
  const engine::Color red{1, 0, 0, 1};
  list.BatchRect({0, 0, 1, 1}, red, a);
  engine::DrawPiece* room = list.BatchPieces(a, 8);
  DrawList::SetRect(room[0], {1, 0, 1, 1}, red);
  DrawList::SetRect(room[1], {2, 0, 1, 1}, red);
  list.TrimBatch(6);
  list.BatchRect({3, 0, 1, 1}, red, a);
  list.FillRect({9, 9, 1, 1}, red, a);
  list.BatchRect({4, 0, 1, 1}, red, a);
  ASSERT_EQ(list.size(), 3u);
  std::vector<float> xs;
  for (const engine::DrawPiece& piece : list.pieces(list.commands()[0])) xs.push_back(piece.a.x);
  EXPECT_EQ(xs, (std::vector<float>{0, 1, 2, 3}));
  ASSERT_EQ(list.pieces(list.commands()[2]).size(), 1u);
  EXPECT_EQ(list.pieces(list.commands()[2])[0].a.x, 4);
}

}  // namespace
