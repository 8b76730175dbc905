// The desktop run: a portrait window with a GLES 3 context, touch screens and the mouse as
// fingers (through the touch package), the sound device playing the engine's mixer, real
// time, until the window closes.
//
//   platform::DesktopOptions desktop; desktop.product = Product::IDENTITY; desktop.scene = "Showcase";
//   return platform::RunDesktop(desktop, std::move(engineOptions), SetUpTheGame);
//
// Services the options leave empty get their desktop versions: preferences in the user's
// data folder, libcurl HTTP, xdg-open. With no display it prints one line pointing to the
// screenshot mode and returns 1.
#pragma once
#include <functional>
#include <string>

#include "engine/engine.h"
#include "platform/native/product_identity.h"

namespace platform {

// Registers the game's scenes (and anything else the game needs) on a fresh engine.
using GameSetup = std::function<void(engine::Engine&)>;

struct DesktopOptions {
  static constexpr int DEFAULT_WIDTH = 540;
  static constexpr int DEFAULT_HEIGHT = 960;
  engine::ProductIdentity product;  // the window title, the messages, the preferences folder
  int width = DEFAULT_WIDTH;        // window size in screen points; the drawable may hold more pixels
  int height = DEFAULT_HEIGHT;
  std::string scene;                // loaded before the first frame
};

int RunDesktop(const DesktopOptions& options, engine::EngineOptions engineOptions, const GameSetup& setup);

}  // namespace platform
