// Desktop open-URL service: runs `xdg-open URL` (or another program) without a shell, so the
// address reaches it as one argument whatever characters it holds.
//   platform::XdgUrlOpener opener;
//   opener.Open("https://example.org/privacy_policy");
//   if (!opener.LastError().empty()) { /* the caller decides whether to log it */ }
// Open never waits for the program. Finished children are reaped without blocking on every Open
// and in the destructor, so they do not pile up as zombies; one still running when the opener
// goes away is left alone (the system adopts it when the game exits).
#pragma once
#include <sys/types.h>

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

  // Refuses, without starting anything, text that is not "scheme:..." or holds control
  // characters (a leading '-' would otherwise read as an option).
  void Open(const std::string& url) override;
  // Why the last Open started nothing; empty when it started the program.
  const std::string& LastError() const;

 private:
  void ReapFinished();

  std::string program;
  std::vector<pid_t> children;  // started and not yet reaped
  std::string lastError;
};

}  // namespace platform
