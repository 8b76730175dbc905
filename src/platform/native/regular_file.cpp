/*
 * Opens the path first and checks the type and size of the open descriptor, so the checks hold for
 * the very file that is read even if the path is replaced meanwhile. A non-empty problem also
 * steers the flow: it keeps the read loop from running, or ends it.
 */
#include "platform/native/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>

namespace engine {

FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
  FileRead read;
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
  const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (file < 0) {
    read.missing = errno == ENOENT;
    read.problem = read.missing ? "it does not exist" : "it cannot be read";
    return read;
  }
  struct stat info {};
  if (::fstat(file, &info) != 0) {
    read.problem = "it cannot be read";
  } else if (!S_ISREG(info.st_mode)) {
    read.problem = "it is not a regular file";
  } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    read.problem = "it is larger than " + std::to_string(maxBytes) + " bytes";
  }
  // The size can still grow while we read: never take more than maxBytes + 1.
  while (read.problem.empty()) {
    char buffer[4096];
    // Never 0, since a zero-length read would pass for end of file. With maxBytes 10 and 10 bytes
    // held, room is 1: reading 0 bytes proves the file fits, reading 1 proves it is too large.
    const std::size_t room = maxBytes + 1 - read.text.size();
    const ssize_t count = ::read(file, buffer, room < sizeof buffer ? room : sizeof buffer);
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      read.problem = "it cannot be read";
    } else if (read.text.size() + static_cast<std::size_t>(count) > maxBytes) {
      read.problem = "it is larger than " + std::to_string(maxBytes) + " bytes";
    } else {
      read.text.append(buffer, static_cast<std::size_t>(count));
    }
  }
  ::close(file);
  // A failure midway must not leave part of the file looking like the whole.
  if (!read.problem.empty()) read.text.clear();
  return read;
}

}  // namespace engine
