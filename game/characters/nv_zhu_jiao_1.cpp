/*
 * Walks a character to one point of her route and holds her there. Each frame passes a chain of
 * early returns (the global freeze in dan_li, the progress value, the index range, an empty
 * reference) before the distance decides between standing and walking. Nothing here advances the
 * index, so the point changes only when other code or level data writes it after setup.
 */
#include "game/characters/nv_zhu_jiao_1.h"

#include <cstddef>

#include "engine/components/animator.h"
#include "engine/components/audio_source.h"
#include "engine/components/nav_agent.h"
#include "engine/core/object.h"
#include "game/characters/character_motion.h"
#include "game/state/dan_li.h"

namespace game {

namespace {
using T = nv_zhu_jiao_1;

constexpr float arrived_within = 0.5f;
constexpr float walking_speed = 3.0f;
constexpr int walking = 2;
constexpr int arrived = 3;
}  // namespace

void T::describe(engine::class_builder<T>& b) {
  b.field("xun_luo_lu_xian", &T::xun_luo_lu_xian)
      .field("dang_qian_xun_lu_dian", &T::dang_qian_xun_lu_dian)
      .field("guan_ka_jing_du", &T::guan_ka_jing_du);
}

void T::setup() {
  guan_ka_jing_du = 1;
  dang_qian_xun_lu_dian = 0;
  animator_ = owner().get<engine::animator>();
  agent_ = owner().get<engine::nav_agent>();
  audio_ = owner().get<engine::audio_source>();
}

void T::step() {
  // Everyone else stands still behind the briefing, a pause or the kill sequence; so does she, or
  // she would be halfway over the bridge before the player has confirmed.
  if (dan_li::kai_qi_jie_mian_cao_zuo) {
    character_motion::agent_on(agent_, false);
    return;
  }
  if (guan_ka_jing_du != 1) return;
  // An empty route ends here too, since index 0 is not below size 0.
  if (dang_qian_xun_lu_dian < 0 || static_cast<std::size_t>(dang_qian_xun_lu_dian) >= xun_luo_lu_xian.size()) return;
  const engine::object* point = xun_luo_lu_xian[static_cast<std::size_t>(dang_qian_xun_lu_dian)].get();
  if (!point) return;
  // At 0.4 away the return skips the walk order; at exactly 0.5 she still walks.
  if (character_motion::distance(owner(), point->position()) < arrived_within) {
    character_motion::set_int(animator_, "dong_hua", arrived);
    return;
  }
  character_motion::set_int(animator_, "dong_hua", walking);
  character_motion::walk(agent_, walking_speed, point->position());
}

}  // namespace game
