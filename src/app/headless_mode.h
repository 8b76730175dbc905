// `mossgate --headless [--script FILE] [--scene NAME]`: the game without a window on the fixed
// clock. With a script: its state lines and the final state on stdout, bad lines on stderr.
// Without: the first scene for --seconds (default 1), then one state line. Exit 1 when a line
// failed, the script cannot be read or the scene is unknown.
#pragma once
#include "app/command_line.h"

int RunHeadlessMode(const CommandLine& line);
