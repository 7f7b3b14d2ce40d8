#pragma once
// Lays out its children in a row, left to right (see LayoutGroup).
// Scene data: {"type": "HorizontalLayoutGroup", "spacing": 10, "childAlignment": "MiddleCenter",
//              "padding": {"left": 0, "right": 0, "top": 0, "bottom": 0}}

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup final : public LayoutGroup {
 public:
  static void Reflect(TypeBuilder<HorizontalLayoutGroup>& t);

 protected:
  bool vertical() const override { return false; }
};

}  // namespace engine
