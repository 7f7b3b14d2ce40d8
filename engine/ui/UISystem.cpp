#include "engine/ui/UISystem.h"

#include <algorithm>
#include <array>
#include <bit>

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Project.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Sibling path from the root object down: orders objects as the hierarchy lists them.
std::vector<uint64_t> HierarchyPath(const Transform* t) {
  std::vector<uint64_t> path;
  for (; t->parent() != nullptr; t = t->parent()) path.push_back(static_cast<uint64_t>(t->GetSiblingIndex()));
  // Root objects list in creation order, which instance ids follow.
  path.push_back(t->gameObject()->GetInstanceID());
  std::reverse(path.begin(), path.end());
  return path;
}

// Holds a layout pass open for a scope that runs no game code.
struct LayoutPass {
  LayoutPass() { RectTransform::BeginLayoutPass(); }
  ~LayoutPass() { RectTransform::EndLayoutPass(); }
  LayoutPass(const LayoutPass&) = delete;
  LayoutPass& operator=(const LayoutPass&) = delete;
};

uint64_t Bits(Vector2 v) { return std::bit_cast<uint64_t>(v); }

// Whether a rectangle reads what its last sync (remembered in `m`) left.
template <class SyncMemo>
bool SyncInputsSame(const SyncMemo& m, const RectTransform& rt, const Transform& t) {
  const Vector3 local = t.localPosition();
  // Compared bit for bit, all at once: a value written again unchanged keeps its bits.
  const uint64_t differs = (Bits(m.local) ^ Bits(Vector2{local.x, local.y})) |
                           (Bits(m.anchoredPosition) ^ Bits(rt.anchoredPosition)) |
                           (Bits(m.anchorMin) ^ Bits(rt.anchorMin)) |
                           (Bits(m.anchorMax) ^ Bits(rt.anchorMax)) | (Bits(m.pivot) ^ Bits(rt.pivot)) |
                           (Bits(m.sizeDelta) ^ Bits(rt.sizeDelta));
  return m.valid && differs == 0;
}

// Where and how an element is drawn, as its frozen context says: its key and group alpha (the
// head), then its frozen rectangle and screen map, all as bits.
template <class Placement>
Placement PlacementOf(const UIDrawContext& c) {
  const auto bits = [](float v) { return std::bit_cast<uint32_t>(v); };
  return {static_cast<uint32_t>(c.key.group),
          static_cast<uint32_t>(c.key.layer),
          static_cast<uint32_t>(c.key.order),
          bits(c.alpha),
          bits(c.frozenRect.x),
          bits(c.frozenRect.y),
          bits(c.frozenRect.width),
          bits(c.frozenRect.height),
          bits(c.mapOrigin.x),
          bits(c.mapOrigin.y),
          bits(c.mapX.x),
          bits(c.mapX.y),
          bits(c.mapY.x),
          bits(c.mapY.y)};
}

// Whether the head of `p` is the context's key and alpha.
template <class Placement>
bool SameHead(const Placement& p, const UIDrawContext& c) {
  return ((p[0] ^ static_cast<uint32_t>(c.key.group)) | (p[1] ^ static_cast<uint32_t>(c.key.layer)) |
          (p[2] ^ static_cast<uint32_t>(c.key.order)) | (p[3] ^ std::bit_cast<uint32_t>(c.alpha))) == 0;
}

// Compared all at once, without a branch per word.
template <class Placement>
bool SamePlacement(const Placement& a, const Placement& b) {
  uint32_t differs = 0;
  for (size_t i = 0; i < a.size(); ++i) differs |= a[i] ^ b[i];
  return differs == 0;
}

// An element's liveness and group state, as the pass left its node.
template <class Element, class Node>
void ReadElement(Element& e, const Graphic* g, const Node& n, const ScreenInfo& screen) {
  e.live = g != nullptr && g->enabled() && !g->doomed() && !n.go->doomed();
  e.ctx.alpha = n.state.alpha;
  e.ctx.screen = screen;
  e.blocksRaycasts = n.state.blocksRaycasts;
}

template <class T>
void PruneDead(std::vector<Ref<T>>& refs) {
  std::erase_if(refs, [](const Ref<T>& r) { return r.get() == nullptr; });
}

}  // namespace

