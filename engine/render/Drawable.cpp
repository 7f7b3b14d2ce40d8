/*
 * Resolves a drawable's sorting layer for its sort key and ties its lifecycle to the Renderer and
 * to visibility reports. Enabling and starting both lead to EnsureRenderer, which adds a Renderer
 * only if the world has none. Disabling goes through SetVisible, so listeners hear of it at once.
 */
#include "engine/render/Drawable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Project.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/VisibilityListener.h"

namespace engine {

void Drawable::Reflect(TypeBuilder<Drawable>& t) {
  t.Base<Component>()
      .Field("sortingLayerName", &Drawable::sortingLayerName)
      .Field("sortingOrder", &Drawable::sortingOrder);
}
ENGINE_REGISTER_TYPE(Drawable)

int Drawable::sortingLayerID() const {
  // The name is looked up again only when the layer list's stamp or the name differs from the
  // memo, so direct writes to sortingLayerName are noticed too.
  LayerMemo& m = _layer;
  const uint64_t layers = Project::Settings().sortingLayers.stamp();
  if (m.layers != layers || m.name != sortingLayerName) {
    m.layers = layers;
    m.name = sortingLayerName;
    m.index = Project::SortingLayerIndex(sortingLayerName);
  }
  return m.index;
}

namespace {
void EnsureRenderer(bool onlyOutsideFrames) {
  World& world = World::Current();
  if (world.FindSystem<Renderer>() != nullptr) return;
  if (onlyOutsideFrames && world.inFrame()) return;
  world.GetSystem<Renderer>();
}
}  // namespace

void Drawable::OnEnable() { EnsureRenderer(true); }
void Drawable::Start() { EnsureRenderer(false); }
void Drawable::OnDisable() {
  _outside.epoch = 0;
  SetVisible(false);
}

void Drawable::SetVisible(bool visible) {
  if (visible == _visible) return;
  // Stored before the callbacks, so a listener asking isVisible() sees the new state and a nested
  // call with the same value returns early.
  _visible = visible;
  GameObject* go = gameObject();
  if (go == nullptr) return;
  // Listeners may add or remove components; walk a snapshot of live ones.
  std::vector<Ref<Component>> targets;
  for (const auto& c : go->components()) {
    if (dynamic_cast<VisibilityListener*>(c.get()) != nullptr) targets.emplace_back(c.get());
  }
  for (const Ref<Component>& target : targets) {
    Component* c = target.get();
    // A listener called earlier in this loop may have destroyed this one.
    if (c == nullptr || c->doomed()) continue;
    auto* listener = dynamic_cast<VisibilityListener*>(c);
    if (visible) {
      listener->OnBecameVisible();
    } else {
      listener->OnBecameInvisible();
    }
  }
}

}  // namespace engine
