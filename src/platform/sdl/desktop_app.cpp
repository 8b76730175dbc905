/*
 * Runs the game on the desktop from opening the window to teardown. Start-up goes from video to
 * window to renderer, fills the services the caller left empty, and moves the options into the
 * engine, after which touch input, scene and sound are attached. Each turn of the loop drains
 * SDL's events, ticks the engine and swaps the window. UpdateScreen keeps the engine's screen, the
 * renderer's viewport and the finger mapping on the same portrait frame, at start and after a
 * resize.
 */
#include "platform/sdl/desktop_app.h"

#include <SDL.h>

#include <cstdio>
#include <memory>

#include "engine/core/log.h"
#include "engine/engine_options.h"
#include "input/touch_input.h"
#include "platform/native/curl_http_client.h"
#include "platform/native/file_preference_storage.h"
#include "platform/native/xdg_url_opener.h"
#include "platform/shared/capped_clock.h"
#include "platform/shared/portrait_frame.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_gl_window.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_text_input.h"
#include "platform/sdl/sdl_video.h"
#include "render/gl_renderer.h"

namespace platform {

namespace {

// The game sees only its portrait frame; the renderer and the fingers are told where it sits.
// heldFingers: the engine's input once it runs, so fingers down follow the new frame.
void UpdateScreen(const SdlGlWindow& window, engine::Screen& screen, render::GlRenderer& renderer, SdlInput& input,
                  engine::PointerInput* heldFingers) {
  int width = 0, height = 0;
  window.DrawableSize(width, height);
  const PortraitFrame frame = PortraitFrame::Fit(width, height);
  screen.width = frame.width;
  screen.height = frame.height;
  screen.dpi = window.DrawableDpi();
  renderer.SetViewportOrigin(frame.x, frame.y);
  input.SetFrame(frame, heldFingers);
}

// Returns the desktop's own open-URL service when it made one.
XdgUrlOpener* FillDesktopServices(engine::EngineOptions& options, const engine::ProductIdentity& product) {
  if (!options.preferences) {
    options.preferences =
        std::make_unique<engine::FilePreferenceStorage>(engine::FilePreferenceStorage::DefaultFolder(product));
  }
  if (!options.http) options.http = std::make_unique<CurlHttpClient>();
  if (!options.clipboard) options.clipboard = std::make_unique<SdlClipboard>();
  // Null tells RunDesktop that the opener is the caller's own, so it neither hooks nor polls it.
  if (options.urlOpener) return nullptr;
  auto opener = std::make_unique<XdgUrlOpener>();
  // Taken before the move empties `opener`. The options, and later the engine, own the object, so
  // this pointer must not be used once the engine is gone.
  XdgUrlOpener* made = opener.get();
  options.urlOpener = std::move(opener);
  return made;
}

}  // namespace

int RunDesktop(const DesktopOptions& options, engine::EngineOptions engineOptions, const GameSetup& setup) {
  // A string_view need not end in a null, which the %s below relies on, hence the copy.
  const std::string command(options.product.command);
  std::string error;
  // Locals are destroyed in reverse order, so the renderer goes before the window, and the window
  // before the video it depends on.
  auto video = SdlVideo::Start(SdlVideo::Target::Display, error);
  if (!video) {
    std::fprintf(stderr,
                 "%s: no display to open a window on (%s); render offscreen instead: "
                 "%s --screenshot FILE --scene NAME\n",
                 command.c_str(), error.c_str(), command.c_str());
    return 1;
  }
  SdlGlWindow::Options windowOptions;
  windowOptions.width = options.width;
  windowOptions.height = options.height;
  windowOptions.title = options.product.name;
  auto window = SdlGlWindow::Create(windowOptions, error);
  if (!window) {
    std::fprintf(stderr, "%s: cannot open an OpenGL ES 3.0 window: %s\n", command.c_str(), error.c_str());
    return 1;
  }
  render::GlRenderer renderer;
  SdlInput input;
  input.toggleFullScreen = [&window] { window->ToggleFullScreen(); };
  SdlTextInput text;

  XdgUrlOpener* urls = FillDesktopServices(engineOptions, options.product);
  // Ticks divided by ticks per second give seconds: 3,000,000 at 1,000,000 per second is 3.0.
  engineOptions.clock = std::make_unique<CappedClock>(
      [] { return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency()); });
  // Must come before the options are moved, so the engine starts with the real screen size; no
  // engine input exists yet, hence the null.
  UpdateScreen(*window, engineOptions.screen, renderer, input, nullptr);
  auto ownedEngine = std::make_unique<engine::Engine>(std::move(engineOptions));
  engine::Engine& engine = *ownedEngine;
  touch::TouchInput touch(engine);
  engine.AddInputStage(touch);
  if (urls) urls->onFailure = [&engine](const std::string& line) { engine.log().Warning(line); };
  if (setup) setup(engine);
  // Checked only after `setup`, which is where scenes get registered.
  if (!engine.HasScene(options.scene)) {
    std::fprintf(stderr, "%s: no scene named \"%s\"\n", command.c_str(), options.scene.c_str());
    return 1;
  }
  engine.LoadScene(options.scene);
  engine.SetRenderer(&renderer);

  auto audio = SdlAudio::Open(engine.audio(), error);
  // A missing sound device is not fatal: `audio` stays null and the game runs on silently.
  if (!audio) engine.log().Warning("no sound device: " + error);

  for (bool running = true; running;) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) {
        // Quitting does not cut the turn short: the remaining events are handled and one last
        // frame is ticked and swapped.
        running = false;
      } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Once focus is gone the matching releases may never arrive, which would leave fingers
        // held down.
        input.CancelAll(engine);
      } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        // Fingers later in this batch are mapped with the new size.
        UpdateScreen(*window, engine.screen(), renderer, input, &engine.input());
      } else if (!text.Handle(event, engine)) {
        input.Handle(event, engine);
      }
    }
    engine.Tick();
    text.Sync(engine);
    // Without this, a failed opener would go unreported until the next Open.
    if (urls) urls->Poll();
    window->Swap();
  }
  // The sound device closes first: its thread mixes from the engine's mixer until then. Then
  // the scene, while the touch package it unsubscribes from still exists.
  audio.reset();
  ownedEngine.reset();
  return 0;
}

}  // namespace platform
