#pragma once
// Shared helpers for the test binaries: a fresh world per test and fixture paths.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/World.h"

namespace testing_support {

// Path of a file under tests/fixtures/.
std::string FixturePath(const std::string& relative);

// Gives each test its own world (and resets time) for its whole run.
class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override { world = std::make_unique<engine::World>(); }
  void TearDown() override { world.reset(); }
  // Steps `count` frames of `dt` seconds.
  void Step(int count = 1, float dt = 1.0f / 60.0f) { world->Frames(count, dt); }

  std::unique_ptr<engine::World> world;
};

}  // namespace testing_support
