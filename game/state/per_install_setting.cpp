/*
 * Returns the stored text, or on first use makes random hex, sets and saves it; if that fails the
 * value is empty and `generated` false.
 */
#include "game/state/per_install_setting.h"

#include <vector>

#include <openssl/rand.h>

#include "engine/services/settings_store.h"

namespace game {

per_install_value per_install_setting(engine::settings_store& settings, const std::string& name, int bytes) {
  per_install_value out{settings.text(name), false};
  if (!out.value.empty()) return out;
  std::vector<unsigned char> raw(static_cast<std::size_t>(bytes));
  if (RAND_bytes(raw.data(), bytes) != 1) return out;
  static const char digits[] = "0123456789abcdef";
  for (unsigned char c : raw) {
    // High half first: byte 0x3f adds "3f", so the text is twice `bytes` long.
    out.value += digits[c >> 4];
    out.value += digits[c & 15];
  }
  if (!settings.set(name, out.value).empty()) return per_install_value{};
  settings.save();
  out.generated = true;
  return out;
}

}  // namespace game
