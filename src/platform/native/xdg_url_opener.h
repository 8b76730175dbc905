// Desktop open-URL service: runs `xdg-open URL` (or another program) without a shell, so the
// address reaches it as one argument whatever characters it holds.
//   platform::XdgUrlOpener opener;
//   std::string refused = opener.Open("https://example.org/privacy_policy", engine::UrlSource::Outside);
// Open never waits for the program. Finished children are reaped without blocking on every Open,
// every Poll and in the destructor, so they do not pile up as zombies; one still running when
// the opener goes away is left alone (the system adopts it when the game exits).
// A program that ends with a failure status, as xdg-open does for a scheme nothing handles, is
// told to `onFailure` in one line, once, naming the address as the log may show it:
//   opener.onFailure = [&log](const std::string& line) { log.Warning(line); };
//   opener.Poll();   // once a frame: hears of programs that have ended
#pragma once
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/services/url_opener.h"

namespace platform {

class XdgUrlOpener final : public engine::UrlOpener {
 public:
  explicit XdgUrlOpener(std::string program = "xdg-open");  // a path, or a name found on PATH
  ~XdgUrlOpener() override;
  XdgUrlOpener(const XdgUrlOpener&) = delete;
  XdgUrlOpener& operator=(const XdgUrlOpener&) = delete;

  // Refuses, without starting anything, what OpenRefusal refuses (so an address from outside
  // that is not https:// never reaches the program); says so too when it cannot be started.
  std::string Open(const std::string& url, engine::UrlSource source) override;
  // Reaps programs that have ended, telling onFailure of those that failed.
  void Poll() { ReapFinished(); }

  std::function<void(const std::string& line)> onFailure;

 private:
  void ReapFinished();

  std::string program;

  struct Child {
    pid_t pid;
    std::string url;
  };
  std::vector<Child> children;  // started and not yet reaped
};

}  // namespace platform
