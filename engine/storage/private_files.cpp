#include "engine/storage/private_files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string write_all(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? std::strerror(errno) : "nothing was written";
    done += static_cast<std::size_t>(n);
  }
  return "";
}

}  // namespace

std::error_code make_private_directories(const fs::path& dir) {
  fs::path so_far;
  for (const fs::path& part : dir) {
    so_far /= part;
    struct stat st {};
    if (::stat(so_far.c_str(), &st) == 0) {
      if (!S_ISDIR(st.st_mode)) return std::make_error_code(std::errc::not_a_directory);
      continue;
    }
    if (::mkdir(so_far.c_str(), 0700) != 0 && errno != EEXIST) return {errno, std::generic_category()};
    // mkdir's mode passes through the umask; a umask may only take bits away, but say so plainly.
    if (::chmod(so_far.c_str(), 0700) != 0) return {errno, std::generic_category()};
  }
  return {};
}

std::string make_own_folder(const fs::path& dir) {
  if (const std::error_code ec = make_private_directories(dir)) return ec.message();
  struct stat st {};
  if (::lstat(dir.c_str(), &st) != 0) return std::strerror(errno);
  if (S_ISLNK(st.st_mode)) return "it is a symbolic link, not a folder of the game's own";
  return "";
}

std::string write_file_with_mode(const std::string& path, std::string_view bytes, mode_t mode) {
  struct stat st {};
  const bool existed = ::stat(path.c_str(), &st) == 0;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd < 0) return std::strerror(errno);
  std::string err;
  // The umask narrows the mode open() gives a new file, and a umask of 000 would leave it open to all.
  if (!existed && ::fchmod(fd, mode) != 0) err = std::strerror(errno);
  if (err.empty()) err = write_all(fd, bytes);
  if (::close(fd) != 0 && err.empty()) err = std::strerror(errno);
  return err;
}

std::string replace_file(const std::string& path, std::string_view bytes, mode_t mode) {
  // mkostemp makes a fresh name with O_EXCL: nothing planted beside the file can be written through.
  std::string temp = path + ".new-XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  std::string err;
  if (::fchmod(fd, mode) != 0) err = std::strerror(errno);
  if (err.empty()) err = write_all(fd, bytes);
  // A crash before the rename leaves the old file whole, never half a new one.
  if (err.empty() && ::fsync(fd) != 0) err = std::strerror(errno);
  if (::close(fd) != 0 && err.empty()) err = std::strerror(errno);
  // rename() replaces a link at the path by the new file and leaves the link's target alone.
  if (err.empty() && ::rename(temp.c_str(), path.c_str()) != 0) err = std::strerror(errno);
  if (!err.empty()) {
    ::unlink(temp.c_str());
    return err;
  }
  // The rename itself reaches the disk with its folder.
  const fs::path folder = fs::path(path).has_parent_path() ? fs::path(path).parent_path() : fs::path(".");
  if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return "";
}

}  // namespace engine
