#include "game/state/progress_load.h"

#include "game/state/balance_seal.h"
#include "game/state/dan_li.h"

namespace game {

namespace {
// The run's load holds until the first scene change: the scene load it was made for is none.
bool loaded_ahead = false;
}  // namespace

void load_saved_progress() {
  dan_li::jia_zai_shu_ju();
  balance_seal::check_loaded_progress();
}

void load_progress_before_first_scene() {
  load_saved_progress();
  loaded_ahead = true;
}

void load_progress_for_menu() {
  const bool first_scene = loaded_ahead && !dan_li::jin_du;
  loaded_ahead = false;
  if (!first_scene) load_saved_progress();
}

void forget_progress_loaded_ahead() { loaded_ahead = false; }

}  // namespace game
