#pragma once
// Small builders for UI tests: a world with a known screen and reference resolution, canvases and
// images placed by pixel rectangles, and a handler that records the pointer events it receives.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Project.h"
#include "engine/render/Input.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "tests/support/TestSupport.h"

namespace ui_test {

// Screen and reference resolution are equal, so one canvas unit is one pixel and the canvas
// origin is the screen centre (500, 1000).
constexpr int SCREEN_W = 1000;
constexpr int SCREEN_H = 2000;

class UiTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Input::Reset();
    savedReference = engine::Project::Settings().referenceResolution;
    engine::Project::Mutable().referenceResolution = {SCREEN_W, SCREEN_H};
    SetScreen(SCREEN_W, SCREEN_H);
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Project::Mutable().referenceResolution = savedReference;
    WorldTest::TearDown();
  }
  void SetScreen(int w, int h) {
    world->GetSystem<engine::Renderer>().SetBackend(
        std::make_unique<engine::NullBackend>(engine::ScreenInfo{w, h}));
  }
  engine::UISystem& ui() { return world->GetSystem<engine::UISystem>(); }

  // A press and release at one pixel, a frame each.
  void Tap(engine::Vector2 pixel) {
    engine::Input::PointerDown(pixel);
    Step();
    engine::Input::PointerUp(pixel);
    Step();
  }

  engine::Vector2 savedReference;
};

inline engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder,
                                  engine::GameObject* parent = nullptr, bool overrideSorting = false) {
  auto* go = engine::GameObject::Create(name, parent != nullptr ? parent->transform() : nullptr);
  auto* rt = go->AddComponent<engine::RectTransform>();
  if (parent != nullptr) {
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
  }
  auto* canvas = go->AddComponent<engine::Canvas>();
  canvas->sortingOrder = sortingOrder;
  canvas->overrideSorting = overrideSorting;
  return canvas;
}

// A child element centred at `centre` (canvas units, relative to the parent's centre).
template <class T = engine::Image>
T* MakeElement(const std::string& name, engine::GameObject* parent, engine::Vector2 centre,
               engine::Vector2 size) {
  auto* go = engine::GameObject::Create(name, parent->transform());
  auto* rt = go->AddComponent<engine::RectTransform>();
  rt->anchoredPosition = centre;
  rt->sizeDelta = size;
  return go->AddComponent<T>();
}

inline std::vector<std::string>& EventLog() {
  static std::vector<std::string> log;
  return log;
}

class Recorder final : public engine::Component, public engine::PointerHandler {
 public:
  void OnPointerDown(engine::PointerEventData& e) override { Add("Down", e); }
  void OnPointerUp(engine::PointerEventData& e) override { Add("Up", e); }
  void OnPointerEnter(engine::PointerEventData& e) override { Add("Enter", e); }
  void OnPointerExit(engine::PointerEventData& e) override { Add("Exit", e); }
  void OnPointerClick(engine::PointerEventData& e) override { Add("Click", e); }
  void OnDrag(engine::PointerEventData& e) override { Add("Drag", e); }

 private:
  void Add(const char* what, const engine::PointerEventData& e) {
    EventLog().push_back(name() + ":" + what + (e.fromKey ? "(key)" : ""));
  }
};

}  // namespace ui_test
