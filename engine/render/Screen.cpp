/*
 * Asks the current world's Renderer afresh on each call, so nothing is cached; without a world or
 * Renderer, a default ScreenInfo answers.
 */
#include "engine/render/Screen.h"

#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

ScreenInfo Current() {
  if (World::HasCurrent()) {
    if (Renderer* r = World::Current().FindSystem<Renderer>()) return r->screen();
  }
  return {};
}

}  // namespace

ScreenInfo Screen::size() { return Current(); }
int Screen::width() { return Current().width; }
int Screen::height() { return Current().height; }

}  // namespace engine
