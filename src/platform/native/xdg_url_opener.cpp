#include "platform/native/xdg_url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstring>
#include <string_view>
#include <utility>

#include "engine/services/loggable_url.h"
#include "platform/shared/openable_url.h"

extern char** environ;

namespace platform {
namespace {

// Spawn settings for the child: it gets no descriptor of ours beyond stdin, stdout and stderr
// (sockets, devices), and starts with no blocked signals and SIGPIPE at its default.
class SpawnSettings {
 public:
  SpawnSettings() {
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  }
  ~SpawnSettings() {
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
  }
  SpawnSettings(const SpawnSettings&) = delete;
  SpawnSettings& operator=(const SpawnSettings&) = delete;

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
};

}  // namespace

XdgUrlOpener::XdgUrlOpener(std::string program) : program(std::move(program)) {}

XdgUrlOpener::~XdgUrlOpener() {
  onFailure = nullptr;  // whoever hears of failures may be gone by now
  ReapFinished();
}

std::string XdgUrlOpener::Open(const std::string& url, engine::UrlSource source) {
  ReapFinished();
  if (std::string refused = OpenRefusal(url, source); !refused.empty()) return refused;
  std::string name = program;
  std::string argument = url;
  char* argv[] = {name.data(), argument.data(), nullptr};
  SpawnSettings settings;
  pid_t pid = 0;
  const int error =
      posix_spawnp(&pid, program.c_str(), &settings.actions, &settings.attributes, argv, environ);
  if (error != 0) return "could not start " + program + ": " + std::strerror(error);
  children.push_back({pid, url});
  return "";
}

void XdgUrlOpener::ReapFinished() {
  // waitpid gives 0 while a child runs; its pid once reaped; -1 if it is not ours to wait for
  // (SIGCHLD ignored elsewhere): either way it is done with.
  std::vector<Child> running;
  for (Child& child : children) {
    int status = 0;
    const pid_t reaped = waitpid(child.pid, &status, WNOHANG);
    if (reaped == 0) {
      running.push_back(std::move(child));
    } else if (reaped == child.pid && WIFEXITED(status) && WEXITSTATUS(status) != 0 && onFailure) {
      onFailure("Could not open " + engine::LoggableUrl(child.url) + ": " + program + " ended with status " +
                std::to_string(WEXITSTATUS(status)));
    }
  }
  children = std::move(running);
}

}  // namespace platform
