#pragma once
// A frozen-clock world with a started data manager (authored tables), and small builders for the
// front end's UI pieces: a text, a button, a popup object.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/game/data/DataTestSupport.h"

namespace frontend_tests {

class FrontendTest : public data_tests::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    data = StartManager();
  }

  static engine::Text* MakeText(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<engine::Text>();
  }
  static engine::Button* MakeButton(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<engine::Button>();
  }
  // An inactive object for a popup, so the test can set its fields before its creation step runs.
  template <class P>
  static P* MakePopup(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetActive(false);
    return go->AddComponent<P>();
  }
  // Seconds of frames at 1/60 s.
  void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

  game::GameDataManager* data = nullptr;
};

}  // namespace frontend_tests
