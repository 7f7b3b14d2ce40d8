#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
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

void Renderer::UpdateVisibility() {
  World& world = World::Current();
  std::vector<Bounds> views;
  for (Camera* c : world.FindObjectsOfType<Camera>()) {
    if (c->enabled()) views.push_back(c->viewBounds());
  }
  std::vector<Ref<Drawable>> drawables;
  for (Drawable* d : world.FindObjectsOfType<Drawable>()) drawables.emplace_back(d);
  for (const Ref<Drawable>& ref : drawables) {
    Drawable* d = ref.get();
    if (d == nullptr || d->doomed()) continue;
    bool seen = false;
    Bounds b;
    if (d->isActiveAndEnabled() && d->GetWorldBounds(b)) {
      seen = std::any_of(views.begin(), views.end(), [&](const Bounds& v) { return v.Intersects(b); });
    }
    d->SetVisible(seen);
  }
}

void Renderer::OnEndOfFrame() { UpdateVisibility(); }

const DrawList& Renderer::BuildFrame() {
  _list.Clear();
  const ScreenInfo s = screen();
  Camera* cam = Camera::main();
  _background = cam != nullptr ? cam->backgroundColor : Color::black();
  if (cam != nullptr) {
    const WorldView view = ViewOf(*cam);
    for (Drawable* d : World::Current().FindObjectsOfType<Drawable>()) {
      if (!d->isActiveAndEnabled() || d->doomed()) continue;
      Bounds b;
      if (!d->GetWorldBounds(b) || !b.Intersects(view.visible)) continue;
      d->Draw(_list, view);
    }
  } else if (!_warnedNoCamera) {
    _warnedNoCamera = true;
    Debug::LogWarning("Renderer: the scene has no enabled Camera; only canvases are drawn");
  }
  // A drawer may unregister itself while drawing; walk a copy.
  std::vector<CanvasDrawer*> drawers = _drawers;
  for (CanvasDrawer* drawer : drawers) {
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
