/*
 * Settles the application identifier once, in the constructor; an environment variable that is set
 * but empty counts as unset.
 */
#include "engine/platform/DevApplicationInfo.h"

#include <cstdlib>

namespace engine {

DevApplicationInfo::DevApplicationInfo() {
  const char* fromEnvironment = std::getenv("PLATFORMER_APP_ID");
  identifier = fromEnvironment != nullptr && *fromEnvironment != '\0' ? fromEnvironment : DEFAULT_IDENTIFIER;
}

}  // namespace engine
