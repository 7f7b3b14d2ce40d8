// The application and the headless runner: start-up order, fixed step from the project, default
// scene, replays fed as named button presses, screenshots, and failures that name their file.

#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include <unistd.h>

#include "engine/app/Application.h"
#include "engine/app/Replay.h"
#include "engine/core/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Project.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/ApplicationEvents.h"
#include "engine/render/Input.h"
#include "engine/serialize/Reflect.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;

namespace app_tests {

// Writes what it sees of the input each frame; the log outlives the run's world.
class InputRecorder final : public engine::Component {
 public:
  // The static is built on the first call and shared by all recorders in the process. Tests read
  // it after RunHeadless has returned, so entries would carry over from one test to the next if
  // SetUp did not clear it.
  static std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
  }
  void Update() override {
    // The count starts at 1 in the first frame of a run, which is the number the expected log
    // lines begin with.
    const auto frame = engine::Time::frameCount();
    for (const auto& e : engine::Input::buttonEvents()) {
      Log().push_back(std::to_string(frame) + (e.pressed ? " press " : " release ") + e.name);
    }
    // A key going up leaves no line, so the keyUp event in the replay test has no entry of its
    // own.
    if (engine::Input::GetKeyDown("Space")) Log().push_back(std::to_string(frame) + " key Space");
  }
  static void Reflect(engine::TypeBuilder<InputRecorder>& t) { t.Base<engine::Component>(); }
};

class FixedCounter final : public engine::Component {
 public:
  // Returns a reference so that SetUp can write zero through it as well as read it.
  static int& Count() {
    static int count = 0;
    return count;
  }
  void FixedUpdate() override { ++Count(); }
  static void Reflect(engine::TypeBuilder<FixedCounter>& t) { t.Base<engine::Component>(); }
};

}  // namespace app_tests

// Scene files name these types without the namespace, as "InputRecorder" and "FixedCounter".
// Without the registration the Tiny scene written by SetUp could not create them.
ENGINE_REGISTER_TYPE(app_tests::InputRecorder)
ENGINE_REGISTER_TYPE(app_tests::FixedCounter)

namespace {

using app_tests::FixedCounter;
using app_tests::InputRecorder;

void Write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // text is on disk before the caller's next line reads the file.
  std::ofstream(path) << text;
}

// A throwaway assets folder, made current for the test.
class HeadlessApp : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot = engine::Assets::Root();
    // The process id keeps test programs running side by side out of each other's folders.
    root = fs::temp_directory_path() / ("platformer_app_test_" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left; a folder that does not exist
    // is not an error here.
    fs::remove_all(root);
    Write(root / "project.json", R"({"fixedStep": 0.025, "scenes": ["Tiny", "Other"]})");
    Write(root / "scenes/Tiny.json", R"({"objects": [{"id": "r", "name": "Recorder",
        "components": [{"type": "InputRecorder"}, {"type": "FixedCounter"}]}]})");
    // The text stops in the middle of an object, so the file exists but cannot be parsed.
    Write(root / "scenes/Bad.json", R"({"objects": [ {"id": )");
    // Comes after the writes because it reloads the project, which has to find project.json in
    // place.
    UseRoot(root.string());
    InputRecorder::Log().clear();
    FixedCounter::Count() = 0;
  }
  void TearDown() override {
    UseRoot(previousRoot);
    fs::remove_all(root);
  }
  // The root changes first, then the cache is emptied so that nothing loaded from the old folder
  // is served, and the project is read again last, from the new one.
  static void UseRoot(const std::string& r) {
    engine::Assets::SetRoot(r);
    engine::Assets::ClearCache();
    engine::Project::Reload();
  }
  // Replay tests that run to the end pass -1 for frames and expect the run to go far enough for
  // the events in the replay.
  static engine::AppOptions Headless(int frames) {
    engine::AppOptions o;
    o.headless = true;
    o.frames = frames;
    return o;
  }

  std::string previousRoot;
  fs::path root;
};

