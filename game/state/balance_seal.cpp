#include "game/state/balance_seal.h"

#include <cstring>
#include <filesystem>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "engine/scene/world.h"
#include "engine/services/log_sink.h"
#include "game/state/dan_li.h"
#include "game/state/game_world.h"
#include "game/state/seal_key_file.h"

namespace game {

namespace {
// A store of a first launch that already holds this many diamonds did not earn them in play.
constexpr int unearned_diamonds = 40;

bool passes_old_rule() { return !(dan_li::zhuan_shi >= unearned_diamonds && dan_li::you_xi_ci_shu == 0); }

bool has_saved_progress(const engine::kv_store& store) {
  for (const char* key : {balance_seal::store_key, balance_seal::mark_key, "Jin_Bi", "Zhuan_Shi"})
    if (store.contains(key)) return true;
  return false;
}

// The balances as they now stand, sealed afresh, so the verdict is given once.
void seal_again(engine::kv_store& store, const std::string& data_dir, engine::log_sink& log) {
  engine::kv_store::batch b = store.begin_batch();
  b.set("Jin_Bi", dan_li::jin_bi);
  b.set("Zhuan_Shi", dan_li::zhuan_shi);
  balance_seal::commit_sealed(b, data_dir, dan_li::jin_bi, dan_li::zhuan_shi, log);
}
}  // namespace

int balance_seal::seal(const std::string& key, int jin_bi, int zhuan_shi) {
  const std::string message = fmt::format("{}=1;Jin_Bi={};Zhuan_Shi={}", mark_key, jin_bi, zhuan_shi);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
       message.size(), digest, &length);
  std::uint32_t v = 0;
  std::memcpy(&v, digest, sizeof v);
  return static_cast<int>(v);
}

bool balance_seal::commit_sealed(engine::kv_store::batch& b, const std::string& data_dir, int jin_bi, int zhuan_shi,
                                 engine::log_sink& log) {
  std::string key = read_seal_key(data_dir);
  const bool new_key = key.empty();
  if (new_key) key = new_seal_key();
  b.set(store_key, seal(key, jin_bi, zhuan_shi));
  b.set(mark_key, 1);
  if (!b.commit()) return false;
  // Kept only after the store holds a seal under it: a key in the folder always has a sealed store
  // beside it, and a crash in between is a lost key, never a broken seal.
  if (new_key)
    if (const std::string err = write_seal_key(data_dir, key); !err.empty())
      log.warn(fmt::format("the balance seal's key could not be kept in {} ({}); the next start judges the balances "
                           "by the old rule",
                           (std::filesystem::path(data_dir) / seal_key_file).string(), err));
  return true;
}

bool balance_seal::check_loaded_progress(engine::kv_store& store, const std::string& data_dir, engine::log_sink& log) {
  // A fresh store holds nothing to judge.
  if (!has_saved_progress(store)) return false;
  const int jin_bi = dan_li::jin_bi, zhuan_shi = dan_li::zhuan_shi;
  if (const std::string key = read_seal_key(data_dir); !key.empty()) {
    if (store.has(store_key) && store.has(mark_key) && store.get(mark_key) == 1 &&
        store.get(store_key) == seal(key, jin_bi, zhuan_shi))
      return false;
    dan_li::jin_bi = 0;
    dan_li::zhuan_shi = 0;
    log.alert(fmt::format("the balance seal is broken: found {} gold and {} diamonds; both set to 0", jin_bi, zhuan_shi));
    seal_again(store, data_dir, log);
    return jin_bi != 0 || zhuan_shi != 0;
  }
  const bool taken = !passes_old_rule();
  if (taken) dan_li::zhuan_shi = 0;
  if (store.contains(mark_key)) {
    // Sealed once, but the key went with the folder's other files: not proof of an edit.
    log.warn(fmt::format("the balance seal's key is missing from the data folder; the balances were judged by the old "
                         "rule{} and sealed under a new key",
                         taken ? fmt::format(" ({} diamonds on a play counter of 0 set to 0)", zhuan_shi) : ""));
  } else if (taken) {
    log.write(fmt::format("diamond balance failed its check: found {}; set to 0", zhuan_shi));
  }
  seal_again(store, data_dir, log);
  return taken;
}

bool balance_seal::check_loaded_progress() {
  engine::world* w = game_world();
  return w && check_loaded_progress(w->store(), w->config().data_dir, w->log);
}

}  // namespace game
