/*
 * Files fixtures into grid cells or the loose list and keeps the stamps that tell a caller whether
 * a query's answer may have changed. Insert chooses the place and Place fills the cells; Moved
 * turns a filed entry loose once it outgrows its widened box, and Remove frees its slot for reuse.
 * Unplace undoes either kind of filing, guided by the entry's loose flag and stored cell range, so
 * both must still describe the current filing when it runs.
 */
#include "engine/physics/QueryIndex.h"

#include <algorithm>
#include <bit>

#include "engine/core/GameObject.h"
#include "engine/physics/ColliderTable.h"
#include "engine/physics/SlotList.h"

namespace engine::detail {

namespace {
// Raised before each use, so the first stamp is 1 and 0 means no change noted yet.
uint64_t g_changeClock = 0;
}  // namespace

uint64_t QueryIndex::LayerEra() { return GameObject::layerChanges(); }

void QueryIndex::ChangedAll() { _changedAll = ++g_changeClock; }

uint64_t QueryIndex::LastChange(int32_t maskBits) {
  // Layers marked since the last call share one new stamp, whichever layers this call asks about.
  // With the clock at 7 and bits 0b101 waiting, layers 0 and 2 both get 8; a call for layer 1
  // alone still returns its older stamp.
  if (_unstamped != 0) {
    const uint64_t stamp = ++g_changeClock;
    for (uint32_t bits = _unstamped; bits != 0; bits &= bits - 1)
      _changedLayer[static_cast<size_t>(std::countr_zero(bits))] = stamp;
    _unstamped = 0;
  }
  uint64_t latest = _changedAll;
  auto bits = static_cast<uint32_t>(maskBits);
  while (bits != 0) {
    const int layer = std::countr_zero(bits);
    latest = std::max(latest, _changedLayer[static_cast<size_t>(layer)]);
    bits &= bits - 1;
  }
  return latest;
}

uint32_t QueryIndex::Insert(b2Fixture* fixture, bool loose) {
  const uint32_t index = TakeSlot(_entries, _free);
  // Room for every entry to be freed, so that removing one never allocates.
  if (_free.capacity() < _entries.capacity()) _free.reserve(_entries.capacity());
  Entry& e = _entries[index];
  e = Entry{};
  e.fixture = fixture;
  // Every fixture the colliders make names its collider; one that does not counts for every layer.
  const Collider2D* collider = ColliderTable::ColliderOf(fixture);
  e.layer = collider != nullptr ? collider->gameObject()->layer() : -1;
  e.layerEra = GameObject::layerChanges();
  if (e.layer >= 0) {
    ChangedLayer(e.layer);
  } else {
    ChangedAll();
  }
  ++_layout;
  // A fixture made on a disabled body has no box to file it under yet.
  e.loose = loose || !fixture->GetBody()->IsEnabled();
  if (e.loose) {
    _loose.push_back(index);
  } else {
    Place(index);
  }
  return index;
}

void QueryIndex::Remove(uint32_t entry) {
  // Ignoring an entry already freed keeps its slot from entering the free list twice.
  if (entry >= _entries.size() || _entries[entry].fixture == nullptr) return;
  // An object whose layer changed since its fixture joined is no longer heard under that layer.
  const Entry& e = _entries[entry];
  if (e.layer >= 0 && e.layerEra == GameObject::layerChanges()) {
    ChangedLayer(e.layer);
  } else {
    ChangedAll();
  }
  Unplace(entry);
  _entries[entry] = Entry{};
  _free.push_back(entry);
  ++_layout;
}

void QueryIndex::Moved(uint32_t entry) {
  if (entry >= _entries.size()) return;
  Entry& e = _entries[entry];
  // With a fixture box from x 1 to 2, the filed box runs from 0.5 to 2.5: a shift of 0.4 keeps the
  // cells, one of 0.6 makes the entry loose.
  if (e.fixture == nullptr || e.loose || e.box.Contains(e.fixture->GetAABB(0))) return;
  // Out of its cells: a holder that moves is tested one by one from now on.
  Unplace(entry);
  ++_layout;
  e.loose = true;
  _loose.push_back(entry);
}

void QueryIndex::SetPosePending(uint32_t entry, bool pending) {
  if (entry < _entries.size() && _entries[entry].fixture != nullptr) _entries[entry].posePending = pending;
}

// The pointer leads into `_entries`, so an Insert that grows the vector invalidates it.
const b2AABB* QueryIndex::CellBox(uint32_t entry) const {
  if (entry >= _entries.size()) return nullptr;
  const Entry& e = _entries[entry];
  return e.fixture != nullptr && !e.loose ? &e.box : nullptr;
}

void QueryIndex::Place(uint32_t index) {
  Entry& e = _entries[index];
  const b2AABB& box = e.fixture->GetAABB(0);
  e.box.lowerBound = box.lowerBound - b2Vec2(SLACK, SLACK);
  e.box.upperBound = box.upperBound + b2Vec2(SLACK, SLACK);
  e.x0 = CellOf(e.box.lowerBound.x);
  e.y0 = CellOf(e.box.lowerBound.y);
  e.x1 = CellOf(e.box.upperBound.x);
  e.y1 = CellOf(e.box.upperBound.y);
  // Cell ends are inclusive, hence the + 1. Doubles are used because CellOf allows coordinates up
  // to 1e8 either way, and the product of two such spans overflows 32 bits.
  const double span = (static_cast<double>(e.x1) - e.x0 + 1) * (static_cast<double>(e.y1) - e.y0 + 1);
  if (span > MAX_CELLS_PER_ENTRY) {
    e.loose = true;
    _loose.push_back(index);
    return;
  }
  for (int32_t y = e.y0; y <= e.y1; ++y) {
    for (int32_t x = e.x0; x <= e.x1; ++x) _cells[Key(x, y)].push_back(index);
  }
}

void QueryIndex::Unplace(uint32_t index) {
  const Entry& e = _entries[index];
  if (e.loose) {
    auto at = std::find(_loose.begin(), _loose.end(), index);
    if (at != _loose.end()) {
      *at = _loose.back();
      _loose.pop_back();
    }
    // A loose entry is listed in no cell, so its cell range is not consulted.
    return;
  }
  for (int32_t y = e.y0; y <= e.y1; ++y) {
    for (int32_t x = e.x0; x <= e.x1; ++x) {
      auto it = _cells.find(Key(x, y));
      if (it == _cells.end()) continue;
      std::vector<uint32_t>& cell = it->second;
      auto at = std::find(cell.begin(), cell.end(), index);
      if (at == cell.end()) continue;
      *at = cell.back();
      // Order within a cell is not kept. An emptied cell stays in the map, since a query may be
      // walking `_cells` when settling a pose leads here.
      cell.pop_back();
    }
  }
}

}  // namespace engine::detail
