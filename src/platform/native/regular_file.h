// ReadRegularFile: reads a whole file that may have been replaced by anything (a folder, a FIFO,
// /dev/zero, a file of gigabytes) without hanging or eating memory. Only a regular file of at
// most maxBytes is read; opening never waits for a writer.
//   const FileRead read = ReadRegularFile(path, 64 * 1024);
//   if (read.missing) ...; else if (!read.problem.empty()) log(path + " ignored: " + read.problem);
#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

struct FileRead {
  bool missing = false;  // nothing at the path (problem says so too)
  std::string problem;   // why nothing was read, e.g. "it is not a regular file"; empty on success
  std::string text;      // the whole file, when problem is empty
};

FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace engine
