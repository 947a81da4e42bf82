/*
 * Makes random hex text and keeps it under a setting, so a stored value always wins over a new
 * one.
 */
#include "game/state/per_install_setting.h"

#include <vector>

#include <openssl/rand.h>

#include "engine/services/settings_store.h"

namespace game {

std::string random_hex(int bytes) {
  std::vector<unsigned char> raw(static_cast<std::size_t>(bytes));
  // OpenSSL returns 1 only on success; otherwise the buffer is not used.
  if (RAND_bytes(raw.data(), bytes) != 1) return "";
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : raw) {
    // High half first: byte 0x3f becomes "3f".
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

std::string per_install_setting(engine::settings_store& settings, const std::string& name, int bytes) {
  if (std::string kept = settings.text(name); !kept.empty()) return kept;
  const std::string made = random_hex(bytes);
  // set() returns non-empty text on failure; nothing is then saved.
  if (made.empty() || !settings.set(name, made).empty()) return "";
  settings.save();
  return made;
}

}  // namespace game
