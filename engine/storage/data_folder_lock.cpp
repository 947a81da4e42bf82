#include "engine/storage/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/storage/private_files.h"

namespace engine {

namespace {

int open_lock_file(const std::string& path) {
  const int flags = O_CLOEXEC | O_NOFOLLOW;
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | flags, 0600);
  if (fd < 0 && errno == ELOOP) {
    // Only the link goes; whatever it points at is never opened.
    ::unlink(path.c_str());
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | flags, 0600);
  }
  // A folder the player may only read still takes a lock on a lock file already there.
  if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(path.c_str(), O_RDONLY | flags);
  return fd;
}

}  // namespace

data_folder_lock::~data_folder_lock() {
  if (fd_ >= 0) ::close(fd_);
}

data_folder_lock::outcome data_folder_lock::take(const std::string& dir) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  reason_.clear();
  if (const std::error_code ec = make_private_directories(dir)) {
    reason_ = ec.message();
    return outcome::unavailable;
  }
  const std::string path = (std::filesystem::path(dir) / file_name).string();
  const int fd = open_lock_file(path);
  if (fd < 0) {
    reason_ = std::strerror(errno);
    return outcome::unavailable;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    reason_ = "the lock file is not a regular file";
    return outcome::unavailable;
  }
  // The umask may have widened a new lock file; it is the player's like the rest of the folder.
  if (st.st_uid == ::geteuid()) ::fchmod(fd, 0600);
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int e = errno;
    ::close(fd);
    reason_ = e == EWOULDBLOCK ? "another copy of the game is using it" : std::strerror(e);
    return e == EWOULDBLOCK ? outcome::in_use : outcome::unavailable;
  }
  fd_ = fd;
  return outcome::held;
}

}  // namespace engine
