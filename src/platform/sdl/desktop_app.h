// The desktop run: a portrait window with a GLES 3 context, touch screens and the mouse as
// fingers (through the touch package), the sound device playing the engine's mixer, real
// time, until the window closes.
//
//   platform::DesktopOptions desktop; desktop.scene = "Showcase";
//   return platform::RunDesktop(desktop, std::move(engineOptions), RegisterGame);
//
// Services the options leave empty get their desktop versions: preferences in the user's
// data folder, libcurl HTTP, xdg-open. With no display it prints one line pointing to the
// screenshot mode and returns 1.
#pragma once
#include "engine/engine.h"
#include "platform/sdl/launch_options.h"

namespace platform {

int RunDesktop(const DesktopOptions& options, engine::EngineOptions engineOptions, const GameSetup& setup);

}  // namespace platform
