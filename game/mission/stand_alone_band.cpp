// Where a stand-alone manager's level codes sit in its band, and what its restart reloads: the
// mission table's to say.
#include "game/mission/mission_table.h"
#include "game/mission/stand_alone_manager.h"
#include "game/mission/stand_alone_progress.h"
#include "game/state/dan_li.h"

namespace game {

int stand_alone_manager::progress_slot() const {
  const mission_band* b = band_managed_by(rules_.manager);
  return b ? stand_alone_progress::slot_of(*b) : -1;
}

int stand_alone_manager::place_of(int code) const {
  const mission_band* b = band_managed_by(rules_.manager);
  return b ? template_index(*b, code) : -1;
}

int stand_alone_manager::scored_code() const {
  // The set-up-only code scores as the band's last full mission.
  const mission_band* b = band_managed_by(rules_.manager);
  const int code = dan_li::dang_qian_guan_ka;
  return b && !b->codes.holds(code) && band_holds(*b, code) ? b->codes.last : code;
}

std::string stand_alone_manager::restart_scene() const {
  const mission_band* b = band_managed_by(rules_.manager);
  return b ? game::restart_scene(*b, dan_li::dang_qian_guan_ka) : "";
}

}  // namespace game
