// The level's set-up: every counter and run value back to the start, the level's group made from its
// template, the three task lines on the mission panel, the kill goal, and play frozen behind the
// briefing (or, on the river's first level, behind its intro).
#include "engine/components/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/mission/campaign_ui.h"
#include "game/mission/level_group.h"
#include "game/mission/stand_alone_manager.h"
#include "game/player/UI_wan_jia.h"
#include "game/state/dan_li.h"

namespace game {

using namespace campaign_ui;

stand_alone_manager::stand_alone_manager(engine::component& host, const stand_alone_rules& rules,
                                         single_scene_counter_values& counters, single_scene_counter_values* shared_goal)
    : host_(host), rules_(rules), c_(counters), shared_goal_(shared_goal) {}

void stand_alone_manager::attach_guide(std::vector<engine::obj_ref>* pages, int* next_page) {
  guide_pages_ = pages;
  guide_next_ = next_page;
}

void stand_alone_manager::stand_alone_setup() {
  // Every counter of the run starts again, whatever an earlier run or another scene left in it.
  c_ = single_scene_counter_values{};
  c_.huo_zhe_guai_wu_shu = 1;
  shang_yi_ci_huo_zhe_guai_wu_shu = 10;
  jie_shu_dao_ji_shi_shi_jian = 4.0f;
  ren_wu_dao_ji_shi_qi = 0.0f;
  wan_cheng_ren_wu_shu = 0;
  shang_yi_ge_ji_sha_shu = yi_qiang_2_sha_shu = yi_qiang_3_sha_shu = 0;
  _zui_zhong_de_fen = 0;
  gau_wu_H.clear();
  gau_wu_S.clear();
  failed_ = paid_ = false;
  _AudioSource = engine::comp_ref<engine::audio_source>(host_.owner().get<engine::audio_source>());
  _AudioSource_K = true;
  if (engine::object* rig = UI_wan_jia_mo_xing.get()) _UI_wan_jia = engine::comp_ref<UI_wan_jia>(rig->get<UI_wan_jia>());
  if (guide_pages_ && guide_next_) {
    *guide_next_ = 0;
    for (const auto& page : *guide_pages_) show(page, false);
  }
  // A failure flag from an earlier scene must not end this mission in its first frame.
  dan_li::you_xi_shi_bai = false;

  for (const auto* o : {&gou_1, &gou_2, &gou_3, &jie_suan_jie_mian, &ren_wu__mian_ban, &jie_shu_ji_shi_qi,
                        &jiang_li_jie_mian, &ren_wu_shi_bai})
    show(*o, false);
  dan_li::kai_qi_jie_mian_cao_zuo = true;

  // A code of another band gets no group, no tasks and no level step.
  const int code = dan_li::dang_qian_guan_ka;
  place_ = place_of(code);
  slot_ = progress_slot();
  row_ = place_ < 0 ? nullptr : &rules_.levels[static_cast<std::size_t>(place_)];
  if (!row_) return;

  const std::size_t index = static_cast<std::size_t>(place_);
  if (index < guan_ka.size() && !guan_ka[index].empty()) {
    std::string error;
    dang_qian_guan_ka = engine::obj_ref(make_level_group(host_.world(), guan_ka[index], error));
    if (!error.empty()) host_.world().log.alert("the level could not be made: " + error);
  } else {
    host_.world().log.alert("the level has no template: level " + std::to_string(code));
  }

  write(text_on(ren_wu_1), row_->main_text);
  write(text_on(ren_wu_2), row_->second.text);
  write(text_on(ren_wu_3), row_->third.text);
  if (row_->setup_log) host_.world().log.write(row_->setup_log);
  c_.ji_sha_jie_shu_shu_liang = row_->kill_goal;
  // The hit zones judge a deciding kill by either escort manager's goal.
  if (shared_goal_) shared_goal_->ji_sha_jie_shu_shu_liang = row_->kill_goal;
  show(ren_wu__mian_ban, true);
  jie_suan_bu_zhou = 0;
  dan_li::bao_jing_K = row_->alarm_at_start;
  set_up_extra(code, place_);
  show_play_hud();
}

}  // namespace game
