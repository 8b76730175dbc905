// The desktop run: a portrait window with a GLES 3 context, the mouse and touch screens as
// fingers, the sound device playing the game's mixer, real time, until the window closes.
//
//   platform::DesktopOptions desktop; desktop.scene = "Showcase";
//   return platform::RunDesktop(desktop, std::move(engineOptions), RegisterGame,
//                               [&](engine::Engine&) { return &mixer; });
//
// With no display it prints one line pointing to the screenshot mode and returns 1.
#pragma once
#include <functional>

#include "engine/engine.h"
#include "platform/sdl/launch_options.h"

namespace engine {
class AudioMixer;
}

namespace platform {

// The mixer the sound device plays, once the game is set up; nothing: no sound device.
using MixerSource = std::function<engine::AudioMixer*(engine::Engine&)>;

int RunDesktop(const DesktopOptions& options, engine::EngineOptions engineOptions, const GameSetup& setup,
               const MixerSource& mixer = {});

}  // namespace platform
