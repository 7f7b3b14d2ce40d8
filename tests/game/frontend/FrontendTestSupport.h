#pragma once
// A frozen-clock world with a started data manager (authored tables), and small builders for the
// front end's UI pieces: a text, a button, a popup object.

#include <string>

#include "tests/game/data/DataTestSupport.h"
#include "tests/game/frontend/UiTestBuilders.h"

namespace frontend_tests {

class FrontendTest : public data_tests::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    data = StartManager();
  }

  static engine::Text* MakeText(const std::string& name) { return ui_test::MakeText(nullptr, name); }
  static engine::Button* MakeButton(const std::string& name) { return ui_test::MakeButton(nullptr, name); }
  template <class P>
  static P* MakePopup(const std::string& name) {
    return ui_test::MakePopup<P>(name);
  }
  // Seconds of frames at 1/60 s.
  void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

  game::GameDataManager* data = nullptr;
};

}  // namespace frontend_tests
