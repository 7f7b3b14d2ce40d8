#pragma once
// Base of every drawn UI element (images, texts, UI skeletons, click blockers). A graphic is drawn
// when it lies below an enabled Canvas; the UI system calls Draw with its placement and takes the
// topmost `raycastTarget` graphic under the pointer as the hit. A graphic without a
// RectTransform gets one on Awake.

#include <array>
#include <bit>
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/SceneLoader.h"
#include "engine/ui/Material.h"

namespace engine {

class Canvas;
class RectTransform;
class Transform;
class UISystem;

// A rectangle of an element's frame as it lands on the screen (pixels, origin top left).
struct PixelQuad {
  std::array<Vector2, 4> corners;  // bottom left, top left, top right, bottom right (element frame)
  Rect rect;                       // the unrotated box, centred where the quad is
  float rotation = 0;              // degrees clockwise on screen
  bool flipY = false;              // the element is mirrored

  bool Contains(Vector2 point) const;
  // From screen corners in the order above.
  static PixelQuad FromCorners(const std::array<Vector2, 4>& corners);
};

// Placement of one element for drawing and hit tests.
struct UIDrawContext {
  DrawList* list = nullptr;  // absent during hit tests
  SortKey key;
  float alpha = 1;  // canvas-group alpha above the element
  const RectTransform* rectTransform = nullptr;
  const Canvas* canvas = nullptr;  // the element's root canvas
  ScreenInfo screen;

  // Set for a drawing pass by Freeze: the element's rectangle and its local-to-screen map (an
  // affine map, so three points give it), so drawing does not walk the hierarchy per point. Hit
  // tests, which run between handlers that may move things, use the live placement.
  bool frozen = false;
  Rect frozenRect;
  Vector2 mapOrigin;
  Vector2 mapX;
  Vector2 mapY;
  void Freeze();
  // The same with the canvas's scale factor given (a drawing pass reads it once per canvas).
  // The map is remembered: while the rectangle, the transform chain, the scale and the screen
  // are as they were, freezing again reuses it (and the last projection through it).
  void Freeze(float scaleFactor);
  // The same with the element's rectangle given, as the UI's pass has just read it.
  void Freeze(float scaleFactor, const Rect& rect);
  // Freezes with the remembered map when nothing it was made from changed (the common case of a
  // drawing pass, checked in line); false, and nothing done, otherwise.
  bool Refreeze(float scaleFactor, const Rect& rect);

 private:
  struct FreezeMemo {
    bool valid = false;
    uint64_t stamp = 0;
    float scale = 0;
    const RectTransform* rectTransform = nullptr;
    const Transform* transform = nullptr;  // rectTransform's
    const Canvas* canvas = nullptr;
    ScreenInfo screen;
  };
  FreezeMemo _freezeMemo;
  // The last projection through the frozen map; forgotten whenever the map is made again.
  struct ProjectMemo {
    bool valid = false;
    Rect local;
    PixelQuad quad;
  };
  mutable ProjectMemo _projectMemo;
  const PixelQuad& ProjectAnew(const Rect& local) const;
  Rect LiveRect() const;
  float PixelScaleAnew() const;
  // PixelScale through the frozen map; forgotten with it (negative: not known).
  mutable float _pixelScaleMemo = -1;

 public:
  Rect localRect() const { return frozen ? frozenRect : LiveRect(); }
  Vector2 LocalToScreen(Vector2 local) const;
  // The quad of a local rectangle; valid until the next call on this context.
  const PixelQuad& Project(const Rect& local) const {
    if (frozen && _projectMemo.valid && _projectMemo.local == local) return _projectMemo.quad;
    return ProjectAnew(local);
  }
  // Pixels per local unit along the element's y axis (for font sizes).
  float PixelScale() const { return frozen && _pixelScaleMemo >= 0 ? _pixelScaleMemo : PixelScaleAnew(); }
};

// Rectangles compared bit for bit, as colours are below.
inline bool SameRectBits(const Rect& a, const Rect& b) {
  return std::bit_cast<std::array<uint64_t, 2>>(a) == std::bit_cast<std::array<uint64_t, 2>>(b);
}

inline bool UIDrawContext::Refreeze(float scaleFactor, const Rect& rect) {
  const FreezeMemo& m = _freezeMemo;
  if (!m.valid || m.rectTransform != rectTransform || m.canvas != canvas || m.scale != scaleFactor ||
      m.screen.width != screen.width || m.screen.height != screen.height || !SameRectBits(frozenRect, rect) ||
      m.transform->changeStamp() != m.stamp) {
    return false;
  }
  frozen = true;
  return true;
}

// Colours compared bit for bit: the same bits draw the same, and a value written again unchanged
// keeps them.
inline bool SameColorBits(Color a, Color b) {
  return std::bit_cast<std::array<uint32_t, 4>>(a) == std::bit_cast<std::array<uint32_t, 4>>(b);
}

class Graphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;
  std::shared_ptr<Material> material;

  void SetColor(Color c) { color = c; }
  RectTransform* rectTransform() const;
  // The nearest canvas at or above the element.
  Canvas* canvas() const;

  // The material drawing uses; the default is `material`.
  virtual std::shared_ptr<Material> GetMaterialForRendering() const { return material; }
  // `material`, made on first use when none is set, so code can change it without touching
  // other elements.
  std::shared_ptr<Material> GetMaterial();

  virtual void Draw(const UIDrawContext& ctx) const = 0;
  // Drawing kept between frames. After a Draw, RememberDrawing notes what that Draw read beyond
  // its placement and returns true; DrawsAsBefore then tells whether all of that still reads the
  // same. While it does and the placement (rectangle, screen map, group alpha, sort key, screen)
  // is unchanged too, the UI hands the draw list that Draw's commands again in place of drawing.
  // The assets folder, which image paths start with, the UI checks for every graphic. The
  // defaults keep nothing; a subclass that draws from more than its base reads overrides both
  // (or RememberDrawing alone, returning false).
  virtual bool RememberDrawing() { return false; }
  virtual bool DrawsAsBefore() const { return false; }
  // Whether a screen point hits this element (default: inside its rectangle).
  virtual bool HitTest(const UIDrawContext& ctx, Vector2 screenPoint) const;

  void Awake() override;

  static void Reflect(TypeBuilder<Graphic>& t);

 private:
  friend class UISystem;
  // Names the drawing RememberDrawing last noted, so that the UI pairs it with the commands it
  // kept from that drawing (0: none).
  uint64_t _keptStamp = 0;

 protected:
  // What a drawing read of the fields every graphic has: its colour and the material drawing used
  // (`mat`, as GetMaterialForRendering gives it).
  struct DrawnLook {
    Color color;
    const Material* material = nullptr;
    uint64_t materialVersion = 0;
    bool grayscale = false;

    void Remember(const Graphic& g, const Material* mat) {
      color = g.color;
      material = mat;
      materialVersion = mat != nullptr ? mat->version() : 0;
      grayscale = mat != nullptr && mat->IsGrayscale();
    }
    // Versions are never shared, so a material made anew at a freed one's address still differs.
    bool Same(const Graphic& g, const Material* mat) const {
      return SameColorBits(color, g.color) && mat == material &&
             (mat == nullptr || (mat->version() == materialVersion && mat->IsGrayscale() == grayscale));
    }
  };
};

}  // namespace engine
