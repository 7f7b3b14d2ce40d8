#pragma once
// The UI module: lays out every canvas, hit-tests pointers and delivers pointer events (input
// phase), and draws the canvases (as a CanvasDrawer of the Renderer). Made on first use by any
// Canvas or Button; get it with World::Current().GetSystem<UISystem>().
//
// Each pass (before input and before drawing): root canvases are stretched over the screen, layout
// groups place their children and every RectTransform under a canvas syncs its Transform (parents
// first). A rectangle whose fields, Transform position and parent rectangle (for a root: the
// screen, reference resolution and match) are as its last sync left them is not synced again. The
// input phase runs no pass in a frame without pointers, keys or button events when nothing changed
// since the last frame's drawing. The drawing order (canvases by sorting order, then hierarchy
// order; elements depth first) is remembered: after a hierarchy change anywhere in the world the
// remembered tree is compared with the live one (objects, their components, order, root
// canvases), and so it is after an enabled flag changes anywhere (the tree's components' flags
// are part of it); it is rebuilt only when they differ, or when a canvas's sorting changes; group alphas and
// raycast blocking are read afresh on every pass. Hits take the last-drawn raycast target under the point
// whose canvas groups all block raycasts; see PointerHandler for the event order and Button for keys and
// virtual buttons.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/System.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Button;
class Canvas;
class CanvasGroup;
class GameObject;
class LayoutGroup;
class RectTransform;

class UISystem final : public System, public CanvasDrawer {
 public:
  UISystem();
  ~UISystem() override;

  int Priority() const override { return 0; }
  void OnInput() override;
  void OnComponentDestroyed(Component& component) override;
  void Draw(DrawList& list, const ScreenInfo& screen) override;

  void RegisterCanvas(Canvas& canvas);
  void RegisterButton(Button& button);

  // Runs the layout pass now and rebuilds the drawing order.
  void UpdateLayout();
  // The topmost raycast target under a screen point (pixels, origin top left), as of the last
  // pass; nullptr when the point hits no UI.
  Graphic* Raycast(Vector2 screenPoint) const;
  // Every raycast target under the point, topmost first.
  std::vector<Graphic*> RaycastAll(Vector2 screenPoint) const;
  // Graphics in drawing order (first drawn first), as of the last pass.
  std::vector<Graphic*> drawOrder() const;
  // The object under pointer `id` that received Enter, and the one that received Down.
  GameObject* hovered(int pointerId = 0) const;
  GameObject* pressed(int pointerId = 0) const;

  // The object that takes the pointer events of a hit object: itself or its nearest ancestor
  // with an active and enabled PointerHandler component.
  static GameObject* FindPointerHandlerObject(GameObject* hit);
  // Screen point to the element's own frame (relative to its pivot); false without a canvas.
  static bool ScreenPointToLocalPoint(const RectTransform& rt, Vector2 screenPoint, Vector2& local);
  static Vector2 LocalPointToScreenPoint(const RectTransform& rt, Vector2 local);

 private:
  struct Element {
    Ref<Graphic> graphic;
    UIDrawContext ctx;
    bool blocksRaycasts = true;
    bool live = true;  // enabled and not doomed as of the last pass
    uint32_t node = 0;
  };
  // The commands an element's last Draw made, handed to the draw list again in frames in which
  // nothing that drawing read changed: the graphic's own fields (it tells) and its placement,
  // compared bit for bit, so a rebuilt tree or a moved and restored parent keeps them. One per
  // element index, their room reused from frame to frame.
  // Sort key and group alpha, then the frozen rectangle and screen map, all as bits.
  using Placement = std::array<uint32_t, 14>;
  struct Kept {
    const Graphic* graphic = nullptr;
    uint64_t stamp = 0;  // the graphic's keptStamp when they were kept; 0 for none
    Placement placement{};
    size_t count = 0;
    std::vector<DrawCommand> commands;
  };
  struct Batch {
    int order = 0;
    int sequence = 0;
    std::vector<Element> elements;
  };
  struct GroupState {
    float alpha = 1;
    bool blocksRaycasts = true;
  };
  // One object of the remembered tree, in depth-first order; its components are ranges of the
  // flat lists below.
  // What a rectangle's last sync read and left: while these and the parent's rectangle stay,
  // syncing again changes nothing.
  struct SyncMemo {
    bool valid = false;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vector2 local;  // the Transform's local x/y
    // A root's parent rectangle, the canvas size, follows these.
    ScreenInfo screen{-1, -1};
    Vector2 reference;
    float match = 0;
  };
  struct Node {
    GameObject* go = nullptr;
    Transform* transform = nullptr;  // go's
    RectTransform* rt = nullptr;
    int parent = -1;  // node index; -1 starts from a fresh group state (a root canvas)
    bool isRoot = false;
    const Canvas* rootCanvas = nullptr;  // set on a root
    bool hidden = false;                 // below a disabled nested canvas: neither synced nor drawn
    bool rectChanged = true;             // this pass moved or resized the rectangle (children sync again)
    uint32_t groupsBegin = 0, groupsEnd = 0;
    bool underGroup = false;  // a canvas group sits on this node or above it
    uint32_t layoutsBegin = 0, layoutsEnd = 0;
    // The object's components when the tree was built: their count and the sum of their
    // instance ids (ids only grow, so any swap of components changes one or the other), and
    // which of them were enabled, a bit per place in the list.
    uint32_t componentCount = 0;
    uint64_t componentIds = 0;
    uint64_t enabledComponents = 0;
    GroupState state;
    SyncMemo sync;
    Rect rect;  // the rectangle as of this pass
  };
  struct CanvasSorting {
    const Canvas* canvas = nullptr;
    int sortingOrder = 0;
    bool overrideSorting = false;
  };
  struct PointerTrack {
    Ref<GameObject> hovered;
    Ref<GameObject> pressed;
    Vector2 pressPosition;
    Vector2 lastPosition;
  };
  struct KeyPress {
    Ref<Button> button;
    std::string key;
    bool isVirtual = false;
  };

