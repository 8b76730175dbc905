#include "support/own_mounts.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace test_support {

namespace {

std::string Failed(const std::string& what) { return what + ": " + std::strerror(errno); }

void WriteText(int file, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t count = ::write(file, text.data() + done, text.size() - done);
    if (count <= 0) return;
    done += static_cast<std::size_t>(count);
  }
}

std::string ReadText(int file) {
  std::string text;
  char buffer[4096];
  ssize_t count = 0;
  while ((count = ::read(file, buffer, sizeof buffer)) > 0 || (count < 0 && errno == EINTR)) {
    if (count > 0) text.append(buffer, static_cast<std::size_t>(count));
  }
  return text;
}

}  // namespace

pid_t ForkWithOwnMounts(const std::function<int()>& body, std::string& why) {
  int ready[2];
  if (::pipe(ready) != 0) {
    why = Failed("pipe");
    return -1;
  }
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ready[0]);
    std::string problem;
    if (::unshare(CLONE_NEWNS) != 0) {
      problem = Failed("no mount namespace of its own for a child (unshare)");
    } else if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      problem = Failed("cannot make a child's mounts private");
    }
    WriteText(ready[1], problem.empty() ? "+" : problem);
    ::close(ready[1]);
    ::_exit(problem.empty() ? body() : 125);
  }
  ::close(ready[1]);
  const std::string answer = child > 0 ? ReadText(ready[0]) : Failed("fork");
  ::close(ready[0]);
  if (answer == "+") return child;
  why = answer.empty() ? "the child died before it had its own mounts" : answer;
  if (child > 0) ::waitpid(child, nullptr, 0);
  return -1;
}

std::optional<std::string> RunWithOwnMounts(const std::function<std::string()>& body, std::string& why) {
  int answer[2];
  if (::pipe(answer) != 0) {
    why = Failed("pipe");
    return std::nullopt;
  }
  const pid_t child = ForkWithOwnMounts(
      [&] {
        ::close(answer[0]);
        WriteText(answer[1], body());
        return 0;
      },
      why);
  ::close(answer[1]);
  std::optional<std::string> text;
  if (child > 0) {
    text = ReadText(answer[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      why = "the child ended abnormally (status " + std::to_string(status) + ")";
      text.reset();
    }
  }
  ::close(answer[0]);
  return text;
}

std::string BindMount(const std::filesystem::path& from, const std::filesystem::path& onto, bool readOnly) {
  if (::mount(from.c_str(), onto.c_str(), nullptr, MS_BIND, nullptr) != 0) return Failed("bind mount " + onto.string());
  if (readOnly && ::mount(nullptr, onto.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
    return Failed("read-only remount of " + onto.string());
  }
  return "";
}

std::string MountTmpfs(const std::filesystem::path& onto, const std::string& options) {
  if (::mount("mossgate-test", onto.c_str(), "tmpfs", 0, options.c_str()) != 0) return Failed("tmpfs on " + onto.string());
  return "";
}

}  // namespace test_support
