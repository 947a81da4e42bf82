/*
 * Builds the hit and kill events that zones send to mission_events, and raises the shared flags
 * for the bullet camera. Unless a caller names the shooter, events carry the shot currently in
 * flight, so they must be reported while that shot is still current.
 */
#include "game/hitzones/hit_rules.h"

#include "game/mission/mission_answers.h"
#include "game/player/UI_wan_jia.h"
#include "game/state/dan_li.h"

namespace game::hit_rules {

bool kill_camera_condition() {
  return mission_answers::river_or_factory_last_kill();
}

void report_hit(mission_target target, int bone, bool on_corpse) {
  report_hit(target, bone, on_corpse, mission_events::current_shot());
}

void report_hit(mission_target target, int bone, bool on_corpse, shot_mark by) {
  mission_events::report({.kind = mission_event_kind::hit,
                          .target = target,
                          .by = by,
                          .bone = bone,
                          .on_corpse = on_corpse});
}

void report_lethal_hit(mission_target target, int bone, bool moving) {
  mission_events::report({.kind = mission_event_kind::lethal_hit,
                          .target = target,
                          .by = mission_events::current_shot(),
                          .bone = bone,
                          .moving = moving});
}

bool players_shot() {
  const shooter who = mission_events::current_shot().who;
  // The exact opposite of other_shooter: a shooter that is neither ally nor attacker counts as the
  // player.
  return who != shooter::ally && who != shooter::attacker;
}

void start_bullet_camera() {
  // Only a freeze this kill put on is the bullet camera's to lift; a panel already up stays up.
  if (!dan_li::kai_qi_jie_mian_cao_zuo) UI_wan_jia::kill_froze_play = true;
  // Set after the test above; set earlier, it would look like a freeze already on and
  // kill_froze_play would not be raised.
  dan_li::kai_qi_jie_mian_cao_zuo = true;
  UI_wan_jia::ji_sha_shi_ke_K = true;
}

}  // namespace game::hit_rules
