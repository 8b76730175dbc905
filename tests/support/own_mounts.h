// Child processes with a mount namespace of their own, so a test can bind-mount over a system
// file, mount a read-only view or a tiny tmpfs without touching the machine (CI runs as root;
// a plain user's test skips). The namespace's mounts are private: nothing leaks back out.
//   std::string why;
//   pid_t child = test_support::ForkWithOwnMounts([&] { ...mount...; execv(...); return 1; }, why);
//   if (child < 0) GTEST_SKIP() << why;
//   std::optional<std::string> said = test_support::RunWithOwnMounts([&] { return Probe(); }, why);
#pragma once
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace test_support {

// Forks a child that unshares its mounts and then runs `body`, exiting with what it returns.
// Returns the child's pid once its mounts are its own; -1 with `why` set when they cannot be.
pid_t ForkWithOwnMounts(const std::function<int()>& body, std::string& why);

// Runs `body` in such a child and returns the text it gave back; nullopt with `why` set when
// the child could not have its own mounts or died before answering.
std::optional<std::string> RunWithOwnMounts(const std::function<std::string()>& body, std::string& why);

// Mount helpers for a body: each returns an empty text or what failed, with errno's words.
std::string BindMount(const std::filesystem::path& from, const std::filesystem::path& onto, bool readOnly);
std::string MountTmpfs(const std::filesystem::path& onto, const std::string& options);

}  // namespace test_support
