/*
 * Makes, reads and stores the balance seal's key as lowercase hex text. A stored key goes through
 * is_key before read_seal_key returns it, so damaged text comes back as "" just like a missing
 * file. Note the opposite meanings of "": failure from the reader, success from the writer.
 */
#include "game/state/seal_key_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/storage/private_files.h"
#include "game/state/per_install_setting.h"

namespace game {

namespace {

constexpr int key_bytes = 32;
constexpr std::size_t key_digits = 2 * key_bytes;

std::string key_path(const std::string& data_dir) { return (std::filesystem::path(data_dir) / seal_key_file).string(); }

// Exactly 64 digits for 32 bytes; uppercase hex is refused.
bool is_key(const std::string& text) {
  return text.size() == key_digits &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) && !std::isupper(c); });
}

}  // namespace

std::string new_seal_key() { return random_hex(key_bytes); }

std::string read_seal_key(const std::string& data_dir) {
  // A link at the key's name is not the game's own file, whatever it points at.
  const int fd = ::open(key_path(data_dir).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return "";
  struct stat st {};
  // Two characters beyond the 64 digits: one for the newline write_seal_key adds, one so that a
  // longer file still comes out too long and fails is_key.
  std::string text(key_digits + 2, '\0');
  ssize_t got = -1;
  // Checks the open descriptor, so the file judged is the file read.
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) got = ::read(fd, text.data(), text.size());
  ::close(fd);
  if (got < 0) return "";
  text.resize(static_cast<std::size_t>(got));
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return is_key(text) ? text : "";
}

std::string write_seal_key(const std::string& data_dir, const std::string& key) {
  if (const std::error_code ec = engine::make_private_directories(data_dir)) return ec.message();
  return engine::replace_file(key_path(data_dir), key + "\n", 0600);
}

}  // namespace game
