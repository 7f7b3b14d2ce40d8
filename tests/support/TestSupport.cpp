/*
 * Joins PLATFORMER_SOURCE_DIR, the fixtures folder and the given name without checking that the
 * file exists.
 */
#include "tests/support/TestSupport.h"

namespace testing_support {

std::string FixturePath(const std::string& relative) {
  return std::string(PLATFORMER_SOURCE_DIR) + "/tests/fixtures/" + relative;
}

}  // namespace testing_support