  // The pass; with `elements`, it also reads each element's liveness and group state, which
  // drawing does as it goes instead.
  void Collect(const ScreenInfo& screen, bool elements = true);
  // Syncs a node's rectangle and remembers what the sync read.
  void SyncNode(Node& n, const ScreenInfo& screen);
  // Keeps a root's rectangle stretched over the screen; whether the canvas size is unchanged.
  static bool RootParentSame(Node& n, const ScreenInfo& screen);
  bool TreeCurrent();
  // After a hierarchy or enabling change somewhere in the world: whether the remembered tree
  // still lists the same objects, components (and their enabled flags) and order under the same
  // root canvases.
  bool TreeMatches() const;
  bool SubtreeMatches(const GameObject& go, size_t& index, bool isBatchRoot) const;
  void RebuildTree();
  size_t OpenBatch(int order);
  void Visit(GameObject& go, size_t batch, int parent, const Canvas& root, bool isBatchRoot);
  // Keeps the commands `g` just added to `list` from `first` on, when it can tell what they
  // were drawn from.
  static void Keep(Kept& kept, Graphic& g, const Placement& placement, const DrawList& list, size_t first);
  void HandlePointer(const PointerState& pointer);
  void SetHover(PointerTrack& track, GameObject* target, PointerEventData& e);
  // What this frame's input holds, read once by the input phase.
  struct InputSeen {
    bool keysDown = false;
    bool keysUp = false;
    bool buttonEvents = false;
  };
  void HandleKeys(const InputSeen& seen);
  void PressByKey(Button& button, const std::string& key, bool isVirtual);
  void ReleaseByKey(const KeyPress& press);
  bool Reachable(const Button& button) const;
  static void Send(GameObject* target, void (PointerHandler::*hook)(PointerEventData&), PointerEventData& e);

  std::vector<Ref<Canvas>> _canvases;
  std::vector<Ref<Button>> _buttons;
  std::vector<Ref<Button>> _buttonsScratch;
  std::vector<Batch> _batches;
  size_t _batchCount = 0;
  std::vector<Batch*> _batchOrder;
  std::vector<Canvas*> _roots;
  std::vector<PointerState> _pointers;
  std::vector<Element> _elements;
  std::vector<Node> _nodes;
  std::vector<CanvasGroup*> _nodeGroups;
  std::vector<LayoutGroup*> _nodeLayouts;
  std::vector<CanvasSorting> _sortings;
  bool _treeValid = false;
  std::vector<Kept> _kept;
  std::string _keptRoot;  // the assets folder the kept drawing was made under
  // What the last pass saw; an input phase with no input skips its pass while these hold.
  ScreenInfo _collectedScreen{-1, -1};
  uint64_t _collectedHierarchyVersion = 0;
  uint64_t _collectedEnableVersion = 0;
  int64_t _drawnFrame = -2;  // the frame whose drawing ran the last pass
  uint64_t _treeHierarchyVersion = 0;
  uint64_t _treeEnableVersion = 0;
  std::map<int, PointerTrack> _tracks;
  std::vector<KeyPress> _keyPresses;
  // Snapshots walked by the key pass, kept so their room is reused.
  std::vector<KeyPress> _heldScratch;
  std::vector<KeyPress> _releaseScratch;
  std::vector<ButtonEvent> _eventsScratch;
  bool _registeredDrawer = false;
};

}  // namespace engine
