// The task evaluators: each frame of play they read a counter (or a window they keep themselves),
// keep the in-game task text up to date, and tick a met task, turn it green and set its medal.
#include <string>

#include "engine/core/component.h"
#include "engine/core/messages.h"
#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/mission/campaign_manager.h"
#include "game/mission/campaign_ui.h"
#include "game/state/dan_li.h"

namespace game {

using namespace campaign_ui;

namespace {
// While the first of the five minutes runs, more than four whole minutes are still to start.
constexpr float first_minute_running = 240.0f;
// Both chains give the next kill or headshot the eight seconds their texts promise.
constexpr float chain_window = 8.0f;
}  // namespace

struct campaign_manager::slot_parts {
  engine::ui_text* in_game;
  engine::obj_ref in_game_tick;
  engine::ui_text* briefing;
  engine::ui_text* settlement;
  engine::obj_ref settlement_tick;
};

campaign_manager::slot_parts campaign_manager::slot(int ren_wu_ji) {
  if (ren_wu_ji == 1) return {you_xi_ren_wu_1.get(), you_xi_gou_1, text_on(ren_wu_1), text_on(jie_suan_1), gou_1};
  return {you_xi_ren_wu_2.get(), you_xi_gou_2, text_on(ren_wu_2), text_on(jie_suan_2), gou_2};
}

// A task is open while its marker equals its own number, as campaign_setup leaves it with 1 and 2.
// Storing 10 closes it: that matches neither number, so the evaluators stop changing its text and
// colour.
int& campaign_manager::marker(int ren_wu_ji) { return ren_wu_ji == 1 ? ren_wu_1_shu_zi : ren_wu_2_shu_zi; }

std::string campaign_manager::task_text(int ren_wu_ji) const {
  const campaign_level* row = rules_.level(dan_li::dang_qian_guan_ka);
  if (!row) return "";
  return ren_wu_ji == 1 ? row->task_1.text : row->task_2.text;
}

// Books a task as met but leaves it open; the caller sets the marker to 10 once the result is
// final. Tasks that can still be lost call this every frame with in_game_tick false, so their text
// in play stays uncoloured.
void campaign_manager::meet(int ren_wu_ji, const std::string& text, int medal, bool in_game_tick) {
  slot_parts p = slot(ren_wu_ji);
  wan_cheng_ren_wu_shu = 1;
  write(p.settlement, text);
  colour(p.settlement, green);
  show(p.settlement_tick, true);
  if (in_game_tick) {
    colour(p.in_game, green);
    show(p.in_game_tick, true);
  }
  dan_li::guan_ka_xun_zhang_shu_liang[medal] = 1;
}

// Needed because meet has already written 1 in the frames before the task was lost. Medals lie at
// 3 * level + k, so medal 13 is level 4, k 1, and 13 % 3 finds the value campaign_setup saved
// under 1.
void campaign_manager::lose_medal(int medal) {
  // A medal earned in an earlier run stays: losing the task again only takes back this run's.
  dan_li::guan_ka_xun_zhang_shu_liang[medal] = medals_at_start_[static_cast<std::size_t>(medal % 3)];
}

std::string campaign_manager::show_progress(int ren_wu_ji, int value, int goal) {
  // The task list, the briefing (which is also the pause panel) and the settlement all say how far
  // the task has come.
  const std::string text = with_goal(task_text(ren_wu_ji), value, goal);
  slot_parts p = slot(ren_wu_ji);
  write(p.in_game, text);
  write(p.briefing, text);
  write(p.settlement, text);
  return text;
}

void campaign_manager::count_task(int ren_wu_ji, int value, int target, int medal) {
  if (ren_wu_ji != marker(ren_wu_ji)) return;
  const std::string text = show_progress(ren_wu_ji, value, target);
  if (value < target) return;
  meet(ren_wu_ji, text, medal, true);
  marker(ren_wu_ji) = 10;
}

// medal is passed through as the index to set. There is no default branch, so a compiler with
// switch warnings on can point out a new task_kind that has no case.
void campaign_manager::run_task(int ren_wu_ji, const campaign_task& t, int medal) {
  switch (t.kind) {
    case task_kind::headshots: wan_cheng_ji_ci_bao_tou_ji_sha_han_shu(ren_wu_ji, t.count, medal); break;
    case task_kind::guards: ji_sha_gu_ding_shu_liang_jing_wei_han_shu(ren_wu_ji, t.count, medal); break;
    case task_kind::accidents: wan_cheng_ji_ci_yi_wai_ji_sha_han_shu(ren_wu_ji, t.count, medal); break;
    case task_kind::score: wan_cheng_duo_shao_de_fen_han_shu(ren_wu_ji, t.count, medal); break;
    case task_kind::high_value: ji_sha_ji_ge_gao_jia_zi_mu_biao_han_shu(ren_wu_ji, t.count, medal); break;
    case task_kind::moving_kills: wan_cheng_ji_ci_yi_dong_ji_sha_han_shu(ren_wu_ji, t.count, medal); break;
    case task_kind::destructions: wan_cheng_duo_ge_mu_biao_po_huai_han_shu(ren_wu_ji, t.count, medal); break;
    case task_kind::moving_headshots: wan_cheng_ji_ci_yi_dong_bao_tou_han_shu(ren_wu_ji, t.count, medal); break;
    case task_kind::quick_kills: kuai_shu_ji_sha_han_shu(ren_wu_ji, t.count, medal); break;
    case task_kind::one_shot_doubles: yi_qiang_ji_sha_2_ge_di_ren_ji_ci_han_shu(ren_wu_ji, t.count, medal); break;
    case task_kind::end_time_kills: jie_shu_shi_jian_nei_wang_cheng_ji_ci_ji_sha_han_shu(ren_wu_ji, t.count, medal); break;
    case task_kind::quick_headshots: wan_cheng_duo_ci_kuai_shu_bao_tou_han_shu(ren_wu_ji, t.count, medal); break;
    case task_kind::not_discovered: bu_bei_fa_xian_han_shu(ren_wu_ji, medal); break;
    case task_kind::shot_limit: zhi_kai_ji_qiang_guo_guan(ren_wu_ji, t.count, medal); break;
    case task_kind::one_minute: zai_shi_jian_nei_wan_cheng_zhu_mu_biao_ji_sha_han_shu(ren_wu_ji, medal); break;
  }
}

void campaign_manager::wan_cheng_ji_ci_bao_tou_ji_sha_han_shu(int ren_wu_ji, int shu_liang, int medal) {
  count_task(ren_wu_ji, c_.bao_tou_shu_liang, shu_liang, medal);
}
void campaign_manager::ji_sha_gu_ding_shu_liang_jing_wei_han_shu(int ren_wu_ji, int shu_liang, int medal) {
  count_task(ren_wu_ji, c_.ji_sha_jing_wei_shu_liang, shu_liang, medal);
}
void campaign_manager::wan_cheng_ji_ci_yi_wai_ji_sha_han_shu(int ren_wu_ji, int shu_liang, int medal) {
  count_task(ren_wu_ji, c_.yi_wai_ji_sha_shu_liang, shu_liang, medal);
}
void campaign_manager::wan_cheng_duo_shao_de_fen_han_shu(int ren_wu_ji, int de_fen, int medal) {
  // The score is worked out only while the task is open: once met, it keeps that value.
  if (ren_wu_ji == marker(ren_wu_ji)) you_xi_nei_de_fen();
  count_task(ren_wu_ji, c_.you_xi_dang_qian_de_feng, de_fen, medal);
}
void campaign_manager::ji_sha_ji_ge_gao_jia_zi_mu_biao_han_shu(int ren_wu_ji, int shu_liang, int medal) {
  count_task(ren_wu_ji, c_.ji_sha_gao_jia_zi_mu_biao_shu_liang, shu_liang, medal);
}
void campaign_manager::wan_cheng_ji_ci_yi_dong_ji_sha_han_shu(int ren_wu_ji, int shu_liang, int medal) {
  count_task(ren_wu_ji, c_.yi_dong_ji_sha_shu_liang, shu_liang, medal);
}
void campaign_manager::wan_cheng_duo_ge_mu_biao_po_huai_han_shu(int ren_wu_ji, int shu_liang, int medal) {
  count_task(ren_wu_ji, c_.te_shu_po_huai, shu_liang, medal);
}
void campaign_manager::wan_cheng_ji_ci_yi_dong_bao_tou_han_shu(int ren_wu_ji, int shu_liang, int medal) {
  count_task(ren_wu_ji, c_.yi_dong_bao_tou_shu_liang, shu_liang, medal);
}

void campaign_manager::count_new_kills() {
  // The chain is as long as the kills that came while its window stayed open, the first included;
  // a shot that drops two adds both. Once the window closes, the next kill starts a new chain. The
  // window, like every timer of the mission, stands still while a panel holds play.
  if (kuai_shu_ji_sha_K) {
    ji_sha_ji_shi_ji -= play_time();
    if (ji_sha_ji_shi_ji <= 0.0f) {
      kuai_shu_ji_sha_K = false;
      kuai_shu_ji_sha_shu_liang = 0;
    }
  }
  const int fresh = c_.ji_sha_shu_liang - shang_yi_ge_ji_sha_shu;
  if (fresh == 0) return;
  kuai_shu_ji_sha_shu_liang = kuai_shu_ji_sha_K ? kuai_shu_ji_sha_shu_liang + fresh : fresh;
  kuai_shu_ji_sha_K = true;
  ji_sha_ji_shi_ji = chain_window;
  shang_yi_ge_ji_sha_shu = c_.ji_sha_shu_liang;
}

void campaign_manager::count_new_headshots() {
  if (kuai_shu_bao_tou_K) {
    kuai_shu_bao_tou_ji_shi_qi -= play_time();
    if (kuai_shu_bao_tou_ji_shi_qi <= 0.0f) {
      kuai_shu_bao_tou_K = false;
      kuai_shu_bao_tou_shu_liang = 0;
    }
  }
  const int fresh = c_.bao_tou_shu_liang - shang_yi_ci_bao_tou_shu_liang;
  if (fresh == 0) return;
  kuai_shu_bao_tou_shu_liang = kuai_shu_bao_tou_K ? kuai_shu_bao_tou_shu_liang + fresh : fresh;
  kuai_shu_bao_tou_K = true;
  kuai_shu_bao_tou_ji_shi_qi = chain_window;
  shang_yi_ci_bao_tou_shu_liang = c_.bao_tou_shu_liang;
}

void campaign_manager::kuai_shu_ji_sha_han_shu(int ren_wu_ji, int shu_liang, int medal) {
  // A met chain keeps the length it was met with, for the score.
  if (ren_wu_ji != marker(ren_wu_ji)) return;
  count_new_kills();
  count_task(ren_wu_ji, kuai_shu_ji_sha_shu_liang, shu_liang, medal);
}

void campaign_manager::yi_qiang_ji_sha_2_ge_di_ren_ji_ci_han_shu(int ren_wu_ji, int shu_liang, int medal) {
  // Kills belong to the shot that was last fired when they are seen: a bullet's victims fall within a
  // frame of it, long before the rifle can fire again. A shot counts once, at its second kill.
  const int fresh = c_.ji_sha_shu_liang - shang_yi_ge_ji_sha_shu;
  if (fresh != 0) {
    if (c_.kai_qiang_shu != shot_of_last_kills_) {
      shot_of_last_kills_ = c_.kai_qiang_shu;
      kills_of_that_shot_ = 0;
    }
    const int before = kills_of_that_shot_;
    kills_of_that_shot_ += fresh;
    if (before < 2 && kills_of_that_shot_ >= 2) ++yi_qiang_2_sha_shu;
    shang_yi_ge_ji_sha_shu = c_.ji_sha_shu_liang;
  }
  count_task(ren_wu_ji, yi_qiang_2_sha_shu, shu_liang, medal);
}

void campaign_manager::jie_shu_shi_jian_nei_wang_cheng_ji_ci_ji_sha_han_shu(int ren_wu_ji, int shu_liang, int medal) {
  if (ren_wu_ji != marker(ren_wu_ji)) return;
  c_.jie_shu_shi_jian_nei_wan_cheng_ji_sha_shu_liang = c_.ji_sha_jing_wei_shu_liang - jie_shu_qian_ji_sha_shu_liang;
  // Only the guards that fall after the main target count.
  if (!c_.ji_sha_zhu_yao_mu_biao) {
    show_progress(ren_wu_ji, c_.jie_shu_shi_jian_nei_wan_cheng_ji_sha_shu_liang, shu_liang);
    jie_shu_qian_ji_sha_shu_liang = c_.ji_sha_jing_wei_shu_liang;
    return;
  }
  count_task(ren_wu_ji, c_.jie_shu_shi_jian_nei_wan_cheng_ji_sha_shu_liang, shu_liang, medal);
}

void campaign_manager::wan_cheng_duo_ci_kuai_shu_bao_tou_han_shu(int ren_wu_ji, int shu_liang, int medal) {
  if (ren_wu_ji != marker(ren_wu_ji)) return;
  count_new_headshots();
  count_task(ren_wu_ji, kuai_shu_bao_tou_shu_liang, shu_liang, medal);
}

// Unlike the counting tasks, this one holds as met from the first frame and can only be lost.
// Until you_ren_fa_xian_le is true, meet runs every frame and the marker stays open.
void campaign_manager::bu_bei_fa_xian_han_shu(int ren_wu_ji, int medal) {
  if (ren_wu_ji != marker(ren_wu_ji)) return;
  slot_parts p = slot(ren_wu_ji);
  if (c_.you_ren_fa_xian_le) {
    write(p.settlement, "敌人发现了尸体");
    write(p.in_game, "敌人发现了尸体");
    colour(p.settlement, red);
    colour(p.in_game, red);
    show(p.settlement_tick, false);
    marker(ren_wu_ji) = 10;
    lose_medal(medal);
    return;
  }
  write(p.in_game, "敌人没有发现尸体");
  meet(ren_wu_ji, "敌人没有发现尸体", medal, false);
}

void campaign_manager::zhi_kai_ji_qiang_guo_guan(int ren_wu_ji, int shu_liang, int medal) {
  if (ren_wu_ji != marker(ren_wu_ji)) return;
  slot_parts p = slot(ren_wu_ji);
  const std::string limit = rules_.shot_limit_names_limit ? std::to_string(shu_liang) : "1";
  const std::string text = "只开" + limit + "一枪:以开" + std::to_string(c_.kai_qiang_shu) + "枪";
  write(p.in_game, text);
  if (c_.kai_qiang_shu > shu_liang) {
    // The settlement keeps the line of the last shot within the limit; only the task list shows the
    // shot that broke it.
    show(p.settlement_tick, false);
    colour(p.settlement, red);
    colour(p.in_game, red);
    lose_medal(medal);
    marker(ren_wu_ji) = 10;
    return;
  }
  meet(ren_wu_ji, text, medal, false);
}

void campaign_manager::zai_shi_jian_nei_wan_cheng_zhu_mu_biao_ji_sha_han_shu(int ren_wu_ji, int medal) {
  if (ren_wu_ji != marker(ren_wu_ji)) return;
  slot_parts p = slot(ren_wu_ji);
  // The clock starts at 300 seconds, so 241 left is within the first minute and 240 is not. No
  // medal needs taking back, as none is given before the fall. A task met in time has already
  // returned above and stays green.
  if (ren_wu_dao_ji_shi_qi <= first_minute_running) {
    colour(p.in_game, red);
    return;
  }
  const std::string text = "在一分钟内完成击倒主要目标任务";
  write(p.in_game, text);
  if (!c_.ji_sha_zhu_yao_mu_biao) return;
  meet(ren_wu_ji, text, medal, true);
  marker(ren_wu_ji) = 10;
}

void campaign_manager::ji_sha_zhu_yao_mu_biao_han_shu(int na_yi_guan_xing_xing) {
  if (!c_.ji_sha_zhu_yao_mu_biao) return;
  if (!fall_seen_) {
    // The one-minute bonus goes by the clock at the fall, not at the settlement eleven seconds on.
    fall_seen_ = true;
    fell_in_first_minute_ = ren_wu_dao_ji_shi_qi > first_minute_running;
    if (rules_.fall_counts_play) ++dan_li::you_xi_ci_shu;
  }
  show(you_xi_gou_3, true);
  colour(you_xi_ren_wu_3.get(), green);
  show(jie_shu_ji_shi_qi, true);
  jie_shu_dao_ji_shi_shi_jian -= play_time();
  if (jie_shu_dao_ji_shi_shi_jian <= 0.0f) {
    if (engine::object* ad = Example_.get()) engine::deliver(*ad, "LoadRewardAd");
    show(jie_suan_jie_mian, true);
    show(you_xi_gou_3, true);
    engine::ui_text* label = text_on(jie_suan_3);
    write(label, "击倒主要目标(过关任务)");
    colour(label, green);
    show(gou_3, true);
    wan_cheng_ren_wu_shu = 1;
    dan_li::guan_ka_xun_zhang_shu_liang[na_yi_guan_xing_xing] = 1;
    jie_shu_dao_ji_shi_shi_jian = 10.0f;
    jie_suan_bu_zhou = 1;
    if (engine::object* group = dang_qian_guan_ka.get(); group && !group->destroyed())
      host_.owner_scene().destroy(*group);
    dan_li::kai_qi_jie_mian_cao_zuo = true;
  }
  // The countdown says what it counts down to: the mission is done, the settlement follows.
  write(text_on(jie_shu_ji_shi_qi), "任务完成 " + std::to_string(static_cast<int>(jie_shu_dao_ji_shi_shi_jian)));
}

// The weights match the lines of jie_suan_han_shu; changing one side alone would value a feat
// differently in the task and in the settlement. Two headshots and one guard give 2 * 900 + 500 =
// 2300. Staying undiscovered, the first-minute bonus and unused shots are left out.
void campaign_manager::you_xi_nei_de_fen() {
  c_.you_xi_dang_qian_de_feng = 1000 * c_.yi_wai_ji_sha_shu_liang + 600 * c_.yi_dong_ji_sha_shu_liang +
                                1200 * c_.yi_dong_bao_tou_shu_liang + 800 * c_.te_shu_po_huai +
                                1300 * yi_qiang_2_sha_shu + 500 * c_.ji_sha_jing_wei_shu_liang +
                                1800 * c_.ji_sha_gao_jia_zi_mu_biao_shu_liang +
                                700 * (kuai_shu_ji_sha_shu_liang + c_.jie_shu_shi_jian_nei_wan_cheng_ji_sha_shu_liang) +
                                900 * (c_.bao_tou_shu_liang + kuai_shu_bao_tou_shu_liang);
}

}  // namespace game
