// The settings store's file: reading it safely whatever lies at the path, and replacing it whole.
#include <sys/stat.h>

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
  if (foreign_text_) {
    // Someone else's text (a link to a note, a file of another program): the game keeps its hands off.
    unsaveable_ = shown + " is not a settings file";
    return one_line(problems.front() + ", and changes to the settings are not saved");
  }
  for (auto& p : problems) p = shown + ": " + p;
  if (write_text() != text)
    if (std::string err = save(); !err.empty()) problems.push_back(shown + ": " + err);
  return problems;
}

std::string settings_store::save() const {
  if (path_.empty()) return "";
  if (!unsaveable_.empty()) return "cannot save the settings: " + unsaveable_;
  // The player's own folder: only they may look in it, whatever the umask.
  const fs::path file = path_;
  if (file.has_parent_path()) make_private_directories(file.parent_path());
  // The file holds the player's own identifiers: a new one is theirs alone, whatever the umask; one
  // they made keeps the permissions they gave it. A link at the path is replaced by the file, so a
  // write never lands in whatever the link points at.
  struct stat before {};
  const bool own_file = ::lstat(path_.c_str(), &before) == 0 && S_ISREG(before.st_mode);
  const mode_t mode = own_file ? (before.st_mode & 07777) : 0600;
  if (const std::string err = replace_file(path_, write_text(), mode); !err.empty())
    return "cannot write the settings to " + printable(path_, 200) + " (" + err + ")";
  return "";
}

}  // namespace engine
