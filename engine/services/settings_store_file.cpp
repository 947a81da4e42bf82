// The settings store's file: reading it safely whatever lies at the path, and replacing it whole.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "engine/services/settings_store.h"
#include "engine/storage/move_aside.h"
#include "engine/storage/private_files.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Far more than any settings file; anything bigger is not one, and is not read into memory.
constexpr std::uintmax_t max_file_bytes = 1 << 20;

std::string errno_text(int e) { return std::strerror(e); }

}  // namespace

std::string settings_store::read_file(std::string& text) const {
  std::ifstream in(path_, std::ios::binary);
  if (!in) return errno_text(errno);
  text.assign(max_file_bytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad()) return errno_text(errno);
  text.resize(static_cast<std::size_t>(in.gcount()));
  return "";
}

std::vector<std::string> settings_store::load(const std::string& path) {
  path_ = path;
  unsaveable_.clear();
  reset_all();
  lines_.clear();
  const std::string shown = printable(path, 200);
  const auto one_line = [&](const std::string& why) { return std::vector<std::string>{shown + ": " + why}; };

  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  if (!fs::exists(st)) {
    if (std::string err = save(); !err.empty()) return one_line(err + "; using the defaults");
    return {};
  }
  // A directory or a pipe at the path would hang or fail a read; the player's own files stay untouched.
  if (!fs::is_regular_file(st)) {
    unsaveable_ = shown + (fs::is_directory(st) ? " is a directory" : " is not a regular file");
    return one_line(std::string(fs::is_directory(st) ? "is a directory" : "is not a regular file") +
                    ", not a settings file; using the defaults, and changes to the settings are not saved");
  }
  std::string text;
  if (std::string err = read_file(text); !err.empty()) {
    unsaveable_ = "cannot read " + shown + " (" + err + ")";
    return one_line("cannot read the settings (" + err +
                    "); using the defaults, and changes to the settings are not saved");
  }

  std::vector<std::string> problems;
  const bool too_big = text.size() > max_file_bytes;
  if (!too_big) problems = read_text(text);
  if (too_big || !is_printable_text(text, true)) {
    reset_all();
    lines_.clear();
    // Nothing of the player's is ever destroyed: the damaged file moves aside and fresh defaults replace it.
    const auto moved = storage_detail::move_aside(path, ec);
    if (!moved) {
      unsaveable_ = "cannot move the damaged " + shown + " aside (" + ec.message() + ")";
      return one_line("not a settings file; using the defaults, and it could not be moved aside (" + ec.message() + ")");
    }
    const std::string saved = save();
    return one_line(std::string(too_big ? "larger than any settings file" : "not a settings file (binary data)") +
                    "; moved aside to " + printable(moved->string(), 200) + ", using the defaults" +
                    (saved.empty() ? "" : " (" + saved + ")"));
  }
  for (auto& p : problems) p = shown + ": " + p;
  if (write_text() != text)
    if (std::string err = save(); !err.empty()) problems.push_back(shown + ": " + err);
  return problems;
}

std::string settings_store::save() const {
  if (path_.empty()) return "";
  if (!unsaveable_.empty()) return "cannot save the settings: " + unsaveable_;
  std::error_code ec;
  // Writing through a link keeps the player's link (a settings file kept with their other dotfiles).
  fs::path target = path_;
  if (fs::is_symlink(fs::symlink_status(target, ec))) {
    const fs::path real = fs::weakly_canonical(target, ec);
    if (!ec) target = real;
  }
  // The player's own folder: only they may look in it, whatever the umask.
  if (target.has_parent_path()) make_private_directories(target.parent_path());
  const std::string shown = printable(target.string(), 200);
  const fs::path temp = target.string() + fmt::format(".new-{}", ::getpid());
  const std::string text = write_text();
  // The file holds the player's own identifiers and keys: a new one is theirs alone, whatever the
  // umask; one they made keeps the permissions they gave it.
  struct stat before {};
  const mode_t mode = ::stat(target.c_str(), &before) == 0 ? (before.st_mode & 07777) : 0600;
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd < 0) return "cannot write the settings to " + shown + " (" + errno_text(errno) + ")";
  ::fchmod(fd, mode);
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  const int write_errno = errno;
  // A crash between the write and the rename leaves the old file whole, never half a new one.
  const bool ok = done == text.size() && ::fsync(fd) == 0;
  ::close(fd);
  if (!ok || ::rename(temp.c_str(), target.c_str()) != 0) {
    const std::string err = errno_text(ok ? errno : write_errno);
    ::unlink(temp.c_str());
    return "cannot write the settings to " + shown + " (" + err + ")";
  }
  return "";
}

}  // namespace engine