UISystem::UISystem() {
  World::Current().GetSystem<Renderer>().AddCanvasDrawer(*this);
  _registeredDrawer = true;
  // Room for the keys held at once, so the first presses and releases in play do not allocate.
  constexpr size_t HELD_KEYS_RESERVE = 8;
  _keyPresses.reserve(HELD_KEYS_RESERVE);
  _heldScratch.reserve(HELD_KEYS_RESERVE);
  _releaseScratch.reserve(HELD_KEYS_RESERVE);
  _eventsScratch.reserve(HELD_KEYS_RESERVE);
  constexpr size_t POINTERS_RESERVE = 16;  // touches at once
  _pointers.reserve(POINTERS_RESERVE);
}

UISystem::~UISystem() {
  if (!_registeredDrawer || !World::HasCurrent()) return;
  if (Renderer* r = World::Current().FindSystem<Renderer>()) r->RemoveCanvasDrawer(*this);
}

void UISystem::RegisterCanvas(Canvas& canvas) {
  PruneDead(_canvases);
  if (std::none_of(_canvases.begin(), _canvases.end(),
                   [&](const Ref<Canvas>& c) { return c.get() == &canvas; })) {
    _canvases.emplace_back(&canvas);
    _treeValid = false;
  }
}

void UISystem::RegisterButton(Button& button) {
  PruneDead(_buttons);
  if (std::none_of(_buttons.begin(), _buttons.end(),
                   [&](const Ref<Button>& b) { return b.get() == &button; })) {
    _buttons.emplace_back(&button);
    // The key pass copies the list only in frames with key or button input: its room is made
    // here, when a button is made, not in such a frame.
    if (_buttonsScratch.capacity() < _buttons.capacity()) _buttonsScratch.reserve(_buttons.capacity());
  }
}

void UISystem::OnComponentDestroyed(Component& component) {
  // Elements hold Refs; dropping them now keeps a destroyed graphic out of the current order.
  if (dynamic_cast<Graphic*>(&component) != nullptr) {
    std::erase_if(_elements, [&](const Element& e) { return e.graphic.get() == &component; });
  }
  // The world's hierarchy version moves with every destruction: the next pass checks the tree.
}

// ---------------------------------------------------------------------------------------------
// Layout and drawing order

void UISystem::UpdateLayout() {
  const LayoutPass pass;
  Collect(World::Current().GetSystem<Renderer>().screen());
}

size_t UISystem::OpenBatch(int order) {
  // Batches are reused frame to frame, so their element lists keep their room.
  if (_batchCount == _batches.size()) _batches.emplace_back();
  Batch& b = _batches[_batchCount];
  b.order = order;
  b.sequence = static_cast<int>(_batchCount);
  b.elements.clear();
  return _batchCount++;
}

bool UISystem::TreeCurrent() {
  const World& world = World::Current();
  if (!_treeValid) return false;
  if (_treeHierarchyVersion != world.hierarchyVersion() || _treeEnableVersion != world.enableVersion()) {
    // Most hierarchy and enabling changes happen outside the UI (objects spawned, destroyed,
    // switched on or off in the level).
    if (!TreeMatches()) return false;
    _treeHierarchyVersion = world.hierarchyVersion();
    _treeEnableVersion = world.enableVersion();
  }
  // With every remembered canvas alive (checked above on any hierarchy change).
  return std::all_of(_sortings.begin(), _sortings.end(), [](const CanvasSorting& s) {
    return s.canvas->sortingOrder == s.sortingOrder && s.canvas->overrideSorting == s.overrideSorting;
  });
}

namespace {

// What an object's components are and which of them are enabled (a bit per place in the list):
// the tree's walk reads both. An object with more components than bits never matches.
struct ComponentPrint {
  static constexpr size_t MASK_BITS = 64;
  uint32_t count = 0;
  uint64_t ids = 0;
  uint64_t enabled = 0;

  explicit ComponentPrint(const GameObject& go) : count(static_cast<uint32_t>(go.components().size())) {
    uint64_t bit = 1;
    for (const auto& c : go.components()) {
      ids += c->GetInstanceID();
      if (c->enabled()) enabled |= bit;
      bit <<= 1;
    }
  }
  bool Matches(uint32_t otherCount, uint64_t otherIds, uint64_t otherEnabled) const {
    return count <= MASK_BITS && count == otherCount && ids == otherIds && enabled == otherEnabled;
  }
};

}  // namespace

