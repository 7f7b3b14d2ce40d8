// The windowed runner: an SDL window, real frame time with the world's fixed physics step, mouse
// and touch as pointers, keys by name, minimise/restore and focus as the application's pause and
// focus events, and an optional replay fed on the clamped game clock.

#include <SDL.h>

#include <algorithm>
#include <iostream>

#include "engine/app/Application.h"
#include "engine/app/Replay.h"
#include "engine/platform/ApplicationEvents.h"
#include "engine/render/Input.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlWindowBackend.h"

namespace engine {
namespace {

// After a stall (window dragged, debugger) the game loses the time instead of racing to catch up.
constexpr double MAX_FRAME_DELTA = 0.1;
constexpr const char* WINDOW_TITLE = "platformer";

int TouchId(SDL_FingerID finger) { return 1 + static_cast<int>(finger & 0x3FFFFFFF); }

Vector2 TouchPosition(SDL_Renderer* renderer, SDL_Window* window, float nx, float ny) {
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window, &w, &h);
  float lx = 0;
  float ly = 0;
  SDL_RenderWindowToLogical(renderer, static_cast<int>(nx * static_cast<float>(w)),
                            static_cast<int>(ny * static_cast<float>(h)), &lx, &ly);
  return {lx, ly};
}

// Minimising the window sends the game to the background and restoring it brings it back, as a phone
// does when the player leaves and returns; focus follows the window's keyboard focus.
struct WindowState {
  bool paused = false;
};

void SetPaused(WindowState& state, bool paused) {
  if (state.paused == paused) return;
  state.paused = paused;
  ApplicationEvents::NotifyPause(paused);
}

void ReportWindowEvent(const SDL_WindowEvent& e, WindowState& state) {
  switch (e.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      SetPaused(state, true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      SetPaused(state, false);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      ApplicationEvents::NotifyFocus(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      ApplicationEvents::NotifyFocus(false);
      break;
    default:
      break;
  }
}

// Feeds the window's pending events into Input and the application events; false once the window is
// closed.
bool PumpEvents(SdlWindowBackend& backend, WindowState& state) {
  SDL_Event e;
  bool running = true;
  while (SDL_PollEvent(&e) != 0) {
    switch (e.type) {
      case SDL_QUIT:
        running = false;
        break;
      case SDL_WINDOWEVENT:
        ReportWindowEvent(e.window, state);
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        SetPaused(state, true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        SetPaused(state, false);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
          Input::PointerDown({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
          Input::PointerUp({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        }
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) {
          Input::PointerMove({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
        }
        break;
      case SDL_FINGERDOWN:
        Input::PointerDown(TouchPosition(backend.renderer(), backend.window(), e.tfinger.x, e.tfinger.y),
                           TouchId(e.tfinger.fingerId));
        break;
      case SDL_FINGERMOTION:
        Input::PointerMove(TouchPosition(backend.renderer(), backend.window(), e.tfinger.x, e.tfinger.y),
                           TouchId(e.tfinger.fingerId));
        break;
      case SDL_FINGERUP:
        Input::PointerUp(TouchPosition(backend.renderer(), backend.window(), e.tfinger.x, e.tfinger.y),
                         TouchId(e.tfinger.fingerId));
        break;
      case SDL_KEYDOWN:
        if (e.key.repeat == 0) Input::KeyDown(SDL_GetKeyName(e.key.keysym.sym));
        break;
      case SDL_KEYUP:
        Input::KeyUp(SDL_GetKeyName(e.key.keysym.sym));
        break;
      default:
        break;
    }
  }
  return running;
}

int RunWindow(const AppOptions& options) {
  std::optional<Replay> replay;
  if (!Replay::LoadGiven(options.replay, replay)) return 1;
  auto owned = std::make_unique<SdlWindowBackend>(WINDOW_TITLE, ScreenInfo{options.width, options.height});
  if (!owned->ok()) {
    std::cerr << "platformer: the window could not be opened; run with --headless instead\n";
    return 1;
  }
  SdlWindowBackend& backend = *owned;
  AppOptions windowed = options;
  windowed.audioDevice = true;
  Application app(windowed);
  app.SetBackend(std::move(owned));
  if (!app.Start()) {
    std::cerr << "platformer: cannot start scene \"" << app.StartSceneName() << "\" (see the log above)\n";
    return 1;
  }
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  int frames = 0;
  double elapsed = 0;  // game-clock seconds, so a replay keeps its pace through stalls
  WindowState window;
  while (PumpEvents(backend, window)) {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double dt = std::clamp(static_cast<double>(now - last) / frequency, 0.0, MAX_FRAME_DELTA);
    last = now;
    if (replay) replay->FeedUntil(elapsed);
    app.Frame(static_cast<float>(dt));
    elapsed += dt;
    if (options.frames > 0 && ++frames >= options.frames) break;
  }
  if (!options.screenshot.empty() && !app.SaveScreenshot(options.screenshot)) {
    std::cerr << "platformer: could not write screenshot " << options.screenshot << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int RunSdlWindowed(const AppOptions& options) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::cerr << "platformer: no display available (" << SDL_GetError()
              << ").\nRun without a window:  platformer --headless [--frames N] [--screenshot FILE]\n";
    return 1;
  }
  // The application (and its window) goes before SDL shuts down.
  const int code = RunWindow(options);
  SDL_Quit();
  return code;
}

}  // namespace engine
