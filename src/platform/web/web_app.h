// The browser run: the game on a WebGL2 canvas of the page, touch and the mouse as fingers
// (through the touch package), the engine's mixer on Web Audio, real time from the page's
// animation frames, until the page goes away.
//
//   platform::WebOptions web; web.scene = "Splash";
//   platform::RunWeb(web, std::move(engineOptions), SetUpGame);   // returns; frames follow
//
// Services the options leave empty get their browser versions: preferences in localStorage,
// fetch for HTTP, a new tab for addresses (what cannot be opened is logged). The browser's
// back (button, phone gesture) and Escape are the game's back and never leave the page. The canvas's backing store follows its CSS size at
// the device's pixel ratio, every frame, so rotating or resizing re-lays out the game; a wide
// canvas gets a centred portrait frame. A hidden tab stops the clock and the sound. The page is
// told of the first drawn frame (Module.onFirstFrame) and of a missing WebGL 2
// (Module.onNoWebGl).
#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/engine.h"

namespace platform {

struct WebOptions {
  std::string canvas = "#canvas";  // CSS selector of the page's canvas
  std::string scene;               // the first scene
  // A level code pasted into the page's address ("#play=CODE") while the game runs, given to
  // the game before the next frame's tick; none: such codes are left alone.
  std::function<void(engine::Engine&, const std::string& code)> onPlayCode;
};

using WebSetup = std::function<void(engine::Engine&)>;

// False when the page has no WebGL 2 or the scene is unknown (both logged).
bool RunWeb(const WebOptions& options, engine::EngineOptions engineOptions, const WebSetup& setup);

// The settings file the page fetched before the module started (Module.settingsText), applied
// to settings; a bad file is ignored whole with a log line, an unknown key with one naming it.
void LoadPageSettings(engine::Settings& settings, std::span<const std::string_view> knownKeys, engine::Log& log);

}  // namespace platform
