// `mossgate [--scene NAME] [--level N] [--size WxH]`: the game in a desktop window until it
// closes. Returns the exit code: 1 without a display or for an unknown scene.
#pragma once
#include "app/command_line.h"

int RunWindowMode(const CommandLine& line);
