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

// Fills `out` (kept by the caller, so its room is reused every frame).
template <class T>
void Live(std::vector<Ref<T>>& list, std::vector<T*>& out) {
  std::erase_if(list, [](const Ref<T>& r) { return r.get() == nullptr; });
  out.clear();
  for (const Ref<T>& r : list) {
    if (T* t = r.get(); t != nullptr && !t->doomed() && t->isActiveAndEnabled()) out.push_back(t);
  }
}

}  // namespace

void CameraSystem::Register(Camera2D& camera) { AddOnce(_cameras, camera); }
void CameraSystem::Register(Cinematics& cinematic) { AddOnce(_cinematics, cinematic); }

void CameraSystem::OnFixedStep(float step) {
  // Stepping and writing a pose register no camera and switch nothing off, so the list is walked
  // as it is; most cameras follow after LateUpdate and are passed over at once.
  for (const Ref<Camera2D>& ref : _cameras) {
    Camera2D* c = ref.get();
    if (c == nullptr || c->updateTiming != CameraUpdateTiming::FixedUpdate) continue;
    if (c->doomed() || !c->isActiveAndEnabled()) continue;
    c->Step(step);
    c->Apply();
  }
}

void CameraSystem::OnAfterLateUpdate() {
  Live(_cameras, _liveCameras);
  for (Camera2D* c : _liveCameras) {
    if (c->updateTiming == CameraUpdateTiming::LateUpdate) c->Step(Time::deltaTime());
  }
  // Cinematic callbacks may destroy anything; take the live list again after one played. An
  // idle cinematic does nothing, and the steps above change no object.
  bool anyPlayed = false;
  if (!_cinematics.empty()) {
    _cinematicsScratch.assign(_cinematics.begin(), _cinematics.end());
    for (const Ref<Cinematics>& ref : _cinematicsScratch) {
      if (Cinematics* c = ref.get(); c != nullptr && !c->doomed() && c->isActiveAndEnabled()) {
        anyPlayed = anyPlayed || c->isPlaying();
        c->Advance(Time::unscaledDeltaTime());
      }
    }
  }
  if (anyPlayed) Live(_cameras, _liveCameras);
  for (Camera2D* c : _liveCameras) c->Apply();
}

}  // namespace engine
