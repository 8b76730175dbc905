#include "platform/native/file_preference_storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <utility>

#include "platform/native/xdg_folder.h"

namespace engine {

namespace {

bool EnsureFolder(const std::filesystem::path& folder) {
  std::error_code error;
  if (std::filesystem::is_directory(folder, error)) {
    return true;
  }
  std::filesystem::create_directories(folder.parent_path(), error);
  // Only our own folder is private; the parents are ordinary user folders.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    return false;
  }
  return std::filesystem::is_directory(folder, error);
}

bool WriteAll(int file, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t written = ::write(file, text.data() + done, text.size() - done);
    if (written > 0) {
      done += static_cast<std::size_t>(written);
    } else if (written == 0 || errno != EINTR) {
      return false;
    }
  }
  return true;
}

// Makes a rename inside the folder durable. Best effort: the store is already replaced, and
// some filesystems cannot sync a folder at all.
void SyncFolder(const std::filesystem::path& folder) {
  const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle >= 0) {
    ::fsync(handle);
    ::close(handle);
  }
}

}  // namespace

FilePreferenceStorage::FilePreferenceStorage(std::filesystem::path storeFolder)
    : folder(std::move(storeFolder)),
      storePath(folder / FILE_NAME),
      tempPath(folder / (std::string(FILE_NAME) + TEMP_SUFFIX)) {}

std::filesystem::path FilePreferenceStorage::DefaultFolder(const ProductIdentity& product) {
  return XdgFolder("XDG_DATA_HOME", ".local/share") / product.folder;
}

std::optional<std::string> FilePreferenceStorage::Read() {
  const int file = ::open(storePath.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) {
    if (errno == ENOENT) {
      return std::nullopt;
    }
    return std::string();  // there is a store but we cannot read it
  }
  std::string text;
  char buffer[4096];
  while (true) {
    const ssize_t count = ::read(file, buffer, sizeof buffer);
    if (count == 0) {
      break;
    }
    if (count < 0) {
      if (errno == EINTR) {
        continue;
      }
      text.clear();
      break;
    }
    text.append(buffer, static_cast<std::size_t>(count));
  }
  ::close(file);
  return text;
}

bool FilePreferenceStorage::Write(const std::string& text) {
  if (!EnsureFolder(folder)) {
    return false;
  }
  const int file = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (file < 0) {
    return false;
  }
  // fchmod too: a temp file left over from a crash keeps whatever mode it had.
  const bool written = ::fchmod(file, 0600) == 0 && WriteAll(file, text) && ::fsync(file) == 0;
  const bool closed = ::close(file) == 0;
  if (!written || !closed) {
    ::unlink(tempPath.c_str());
    return false;
  }
  if (beforeReplace) {
    beforeReplace();
  }
  if (::rename(tempPath.c_str(), storePath.c_str()) != 0) {
    ::unlink(tempPath.c_str());
    return false;
  }
  SyncFolder(folder);
  return true;
}

void FilePreferenceStorage::MoveAside() {
  const std::filesystem::path aside =
      storePath.string() + CORRUPT_SUFFIX + std::to_string(static_cast<long long>(std::time(nullptr)));
  // Nothing more to do if this fails: the next save replaces the corrupt store anyway.
  ::rename(storePath.c_str(), aside.c_str());
}

std::string FilePreferenceStorage::Describe() const { return storePath.string(); }

void FilePreferenceStorage::SetBeforeReplaceHook(std::function<void()> hook) {
  beforeReplace = std::move(hook);
}

}  // namespace engine