TEST_F(HeadlessApp, Start_LoadsTheFirstScene_WithTheProjectsFixedStep) {
  // Both checks below come before Start, so the constructor alone must have read the project and
  // set the step.
  engine::Application app(Headless(60));
  EXPECT_EQ(app.StartSceneName(), "Tiny");  // first of the project's list
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.025f) << "set before the first scene loads";
  ASSERT_TRUE(app.Start());
  EXPECT_EQ(app.world().activeSceneName(), "Tiny");
  for (int i = 0; i < 60; ++i) app.Frame(1.0f / 60);
  EXPECT_EQ(FixedCounter::Count(), 40);  // one second at 0.025 s per step
}

// The third name would lead to a file that does exist: scenes/../project.json is the project SetUp
// wrote. It has to be refused for its form, not for being missing.
TEST_F(HeadlessApp, MissingMalformedOrPathLikeScene_FailsNamingTheFile) {
  struct Case {
    std::string scene;
    std::string logged;
  };
  const Case cases[] = {
      {"Nowhere", "scenes/Nowhere.json is missing"},
      {"Bad", "scenes/Bad.json"},
      {"../project", "not a plain name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    // A new capture for each case, so that a line logged by an earlier one cannot satisfy the
    // check.
    engine::LogCapture log;
    engine::AppOptions o = Headless(5);
    o.scene = c.scene;
    EXPECT_EQ(engine::RunHeadless(o), 1);
    EXPECT_TRUE(log.Contains(c.logged)) << log.Text();
  }
  Write(root / "project.json", R"({"scenes": []})");
  // Without the reload the project read in SetUp, with its two scenes, would still be in use. No
  // scene is named in the options, so the empty list leaves nothing to start.
  UseRoot(root.string());
  engine::LogCapture log;
  EXPECT_EQ(engine::RunHeadless(Headless(5)), 1);
  EXPECT_TRUE(log.Contains("No scene to start"));
}

// A time goes to the first frame starting at or after it: 0.25 s falls to frame 4, which starts at
// 0.3 s. "frame" counts from 0, so 5 is logged as frame 6, the same one that starts at 0.5 s. The
// file is not in time order, yet Space at 0.0 comes out first; the two events of frame 6 keep
// their file order.
TEST_F(HeadlessApp, Replay_FeedsTimedAndFramedEventsBeforeTheirFrame) {
  // 0.1 s frames: frame k (1-based count) starts at (k - 1) x 0.1 s.
  Write(root / "replays/r.json", R"({"frameTime": 0.1, "events": [
      {"t": 0.25, "press": "Right"}, {"frame": 5, "release": "Right"},
      {"t": 0.0, "keyDown": "Space"}, {"frame": 1, "keyUp": "Space"}, {"t": 0.5, "press": "Jump"}]})");
  engine::AppOptions o = Headless(-1);
  o.replay = (root / "replays/r.json").string();
  EXPECT_EQ(engine::RunHeadless(o), 0);
  EXPECT_THAT(InputRecorder::Log(),
              ElementsAre("1 key Space", "4 press Right", "6 release Right", "6 press Jump"));
}

