#pragma once
// Lays out its children in a column, top to bottom (see LayoutGroup).
// Scene data: {"type": "VerticalLayoutGroup", "spacing": 10, "childAlignment": "MiddleCenter",
//              "padding": {"left": 0, "right": 0, "top": 0, "bottom": 0}}

#include "engine/ui/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup final : public LayoutGroup {
 public:
  static void Reflect(TypeBuilder<VerticalLayoutGroup>& t);

 protected:
  bool vertical() const override { return true; }
};

}  // namespace engine
