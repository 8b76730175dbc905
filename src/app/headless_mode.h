// `mossgate --headless [--script FILE] [--scene NAME]`: the game without a window on the fixed
// clock. With a script: its state lines and the final state on stdout, bad lines on stderr.
// Without: the first scene for --seconds (default 1), then one state line. Exit 1 when a line
// failed, the script cannot be read or the scene is unknown.
#pragma once
#include <iosfwd>

#include "app/command_line.h"
#include "platform/headless/headless_driver.h"

int RunHeadlessMode(const CommandLine& line, std::ostream& out, std::ostream& errors);
// The same on a harness built by the caller from HeadlessOptionsFor(line) (with a renderer of
// its choice, say): the first scene, then the script or the seconds.
int RunHeadlessOn(platform::HeadlessDriver& driver, const CommandLine& line, std::ostream& out, std::ostream& errors);
