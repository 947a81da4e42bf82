// One frame of a stand-alone mission: the corpse watch, the class's own watch, the alarm's sound, the
// shortcuts, and the level step: the failure test, the multi-kill count, the play timer and the
// 4-second end countdown once the kill goal is met; then, in the frame after, the settlement.
#include <cmath>

#include "engine/components/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/characters/xun_luo_guai_wu.h"
#include "game/characters/zhong_jia_bing.h"
#include "game/mission/campaign_ui.h"
#include "game/mission/stand_alone_manager.h"
#include "game/player/UI_wan_jia.h"
#include "game/player/play_time.h"
#include "game/mission/tagged.h"
#include "game/state/dan_li.h"

namespace game {

using namespace campaign_ui;

namespace {

constexpr float corpse_seen_within = 8.0f;
// A patrol that has given up on corpses and points of interest.
constexpr int patrol_done_with_corpses = 10;
constexpr int patrol_heads_for_corpse = 2;


}  // namespace

patrol_fields* stand_alone_manager::patrol_of(engine::object& o) {
  if (auto* p = o.get<xun_luo_guai_wu>()) return p;
  if (auto* a = o.get<zhong_jia_bing>()) return a;
  return nullptr;
}

void stand_alone_manager::stand_alone_step() {
  if (dang_qian_guan_ka && row_) corpse_watch();
  watch_extra();
  alarm_sound();
  keys();
  level_step();
  show_play_hud();
}

void stand_alone_manager::corpse_watch() {
  if (rules_.corpse_watch == corpse_watch_scope::nowhere) return;
  if (rules_.corpse_watch == corpse_watch_scope::full_missions && place_ >= stand_alone_band_levels - 1) return;
  const engine::scene& s = host_.owner_scene();
  // The tag searches run only after a death (or at the start), not every frame.
  if (c_.huo_zhe_guai_wu_shu != shang_yi_ci_huo_zhe_guai_wu_shu) {
    if (c_.huo_zhe_guai_wu_shu > 0) {
      gau_wu_H = tagged(s, "guai_wu");
      gau_wu_S = tagged(s, "guai_wu_si_wang");
    }
    c_.huo_zhe_guai_wu_shu = static_cast<int>(gau_wu_H.size());
    shang_yi_ci_huo_zhe_guai_wu_shu = c_.huo_zhe_guai_wu_shu;
  }
  if (dan_li::bao_jing_K) return;
  for (const auto& corpse_ref : gau_wu_S) {
    const engine::object* corpse = corpse_ref.get();
    if (!corpse) continue;
    const engine::vec3 at = corpse->position();
    for (const auto& enemy_ref : gau_wu_H) {
      engine::object* enemy = enemy_ref.get();
      patrol_fields* p = enemy ? patrol_of(*enemy) : nullptr;
      if (!p || glm::distance(enemy->position(), at) >= corpse_seen_within) continue;
      if (p->nv_jiao_shi_ti_mu_biao_K == patrol_done_with_corpses || p->nv_jiao_mu_biao != engine::vec3(0.0f)) continue;
      p->nv_jiao_shi_ti_mu_biao_K = patrol_heads_for_corpse;
      p->nv_jiao_mu_biao = at;
    }
  }
}

void stand_alone_manager::alarm_sound() {
  if (!dan_li::bao_jing_K || !_AudioSource_K || !rules_.alarm_sounds) return;
  _AudioSource_K = false;
  if (auto* a = _AudioSource.get()) a->play();
}

void stand_alone_manager::keys() {
  const engine::input_state& in = host_.world().input;
  // A shortcut does what its button does, and only while that button is on the screen: no continue
  // during the intro or the kill sequence, no payout before a settlement.
  const bool pause_panel_up = shown(ren_wu__mian_ban) && !shown(que_ren_an_niu);
  const bool leaving_offered = pause_panel_up || shown(ren_wu_shi_bai) || shown(jiang_li_jie_mian);
  const auto button_up = [](const engine::obj_ref& b) {
    const engine::object* o = b.get();
    return o && o->active();
  };
  if (in.key_pressed("D")) {
    if (rules_.d_continues && button_up(ji_xu_you_xi_an_niu)) ji_xu_you_xi();
    else if (!rules_.d_continues && button_up(que_ren_an_niu)) kai_shi_you_xi_an_xia();
  }
  if (in.key_pressed("K") && leaving_offered) fan_hui_jie_mian();
  if (in.key_pressed("O") && button_up(jiang_li_an_niu)) xian_shi_jiang_li_jie_mian();
  if (in.key_pressed("G") && leaving_offered) chong_xin_kai_shi_you_xi();
  if (in.key_pressed("F") && guide_up()) guide_next_step();
}

bool stand_alone_manager::failing() const {
  const bool alarm = dan_li::bao_jing_K;
  const bool loss = dan_li::you_xi_shi_bai || c_.nv_zhu_jue_si_wang_K;
  switch (row_->failure) {
    case stand_alone_failure::alarm: return alarm;
    case stand_alone_failure::loss: return loss;
    case stand_alone_failure::alarm_or_loss: return alarm || loss;
  }
  return false;
}

void stand_alone_manager::fail() {
  // Told once, by the first cause; what goes wrong behind the panel changes nothing.
  failed_ = true;
  const bool loss = (dan_li::you_xi_shi_bai || c_.nv_zhu_jue_si_wang_K) && row_->failure != stand_alone_failure::alarm;
  write(shi_bai_wen_zi.get(), loss ? rules_.loss_message : rules_.alarm_message);
  show(ren_wu_shi_bai, true);
  show(jie_shu_ji_shi_qi, false);
  if (engine::object* group = dang_qian_guan_ka.get(); group && !group->destroyed()) host_.owner_scene().destroy(*group);
  dan_li::kai_qi_jie_mian_cao_zuo = true;
}

void stand_alone_manager::yi_qiang_duo_sha_han() {
  // Doubles and triples go by the player's shots, as the tally tells the kills apart: not by how much
  // the kill count rose in a frame, which two allies' kills or two colliding helicopters also do.
  yi_qiang_2_sha_shu = c_.kills_by_shot.doubles;
  yi_qiang_3_sha_shu = c_.kills_by_shot.triples;
  shang_yi_ge_ji_sha_shu = c_.ji_sha_shu_liang;
}

void stand_alone_manager::level_step() {
  if (!row_ || failed_) return;
  if (jie_suan_bu_zhou == 1) {
    settle();
    return;
  }
  if (jie_suan_bu_zhou != 0) return;
  const bool won = c_.ji_sha_jie_shu_shu_liang <= 0;
  // A met kill goal is a won mission: what fails a mission that is still open cannot take it back.
  if (!won && failing()) {
    fail();
    return;
  }
  yi_qiang_duo_sha_han();
  const float dt = host_.world().time.delta;
  // The play timer counts play itself, from the confirm to the last kill: not the briefing, a pause
  // or the kill sequence's replay.
  const bool timed = row_->second.test == stand_alone_test::played_within || row_->third.test == stand_alone_test::played_within;
  if (timed && !won && !dan_li::kai_qi_jie_mian_cao_zuo) ren_wu_dao_ji_shi_qi += dt;
  if (!won) return;
  show(jie_shu_ji_shi_qi, true);
  jie_shu_dao_ji_shi_shi_jian -= play_time(dt);
  if (jie_shu_dao_ji_shi_shi_jian <= 0.0f) {
    jie_shu_dao_ji_shi_shi_jian = 0.0f;
    jie_suan_bu_zhou = 1;
    if (engine::object* group = dang_qian_guan_ka.get(); group && !group->destroyed())
      host_.owner_scene().destroy(*group);
  }
  write(text_on(jie_shu_ji_shi_qi), "任务完成 " + std::to_string(static_cast<int>(std::ceil(jie_shu_dao_ji_shi_shi_jian))));
}

void stand_alone_manager::show_play_hud() {
  // A panel over play takes the scope down and hides the pause button behind it.
  const bool covered = shown(ren_wu__mian_ban) || shown(jie_suan_jie_mian) || shown(ren_wu_shi_bai) ||
                       shown(jiang_li_jie_mian) || guide_up() || jie_suan_bu_zhou == 500;
  if (!rig_) rig_ = host_.owner_scene().find_component<UI_wan_jia>();
  if (UI_wan_jia* rig = rig_.get(); rig && jie_suan_bu_zhou != 500) rig->cover_play(covered);
  show(zan_ting_an_niu, !covered && dan_li::shou_ji_dian_nao);
}

}  // namespace game
