#include "engine/render/TileMap.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

void TileMap::Reflect(TypeBuilder<TileMap>& t) {
  t.Base<Drawable>()
      .Field("rows", &TileMap::rows)
      .Field("palette", &TileMap::palette)
      .Field("cellSize", &TileMap::cellSize)
      .Field("color", &TileMap::color);
}
ENGINE_REGISTER_TYPE(TileMap)

void TileMap::Awake() {
  std::string unknown;
  for (const auto& row : rows) {
    for (char c : row) {
      if (c != EMPTY && !palette.contains(std::string(1, c)) && unknown.find(c) == std::string::npos)
        unknown += c;
    }
  }
  if (!unknown.empty()) {
    Debug::LogWarning("TileMap on \"{}\": no palette entry for \"{}\"; those cells stay empty", name(),
                      unknown);
  }
}

int TileMap::width() const {
  size_t w = 0;
  for (const auto& r : rows) w = std::max(w, r.size());
  return static_cast<int>(w);
}

char TileMap::GetCell(int x, int y) const {
  if (x < 0 || y < 0 || y >= height()) return EMPTY;
  const std::string& row = rows[static_cast<size_t>(y)];
  return x < static_cast<int>(row.size()) ? row[static_cast<size_t>(x)] : EMPTY;
}

void TileMap::SetCell(int x, int y, char tile) {
  if (x < 0 || y < 0) {
    Debug::LogWarning("TileMap on \"{}\": SetCell({}, {}) is outside the map", name(), x, y);
    return;
  }
  if (y >= height()) rows.resize(static_cast<size_t>(y) + 1);
  std::string& row = rows[static_cast<size_t>(y)];
  if (x >= static_cast<int>(row.size())) row.resize(static_cast<size_t>(x) + 1, EMPTY);
  row[static_cast<size_t>(x)] = tile;
}

const TileInfo* TileMap::GetTile(int x, int y) const {
  const char c = GetCell(x, y);
  if (c == EMPTY) return nullptr;
  auto it = palette.find(std::string(1, c));
  return it == palette.end() ? nullptr : &it->second;
}

bool TileMap::IsSolid(int x, int y) const {
  const TileInfo* t = GetTile(x, y);
  return t != nullptr && t->solid;
}

Vector2 TileMap::worldCellSize() const {
  const Vector3 s = transform()->lossyScale();
  return {cellSize.x * std::fabs(s.x), cellSize.y * std::fabs(s.y)};
}

Bounds TileMap::CellBounds(int x, int y) const {
  const Vector2 cell = worldCellSize();
  const Vector2 origin = Vector2(transform()->position());
  const Vector2 center{origin.x + (static_cast<float>(x) + 0.5f) * cell.x,
                       origin.y - (static_cast<float>(y) + 0.5f) * cell.y};
  return {center, cell};
}

Vector2 TileMap::CellCenter(int x, int y) const { return CellBounds(x, y).center; }

void TileMap::WorldToCell(Vector2 world, int& x, int& y) const {
  const Vector2 cell = worldCellSize();
  const Vector2 origin = Vector2(transform()->position());
  x = cell.x > 0 ? static_cast<int>(std::floor((world.x - origin.x) / cell.x)) : 0;
  y = cell.y > 0 ? static_cast<int>(std::floor((origin.y - world.y) / cell.y)) : 0;
}

bool TileMap::GetWorldBounds(Bounds& out) const {
  const int w = width();
  const int h = height();
  if (w == 0 || h == 0) return false;
  const Vector2 cell = worldCellSize();
  const Vector2 origin = Vector2(transform()->position());
  const Vector2 size{cell.x * static_cast<float>(w), cell.y * static_cast<float>(h)};
  out = {{origin.x + size.x / 2, origin.y - size.y / 2}, size};
  return true;
}

void TileMap::Draw(DrawList& list, const WorldView& view) const {
  std::array<const TileInfo*, 256> lookup{};
  for (const auto& [key, info] : palette) {
    if (key.size() == 1) lookup[static_cast<unsigned char>(key[0])] = &info;
  }
  const Vector2 cell = worldCellSize();
  if (cell.x <= 0 || cell.y <= 0) return;
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
  WorldToCell({view.visible.min().x, view.visible.max().y}, x0, y0);
  WorldToCell({view.visible.max().x, view.visible.min().y}, x1, y1);
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  y1 = std::min(y1, height() - 1);
  const SortKey key = sortKey();
  for (int y = y0; y <= y1; ++y) {
    const std::string& row = rows[static_cast<size_t>(y)];
    const int last = std::min(x1, static_cast<int>(row.size()) - 1);
    for (int x = x0; x <= last;) {
      const unsigned char c = static_cast<unsigned char>(row[static_cast<size_t>(x)]);
      const TileInfo* tile = c == static_cast<unsigned char>(EMPTY) ? nullptr : lookup[c];
      if (tile == nullptr) {
        ++x;
        continue;
      }
      // Runs of one plain colour draw as a single rect, so large terrain stays cheap.
      int run = 1;
      if (!tile->sprite) {
        while (x + run <= last && static_cast<unsigned char>(row[static_cast<size_t>(x + run)]) == c) ++run;
      }
      Bounds b = CellBounds(x, y);
      b.center.x += cell.x * static_cast<float>(run - 1) / 2;
      b.size.x = cell.x * static_cast<float>(run);
      const Rect r = view.ToPixels(b);
      if (tile->sprite) {
        tile->sprite->Draw(list, r, MultiplyColors(tile->color, color), key);
      } else {
        list.FillRect(r, MultiplyColors(tile->color, color), key);
      }
      x += run;
    }
  }
}

}  // namespace engine
