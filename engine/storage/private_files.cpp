#include "engine/storage/private_files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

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

std::string write_file_with_mode(const std::string& path, std::string_view bytes, mode_t mode) {
  struct stat st {};
  const bool existed = ::stat(path.c_str(), &st) == 0;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd < 0) return std::strerror(errno);
  std::string err;
  // The umask narrows the mode open() gives a new file, and a umask of 000 would leave it open to all.
  if (!existed && ::fchmod(fd, mode) != 0) err = std::strerror(errno);
  std::size_t done = 0;
  while (err.empty() && done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      err = std::strerror(errno);
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0 && err.empty()) err = std::strerror(errno);
  return err;
}

}  // namespace engine
