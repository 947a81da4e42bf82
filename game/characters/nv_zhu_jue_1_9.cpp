/*
 * Runs one fighter's frame in a fixed order: freeze, death, the run to the firing position, the
 * choice of an enemy, then the fight. The running, posing and firing are left to fighter_family,
 * which works on this object's own fields. The outcome of a death leaves through the shared flag
 * in dan_li and a mission event.
 */
#include "game/characters/nv_zhu_jue_1_9.h"

#include "game/mission/mission_events.h"
#include "game/state/dan_li.h"

namespace game {

namespace {
using T = nv_zhu_jue_1_9;
}

void T::describe(engine::class_builder<T>& b) {
  fire_position_fields::describe(b);
  b.after("zhan_dou_wei_zi")
      .field("di_ren", &T::di_ren)
      .field("di_ren_shu_liang", &T::di_ren_shu_liang)
      .field("shang_yi_ci_di_ren_shu_liang", &T::shang_yi_ci_di_ren_shu_liang);
  b.after("kai_huo_jian_ge")
      .field("_AudioSource", &T::_AudioSource)
      .field("_AudioSource_ID", &T::_AudioSource_ID);
}

void T::setup() {
  fighter_family::setup(*this);
  _AudioSource_ID = 0;
  shang_yi_ci_di_ren_shu_liang = di_ren_shu_liang;
  fall_told_ = false;
}

void T::step() {
  if (dan_li::kai_qi_jie_mian_cao_zuo) {
    if (!dao_da_kai_qiang_dian) character_motion::agent_on(agent_, false);
    return;
  }
  if (yi_si_wang()) {
    // She has no fall to show: the mission is lost, and stays lost while she is down.
    dan_li::you_xi_shi_bai = true;
    // This branch runs every frame while she is down, so the latch keeps the death event to one
    // per setup.
    if (!fall_told_) {
      fall_told_ = true;
      character_motion::agent_on(agent_, false);
      mission_events::report({.kind = mission_event_kind::death, .target = mission_target::heroine, .by = hit_by});
    }
    return;
  }
  if (!fighter_family::reach_position(*this)) return;
  choose_enemy();
  if (!di_ren) {
    // Without an enemy the cycle goes back to step 0, so the next fight does not resume halfway
    // through.
    zhan_dou_bu_zhou = 0;
    fighter_family::pose(*this, 3);
    return;
  }
  fighter_family::fight(*this, world().time.delta);
}

// Picks again only when the number of tagged enemies changes: going from 3 to 2 takes the first of
// the two, while a steady count keeps di_ren. Zero returns early, so front() is not called on an
// empty list.
void T::choose_enemy() {
  const std::vector<engine::object*> enemies = owner_scene().find_by_tag("guai_wu");
  di_ren_shu_liang = static_cast<int>(enemies.size());
  if (di_ren_shu_liang == 0 || di_ren_shu_liang == shang_yi_ci_di_ren_shu_liang) return;
  di_ren = engine::obj_ref(enemies.front());
  shang_yi_ci_di_ren_shu_liang = di_ren_shu_liang;
}

void T::shot_sound() {
  if (_AudioSource.empty()) return;
  if (_AudioSource_ID < 0 || _AudioSource_ID >= static_cast<int>(_AudioSource.size())) _AudioSource_ID = 0;
  if (auto* a = _AudioSource[static_cast<std::size_t>(_AudioSource_ID)].get()) a->play();
  // Three sources play as 0, 1, 2, 0. The index moves on even past an empty reference.
  if (++_AudioSource_ID >= static_cast<int>(_AudioSource.size())) _AudioSource_ID = 0;
}

}  // namespace game
