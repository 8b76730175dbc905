#include <csignal>
#include <iostream>

#include "app/command_line.h"
#include "app/headless_mode.h"
#include "app/screenshot_mode.h"
#include "app/window_mode.h"

int main(int argc, char** argv) {
  // libcurl runs with NOSIGNAL; a peer hanging up mid-write must not end the game.
  std::signal(SIGPIPE, SIG_IGN);
  const CommandLineResult parsed = ParseCommandLine(argc, argv, std::cout, std::cerr);
  if (!parsed.run) return parsed.exitCode;
  switch (parsed.run->mode) {
    case CommandLine::Mode::Headless:
      return RunHeadlessMode(*parsed.run, std::cout, std::cerr);
    case CommandLine::Mode::Screenshot:
      return RunScreenshotMode(*parsed.run);
    case CommandLine::Mode::Window:
      break;
  }
  return RunWindowMode(*parsed.run);
}
