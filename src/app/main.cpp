#include <csignal>
#include <cstdio>

#include "app/app_options.h"
#include "app/headless_run.h"

int main(int argc, char** argv) {
  // libcurl runs with NOSIGNAL; a peer hanging up mid-write must not end the game.
  std::signal(SIGPIPE, SIG_IGN);
  AppOptions options = ParseAppOptions(argc, argv);
  if (options.error) {
    std::fprintf(stderr, "mossgate: %s\n", options.error->c_str());
    return 2;
  }
  if (options.headless) return RunHeadless(options, argc, argv);
  std::fputs("mossgate: the desktop window is not built yet; run with --headless (see README)\n", stderr);
  return RunHeadless(options, argc, argv);
}
