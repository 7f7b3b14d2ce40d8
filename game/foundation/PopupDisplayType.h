#pragma once
// How a popup opens and closes. Random is replaced, at the popup's first opening, by one of Zoom to
// FadeIn drawn from the shared generator, and that type stays for every later opening.

#include <cstdint>

#include "engine/serialize/Reflect.h"

namespace game {

enum class PopupDisplayType : int32_t {
  None = 0,
  Zoom = 1,
  LeftToRight = 2,
  RightToLeft = 3,
  UptoBottom = 4,
  BottomToUp = 5,
  FadeIn = 6,
  Random = 7,
};

ENGINE_ENUM_NAMES(PopupDisplayType, {PopupDisplayType::None, "None"}, {PopupDisplayType::Zoom, "Zoom"},
                  {PopupDisplayType::LeftToRight, "LeftToRight"},
                  {PopupDisplayType::RightToLeft, "RightToLeft"},
                  {PopupDisplayType::UptoBottom, "UptoBottom"}, {PopupDisplayType::BottomToUp, "BottomToUp"},
                  {PopupDisplayType::FadeIn, "FadeIn"}, {PopupDisplayType::Random, "Random"})

}  // namespace game
