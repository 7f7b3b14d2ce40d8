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
  _views.clear();
  for (Component* c : world.TrackedComponents<Camera>()) {
    auto* camera = static_cast<Camera*>(c);
    if (camera->enabled() && !camera->doomed() && camera->gameObject()->activeInHierarchy()) {
      _views.push_back(camera->viewBounds());
    }
  }
  // Visibility listeners may add objects (the list grows) or destroy them (deferred): walk by
  // index over the live list, asked for again after listeners ran.
  const std::vector<Component*>* drawables = &world.TrackedComponents<Drawable>();
  for (size_t i = 0; i < drawables->size(); ++i) {
    auto* d = static_cast<Drawable*>((*drawables)[i]);
    if (d->doomed() || !d->gameObject()->activeInHierarchy()) continue;
    bool seen = false;
    Bounds b;
    if (d->enabled() && d->GetWorldBounds(b)) {
      seen = std::any_of(_views.begin(), _views.end(), [&](const Bounds& v) { return v.Intersects(b); });
    }
    if (seen == d->isVisible()) continue;
    d->SetVisible(seen);
    drawables = &world.TrackedComponents<Drawable>();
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
    for (Component* c : World::Current().TrackedComponents<Drawable>()) {
      auto* d = static_cast<Drawable*>(c);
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
