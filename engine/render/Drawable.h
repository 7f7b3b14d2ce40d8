#pragma once
// Base of every component drawn in the world (sprite renderers, tile maps, lines, particles,
// texts, skeletons). The Renderer collects the active and enabled ones each drawn frame, asks
// each for its commands through the main camera's WorldView, and sorts them by sorting layer
// (project order) and then sortingOrder.
//
// Visibility: `isVisible()` is true while the drawable's world bounds overlap the view of any
// enabled camera (as of the last end of frame); changes are reported to the object's
// VisibilityListener components.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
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
  // without computing it. The default, false, has the box computed every time it is needed.
  virtual bool BoundsVersion(uint64_t& version) const {
    (void)version;
    return false;
  }

  // Both make sure the world has a Renderer (visibility and drawing need one). OnEnable does it
  // only outside a frame, since modules must not be added while the world walks them; Start
  // always runs outside the module phases.
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  static void Reflect(TypeBuilder<Drawable>& t);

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

  // Kept by the Renderer for a drawable found out of every view: what its box was computed from
  // and how far off the views it was, so that later passes can tell it is still out of them
  // without computing the box again (see Renderer::StillOutside).
  struct OutsideMemo {
    uint64_t epoch = 0;       // the Renderer's pass epoch it holds for; 0 for none
    uint64_t pass = 0;        // the last pass that found it out of view
    uint64_t version = 0;     // BoundsVersion then
    uint64_t turns = 0;       // the chain's turn stamps added up
    uint64_t newestTurn = 0;  // and the largest of them
    double travel = 0;        // the chain's travel added up
    int side = 0;             // the side of the views it was on (the Renderer's SIDE_...)
    double viewTravel = 0;    // the Renderer's view travel on that side then
    double slack = 0;         // distance to the nearest view, less a margin for rounding
    double reach = 1;         // bound on how far a unit of local travel moves the box
  };
  OutsideMemo _outside;
};

}  // namespace engine
