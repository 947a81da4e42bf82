#pragma once
// The seal of the saved balances: a keyed checksum (HMAC-SHA-256) of the gold, the diamonds and a
// mark that the store is sealed, saved in the same batch as they are, so a balance edited in the
// store with a database tool is found out. The key is a file of the data folder's own
// (seal_key_file.h), so the window and the headless runner seal alike.
//
// Once sealed, a store stays sealed: a seal or a mark gone, malformed or copied from elsewhere is a
// broken seal, and both balances go. Only a store never sealed, or one whose key file is lost, is
// judged by the old rule: 40 or more diamonds on a play counter of 0 were not earned in play.
#include <string>

#include "engine/storage/kv_store.h"

namespace engine {
class log_sink;
}  // namespace engine

namespace game {

class balance_seal {
 public:
  /// The store key the seal is saved under, beside "Jin_Bi" and "Zhuan_Shi".
  static constexpr const char* store_key = "Zhuan_Shi_Jiao_Yan";
  /// Saved as 1 with every seal and covered by it: a store holding it has been sealed.
  static constexpr const char* mark_key = "Jiao_Yan_Biao_Ji";

  /// The seal of these balances and the mark under `key`: the first four bytes of the HMAC, as a
  /// store integer.
  static int seal(const std::string& key, int jin_bi, int zhuan_shi);

  /// Adds the seal of these balances and the mark to `b` and commits it; a data folder without a
  /// key gets a new one, kept in the folder once the seal under it is in the store. False when the
  /// commit failed (the store is left as it was).
  static bool commit_sealed(engine::kv_store::batch& b, const std::string& data_dir, int jin_bi, int zhuan_shi,
                            engine::log_sink& log);

  /// Judges the progress just read from `store` (dan_li's balances and play counter) against the
  /// seal, under the key kept in `data_dir`. A valid seal is never second-guessed. A broken one sets
  /// both balances to 0, says so once on the screen and in the log, and seals again. A store never
  /// sealed, or one whose key is lost (then with one line), is judged by the old rule and sealed.
  /// True when a balance was taken.
  static bool check_loaded_progress(engine::kv_store& store, const std::string& data_dir, engine::log_sink& log);
  /// The same on the game's world (right after dan_li::jia_zai_shu_ju()); false without one.
  static bool check_loaded_progress();
};

}  // namespace game
