#pragma once
// Internal to engine/physics: where queries find the fixtures near them. The fixtures of static
// holders (terrain, pickups, hazards: most of a level, and seldom moving) sit in a uniform grid of
// cells, each under its box widened by SLACK so that a pickup bobbing in place keeps its cells;
// the few loose ones (rigid bodies', and a holder's that moved out of its cells) are tested one by
// one. A query hears each fixture of an enabled body whose box, as of now, meets the query's box
// widened by MARGIN, once: it costs what is near it, whatever the size of the level. Every fixture
// the colliders build has one child (circle, polygon or edge).
//
// An entry can be marked as having a pending pose (its body's Box2D pose not yet given): a query
// has it settled before reading its box.
//
// Cells are made when first needed and kept, and an entry never moves to new cells once placed,
// so a steady frame allocates nothing here.

#include <box2d/box2d.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine::detail {

class QueryIndex final {
 public:
  static constexpr float CELL_SIZE = 4.0f;
  static constexpr float SLACK = 0.5f;
  // Queries take in fixtures this near their box. No query accepts a piece farther from its box
  // than a shape cast that starts within two skins of it (2 * b2_polygonRadius).
  static constexpr float MARGIN = 0.05f;
  // A fixture that would span more cells than this is loose instead.
  static constexpr double MAX_CELLS_PER_ENTRY = 1024;
  // Loose entries the list holds room for from the start (bodies and shots that appear later in a
  // level then do not grow it in a steady frame).
  static constexpr size_t LOOSE_RESERVE = 128;

  QueryIndex() { _loose.reserve(LOOSE_RESERVE); }

  // A new fixture joins (its entry number returned), leaves, or may have moved (its body re-placed
  // or its shape changed in place).
  uint32_t Insert(b2Fixture* fixture, bool loose);
  void Remove(uint32_t entry);
  void Moved(uint32_t entry);
  void SetPosePending(uint32_t entry, bool pending);
  // The box an entry filed in cells was filed under (nullptr for a loose one): it keeps its cells
  // while its fixture's box stays inside.
  const b2AABB* CellBox(uint32_t entry) const;

  // Calls report(fixture) once for each fixture of an enabled body near the box, after
  // settle(fixture) for each one met whose pose is pending. A fixture whose object was on a layer
  // outside `layers` when it joined, and has stayed there, may go unreported (it is still settled).
  template <class S, class F>
  void Query(const b2AABB& box, S&& settle, F&& report, uint32_t layers = ~0u);
  // The cells near a box (as a query would look at them).
  struct CellRange {
    int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    bool operator==(const CellRange&) const = default;
  };
  static CellRange RangeOf(const b2AABB& box);
  // Calls report(entry) once for each entry filed in the range's cells.
  template <class F>
  void ForEachInRange(const CellRange& range, F&& report);
  // Changes whenever an entry joins or leaves cells (or its fixture turns trigger or solid): a
  // list of entries taken from cells stays right while it does not.
  uint64_t layout() const { return _layout; }
  void Relayout() { ++_layout; }
  b2Fixture* FixtureOf(uint32_t entry) const { return _entries[entry].fixture; }
  bool IsPosePending(uint32_t entry) const { return _entries[entry].posePending; }

  // What a query could see has changed: the fixtures of one layer may have moved, or anything may
  // have (a fixture joined or left, a body was teleported, enabled or disabled, a trigger flag
  // set). Joining and leaving are noted here by Insert and Remove (for the fixture's layer); the
  // other changes by their callers. Each change takes a new stamp of one process-wide clock, so no stamp
  // repeats, even in another world.
  void ChangedLayer(int layer) { _unstamped |= LayerBit(layer); }
  // Each layer whose bit is set in `layers`.
  void ChangedLayers(uint32_t layers) { _unstamped |= layers; }
  static uint32_t LayerBit(int layer) {
    return layer >= 0 && layer < 32 ? 1u << static_cast<uint32_t>(layer) : 0;
  }
  void ChangedAll();
  // The stamp of the latest change a query of the layers in `maskBits` could see.
  uint64_t LastChange(int32_t maskBits);

