#pragma once
// The seal of the saved balances: a keyed checksum (HMAC-SHA-256) of the gold and diamonds, saved in
// the same batch as they are, so a balance edited by hand in the store is found out. The key is a
// setting made once per install.
#include <string>

namespace engine {
class kv_store;
class settings_store;
class log_sink;
}  // namespace engine

namespace game {

class balance_seal {
 public:
  /// The store key the seal is saved under, beside "Jin_Bi" and "Zhuan_Shi".
  static constexpr const char* store_key = "Zhuan_Shi_Jiao_Yan";
  /// The setting holding this install's key.
  static constexpr const char* setting_name = "progress_seal_key";

  /// Defines the key's setting (before the settings file is read; defining again changes nothing).
  static void define(engine::settings_store& settings);
  /// The seal of these balances under `key`: the first four bytes of the HMAC, as a store integer.
  static int seal(const std::string& key, int jin_bi, int zhuan_shi);
  /// The seal of these balances under this install's key (made on first use).
  static int seal(engine::settings_store& settings, int jin_bi, int zhuan_shi);

  /// Judges the progress just read from `store` (dan_li's balances and play counter). A valid seal
  /// is never second-guessed. A broken one sets the diamonds to 0 and logs one line with the value
  /// found. A store saved before balances were sealed, or sealed under a key this install no longer
  /// has, is judged the old way: 40 or more diamonds with a play counter of 0 become 0. True when
  /// the diamonds were taken.
  static bool check_loaded_progress(const engine::kv_store& store, engine::settings_store& settings,
                                    engine::log_sink& log);
  /// The same on the game's world (the menu calls it right after dan_li::jia_zai_shu_ju()); false without one.
  static bool check_loaded_progress();
};

}  // namespace game
