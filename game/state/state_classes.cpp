/*
 * Enters the game-state classes and their static fields into the engine's two registries, under
 * the name strings given here.
 */
#include "game/state/state_classes.h"

#include "game/mission/GM_HB.h"
#include "game/mission/GM_YS.h"
#include "game/mission/GM_gong_chang.h"
#include "game/mission/GM_he_bian.h"
#include "game/mission/GM_ji_chang.h"
#include "game/mission/leave_confirm.h"
#include "game/state/baohu.h"
#include "game/state/chang_jing_1.h"
#include "game/state/dan_li.h"
#include "game/state/jia_zai_jin_du.h"

namespace game {

void register_state(engine::class_registry& classes, engine::statics_registry& statics) {
  // The template argument picks the type and the string is the name it is registered under, so the
  // two must be kept in step.
  classes.add<jia_zai_jin_du>("jia_zai_jin_du");
  classes.add<baohu>("baohu");
  classes.add<chang_jing_1>("chang_jing_1");
  classes.add<GM_HB>("GM_HB");
  classes.add<GM_YS>("GM_YS");
  classes.add<GM_he_bian>("GM_he_bian");
  classes.add<GM_gong_chang>("GM_gong_chang");
  classes.add<GM_ji_chang>("GM_ji_chang");
  classes.add<leave_confirm>("leave_confirm");

  dan_li::register_statics(statics);
  GM_HB::register_statics(statics, "GM_HB");
  GM_YS::register_statics(statics, "GM_YS");
  // These three managers each carry a copy of the same counters, so the class name is what tells
  // equally named fields apart.
  GM_he_bian::register_statics(statics, "GM_he_bian");
  GM_gong_chang::register_statics(statics, "GM_gong_chang");
  GM_ji_chang::register_statics(statics, "GM_ji_chang");
}

}  // namespace game