TEST_F(HeadlessApp, PauseAndFocus_ComeFromReplaysAndFromTheWindowsEvents) {
  std::vector<std::string> seen;
  // The handlers are shared by the whole process, so those of earlier tests are dropped first. The
  // ones added here refer to the local list and must be gone before it is, hence the second
  // ClearAll at the end.
  engine::ApplicationEvents::ClearAll();
  engine::ApplicationEvents::pause().Add([&](bool p) { seen.push_back(p ? "pause" : "resume"); });
  engine::ApplicationEvents::focus().Add([&](bool f) { seen.push_back(f ? "focus" : "blur"); });

  Write(root / "replays/away.json", R"({"frameTime": 0.1, "events": [
      {"t": 0.1, "focus": false}, {"t": 0.1, "pause": true}, {"t": 0.3, "pause": false},
      {"t": 0.3, "focus": true}]})");
  engine::AppOptions o = Headless(-1);
  o.replay = (root / "replays/away.json").string();
  EXPECT_EQ(engine::RunHeadless(o), 0);
  EXPECT_THAT(seen, ElementsAre("blur", "pause", "resume", "focus"));

  seen.clear();
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  // SDL picks its video driver when the subsystem starts, so the variable is set before this.
  // Starting it here gives the test a queue to fill before RunWindowed begins; SDL counts these
  // calls, and the SDL_QuitSubSystem below balances this one.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0);
  for (Uint8 kind : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED,
                     SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = kind;
    // SDL copies the event into its queue, where it waits until the windowed run polls for it.
    SDL_PushEvent(&e);
  }
  engine::AppOptions w;
  w.frames = 3;
  w.width = 160;
  w.height = 90;
  EXPECT_EQ(engine::RunWindowed(w), 0);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  ::unsetenv("SDL_VIDEODRIVER");
  std::erase(seen, "focus");  // the dummy window may report its own focus when it opens
  EXPECT_THAT(seen, ElementsAre("blur", "pause", "resume")) << "minimised twice is one pause";
  engine::ApplicationEvents::ClearAll();
}

TEST_F(HeadlessApp, BadReplay_FailsNamingTheFileAndEvent) {
  // The first event is complete and the second has a time but no action. Events are counted from
  // 0, so the message must point at events/1.
  Write(root / "replays/bad.json", R"({"events": [{"t": 1, "press": "A"}, {"t": 2}]})");
  engine::LogCapture log;
  engine::AppOptions o = Headless(5);
  o.replay = (root / "replays/bad.json").string();
  EXPECT_EQ(engine::RunHeadless(o), 1);
  EXPECT_TRUE(log.Contains("replays/bad.json: events/1")) << log.Text();
  o.replay = (root / "replays/none.json").string();
  EXPECT_EQ(engine::RunHeadless(o), 1);
  EXPECT_TRUE(log.Contains("replays/none.json")) << log.Text();
}

