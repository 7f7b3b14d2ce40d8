/*
 * Points the global asset root at the test fixtures before the world is set up and puts the
 * earlier root back after the world is torn down. The asset cache, project settings and input are
 * reset both times.
 */
#pragma once
// A fresh world over the test fixtures' assets (tests/fixtures) for render tests.

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Project.h"
#include "engine/render/Input.h"
#include "tests/support/TestSupport.h"

namespace render_tests {

class RenderTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    _previousRoot = engine::Assets::Root();
    engine::Assets::SetRoot(testing_support::FixturePath(""));
    engine::Assets::ClearCache();
    engine::Project::Reload();
    engine::Input::Reset();
    WorldTest::SetUp();
  }
  void TearDown() override {
    WorldTest::TearDown();
    engine::Input::Reset();
    engine::Assets::SetRoot(_previousRoot);
    engine::Assets::ClearCache();
    engine::Project::Reload();
  }

 private:
  std::string _previousRoot;
};

}  // namespace render_tests
