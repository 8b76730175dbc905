#include "platform/native/file_preference_storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <ctime>
#include <utility>

#include "platform/native/regular_file.h"
#include "platform/native/xdg_folder.h"

namespace engine {

namespace {

// Why the folder refused a file, in the words a player can act on.
std::string Why(int error) {
  switch (error) {
    case EROFS:
      return "its folder is on a read-only file system";
    case EACCES:
    case EPERM:
      return "its folder may not be written to";
    case ENOSPC:
    case EDQUOT:
      return "its disk has no free space or no free inodes left";
    default:
      return std::strerror(error);
  }
}

// Empty when the folder is there (made mode 0700 if it was missing), else why not.
std::string EnsureFolder(const std::filesystem::path& folder) {
  std::error_code error;
  if (std::filesystem::is_directory(folder, error)) return "";
  std::filesystem::create_directories(folder.parent_path(), error);
  // Only our own folder is private; the parents are ordinary user folders.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return "its folder cannot be made: " + Why(errno);
  return std::filesystem::is_directory(folder, error) ? "" : "its folder cannot be made";
}

// Closing the lock file releases the lock.
struct LockHolder {
  int file;
  ~LockHolder() {
    if (file >= 0) ::close(file);
  }
};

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

std::filesystem::path FilePreferenceStorage::DefaultFolder(const ProductIdentity& product) {
  return XdgFolder("XDG_DATA_HOME", ".local/share") / product.folder;
}

int FilePreferenceStorage::TakeLock(Outcome& outcome) {
  outcome = Outcome::Failed;
  const std::filesystem::path lockPath = folder / LOCK_FILE_NAME;
  // O_NOFOLLOW: a link planted in its place must not make us create or lock a file elsewhere.
  const int file = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (file < 0) {
    problem = errno == ELOOP ? std::string("its lock file ") + LOCK_FILE_NAME + " is a symbolic link"
                             : std::string("its lock file ") + LOCK_FILE_NAME + " cannot be opened: " + Why(errno);
    return -1;
  }
  struct stat info {};
  if (::fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(file);
    problem = std::string("its lock file ") + LOCK_FILE_NAME + " is not a regular file";
    return -1;
  }
  // flock, not fcntl: its lock belongs to this open file, not the process, and closing some
  // other descriptor of the same file elsewhere in the process cannot drop it.
  if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(file);
    if (error == EWOULDBLOCK || error == EINTR) {
      outcome = Outcome::Busy;
    } else {
      problem = std::string("its lock file ") + LOCK_FILE_NAME + " cannot be locked: " + std::strerror(error);
    }
    return -1;
  }
  return file;
}

void FilePreferenceStorage::RemoveStaleTempFiles() const {
  // Temp files are made only under the lock, so every one in the folder now is a crashed writer's.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().filename().string().starts_with(TEMP_PREFIX)) {
      ::unlink(entry.path().c_str());
    }
  }
}

std::optional<std::string> FilePreferenceStorage::Read() {
  problem.clear();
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

PreferenceStorage::Outcome FilePreferenceStorage::Update(const Merge& merge) {
  problem = EnsureFolder(folder);
  if (!problem.empty()) return Outcome::Failed;
  Outcome outcome = Outcome::Failed;
  const LockHolder lock{TakeLock(outcome)};
  if (lock.file < 0) return outcome;
  RemoveStaleTempFiles();
  const std::optional<std::string> storedNow = Read();  // a store we cannot read reads as empty
  problem.clear();                                       // and is replaced, if it can be
  const std::string text = merge(storedNow);
  if (text.size() > MAX_BYTES) {
    // Written, it would be refused as corrupt by the next start, and everything in it lost.
    problem = "the store would grow to " + std::to_string(text.size()) + " bytes, more than the " +
              std::to_string(MAX_BYTES) + " a start reads back; it keeps what it had";
    return Outcome::Failed;
  }
  return Replace(text) ? Outcome::Written : Outcome::Failed;
}

bool FilePreferenceStorage::Replace(const std::string& text) {
  // A name of its own per write: a rename can only ever publish a temp file this write finished.
  std::string tempName = (folder / (std::string(TEMP_PREFIX) + "-XXXXXX")).string();
  const int file = ::mkostemp(tempName.data(), O_CLOEXEC);
  if (file < 0) {
    problem = "no temp file can be made next to it: " + Why(errno);
    return false;
  }
  const bool written = WriteAll(file, text) && ::fsync(file) == 0;  // mkostemp made it 0600
  const int writeError = errno;
  const bool closed = ::close(file) == 0;
  if (!written || !closed) {
    ::unlink(tempName.c_str());
    problem = "writing the new text failed: " + Why(written ? errno : writeError);
    return false;
  }
  if (beforeReplace) {
    beforeReplace();
  }
  if (::rename(tempName.c_str(), storePath.c_str()) != 0) {
    problem = "the new text could not replace it: " + Why(errno);
    ::unlink(tempName.c_str());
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