  size_t entryCount() const { return _entries.size() - _free.size(); }
  size_t looseCount() const { return _loose.size(); }

 private:
  struct Entry {
    b2Fixture* fixture = nullptr;
    b2AABB box{};                            // the fixture's box when placed, widened by SLACK
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // cells it is listed in
    uint32_t mark = 0;                       // the last query that heard it
    int layer = 0;                           // its object's layer when it joined (-1: none),
    uint64_t layerEra = 0;                   // as of this count of layer changes
    bool loose = false;                      // in _loose rather than in cells
    bool posePending = false;
  };
  static int32_t CellOf(float v);
  static uint64_t Key(int32_t x, int32_t y) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
  }
  void Place(uint32_t entry);
  void Unplace(uint32_t entry);
  // Cells hold only fixtures of enabled bodies (static holders are never disabled); the loose
  // list may hold a disabled body's. VisitLoose walks the first `end` loose entries.
  struct Look {
    b2AABB wide;          // the query's box widened by MARGIN
    uint32_t layers = 0;  // the layers it asks about
    uint64_t era = 0;     // the count of layer changes now
  };
  // True if the entry's object is known to be on a layer the look leaves out (a fixture with no
  // object counts for every layer).
  static bool LeftOut(const Entry& e, const Look& look) {
    return e.layer >= 0 && (LayerBit(e.layer) & look.layers) == 0 && e.layerEra == look.era;
  }
  static uint64_t LayerEra();
  template <class S, class F>
  void Visit(const std::vector<uint32_t>& cell, const Look& look, S& settle, F& report);
  template <class S, class F>
  void VisitLoose(size_t unmarked, size_t end, const Look& look, S& settle, F& report);
  // Starts a query: a fresh mark, and the box widened by MARGIN.
  b2AABB Begin(const b2AABB& box);
  void NextMark();
  // Calls visit(cell) for each cell of the range.
  template <class V>
  void ForEachCell(const CellRange& range, V&& visit);

  std::vector<Entry> _entries;
  std::vector<uint32_t> _free;
  std::unordered_map<uint64_t, std::vector<uint32_t>> _cells;
  std::vector<uint32_t> _loose;
  uint32_t _mark = 0;
  uint64_t _changedAll = 0;
  std::array<uint64_t, 32> _changedLayer{};
  // Layers changed since the last look: a step moves many fixtures of one layer, and they take
  // one stamp when next asked about.
  uint32_t _unstamped = 0;
  uint64_t _layout = 1;
};

inline int32_t QueryIndex::CellOf(float v) {
  constexpr float LIMIT = 1e8f;  // far outside any level; also catches NaN
  const float q = v / CELL_SIZE;
  // Floats this large are whole, so the floor of q passes a limit exactly when q does.
  if (!(q > -LIMIT)) return static_cast<int32_t>(-LIMIT);
  if (q > LIMIT) return static_cast<int32_t>(LIMIT);
  // The floor by rounding toward zero, one less for a negative fraction: without SSE4.1 the
  // compiler's own floor takes three times the instructions.
  const auto whole = static_cast<int32_t>(q);
  return static_cast<float>(whole) > q ? whole - 1 : whole;
}

template <class S, class F>
void QueryIndex::Visit(const std::vector<uint32_t>& cell, const Look& look, S& settle, F& report) {
  size_t i = 0;
  while (i < cell.size()) {
    Entry& e = _entries[cell[i++]];
    if (e.mark == _mark) continue;
    e.mark = _mark;
    if (e.posePending) {
      const size_t size = cell.size();
      settle(e.fixture);
      // Settling may take entries out of their cells (they turn loose), each replaced in this
      // cell by its last entry: the walk starts over, and the marks pass over what it heard.
      if (cell.size() != size) i = 0;
    }
    if (!LeftOut(e, look) && b2TestOverlap(e.fixture->GetAABB(0), look.wide)) report(e.fixture);
  }
}

