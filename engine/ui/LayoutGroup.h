#pragma once
// Base of the layout groups: each UI pass places the active children that have a RectTransform in
// a row (HorizontalLayoutGroup) or a column (VerticalLayoutGroup), at their current sizes, inside
// the padding, `spacing` apart, the whole run aligned by `childAlignment`. The group drives the
// children's anchors (top left) and anchored positions; moving a laid-out child by hand lasts
// until the next pass.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/serialize/Reflect.h"

namespace engine {

class RectTransform;

struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  static void Reflect(TypeBuilder<RectOffset>& t);
};

class LayoutGroup : public Component {
 public:
  RectOffset padding;
  float spacing = 0;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  void SetSpacing(float value) { spacing = value; }
  // Places the children now (the UI does this before input and before drawing).
  void Arrange();

  static void Reflect(TypeBuilder<LayoutGroup>& t);

 protected:
  virtual bool vertical() const = 0;

 private:
  struct Item {
    RectTransform* rt = nullptr;
    Vector2 size{};
  };
  // The children placed by the last pass: kept, so that a pass in a steady frame does not allocate.
  std::vector<Item> _items;
};

}  // namespace engine
