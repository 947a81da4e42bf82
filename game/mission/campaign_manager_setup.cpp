// The level's set-up: every per-run value back to the start, the level's group of objects made from
// its template, its three task texts written into the panels, and play frozen behind the briefing.
#include "game/mission/campaign_manager.h"

#include "engine/components/audio_source.h"
#include "engine/core/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/mission/campaign_ui.h"
#include "game/mission/level_group.h"
#include "game/state/dan_li.h"

namespace game {

using namespace campaign_ui;

namespace {

constexpr const char* main_task_panel_text = "击倒主要目标（过关任务）";
constexpr const char* main_task_play_text = "击倒主要目标(过关任务)";

}  // namespace

campaign_manager::campaign_manager(engine::component& host, const campaign_rules& rules, campaign_counter_values& counters)
    : host_(host), rules_(rules), c_(counters) {}

void campaign_manager::attach_guide(std::vector<engine::obj_ref>* pages, int* next_page) {
  guide_pages_ = pages;
  guide_next_ = next_page;
}

void campaign_manager::set_up_level() {
  // 1-3. Nothing of an earlier run survives, in this manager or in its counters.
  c_.kan_wan_guang_gao_huo_de_jiang_li = false;
  jie_shu_qian_ji_sha_shu_liang = zui_zhong_de_fen_shu_zi = 0;
  kuai_shu_bao_tou_shu_liang = shang_yi_ci_bao_tou_shu_liang = kuai_shu_ji_sha_shu_liang = 0;
  kuai_shu_bao_tou_K = kuai_shu_ji_sha_K = false;
  kuai_shu_bao_tou_ji_shi_qi = ji_sha_ji_shi_ji = 8.0f;
  c_.clear_for_level();
  // Differs from the living count, so the corpse watch fetches its lists in the first frame.
  shang_yi_ci_huo_zhe_guai_wu_shu = 10;
  shot_of_last_kills_ = -1;
  kills_of_that_shot_ = 0;
  fall_seen_ = fell_in_first_minute_ = false;
  claimed_ = false;
  // 4.
  ren_wu_1_shu_zi = 1;
  ren_wu_2_shu_zi = 2;
  // 5. The guide's pages wait for the first play's continue.
  if (guide_pages_ && guide_next_) {
    *guide_next_ = 0;
    for (const auto& page : *guide_pages_) show(page, false);
  }
  // 6. Five minutes.
  ren_wu_dao_ji_shi_qi = 300.0f;
  yi_fen_zhong = 60.0f;
  // 7.
  _AudioSource = engine::comp_ref<engine::audio_source>(host_.owner().get<engine::audio_source>());
  _AudioSource_K = true;
  // 8-11. The briefing is up and play is frozen behind it.
  jie_shu_dao_ji_shi_shi_jian = 11.0f;
  wan_cheng_ren_wu_shu = 0;
  for (const auto* tick : {&gou_1, &gou_2, &gou_3, &you_xi_gou_1, &you_xi_gou_2, &you_xi_gou_3}) show(*tick, false);
  dan_li::kai_qi_jie_mian_cao_zuo = true;
  show(jie_suan_jie_mian, false);
  show(jie_shu_ji_shi_qi, false);
  show(ren_wu_shi_bai, false);
  write(ren_wu_dao_ji_shi_qi_Text.get(), clock_text());

  // 12. A level of the other campaign (or none) gets no group and no tasks.
  const int level = dan_li::dang_qian_guan_ka;
  const campaign_level* row = rules_.level(level);
  if (!row) return;
  // What this run may change and only a payout keeps.
  for (int k = 0; k < 3; ++k) medals_at_start_[static_cast<std::size_t>(k)] = dan_li::guan_ka_xun_zhang_shu_liang[3 * level + k];
  unlocked_at_start_ = dan_li::tong_guo_guan_ka;

  // 13.
  const std::size_t index = static_cast<std::size_t>(template_index(*rules_.band, level));
  // A level that cannot be made is no level to play: the runner hears of it and ends the run, or
  // goes back to the menu.
  if (index < guan_ka.size() && !guan_ka[index].empty()) {
    std::string error;
    dang_qian_guan_ka = engine::obj_ref(make_level_group(host_.world(), guan_ka[index], error));
    if (!error.empty()) host_.world().report_content_fault("the level could not be made: " + error);
  } else {
    host_.world().report_content_fault("the level has no template: level " + std::to_string(level));
  }

  // 14. A task with a goal shows it from the start, with nothing done yet.
  const auto briefing_text = [](const campaign_task& t) {
    return has_goal(t.kind) ? with_goal(t.text, 0, t.count) : std::string(t.text);
  };
  write(text_on(ren_wu_1), briefing_text(row->task_1));
  write(text_on(jie_suan_1), briefing_text(row->task_1));
  write(text_on(ren_wu_2), briefing_text(row->task_2));
  write(text_on(jie_suan_2), briefing_text(row->task_2));
  write(text_on(ren_wu_3), main_task_panel_text);
  write(text_on(jie_suan_3), main_task_panel_text);
  write(you_xi_ren_wu_3.get(), main_task_play_text);

  // 15.
  jie_suan_bu_zhou = 0;
  dan_li::bao_jing_K = false;
}

}  // namespace game
