/*
 * Computes a keyed checksum over the two balances and compares it with the stored one after a
 * load. Both seal() forms and the check use the same message and the same per-install key, so a
 * change to either makes existing seals fail. The check reads dan_li, which must therefore be
 * loaded first.
 */
#include "game/state/balance_seal.h"

#include <cstring>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "engine/services/log_sink.h"
#include "engine/services/settings_store.h"
#include "engine/storage/kv_store.h"
#include "engine/core/world.h"
#include "game/state/dan_li.h"
#include "game/state/game_world.h"
#include "game/state/per_install_setting.h"

namespace game {

namespace {
constexpr int key_bytes = 32;
// A store of a first launch that already holds this many diamonds did not earn them in play.
constexpr int unearned_diamonds = 40;
}  // namespace

void balance_seal::define(engine::settings_store& settings) { settings.define_text(setting_name, ""); }

int balance_seal::seal(const std::string& key, int jin_bi, int zhuan_shi) {
  // The names and the separator keep pairs apart: 1 and 23 cannot give the same text as 12 and 3.
  const std::string message = "Jin_Bi=" + std::to_string(jin_bi) + ";Zhuan_Shi=" + std::to_string(zhuan_shi);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
       message.size(), digest, &length);
  std::uint32_t v = 0;
  // Copies the bytes in the machine's own order, so the number depends on its endianness.
  std::memcpy(&v, digest, sizeof v);
  return static_cast<int>(v);
}

int balance_seal::seal(engine::settings_store& settings, int jin_bi, int zhuan_shi) {
  define(settings);
  return seal(per_install_setting(settings, setting_name, key_bytes).value, jin_bi, zhuan_shi);
}

bool balance_seal::check_loaded_progress(const engine::kv_store& store, engine::settings_store& settings,
                                         engine::log_sink& log) {
  define(settings);
  const per_install_value key = per_install_setting(settings, setting_name, key_bytes);
  const int found = dan_li::zhuan_shi;
  bool judge_the_old_way = !store.has(store_key);
  if (!judge_the_old_way) {
    if (seal(key.value, dan_li::jin_bi, found) == store.get(store_key)) return false;
    // A key made just now cannot have sealed this store: the settings were lost, not the balance forged.
    judge_the_old_way = key.generated;
  }
  // A mismatch under a key that already existed skips this test and loses any amount, even 5.
  // Judged the old way, 40 diamonds with 0 plays are taken, while 39, or a single play, keeps
  // them.
  if (judge_the_old_way && !(found >= unearned_diamonds && dan_li::you_xi_ci_shu == 0)) return false;
  // The store is const here, so only the loaded value changes.
  dan_li::zhuan_shi = 0;
  log.write("diamond balance failed its check: found " + std::to_string(found) + "; set to 0");
  return true;
}

bool balance_seal::check_loaded_progress() {
  engine::world* w = game_world();
  return w && check_loaded_progress(w->store(), w->settings(), w->log);
}

}  // namespace game
