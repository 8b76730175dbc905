#include "platform/native/file_preference_storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <utility>

#include "platform/native/regular_file.h"
#include "platform/native/xdg_folder.h"

namespace engine {

namespace {

constexpr const char* IN_USE =
    "another running copy of the game is using it; this copy saves nothing until that one closes";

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
    : folder(std::move(storeFolder)), storePath(folder / FILE_NAME) {}

FilePreferenceStorage::~FilePreferenceStorage() {
  if (lockFile >= 0) ::close(lockFile);
}

std::filesystem::path FilePreferenceStorage::DefaultFolder(const ProductIdentity& product) {
  return XdgFolder("XDG_DATA_HOME", ".local/share") / product.folder;
}

bool FilePreferenceStorage::HoldLock() {
  if (lockFile >= 0) return true;
  const std::filesystem::path lockPath = folder / LOCK_FILE_NAME;
  const int file = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (file < 0) return false;
  // flock, not fcntl: its lock belongs to this open file, not the process, and closing some
  // other descriptor of the same file elsewhere in the process cannot drop it.
  if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
    ::close(file);
    return false;
  }
  lockFile = file;
  RemoveStaleTempFiles();
  return true;
}

void FilePreferenceStorage::RemoveStaleTempFiles() const {
  // Only the lock holder writes, so every temp file now in the folder is a crashed writer's.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().filename().string().starts_with(TEMP_PREFIX)) {
      ::unlink(entry.path().c_str());
    }
  }
}

std::optional<std::string> FilePreferenceStorage::Read() {
  std::error_code error;
  const bool locked = !std::filesystem::is_directory(folder, error) || HoldLock();
  problem = locked ? "" : IN_USE;
  FileRead read = ReadRegularFile(storePath, MAX_BYTES);
  if (read.missing) {
    return std::nullopt;
  }
  if (!read.problem.empty()) {
    problem = read.problem;  // there is a store but we cannot read it
    return std::string();
  }
  return std::move(read.text);
}

bool FilePreferenceStorage::Write(const std::string& text) {
  problem.clear();
  if (!EnsureFolder(folder)) {
    problem = "its folder cannot be created";
    return false;
  }
  if (!HoldLock()) {
    problem = IN_USE;
    return false;
  }
  // A name of its own per write: a rename can only ever publish a temp file this write finished.
  std::string tempName = (folder / (std::string(TEMP_PREFIX) + "-XXXXXX")).string();
  const int file = ::mkostemp(tempName.data(), O_CLOEXEC);
  if (file < 0) {
    problem = "no temp file can be made next to it";
    return false;
  }
  const bool written = WriteAll(file, text) && ::fsync(file) == 0;  // mkostemp made it 0600
  const bool closed = ::close(file) == 0;
  if (!written || !closed) {
    ::unlink(tempName.c_str());
    problem = "writing the new text failed";
    return false;
  }
  if (beforeReplace) {
    beforeReplace();
  }
  if (::rename(tempName.c_str(), storePath.c_str()) != 0) {
    ::unlink(tempName.c_str());
    problem = "the new text could not replace it";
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

std::string FilePreferenceStorage::Problem() const { return problem; }

void FilePreferenceStorage::SetBeforeReplaceHook(std::function<void()> hook) {
  beforeReplace = std::move(hook);
}

}  // namespace engine
