#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"

namespace engine {

Renderer::Renderer() : _backend(std::make_unique<NullBackend>()) {}
Renderer::~Renderer() = default;

void Renderer::SetBackend(std::unique_ptr<RenderBackend> backend) {
  _backend = backend ? std::move(backend) : std::make_unique<NullBackend>();
}

void Renderer::AddCanvasDrawer(CanvasDrawer& drawer) {
  if (std::find(_drawers.begin(), _drawers.end(), &drawer) == _drawers.end()) _drawers.push_back(&drawer);
}

void Renderer::RemoveCanvasDrawer(CanvasDrawer& drawer) { std::erase(_drawers, &drawer); }

void Renderer::OnComponentDestroyed(Component& component) {
  if (auto* drawer = dynamic_cast<CanvasDrawer*>(&component)) RemoveCanvasDrawer(*drawer);
}

WorldView Renderer::ViewOf(const Camera& camera) const {
  WorldView view;
  view.screen = screen();
  view.pixelRect = camera.pixelRect();
  view.center = Vector2(camera.transform()->position());
  view.visible = camera.viewBounds();
  view.pixelsPerUnit =
      camera.orthographicSize > 0 ? view.pixelRect.height / (2 * camera.orthographicSize) : 1.0f;
  return view;
}

namespace {

// A box found this far (world units) or less off every view is computed again next time: the
// margin covers the rounding of a box computed at a new place, with a part that grows with the
// coordinates' size.
constexpr double GAP_MARGIN = 0.05;
constexpr double GAP_MARGIN_PER_UNIT = 1e-5;
// How much a turned parent can lengthen a move, at most (|cos| + |sin|).
constexpr double TURN_REACH = 1.4142136;

// Pass epochs are unique over every renderer, so a memo never matches another renderer's pass.
uint64_t g_epochCounter = 0;

float MaxAbs(Vector2 v) { return std::max(std::fabs(v.x), std::fabs(v.y)); }

// How far any edge of view `a` moved along its axis to become view `b`.
float EdgeMove(const Bounds& a, const Bounds& b) {
  return std::max(std::fabs(b.center.x - a.center.x) + std::fabs(b.size.x - a.size.x) * 0.5f,
                  std::fabs(b.center.y - a.center.y) + std::fabs(b.size.y - a.size.y) * 0.5f);
}

// Distance between box `a` and view `b` along the axis where they are furthest apart (negative
// when they overlap), and on which side of the view the box lies there.
float Gap(const Bounds& a, const Bounds& b, int& side) {
  const Vector2 amin = a.min();
  const Vector2 amax = a.max();
  const Vector2 bmin = b.min();
  const Vector2 bmax = b.max();
  const float gaps[4] = {bmin.x - amax.x, amin.x - bmax.x, bmin.y - amax.y, amin.y - bmax.y};
  side = 0;
  for (int k = 1; k < 4; ++k) {
    if (gaps[k] > gaps[side]) side = k;
  }
  return gaps[side];
}

}  // namespace

void Renderer::BeginVisibilityPass(World& world) {
  _previousViews.swap(_views);
  _views.clear();
  for (Component* c : world.TrackedComponents<Camera>()) {
    auto* camera = static_cast<Camera*>(c);
    if (camera->enabled() && !camera->doomed() && camera->gameObject()->activeInHierarchy()) {
      _views.push_back(camera->viewBounds());
    }
  }
  bool fresh = _epoch == 0 || _views.size() != _previousViews.size();
  if (!fresh) {
    // Each edge's outward move, the largest over the views, per side; then any edge's move.
    std::array<float, VIEW_SIDES> step{};
    for (size_t i = 0; i < _views.size(); ++i) {
      const Bounds& a = _previousViews[i];
      const Bounds& b = _views[i];
      step[SIDE_LEFT] = std::max(step[SIDE_LEFT], a.min().x - b.min().x);
      step[SIDE_RIGHT] = std::max(step[SIDE_RIGHT], b.max().x - a.max().x);
      step[SIDE_BELOW] = std::max(step[SIDE_BELOW], a.min().y - b.min().y);
      step[SIDE_ABOVE] = std::max(step[SIDE_ABOVE], b.max().y - a.max().y);
      step[SIDE_ANY] = std::max(step[SIDE_ANY], EdgeMove(a, b));
    }
    for (size_t k = 0; k < VIEW_SIDES; ++k) {
      fresh = fresh || !std::isfinite(step[k]);
      _viewTravel[k] += step[k];
    }
  }
  if (fresh) {
    _epoch = ++g_epochCounter;
    _viewTravel.fill(0);
  }
}

inline bool Renderer::ChainStillOutside(const Drawable& d) const {
  const Drawable::OutsideMemo& m = d._outside;
  const Transform* t = m.transform;
  double travel = 0;
  do {
    if (t->turnStamp() > m.stamp) return false;
    travel += t->travel();
    t = t->parent();
  } while (t != nullptr);
  return (travel - m.travel) * m.reach + _viewTravel[m.side] < m.limit;
}

inline bool Renderer::StillOutside(const Drawable& d, uint64_t version) const {
  return d._outside.epoch == _epoch && d._outside.version == version && ChainStillOutside(d);
}

inline bool Renderer::MemoHolds(const Drawable& d) const {
  uint64_t version = 0;
  return d.BoundsVersion(version) && version == d._outside.version && ChainStillOutside(d);
}

void Renderer::Remember(Drawable& d, const Bounds& box, uint64_t version, bool seen) const {
  Drawable::OutsideMemo& m = d._outside;
  m.epoch = 0;
  // With the chain's turns and scales fixed, the box moves with the drawable's world position,
  // which moves by each level's local move mapped through the levels above it: each of those
  // lengthens a move by at most its larger scale, and by TURN_REACH more when it is turned.
  double reach = 1;
  double travel = 0;
  double size = MaxAbs(box.center) + MaxAbs(box.size);
  const Transform* own = d.transform();
  for (const Transform* t = own; t != nullptr; t = t->parent()) {
    // A chain turned or scaled since the last pass is likely to be again by the next: a memo of
    // it would not last.
    if (t->turnStamp() > _stampAfterPass) return;
    travel += t->travel();
    const Vector3 p = t->localPosition();
    size += std::fabs(p.x) + std::fabs(p.y);
    if (t == own) continue;  // its own turn and scale do not move its position
    const Vector3 scale = t->localScale();
    double grow = std::max(std::fabs(scale.x), std::fabs(scale.y));
    if (t->localRotation() != 0) grow *= TURN_REACH;
    reach *= std::max(1.0, grow);
  }
  size *= reach;
  // Out of view, the box stays out of a view while the gap on its side does not close: the box
  // moves by at most its travel, the view's edge on that side by its outward moves. Seen, it
  // stays in the view it overlaps most while that overlap (the gap, negated) does not close,
  // which any edge's move can do.
  double slack = seen ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
  int side = seen ? SIDE_ANY : -1;
  for (const Bounds& v : _views) {
    int viewSide = 0;
    const double gap = Gap(box, v, viewSide);
    const double margin =
        GAP_MARGIN + GAP_MARGIN_PER_UNIT * (size + MaxAbs(v.center) + MaxAbs(v.size) + std::fabs(gap));
    if (seen) {
      slack = std::max(slack, -gap - margin);
      continue;
    }
    side = side == -1 || side == viewSide ? viewSide : SIDE_ANY;
    slack = std::min(slack, gap - margin);
  }
  if (side == -1) side = SIDE_ANY;
  if (!(slack > 0) || !std::isfinite(reach) || !std::isfinite(travel)) return;
  m.version = version;
  m.stamp = Transform::lastStamp();
  m.transform = own;
  m.travel = travel;
  m.side = side;
  m.limit = slack + _viewTravel[side];
  m.reach = reach;
  m.epoch = _epoch;
  m.pass = _pass;
}

inline bool Renderer::Visit(Drawable& d) {
  // Out of every view (or well inside one) last time and unable to have changed that since: as it
  // was. Switching it off or disabling it drops the memo, and a doomed one is left as it is.
  if (d._outside.epoch == _epoch && MemoHolds(d)) {
    d._outside.pass = _pass;
    return false;
  }
  return VisitAnew(d);
}

inline bool Renderer::VisitAnew(Drawable& d) {
  if (d.doomed() || !d.gameObject()->activeInHierarchy()) return false;
  // A memo is made only here, for what this visit finds.
  d._outside.epoch = 0;
  bool seen = false;
  if (d.enabled()) {
    Bounds b;
    if (d.GetWorldBounds(b)) {
      seen = std::any_of(_views.begin(), _views.end(), [&](const Bounds& v) { return v.Intersects(b); });
      // Nothing changed the box's inputs since it was computed, so their version now is theirs.
      uint64_t version = 0;
      if (d.BoundsVersion(version)) Remember(d, b, version, seen);
    }
  }
  if (seen == d._visible) return false;
  d.SetVisible(seen);
  return true;
}

const std::vector<Renderer::PassEntry>& Renderer::PassDrawables(World& world) {
  const std::vector<Component*>& drawables = world.TrackedComponents<Drawable>();
  PassList& list = _passList;
  if (list.valid && list.world == &world && list.hierarchyVersion == world.hierarchyVersion() &&
      list.enableVersion == world.enableVersion() && list.trackedCount == drawables.size()) {
    return list.entries;
  }
  // Written in place over room for every tracked one, then cut to what was kept.
  const size_t count = drawables.size();
  list.entries.resize(count);
  PassEntry* out = list.entries.data();
  for (size_t i = 0; i < count; ++i) {
    auto* d = static_cast<Drawable*>(drawables[i]);
    if (d->doomed() || !d->gameObject()->activeInHierarchy() || !(d->enabled() || d->isVisible())) continue;
    *out++ = {d, i};
  }
  list.entries.resize(static_cast<size_t>(out - list.entries.data()));
  list.world = &world;
  list.hierarchyVersion = world.hierarchyVersion();
  list.enableVersion = world.enableVersion();
  list.trackedCount = drawables.size();
  list.valid = true;
  return list.entries;
}

void Renderer::VisitLive(World& world, size_t from) {
  const std::vector<Component*>* drawables = &world.TrackedComponents<Drawable>();
  for (size_t i = from; i < drawables->size(); ++i) {
    if (Visit(*static_cast<Drawable*>((*drawables)[i]))) drawables = &world.TrackedComponents<Drawable>();
  }
}

void Renderer::UpdateVisibility() {
  World& world = World::Current();
  BeginVisibilityPass(world);
  ++_pass;
  // Visibility listeners may add objects or components (the tracked list grows, or takes one in
  // among older ones), switch objects, enable drawables or destroy them (deferred): once they
  // changed the hierarchy or what is enabled, the pass goes on over the live tracked list from
  // the index after the drawable whose listeners changed it.
  const std::vector<PassEntry>& entries = PassDrawables(world);
  const uint64_t hierarchy = world.hierarchyVersion();
  const uint64_t enable = world.enableVersion();
  const uint64_t epoch = _epoch;
  const uint64_t pass = _pass;
  for (const PassEntry *e = entries.data(), *end = e + entries.size(); e != end; ++e) {
    Drawable& d = *e->drawable;
    if (d._outside.epoch == epoch && MemoHolds(d)) {  // as in Visit
      d._outside.pass = pass;
      continue;
    }
    const size_t tracked = e->tracked;
    if (!VisitAnew(d)) continue;
    if (world.hierarchyVersion() != hierarchy || world.enableVersion() != enable) {
      VisitLive(world, tracked + 1);
      break;
    }
  }
  _stampAfterPass = Transform::lastStamp();
}

void Renderer::OnEndOfFrame() { UpdateVisibility(); }

const DrawList& Renderer::BuildFrame() {
  _list.Clear();
  const ScreenInfo s = screen();
  Camera* cam = Camera::main();
  _background = cam != nullptr ? cam->backgroundColor : Color::black();
  if (cam != nullptr) {
    const WorldView view = ViewOf(*cam);
    World& world = World::Current();
    // A drawable the last visibility pass proved out of every view, this one among them, is out
    // of this one too while it cannot have moved into it; while no transform was written since
    // that pass, only its own inputs need a look.
    const bool viewWasPassed = _epoch != 0 && std::any_of(_views.begin(), _views.end(), [&](const Bounds& v) {
                                 return v.center == view.visible.center && v.size == view.visible.size;
                               });
    const bool nothingMoved = viewWasPassed && Transform::lastStamp() == _stampAfterPass;
    // Most drawables are those the pass has just proven out of view: they are skipped first,
    // whatever their other state, as nothing else could have them drawn.
    const uint64_t pass = _pass;
    const uint64_t epoch = _epoch;
    // The live, active drawables in tracked order: what is left out (doomed, switched off or
    // disabled and unseen) is never drawn.
    for (const PassEntry& e : PassDrawables(world)) {
      Drawable* d = e.drawable;
      const Drawable::OutsideMemo& memo = d->_outside;
      uint64_t version = 0;
      if (nothingMoved && memo.pass == pass && memo.epoch == epoch && !d->isVisible() &&
          d->BoundsVersion(version) && memo.version == version) {
        continue;
      }
      if (d->doomed() || !d->enabled() || !d->gameObject()->activeInHierarchy()) continue;
      if (viewWasPassed && !d->isVisible() && d->BoundsVersion(version) && StillOutside(*d, version))
        continue;
      Bounds b;
      if (!d->GetWorldBounds(b) || !b.Intersects(view.visible)) continue;
      d->Draw(_list, view);
    }
  } else if (!_warnedNoCamera) {
    _warnedNoCamera = true;
    Debug::LogWarning("Renderer: the scene has no enabled Camera; only canvases are drawn");
  }
  // A drawer may unregister itself while drawing; walk a copy.
  _drawersScratch = _drawers;
  for (CanvasDrawer* drawer : _drawersScratch) {
    if (std::find(_drawers.begin(), _drawers.end(), drawer) != _drawers.end()) drawer->Draw(_list, s);
  }
  _list.Sort();
  return _list;
}

void Renderer::OnDraw() {
  BuildFrame();
  _backend->Present(_list, _background);
}

}  // namespace engine
