#pragma once
// Group settings for a UI subtree: an alpha multiplied into everything drawn below, whether the
// controls below are interactable, and whether the elements below take pointer hits (when not,
// hits fall through to what lies underneath). Groups combine down the hierarchy (alphas multiply,
// flags AND) until a group with `ignoreParentGroups`. Alpha 0 still blocks hits.
// Scene data: {"type": "CanvasGroup", "alpha": 1, "interactable": true, "blocksRaycasts": true}

#include "engine/core/Component.h"
#include "engine/serialize/Reflect.h"

namespace engine {

class CanvasGroup final : public Component {
 public:
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // Always within 0..1.
  float alpha() const;
  void SetAlpha(float value);

  static void Reflect(TypeBuilder<CanvasGroup>& t);

 private:
  float _alpha = 1;
};

}  // namespace engine
