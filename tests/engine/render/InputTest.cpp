// Input state per frame: what is fed between frames becomes the next frame's state for every reader.

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/render/Input.h"
#include "tests/engine/render/RenderFixture.h"

using engine::Input;

namespace {

// Samples Input inside Update, as game code does.
class InputProbe final : public engine::Component {
 public:
  std::vector<std::string> log;
  // Each call appends one entry, built in a fixed order: key words, button, button events, then
  // clicks. Every word ends with a space, and a frame in which nothing happened gives an empty
  // string.
  void Update() override {
    std::string line;
    if (Input::GetKeyDown("Space")) line += "down ";
    if (Input::GetKey("Space")) line += "held ";
    if (Input::GetKeyUp("Space")) line += "up ";
    if (Input::GetButton("Right")) line += "Right ";
    for (const auto& e : Input::buttonEvents()) line += (e.pressed ? "+" : "-") + e.name + " ";
    if (Input::GetMouseButtonDown()) line += "click ";
    if (Input::GetMouseButtonUp()) line += "release ";
    log.push_back(line);
  }
};

class InputFrames : public render_tests::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    probe = engine::GameObject::Create("Probe")->AddComponent<InputProbe>();
    // Whatever this first frame logs is cleared below, so a test's log begins with its own first
    // Step.
    Step();  // Start
    probe->log.clear();
  }
  InputProbe* probe = nullptr;
};

TEST_F(InputFrames, KeysAndButtons_DownOnceHeldUntilUp) {
  Input::KeyDown("Space");
  Input::PressButton("Right");
  Step();
  Step();
  // The two frames before this read "down held" and then only "held", because nothing new was fed
  // in between.
  Input::KeyUp("Space");
  Input::ReleaseButton("Right");
  Step();
  Step();
  EXPECT_THAT(probe->log, ::testing::ElementsAre("down held Right +Right ", "held Right ", "up -Right ", ""));
}

TEST_F(InputFrames, TapWithinOneFrame_ReadsDownAndUp_PointerPositionKept) {
  Input::PointerDown({100, 50});
  Input::PointerUp({102, 51});
  // The probe does not ask about "J", so the expected entry holds the pointer words only.
  Input::KeyDown("J");
  Input::KeyUp("J");
  Step();
  EXPECT_THAT(probe->log, ::testing::ElementsAre("click release "));
  // The position is that of the release, 102, not of the press at 100.
  EXPECT_FLOAT_EQ(Input::mousePosition().x, 102);
  Step();
  EXPECT_TRUE(Input::pointers().empty());

  // Two touches at once keep their own ids.
  Input::PointerDown({10, 10}, 3);
  Input::PointerDown({900, 10}, 4);
  Step();
  ASSERT_EQ(Input::pointers().size(), 2u);
  EXPECT_EQ(Input::pointers()[1].id, 4);
  EXPECT_TRUE(Input::pointers()[1].held);
  Input::PointerUp({10, 10}, 3);
  // The first Step takes in the release; the list is checked one frame later, as for the tap
  // above.
  Step();
  Step();
  ASSERT_EQ(Input::pointers().size(), 1u);
  EXPECT_EQ(Input::pointers()[0].id, 4);
}

TEST_F(InputFrames, EventsFedDuringAFrame_CountForTheNextFrame) {
  struct Feeder final : engine::Component {
    void Update() override {
      // The flag limits the feeding to one press.
      if (!fed) Input::PressButton("Jump");
      fed = true;
    }
    bool fed = false;
  };
  world->BeginBatch();
  engine::GameObject::Create("Feeder")->AddComponent<Feeder>();
  world->EndBatch();
  Step();  // Feeder starts and feeds during Update
  // This frame's state was settled before the press was fed, so Jump reads false until the next
  // Step.
  EXPECT_FALSE(Input::GetButton("Jump"));
  Step();
  EXPECT_TRUE(Input::GetButton("Jump"));
}

}  // namespace
