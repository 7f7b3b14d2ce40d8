#pragma once
// The drawing module. Each frame, at the end of the frame, it updates the visibility of every
// world drawable against the enabled cameras; in the draw phase it collects the world drawables
// through the main camera, then every registered CanvasDrawer, sorts the list and hands it to the
// backend. Get it with World::Current().GetSystem<Renderer>().
//
// The default backend draws nothing (tests). The surface size always comes from the backend;
// Screen::width()/height() read it too.

#include <array>
#include <memory>
#include <vector>

#include "engine/core/System.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/WorldView.h"

namespace engine {

class Camera;
class Drawable;
class World;

class Renderer final : public System {
 public:
  Renderer();
  ~Renderer() override;

  // Late in every phase: cameras (OnAfterLateUpdate) have moved before visibility is evaluated.
  int Priority() const override { return 1000; }
  void OnEndOfFrame() override;
  void OnDraw() override;
  void OnComponentDestroyed(Component& component) override;

  void SetBackend(std::unique_ptr<RenderBackend> backend);
  RenderBackend& backend() { return *_backend; }
  ScreenInfo screen() const { return _backend->screen(); }

  // Drawers are asked in registration order; registering twice has no effect.
  void AddCanvasDrawer(CanvasDrawer& drawer);
  void RemoveCanvasDrawer(CanvasDrawer& drawer);

  // The last frame's sorted commands (what the backend was given).
  const DrawList& lastFrame() const { return _list; }
  // The background the last frame was cleared to (the main camera's, else black).
  Color lastBackground() const { return _background; }
  // Builds and sorts a frame without presenting it (tests, screenshots).
  const DrawList& BuildFrame();
  // Re-evaluates visibility now (the end-of-frame pass does this every frame).
  void UpdateVisibility();

  // The view of `camera` on the current surface.
  WorldView ViewOf(const Camera& camera) const;

 private:
  // Gathers the enabled cameras' views; starts a new epoch (forgetting every drawable's memo)
  // when a camera came or went, else adds how far the views moved.
  void BeginVisibilityPass(World& world);
  // Whether `d`, found out of every view at some pass of this epoch, cannot have reached one of
  // this pass's views: its chain's turns and scales are as they were, and its moves and the views'
  // moves since add up to less than the gap it had. (The memo of a drawable not seen is always
  // one of being out of view.)
  bool StillOutside(const Drawable& d, uint64_t version) const;
  // Notes that `d` with the world box `box` is out of every view or, when `seen`, inside one
  // (when it is far enough out or in).
  void Remember(Drawable& d, const Bounds& box, uint64_t version, bool seen) const;
  // StillOutside's test of the chain and the views, for `d` holding a memo of this epoch: for a
  // memo of being seen, whether it is still inside the view.
  bool ChainStillOutside(const Drawable& d) const;
  // Whether `d`, holding a memo of this epoch, is still as it was found (its bounds inputs asked).
  bool MemoHolds(const Drawable& d) const;
  // One drawable's step of the pass; true when its visibility changed (its listeners ran).
  bool Visit(Drawable& d);
  // The same without looking at its memo.
  bool VisitAnew(Drawable& d);
  // The pass over the live tracked list from index `from` on, asked for again after listeners ran.
  void VisitLive(World& world, size_t from);

  // The tracked drawables the pass can act on, in the tracked list's order: live, active in the
  // hierarchy, and enabled or still visible. Any change to that set moves the world's hierarchy
  // or enable version (a component comes or goes, an object is switched, re-parented or
  // destroyed, a component enabled or disabled), and the list is made again then. Doomed ones
  // left in are skipped.
  struct PassEntry {
    Drawable* drawable;
    size_t tracked;  // its index in World::TrackedComponents<Drawable>()
  };
  struct PassList {
    const World* world = nullptr;
    uint64_t hierarchyVersion = 0;
    uint64_t enableVersion = 0;
    size_t trackedCount = 0;
    bool valid = false;
    std::vector<PassEntry> entries;
  };
  const std::vector<PassEntry>& PassDrawables(World& world);
  PassList _passList;

  std::unique_ptr<RenderBackend> _backend;
  std::vector<CanvasDrawer*> _drawers;
  std::vector<CanvasDrawer*> _drawersScratch;
  std::vector<Bounds> _views;  // this pass's camera views
  std::vector<Bounds> _previousViews;
  uint64_t _epoch = 0;  // memos of another epoch are not used
  // The views' edge moves added up over this epoch's passes: outward moves of the left, right,
  // bottom and top edges, then moves of any edge either way (the largest over the views each).
  static constexpr int SIDE_LEFT = 0, SIDE_RIGHT = 1, SIDE_BELOW = 2, SIDE_ABOVE = 3, SIDE_ANY = 4;
  static constexpr size_t VIEW_SIDES = 5;
  std::array<double, VIEW_SIDES> _viewTravel{};
  uint64_t _pass = 0;
  uint64_t _stampAfterPass = 0;  // Transform::lastStamp() when the last pass ended
  DrawList _list;
  Color _background = Color::black();
  bool _warnedNoCamera = false;
};

}  // namespace engine