TEST_F(HeadlessApp, OutOfRangeTimesAndCounts_FailWithAMessageAndANonZeroExit) {
  struct Case {
    const char* replay;
    // Rows that test a replay leave this at DT_UNSET; rows without a replay test the step itself.
    double dt;
    const char* expected;
  };
  // The two large frame numbers are the greatest signed and unsigned 64-bit values, which would
  // overflow if turned into a time carelessly. NaN has its own row because it is neither below nor
  // above any limit, so a plain comparison with the bounds can let it through.
  const Case cases[] = {
      {R"({"events": [{"t": 1e300, "press": "A"}]})", engine::AppOptions::DT_UNSET, "beyond 24 hours"},
      {R"({"frameTime": 1e-300, "events": [{"frame": 10, "press": "A"}]})", engine::AppOptions::DT_UNSET,
       "frameTime must be"},
      {R"({"events": [{"frame": 9223372036854775807, "press": "A"}]})", engine::AppOptions::DT_UNSET,
       "beyond 24 hours"},
      {R"({"events": [{"frame": 18446744073709551615, "press": "A"}]})", engine::AppOptions::DT_UNSET,
       "beyond 24 hours"},
      {R"({"events": [{"t": 1, "tap": [1e300, 0]}]})", engine::AppOptions::DT_UNSET, "tap needs"},
      {nullptr, std::numeric_limits<double>::quiet_NaN(), "out of range"},
      {nullptr, 1e300, "out of range"},
      {nullptr, std::numeric_limits<double>::infinity(), "out of range"},
      {nullptr, 0, "out of range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    engine::AppOptions o = Headless(5);
    o.dt = c.dt;
    if (c.replay != nullptr) {
      Write(root / "replays/range.json", c.replay);
      o.replay = (root / "replays/range.json").string();
    }
    engine::LogCapture log;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(engine::RunHeadless(o), 1);
    const std::string err = ::testing::internal::GetCapturedStderr();
    // The message may come through the log or straight to stderr, so both are captured and either
    // one will do.
    EXPECT_TRUE(log.Contains(c.expected) || err.find(c.expected) != std::string::npos) << log.Text() << err;
  }
}

TEST_F(HeadlessApp, SharedRandom_IsSeededFromTheClockUnlessASeedIsGiven) {
  // Constructing the application is enough to seed the shared generator; the draw is made without
  // starting a scene.
  auto firstDraw = [](std::optional<int> seed) {
    engine::AppOptions o = Headless(1);
    o.seed = seed;
    engine::Application app(o);
    return engine::Random::Range(0, 1'000'000'000);
  };
  engine::Clock::SetNow(engine::DateTime::FromYmdHms(2026, 12, 1, 10, 0, 0));
  const int atTen = firstDraw(std::nullopt);
  engine::Clock::SetNow(engine::DateTime::FromYmdHms(2026, 12, 1, 10, 0, 1));
  const int aSecondLater = firstDraw(std::nullopt);
  // The system clock is back before the seeded draws, which must agree whatever the time is.
  engine::Clock::UseSystemClock();
  EXPECT_NE(atTen, aSecondLater) << "each launch draws its own sequence";
  EXPECT_EQ(firstDraw(42), firstDraw(42)) << "--seed fixes it";
}

TEST_F(HeadlessApp, OverlongSceneName_FailsNamingTheScene) {
  engine::LogCapture log;
  engine::AppOptions o = Headless(1);
  // With ".json" added the name is 256 bytes, one more than common file systems allow, so looking
  // the file up gives an error rather than a plain "does not exist".
  o.scene = std::string(251, 's');
  EXPECT_EQ(engine::RunHeadless(o), 1);
  EXPECT_TRUE(log.Contains("not found")) << log.Text();
  // This path resolves to the existing scenes/Tiny.json, so the world itself, not just the runner,
  // must turn down names holding a path.
  EXPECT_FALSE(engine::World::Current().LoadScene("../scenes/Tiny"));
}

TEST_F(HeadlessApp, Screenshot_WritesPngOfTheSurfaceSize) {
  UseRoot(testing_support::FixturePath(""));
  engine::AppOptions o = Headless(3);
  o.scene = "RenderBasic";
  o.width = 320;
  o.height = 180;
  // The test does not create the "shots" folder, so the run has to make it before writing.
  o.screenshot = (root / "shots/frame.png").string();
  ASSERT_EQ(engine::RunHeadless(o), 0);
  SDL_Surface* png = IMG_Load(o.screenshot.c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  EXPECT_EQ(png->w, 320);
  EXPECT_EQ(png->h, 180);
  SDL_FreeSurface(png);
}

TEST_F(HeadlessApp, NoDisplay_ExplainsHowToRunHeadless) {
  const char* display = std::getenv("DISPLAY");
  // Copied at once, because the pointer from getenv may not survive the unsetenv below.
  const std::string saved = display != nullptr ? display : "";
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const std::string savedWayland = wayland != nullptr ? wayland : "";
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  testing::internal::CaptureStderr();
  engine::AppOptions o;
  const int code = engine::RunApplication(o);
  const std::string err = testing::internal::GetCapturedStderr();
  // Put back only if it was set before: an empty variable is not the same as an absent one.
  if (display != nullptr) ::setenv("DISPLAY", saved.c_str(), 1);
  if (wayland != nullptr) ::setenv("WAYLAND_DISPLAY", savedWayland.c_str(), 1);
  EXPECT_NE(code, 0);
  EXPECT_THAT(err, ::testing::HasSubstr("--headless"));
}

TEST_F(HeadlessApp, Windowed_RunsFramesAndWritesScreenshot_OnSdlsDummyDisplay) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  engine::AppOptions o;
  o.frames = 5;
  o.width = 320;
  o.height = 180;
  o.screenshot = (root / "window.png").string();
  EXPECT_EQ(engine::RunWindowed(o), 0);
  ::unsetenv("SDL_VIDEODRIVER");
  SDL_Surface* png = IMG_Load(o.screenshot.c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  EXPECT_EQ(png->w, 320);
  SDL_FreeSurface(png);
}

}  // namespace