inline void QueryIndex::NextMark() {
  if (++_mark == 0) {
    for (Entry& e : _entries) e.mark = 0;
    _mark = 1;
  }
}

inline b2AABB QueryIndex::Begin(const b2AABB& box) {
  NextMark();
  b2AABB wide;
  wide.lowerBound = box.lowerBound - b2Vec2(MARGIN, MARGIN);
  wide.upperBound = box.upperBound + b2Vec2(MARGIN, MARGIN);
  return wide;
}

inline QueryIndex::CellRange QueryIndex::RangeOf(const b2AABB& box) {
  return {CellOf(box.lowerBound.x - MARGIN), CellOf(box.lowerBound.y - MARGIN),
          CellOf(box.upperBound.x + MARGIN), CellOf(box.upperBound.y + MARGIN)};
}

template <class V>
void QueryIndex::ForEachCell(const CellRange& range, V&& visit) {
  const double span =
      (static_cast<double>(range.x1) - range.x0 + 1) * (static_cast<double>(range.y1) - range.y0 + 1);
  if (span > static_cast<double>(_cells.size())) {
    // A long ray or a wide box: it covers more cells than exist.
    for (const auto& [key, cell] : _cells) visit(cell);
  } else {
    for (int32_t y = range.y0; y <= range.y1; ++y) {
      for (int32_t x = range.x0; x <= range.x1; ++x) {
        auto it = _cells.find(Key(x, y));
        if (it != _cells.end()) visit(it->second);
      }
    }
  }
}

template <class S, class F>
void QueryIndex::VisitLoose(size_t unmarked, size_t end, const Look& look, S& settle, F& report) {
  // No query adds or drops entries, so the list of them stays where it is.
  Entry* const entries = _entries.data();
  auto hear = [&](Entry& e) {
    b2Fixture* fixture = e.fixture;
    // A disabled body's fixtures keep their entries but have left Box2D's broad-phase (and have
    // no box).
    if (LeftOut(e, look) && !e.posePending) return;
    if (!fixture->GetBody()->IsEnabled()) return;
    if (e.posePending) settle(fixture);
    if (!LeftOut(e, look) && b2TestOverlap(fixture->GetAABB(0), look.wide)) report(fixture);
  };
  // An entry is listed here once and filed in no cell, so only one that left its cells during
  // this query (from `unmarked` on) may have been heard already.
  for (size_t i = 0; i < unmarked; ++i) hear(entries[_loose[i]]);
  for (size_t i = unmarked; i < end; ++i) {
    Entry& e = entries[_loose[i]];
    if (e.mark == _mark) continue;
    e.mark = _mark;
    hear(e);
  }
}

template <class S, class F>
void QueryIndex::Query(const b2AABB& box, S&& settle, F&& report, uint32_t layers) {
  const Look look{Begin(box), layers, LayerEra()};
  const b2AABB& wide = look.wide;
  const CellRange range{CellOf(wide.lowerBound.x), CellOf(wide.lowerBound.y), CellOf(wide.upperBound.x),
                        CellOf(wide.upperBound.y)};
  // Settling a pose may move entries out of their cells onto the end of the loose list; those
  // moved while the loose list is walked are not heard by this query.
  const size_t unmarked = _loose.size();
  ForEachCell(range, [&](const std::vector<uint32_t>& cell) { Visit(cell, look, settle, report); });
  VisitLoose(unmarked, _loose.size(), look, settle, report);
}

template <class F>
void QueryIndex::ForEachInRange(const CellRange& range, F&& report) {
  NextMark();
  ForEachCell(range, [&](const std::vector<uint32_t>& cell) {
    for (uint32_t index : cell) {
      Entry& e = _entries[index];
      if (e.mark == _mark) continue;
      e.mark = _mark;
      report(index);
    }
  });
}

}  // namespace engine::detail
