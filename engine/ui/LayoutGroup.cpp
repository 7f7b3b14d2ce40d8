/*
 * Measures the eligible children first, then walks them with a cursor along the row or column and
 * writes their anchors, size and position. Both axes share one alignment fraction pair, applied to
 * the free space along the run and to each child's own free space across it. The item list is a
 * member that is refilled on each call, so its pointers matter only within one Arrange.
 */
#include "engine/ui/LayoutGroup.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RectOffset::Reflect(TypeBuilder<RectOffset>& t) {
  t.Field("left", &RectOffset::left)
      .Field("right", &RectOffset::right)
      .Field("top", &RectOffset::top)
      .Field("bottom", &RectOffset::bottom);
}

void LayoutGroup::Reflect(TypeBuilder<LayoutGroup>& t) {
  t.Base<Component>()
      .Field("padding", &LayoutGroup::padding)
      .Field("spacing", &LayoutGroup::spacing)
      .Field("childAlignment", &LayoutGroup::childAlignment);
}
ENGINE_REGISTER_TYPE(LayoutGroup)

namespace {

// Fractions of the free space before the run: x from the left, y from the top.
Vector2 AlignmentFractions(TextAnchor a) {
  // The anchor's number is read as row times 3 plus column: 5 gives column 2, row 1 and so the
  // fractions (1, 0.5).
  const int i = static_cast<int>(a);
  const int column = i % 3;
  const int row = i / 3;
  return {static_cast<float>(column) * 0.5f, static_cast<float>(row) * 0.5f};
}

}  // namespace

void LayoutGroup::Arrange() {
  auto* self = GetComponent<RectTransform>();
  if (self == nullptr) return;
  std::vector<Item>& items = _items;
  items.clear();
  for (Transform* child : transform()->children()) {
    GameObject* go = child->gameObject();
    if (!go->activeSelf() || go->doomed()) continue;
    // The size is taken before the anchors change below, so a child stretched by its anchors keeps
    // the size it has now.
    if (auto* rt = go->GetComponent<RectTransform>()) items.push_back({rt, rt->size()});
  }
  // Beyond here there is at least one item, so the unsigned size() - 1 cannot wrap.
  if (items.empty()) return;

  const Rect r = self->rect();
  const Vector2 inner{r.width - static_cast<float>(padding.left + padding.right),
                      r.height - static_cast<float>(padding.top + padding.bottom)};
  const bool column = vertical();
  // A run longer than the inner space makes the free space negative: a centred run then spills
  // equally past both ends.
  float run = spacing * static_cast<float>(items.size() - 1);
  for (const Item& it : items) run += column ? it.size.y : it.size.x;
  const Vector2 align = AlignmentFractions(childAlignment);

  // Offsets from the group's top-left corner, x right and y down.
  float cursor = column ? (inner.y - run) * align.y : (inner.x - run) * align.x;
  for (const Item& it : items) {
    float x = 0;
    float y = 0;
    if (column) {
      x = (inner.x - it.size.x) * align.x;
      y = cursor;
      cursor += it.size.y + spacing;
    } else {
      x = cursor;
      y = (inner.y - it.size.y) * align.y;
      cursor += it.size.x + spacing;
    }
    x += static_cast<float>(padding.left);
    y += static_cast<float>(padding.top);
    RectTransform* rt = it.rt;
    rt->anchorMin = {0, 1};
    rt->anchorMax = {0, 1};
    rt->sizeDelta = it.size;
    // Anchored positions have y up and start at the top left corner here, hence the minus. A 100 x
    // 40 child at offset (10, 20) with a centred pivot gets (60, -40).
    rt->SetAnchoredPosition({x + rt->pivot.x * it.size.x, -(y + (1 - rt->pivot.y) * it.size.y)});
  }
}

}  // namespace engine
