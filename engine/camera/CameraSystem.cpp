#include "engine/camera/CameraSystem.h"

#include <algorithm>

#include "engine/camera/Camera2D.h"
#include "engine/camera/Cinematics.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
  std::erase_if(list, [](const Ref<T>& r) { return r.get() == nullptr; });
  if (std::none_of(list.begin(), list.end(), [&](const Ref<T>& r) { return r.get() == &item; }))
    list.emplace_back(&item);
}

template <class T>
std::vector<T*> Live(std::vector<Ref<T>>& list) {
  std::erase_if(list, [](const Ref<T>& r) { return r.get() == nullptr; });
  std::vector<T*> out;
  for (const Ref<T>& r : list) {
    if (T* t = r.get(); t != nullptr && !t->doomed() && t->isActiveAndEnabled()) out.push_back(t);
  }
  return out;
}

}  // namespace

void CameraSystem::Register(Camera2D& camera) { AddOnce(_cameras, camera); }
void CameraSystem::Register(Cinematics& cinematic) { AddOnce(_cinematics, cinematic); }

void CameraSystem::OnFixedStep(float step) {
  for (Camera2D* c : Live(_cameras)) {
    if (c->updateTiming != CameraUpdateTiming::FixedUpdate) continue;
    c->Step(step);
    c->Apply();
  }
}

void CameraSystem::OnAfterLateUpdate() {
  const std::vector<Camera2D*> cameras = Live(_cameras);
  for (Camera2D* c : cameras) {
    if (c->updateTiming == CameraUpdateTiming::LateUpdate) c->Step(Time::deltaTime());
  }
  // Cinematic callbacks may destroy anything; take the live list again afterwards.
  const std::vector<Ref<Cinematics>> cinematics(_cinematics.begin(), _cinematics.end());
  for (const Ref<Cinematics>& ref : cinematics) {
    if (Cinematics* c = ref.get(); c != nullptr && !c->doomed() && c->isActiveAndEnabled()) {
      c->Advance(Time::unscaledDeltaTime());
    }
  }
  for (Camera2D* c : Live(_cameras)) c->Apply();
}

}  // namespace engine
