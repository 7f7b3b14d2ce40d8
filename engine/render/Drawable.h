#pragma once
// Base of every component drawn in the world (sprite renderers, tile maps, lines, particles,
// texts, skeletons). The Renderer collects the active and enabled ones each drawn frame, asks
// each for its commands through the main camera's WorldView, and sorts them by sorting layer
// (project order) and then sortingOrder.
//
// Visibility: `isVisible()` is true while the drawable's world bounds overlap the view of any
// enabled camera (as of the last end of frame); changes are reported to the object's
// VisibilityListener components.

#include <bit>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldView.h"
#include "engine/serialize/Reflect.h"

namespace engine {

class Drawable : public Component {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  bool isVisible() const { return _visible; }
  SortKey sortKey() const { return SortKey::World(sortingLayerID(), sortingOrder); }
  int sortingLayerID() const;
  void SetSortingLayerName(std::string name) { sortingLayerName = std::move(name); }
  void SetSortingOrder(int order) { sortingOrder = order; }
  int GetSortingOrder() const { return sortingOrder; }

  // World-space box around what is drawn; false when nothing is drawn (empty map, no points).
  virtual bool GetWorldBounds(Bounds& out) const = 0;
  // Appends this drawable's commands; `view` maps world units to pixels.
  virtual void Draw(DrawList& list, const WorldView& view) const = 0;
  // For a drawable whose world box follows from its transform chain's local values and from
  // inputs of its own alone: true, with `version` a number that changes whenever those own inputs
  // do (asking is what notices the change). The Renderer then knows how far the box can have moved
  // without computing it. The default, false, has the box computed every time it is needed. A
  // drawable placed by one sprite (FollowSprite) is answered here, without a virtual call, as the
  // Renderer asks every far drawable in each frame.
  bool BoundsVersion(uint64_t& version) const {
    if (_boundsSprite == nullptr) return OwnBoundsVersion(version);
    const Sprite* s = _boundsSprite->get();
    if (s == nullptr) return false;
    SpriteKey& k = _spriteKey;
    // By bits: one integer compare per vector (a -0 for 0 only counts as a change).
    if (k.sprite != s || std::bit_cast<uint64_t>(k.size) != std::bit_cast<uint64_t>(s->size) ||
        std::bit_cast<uint64_t>(k.pivot) != std::bit_cast<uint64_t>(s->pivot)) {
      k = {s, s->size, s->pivot, k.version + 1};
    }
    version = k.version;
    return true;
  }

  // Both make sure the world has a Renderer (visibility and drawing need one). OnEnable does it
  // only outside a frame, since modules must not be added while the world walks them; Start
  // always runs outside the module phases.
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  static void Reflect(TypeBuilder<Drawable>& t);

 protected:
  // The box follows the sprite held in `field` (a member of the derived class), its size and its
  // pivot, besides the transform chain.
  void FollowSprite(const std::shared_ptr<Sprite>* field) { _boundsSprite = field; }
  // BoundsVersion for a drawable that follows no sprite.
  virtual bool OwnBoundsVersion(uint64_t& version) const {
    (void)version;
    return false;
  }

 private:
  // The sorting-layer index, kept with the name and the project's layer list it was looked up for.
  struct LayerMemo {
    uint64_t layers = 0;  // SortingLayerList::stamp(); 0 for none
    std::string name;
    int index = 0;
  };
  mutable LayerMemo _layer;

 private:
  friend class Renderer;
  void SetVisible(bool visible);
  bool _visible = false;

  const std::shared_ptr<Sprite>* _boundsSprite = nullptr;
  // The sprite inputs the box was last asked about with, and a count of their changes.
  struct SpriteKey {
    const Sprite* sprite = nullptr;
    Vector2 size;
    Vector2 pivot;
    uint64_t version = 0;
  };
  mutable SpriteKey _spriteKey;

  // Kept by the Renderer for a drawable found out of every view, or seen well inside one: what
  // its box was computed from and how far it was from the views' edges, so that later passes can
  // tell it is still out of them (or still seen) without computing the box again (see
  // Renderer::StillOutside). Dropped when the drawable is disabled or switched off.
  struct OutsideMemo {
    uint64_t epoch = 0;    // the Renderer's pass epoch it holds for; 0 for none
    uint64_t pass = 0;     // the last pass that found it as the memo says
    uint64_t version = 0;  // BoundsVersion then
    // Transform::lastStamp() then: a turn, scale or re-parenting in the chain since has a newer
    // turn stamp.
    uint64_t stamp = 0;
    const Transform* transform = nullptr;  // its own transform, the chain's first level
    double travel = 0;                     // the chain's travel added up
    // The side of the views it was on (the Renderer's SIDE_...; any side for one seen).
    int side = 0;
    // The gap to the nearest view (for one seen, its overlap with the view it overlaps most), less
    // a margin for rounding, plus the Renderer's view travel on that side then: the memo holds
    // while the chain's travel since, times `reach`, plus that view travel now stays under it.
    double limit = 0;
    double reach = 1;  // bound on how far a unit of local travel moves the box
  };
  OutsideMemo _outside;
};

}  // namespace engine