bool UISystem::TreeMatches() const {
  size_t roots = 0;
  for (const Ref<Canvas>& ref : _canvases) {
    const Canvas* c = ref.get();
    if (c == nullptr) return false;
    if (c->doomed() || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
    if (std::find(_roots.begin(), _roots.end(), c) == _roots.end()) return false;
    // Roots below other objects order by their sibling paths, which may have moved.
    if (_roots.size() > 1 && c->transform()->parent() != nullptr) return false;
    ++roots;
  }
  if (roots != _roots.size()) return false;
  size_t index = 0;
  for (const Canvas* canvas : _roots) {
    if (!SubtreeMatches(*canvas->gameObject(), index, true)) return false;
  }
  return index == _nodes.size();
}

bool UISystem::SubtreeMatches(const GameObject& go, size_t& index, bool isBatchRoot) const {
  // The same walk as Visit, compared node by node.
  if (go.doomed() || !go.activeInHierarchy()) return true;
  if (index >= _nodes.size()) return false;
  const Node& n = _nodes[index];
  if (n.go != &go || n.isRoot != isBatchRoot) return false;
  const ComponentPrint print(go);
  if (!print.Matches(n.componentCount, n.componentIds, n.enabledComponents)) return false;
  ++index;
  if (n.hidden) return true;
  for (const Transform* child : go.transform()->children()) {
    // Skipped here as at the top of the walk, without a call per inactive object.
    const GameObject& c = *child->gameObject();
    if (c.doomed() || !c.activeInHierarchy()) continue;
    if (!SubtreeMatches(c, index, false)) return false;
  }
  return true;
}

void UISystem::RebuildTree() {
  _batchCount = 0;
  _elements.clear();
  _nodes.clear();
  _nodeGroups.clear();
  _nodeLayouts.clear();
  _sortings.clear();
  PruneDead(_canvases);
  _roots.clear();
  for (const Ref<Canvas>& ref : _canvases) {
    Canvas* c = ref.get();
    if (c == nullptr) continue;
    _sortings.push_back({c, c->sortingOrder, c->overrideSorting});
    if (c->doomed() || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
    _roots.push_back(c);
  }
  if (_roots.size() > 1) {
    std::sort(_roots.begin(), _roots.end(), [](const Canvas* a, const Canvas* b) {
      return HierarchyPath(a->transform()) < HierarchyPath(b->transform());
    });
  }
  for (Canvas* canvas : _roots) {
    const size_t batch = OpenBatch(canvas->sortingOrder);
    Visit(*canvas->gameObject(), batch, -1, *canvas, true);
  }
  _batchOrder.clear();
  for (size_t i = 0; i < _batchCount; ++i) _batchOrder.push_back(&_batches[i]);
  // Sequences are unique, so a plain sort orders like a stable one.
  std::sort(_batchOrder.begin(), _batchOrder.end(), [](const Batch* a, const Batch* b) {
    return a->order != b->order ? a->order < b->order : a->sequence < b->sequence;
  });
  int index = 0;
  for (Batch* batch : _batchOrder) {
    for (Element& e : batch->elements) {
      e.ctx.key = SortKey::Canvas(batch->order, index++);
      _elements.push_back(std::move(e));
    }
    batch->elements.clear();
  }
  const World& world = World::Current();
  _treeHierarchyVersion = world.hierarchyVersion();
  _treeEnableVersion = world.enableVersion();
  _treeValid = true;
}

void UISystem::Visit(GameObject& go, size_t batch, int parent, const Canvas& root, bool isBatchRoot) {
  if (go.doomed() || !go.activeInHierarchy()) return;
  Node node;
  node.go = &go;
  node.transform = go.transform();
  const ComponentPrint print(go);
  node.componentCount = print.count;
  node.componentIds = print.ids;
  node.enabledComponents = print.enabled;
  if (!isBatchRoot) {
    if (auto* nested = go.GetComponent<Canvas>()) {
      if (!nested->enabled()) {
        // Kept (and skipped by the passes) so that a later check of the tree walks the same way.
        node.hidden = true;
        node.parent = parent;
        _nodes.push_back(node);
        return;
      }
      if (nested->overrideSorting) batch = OpenBatch(nested->sortingOrder);
    }
  }
  node.rt = go.GetComponent<RectTransform>();
  node.parent = parent;
  node.isRoot = &go == root.gameObject();
  if (node.isRoot) node.rootCanvas = &root;
  node.groupsBegin = static_cast<uint32_t>(_nodeGroups.size());
  go.ForEachComponent<CanvasGroup>([&](CanvasGroup* g) { _nodeGroups.push_back(g); });
  node.groupsEnd = static_cast<uint32_t>(_nodeGroups.size());
  node.underGroup =
      node.groupsEnd > node.groupsBegin || (parent >= 0 && _nodes[static_cast<size_t>(parent)].underGroup);
  node.layoutsBegin = static_cast<uint32_t>(_nodeLayouts.size());
  go.ForEachComponent<LayoutGroup>([&](LayoutGroup* l) { _nodeLayouts.push_back(l); });
  node.layoutsEnd = static_cast<uint32_t>(_nodeLayouts.size());
  const auto index = static_cast<uint32_t>(_nodes.size());
  _nodes.push_back(node);
  if (node.rt != nullptr) {
    go.ForEachComponent<Graphic>([&](Graphic* g) {
      if (!g->enabled() || g->doomed()) return;
      Element e;
      e.graphic = g;
      e.ctx.rectTransform = node.rt;
      e.ctx.canvas = &root;
      e.node = index;
      _batches[batch].elements.push_back(std::move(e));
    });
  }
  const Transform* t = go.transform();
  for (Transform* child : t->children())
    Visit(*child->gameObject(), batch, static_cast<int>(index), root, false);
}

bool UISystem::RootParentSame(Node& n, const ScreenInfo& screen) {
  RectTransform& rt = *n.rt;
  // A root canvas always covers the screen.
  rt.anchorMin = {0, 0};
  rt.anchorMax = {1, 1};
  rt.sizeDelta = {0, 0};
  // Its parent rectangle is the canvas size, unless its parent object has a rectangle of its
  // own (outside the tree, so checked in full every pass).
  const SyncMemo& m = n.sync;
  return (n.transform->parent() == nullptr || !rt.HasParentRect()) && m.screen.width == screen.width &&
         m.screen.height == screen.height && m.reference == Project::Settings().referenceResolution &&
         m.match == n.rootCanvas->matchWidthOrHeight;
}

void UISystem::SyncNode(Node& n, const ScreenInfo& screen) {
  RectTransform& rt = *n.rt;
  SyncMemo& m = n.sync;
  const Vector2 reference = n.isRoot ? Project::Settings().referenceResolution : Vector2{};
  const float match = n.isRoot ? n.rootCanvas->matchWidthOrHeight : 0;
  rt.SyncTransform();
  const Rect rect = rt.rect();
  n.rectChanged = !m.valid || rect != n.rect;
  n.rect = rect;
  const Vector3 synced = n.transform->localPosition();
  m = {true,         rt.anchorMin,         rt.anchorMax, rt.pivot,  rt.anchoredPosition,
       rt.sizeDelta, {synced.x, synced.y}, screen,       reference, match};
}

void UISystem::Collect(const ScreenInfo& screen, bool elements) {
  if (!TreeCurrent()) RebuildTree();
  _collectedScreen = screen;
  _collectedHierarchyVersion = World::Current().hierarchyVersion();
  _collectedEnableVersion = World::Current().enableVersion();
  // Parents come before their children, so each node starts from its parent's group state and
  // knows whether its parent's rectangle moved.
  for (Node& n : _nodes) {
    if (n.hidden || n.go->doomed()) {
      n.rectChanged = true;
      continue;
    }
    if (n.rt != nullptr) {
      const bool parentSame = n.isRoot ? RootParentSame(n, screen)
                                       : n.parent >= 0 && !_nodes[static_cast<size_t>(n.parent)].rectChanged;
      if (parentSame && SyncInputsSame(n.sync, *n.rt, *n.transform)) {
        n.rectChanged = false;
      } else {
        SyncNode(n, screen);
      }
    } else {
      // Below an object without a rectangle, a rectangle anchors to the origin or, for a canvas,
      // to the screen: such children check their inputs in full.
      n.rectChanged = true;
    }
    // A node with no group at or above it keeps the fresh state it was built with.
    if (n.underGroup) {
      GroupState state = n.parent >= 0 ? _nodes[static_cast<size_t>(n.parent)].state : GroupState{};
      for (uint32_t i = n.groupsBegin; i < n.groupsEnd; ++i) {
        const CanvasGroup* g = _nodeGroups[i];
        if (!g->enabled()) continue;
        if (g->ignoreParentGroups) state = GroupState{};
        state.alpha *= g->alpha();
        state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
      }
      n.state = state;
    }
    for (uint32_t i = n.layoutsBegin; i < n.layoutsEnd; ++i) {
      if (_nodeLayouts[i]->enabled()) _nodeLayouts[i]->Arrange();
    }
  }
  if (!elements) return;
  for (Element& e : _elements) ReadElement(e, e.graphic.get(), _nodes[e.node], screen);
}

void UISystem::Draw(DrawList& list, const ScreenInfo& screen) {
  // Drawing hooks are const and move nothing, so the pass stays open over them.
  const LayoutPass pass;
  Collect(screen, false);  // the loop below reads each element as it goes
  _drawnFrame = Time::frameCount();
  if (_kept.size() < _elements.size()) _kept.resize(_elements.size());
  // Image paths start with the assets folder: drawing kept under another one is dropped.
  if (const std::string& root = Assets::Root(); root != _keptRoot) {
    for (Kept& kept : _kept) kept.graphic = nullptr;
    _keptRoot = root;
  }
  // Elements of one canvas come together; its scale is read once for them.
  const Canvas* scaled = nullptr;
  float scale = 1;
  // Drawing adds and removes no element: the lists stay where they are over the loop.
  Kept* nextKept = _kept.data();
  for (Element& e : _elements) {
    Kept& kept = *nextKept++;
    Graphic* g = e.graphic.get();
    const Node& node = _nodes[e.node];
    ReadElement(e, g, node, screen);
    if (!e.live) continue;
    if (e.ctx.canvas != scaled && e.ctx.canvas != nullptr) {
      scaled = e.ctx.canvas;
      scale = scaled->scaleFactor();
    }
    // The pass just synced this rectangle and nothing ran since.
    const Rect& rect = node.rect;
    const bool mapKept = e.ctx.Refreeze(scale, rect);
    if (!mapKept) e.ctx.Freeze(scale, rect);
    // Kept commands were drawn through the map their context froze last, or one equal to it bit
    // for bit: while the map is kept, its key and alpha are all of the placement that may differ.
    // (A rebuilt tree gives an element a new context, whose first map is made anew.)
    if (kept.graphic == g && kept.stamp == g->_keptStamp &&
        (mapKept ? SameHead(kept.placement, e.ctx)
                 : SamePlacement(kept.placement, PlacementOf<Placement>(e.ctx))) &&
        g->DrawsAsBefore()) {
      // They stay as they are until this list is cleared: they change only in a later Draw.
      const DrawCommand* commands = kept.commands.data();
      for (size_t c = 0; c < kept.count; ++c) list.AddKept(commands[c]);
    } else {
      e.ctx.list = &list;
      const size_t first = list.size();
      g->Draw(e.ctx);
      Keep(kept, *g, PlacementOf<Placement>(e.ctx), list, first);
      e.ctx.list = nullptr;
    }
    e.ctx.frozen = false;
  }
}

void UISystem::Keep(Kept& kept, Graphic& g, const Placement& placement, const DrawList& list, size_t first) {
  kept.graphic = nullptr;
  kept.stamp = 0;
  const DrawList::Commands added = list.commands();  // in the order added: the list is not sorted yet
  const size_t count = added.size() - first;
  for (size_t c = first; c < added.size(); ++c) {
    // A batch's pieces are not copied, and a clip is the list's, applied again when handed over.
    if (added[c].kind == DrawKind::Batch || added[c].clip) return;
  }
  if (!g.RememberDrawing()) return;
  if (kept.commands.size() < count) {
    // Room for an image's path, as the draw list's own commands have.
    constexpr size_t PATH_ROOM = 128;
    const size_t made = kept.commands.size();
    kept.commands.resize(count);
    for (size_t c = made; c < count; ++c) kept.commands[c].imagePath.reserve(PATH_ROOM);
  }
  for (size_t c = 0; c < count; ++c) kept.commands[c] = added[first + c];
  kept.count = count;
  kept.placement = placement;
  // Stamps are unique: what the graphic remembers now goes with these commands and no others.
  static uint64_t lastStamp = 0;
  kept.graphic = &g;
  kept.stamp = g._keptStamp = ++lastStamp;
}

std::vector<Graphic*> UISystem::drawOrder() const {
  std::vector<Graphic*> out;
  for (const Element& e : _elements) {
    Graphic* g = e.graphic.get();
    if (g != nullptr && e.live) out.push_back(g);
  }
  return out;
}

// ---------------------------------------------------------------------------------------------
// Hit tests

std::vector<Graphic*> UISystem::RaycastAll(Vector2 screenPoint) const {
  std::vector<Graphic*> hits;
  for (auto it = _elements.rbegin(); it != _elements.rend(); ++it) {
    Graphic* g = it->graphic.get();
    if (g == nullptr || !it->live || !g->raycastTarget || !it->blocksRaycasts || !g->isActiveAndEnabled())
      continue;
    if (g->HitTest(it->ctx, screenPoint)) hits.push_back(g);
  }
  return hits;
}

Graphic* UISystem::Raycast(Vector2 screenPoint) const {
  for (auto it = _elements.rbegin(); it != _elements.rend(); ++it) {
    Graphic* g = it->graphic.get();
    if (g == nullptr || !it->live || !g->raycastTarget || !it->blocksRaycasts || !g->isActiveAndEnabled())
      continue;
    if (g->HitTest(it->ctx, screenPoint)) return g;
  }
  return nullptr;
}

GameObject* UISystem::FindPointerHandlerObject(GameObject* hit) {
  if (hit == nullptr) return nullptr;
  for (Transform* t = hit->transform(); t != nullptr; t = t->parent()) {
    GameObject* go = t->gameObject();
    for (const auto& c : go->components()) {
      if (c->isActiveAndEnabled() && dynamic_cast<PointerHandler*>(c.get()) != nullptr) return go;
    }
  }
  return nullptr;
}

bool UISystem::ScreenPointToLocalPoint(const RectTransform& rt, Vector2 screenPoint, Vector2& local) {
  const Canvas* canvas = rt.GetComponentInParent<Canvas>(true);
  if (canvas == nullptr) return false;
  const Vector3 world = canvas->CanvasToWorldPoint(canvas->ScreenToCanvasPoint(screenPoint));
  local = Vector2(rt.transform()->InverseTransformPoint(world));
  return true;
}

Vector2 UISystem::LocalPointToScreenPoint(const RectTransform& rt, Vector2 local) {
  const Canvas* canvas = rt.GetComponentInParent<Canvas>(true);
  if (canvas == nullptr) return {};
  return canvas->CanvasToScreenPoint(canvas->WorldToCanvasPoint(rt.LocalToWorld(local)));
}

// ---------------------------------------------------------------------------------------------
// Pointer and key events

void UISystem::Send(GameObject* target, void (PointerHandler::*hook)(PointerEventData&),
                    PointerEventData& e) {
  if (target == nullptr || !IsAlive(target)) return;
  // Handlers may add or destroy components; call a snapshot of the live ones (on the stack for
  // the usual few, so a tap allocates nothing).
  constexpr size_t INLINE_HANDLERS = 8;
  std::array<Ref<Component>, INLINE_HANDLERS> inlineHandlers;
  std::vector<Ref<Component>> moreHandlers;
  size_t count = 0;
  for (const auto& c : target->components()) {
    if (dynamic_cast<PointerHandler*>(c.get()) == nullptr) continue;
    if (count < INLINE_HANDLERS) {
      inlineHandlers[count] = Ref<Component>(c.get());
    } else {
      moreHandlers.emplace_back(c.get());
    }
    ++count;
  }
  for (size_t i = 0; i < count; ++i) {
    Component* c = i < INLINE_HANDLERS ? inlineHandlers[i].get() : moreHandlers[i - INLINE_HANDLERS].get();
    if (c == nullptr || c->doomed() || !c->isActiveAndEnabled()) continue;
    (dynamic_cast<PointerHandler*>(c)->*hook)(e);
  }
}

GameObject* UISystem::hovered(int pointerId) const {
  auto it = _tracks.find(pointerId);
  return it != _tracks.end() ? it->second.hovered.get() : nullptr;
}

GameObject* UISystem::pressed(int pointerId) const {
  auto it = _tracks.find(pointerId);
  return it != _tracks.end() ? it->second.pressed.get() : nullptr;
}

void UISystem::OnInput() {
  const ScreenInfo screen = World::Current().GetSystem<Renderer>().screen();
  const std::vector<PointerState>& pointers = Input::pointers();
  const InputSeen seen{Input::AnyKeyDown(), Input::AnyKeyUp(), !Input::buttonEvents().empty()};
  const bool anyInput = !pointers.empty() || seen.keysDown || seen.keysUp || seen.buttonEvents;
  // With no input, no hit test runs and no handler is called; and when the last pass was the
  // drawing at the end of the last frame and nothing changed since, a pass now would change nothing.
  const World& world = World::Current();
  if (anyInput || _drawnFrame != Time::frameCount() - 1 || !TreeCurrent() ||
      screen.width != _collectedScreen.width || screen.height != _collectedScreen.height ||
      world.hierarchyVersion() != _collectedHierarchyVersion ||
      world.enableVersion() != _collectedEnableVersion) {
    const LayoutPass pass;
    Collect(screen);
  }
  if (!anyInput && _keyPresses.empty()) return;
  if (!pointers.empty()) {
    _pointers = pointers;  // handlers may feed input
    for (const PointerState& p : _pointers) HandlePointer(p);
  }
  HandleKeys(seen);
}

void UISystem::SetHover(PointerTrack& track, GameObject* target, PointerEventData& e) {
  GameObject* old = track.hovered.get();
  if (old == target) return;
  track.hovered = target;
  if (old != nullptr) Send(old, &PointerHandler::OnPointerExit, e);
  if (target != nullptr) Send(target, &PointerHandler::OnPointerEnter, e);
}

void UISystem::HandlePointer(const PointerState& p) {
  const bool known = _tracks.contains(p.id);
  PointerTrack& track = _tracks[p.id];
  Graphic* hitGraphic = Raycast(p.position);
  GameObject* hit = hitGraphic != nullptr ? hitGraphic->gameObject() : nullptr;
  GameObject* target = FindPointerHandlerObject(hit);

  PointerEventData e;
  e.pointerId = p.id;
  e.position = p.position;
  e.delta = known ? p.position - track.lastPosition : Vector2{};
  e.pointerCurrentRaycast = hit;
  e.pressPosition = track.pressPosition;
  e.pointerPress = track.pressed.get();

  if (p.pressedThisFrame) {
    SetHover(track, target, e);
    track.pressed = target;
    track.pressPosition = p.position;
    e.pressPosition = p.position;
    e.pointerPress = target;
    if (target != nullptr) Send(target, &PointerHandler::OnPointerDown, e);
  } else if (p.held) {
    SetHover(track, target, e);
    if (GameObject* pressedObject = track.pressed.get(); pressedObject != nullptr && e.delta != Vector2{}) {
      Send(pressedObject, &PointerHandler::OnDrag, e);
    }
  }
  track.lastPosition = p.position;

  if (p.releasedThisFrame) {
    GameObject* pressedObject = track.pressed.get();
    e.pointerPress = pressedObject;
    if (pressedObject != nullptr) {
      Send(pressedObject, &PointerHandler::OnPointerUp, e);
      if (pressedObject == target) Send(pressedObject, &PointerHandler::OnPointerClick, e);
    }
    // Handlers may have run anything; look the track up again.
    PointerTrack& after = _tracks[p.id];
    SetHover(after, nullptr, e);
    _tracks.erase(p.id);
  }
}

bool UISystem::Reachable(const Button& button) const {
  auto* rt = button.GetComponent<RectTransform>();
  if (rt == nullptr) return false;
  Graphic* hit = Raycast(LocalPointToScreenPoint(*rt, rt->rect().center()));
  return hit != nullptr && FindPointerHandlerObject(hit->gameObject()) == button.gameObject();
}

void UISystem::PressByKey(Button& button, const std::string& key, bool isVirtual) {
  for (const KeyPress& kp : _keyPresses) {
    if (kp.button.get() == &button && kp.key == key && kp.isVirtual == isVirtual) return;
  }
  if (!button.IsInteractable()) return;
  if (!Reachable(button)) {
    Debug::LogVerbose("UI: \"{}\" ignored: button {} is covered or off screen", key, button.name());
    return;
  }
  _keyPresses.push_back({&button, key, isVirtual});
  auto* rt = button.GetComponent<RectTransform>();
  PointerEventData e;
  e.pointerId = -1;
  e.position = LocalPointToScreenPoint(*rt, rt->rect().center());
  e.pressPosition = e.position;
  e.pointerCurrentRaycast = button.gameObject();
  e.pointerPress = button.gameObject();
  e.fromKey = true;
  e.keyName = key;
  Send(button.gameObject(), &PointerHandler::OnPointerDown, e);
}

void UISystem::ReleaseByKey(const KeyPress& press) {
  Button* button = press.button.get();
  if (button == nullptr || !button->isActiveAndEnabled()) return;
  PointerEventData e;
  e.pointerId = -1;
  if (auto* rt = button->GetComponent<RectTransform>())
    e.position = LocalPointToScreenPoint(*rt, rt->rect().center());
  e.pressPosition = e.position;
  e.pointerCurrentRaycast = button->gameObject();
  e.pointerPress = button->gameObject();
  e.fromKey = true;
  e.keyName = press.key;
  Send(button->gameObject(), &PointerHandler::OnPointerUp, e);
  Send(button->gameObject(), &PointerHandler::OnPointerClick, e);
}

void UISystem::HandleKeys(const InputSeen& seen) {
  std::erase_if(_keyPresses, [](const KeyPress& kp) { return kp.button.get() == nullptr; });
  const bool keysDown = seen.keysDown;
  const bool events = seen.buttonEvents;
  if (keysDown || events) {
    PruneDead(_buttons);
    _buttonsScratch = _buttons;  // handlers may register buttons; the copy keeps its room
  }
  const std::vector<Ref<Button>>& buttons = _buttonsScratch;

  // Presses before releases, so a key tapped within one frame still clicks.
  for (const Ref<Button>& ref : buttons) {
    if (!keysDown) break;
    Button* b = ref.get();
    if (b == nullptr || !b->isActiveAndEnabled()) continue;
    for (const std::string& key : b->keys) {
      if (Input::GetKeyDown(key)) PressByKey(*b, key, false);
    }
  }
  // Held presses end when their button goes inactive or their key comes up; the copy walked is
  // made only when one of them does.
  const bool keysUp = seen.keysUp;
  const bool anyEnds = std::any_of(_keyPresses.begin(), _keyPresses.end(), [&](const KeyPress& kp) {
    return kp.button.get() == nullptr || !kp.button->isActiveAndEnabled() || (keysUp && !kp.isVirtual);
  });
  if (anyEnds) {
    _heldScratch = _keyPresses;
    for (const KeyPress& kp : _heldScratch) {
      const bool inactive = kp.button.get() == nullptr || !kp.button->isActiveAndEnabled();
      if (inactive || (!kp.isVirtual && Input::GetKeyUp(kp.key))) {
        std::erase_if(_keyPresses, [&](const KeyPress& k) {
          return k.button.get() == kp.button.get() && k.key == kp.key && k.isVirtual == kp.isVirtual;
        });
        if (!inactive) ReleaseByKey(kp);
      }
    }
  }

  if (!events) return;
  _eventsScratch = Input::buttonEvents();
  for (const ButtonEvent& ev : _eventsScratch) {
    if (!ev.pressed) {
      _releaseScratch = _keyPresses;
      for (const KeyPress& kp : _releaseScratch) {
        if (!kp.isVirtual || kp.key != ev.name) continue;
        std::erase_if(_keyPresses, [&](const KeyPress& k) {
          return k.isVirtual && k.key == ev.name && k.button.get() == kp.button.get();
        });
        ReleaseByKey(kp);
      }
      continue;
    }
    bool found = false;
    for (const Ref<Button>& ref : buttons) {
      Button* b = ref.get();
      if (b == nullptr || !b->isActiveAndEnabled() || b->buttonName != ev.name) continue;
      found = true;
      PressByKey(*b, ev.name, true);
    }
    if (!found) Debug::LogWarning("UI: no active button is named \"{}\"", ev.name);
  }
}

}  // namespace engine
