// `mossgate --screenshot FILE --scene NAME [--seconds T] [--size WxH] [--script S]`: the
// headless harness runs the scene (and the script, whose state lines are dropped) until the
// clock reaches T, then the GL renderer draws that frame offscreen and the PNG is written.
// One line on stderr and exit 1 when anything fails; no file is written then.
#pragma once
#include "app/command_line.h"

int RunScreenshotMode(const CommandLine& line);
