#include <gtest/gtest.h>

#include "engine/core/Debug.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Tests assert on captured lines; the console only shows warnings and errors.
  engine::Debug::SetConsoleLevel(engine::LogLevel::Warning);
  return RUN_ALL_TESTS();
}
