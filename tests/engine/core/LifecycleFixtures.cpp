/*
 * Holds the one shared log and registers the three recording components with the engine.
 */
#include "tests/engine/core/LifecycleFixtures.h"

namespace lifecycle {

std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

ENGINE_REGISTER_TYPE(Recorder)
ENGINE_REGISTER_TYPE(EarlyRecorder)
ENGINE_REGISTER_TYPE(Emitter)

}  // namespace lifecycle
