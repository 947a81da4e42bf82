// One frame of the mission loop: an advert reward that came in, the shortcuts, the corpse watch, the
// alarm and the clock that fail a mission, and the level's tasks until the settlement.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/components/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/messages.h"
#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/characters/TU_guai_wu__zhu_yao_mu_biao.h"
#include "game/characters/jin_wei_GAO_KONG.h"
#include "game/characters/jing_wei.h"
#include "game/mission/campaign_manager.h"
#include "game/mission/campaign_ui.h"
#include "game/player/play_time.h"
#include "game/mission/tagged.h"
#include "game/state/dan_li.h"

namespace game {

using namespace campaign_ui;

namespace {

// The last level of the second campaign; nothing is unlocked beyond it.
constexpr int last_campaign_level = 39;
constexpr float corpse_seen_within = 10.0f;
constexpr float corpse_seen_from_above_within = 18.0f;
constexpr const char* alarm_sounded = "警报拉响";
constexpr const char* time_ran_out = "时间用完";

/// A living walker that sees a corpse: the first one it heads for; with one already known, the
/// count of every corpse in the level, which its own logic weighs.
template <class Character>
void notice(engine::object& who, engine::vec3 corpse, int corpses) {
  auto* c = who.get<Character>();
  if (!c || !c->huo_zhe) return;
  if (c->fa_shi_ti_K) {
    c->fa_shi_ti_ci_shu = corpses;
  } else {
    c->fa_shi_ti_K = true;
    c->dang_qian_mu_biao = corpse;
  }
}

}  // namespace

void campaign_manager::mission_loop() {
  // 1. A video watched to the end pays out.
  if (c_.kan_wan_guang_gao_huo_de_jiang_li) {
    video_claim();
    c_.kan_wan_guang_gao_huo_de_jiang_li = false;
  }
  engine::input_state& in = host_.world().input;
  // 2.
  if (rules_.key_m && in.key_pressed("M")) dan_li::zai_na_li_kan_guang_gao = rules_.advert_place;
  // 3.
  if (dang_qian_guan_ka) corpse_watch();
  // 4. One siren per run; while the main target lives the alarm ends the mission.
  if (dan_li::bao_jing_K) {
    if (_AudioSource_K) {
      if (auto* a = _AudioSource.get()) a->play();
      _AudioSource_K = false;
    }
    if (!c_.ji_sha_zhu_yao_mu_biao) fail(alarm_sounded);
  }
  // 5.
  keys();
  // 6.
  run_clock();
  free_mouse_on_panels();
  // 7.
  const int level = dan_li::dang_qian_guan_ka;
  const campaign_level* row = rules_.level(level);
  if (!row) return;
  if (jie_suan_bu_zhou == 0) {
    run_task(1, row->task_1, 3 * level);
    run_task(2, row->task_2, 3 * level + 1);
    ji_sha_zhu_yao_mu_biao_han_shu(3 * level + 2);
  } else if (jie_suan_bu_zhou == 1) {
    if (dan_li::tong_guo_guan_ka == level && level < last_campaign_level) dan_li::tong_guo_guan_ka = level + 1;
    dan_li::kai_qi_jie_mian_cao_zuo = true;
    jie_suan_bu_zhou = 2;
    jie_suan_han_shu();
  }
}

void campaign_manager::corpse_watch() {
  const engine::scene& s = host_.owner_scene();
  // The tag searches run only after a death (or at the start), not every frame.
  if (shang_yi_ci_huo_zhe_guai_wu_shu != c_.huo_zhe_jing_wei) {
    if (c_.huo_zhe_jing_wei > 0) {
      _jing_wei_G = tagged(s, "ren_G");
      _jing_wei = tagged(s, "jin_wei");
      _te_shu_ren = tagged(s, "te_shu_ren");
      gau_wu_S = tagged(s, "guai_wu_si_wang");
    }
    c_.huo_zhe_jing_wei = static_cast<int>(_jing_wei.size() + _te_shu_ren.size());
    shang_yi_ci_huo_zhe_guai_wu_shu = c_.huo_zhe_jing_wei;
  }
  if (dan_li::bao_jing_K) return;
  const int corpses = static_cast<int>(gau_wu_S.size());
  for (const auto& corpse_ref : gau_wu_S) {
    engine::object* corpse = corpse_ref.get();
    if (!corpse) continue;
    const engine::vec3 at = corpse->position();
    const auto near = [&](engine::object* o, float within) { return glm::distance(o->position(), at) < within; };
    for (const auto& g : _jing_wei)
      if (engine::object* o = g.get(); o && near(o, corpse_seen_within)) notice<jing_wei>(*o, at, corpses);
    for (const auto& t : _te_shu_ren)
      if (engine::object* o = t.get(); o && near(o, corpse_seen_within))
        notice<TU_guai_wu__zhu_yao_mu_biao>(*o, at, corpses);
    for (const auto& h : _jing_wei_G) {
      engine::object* o = h.get();
      if (!o || !near(o, corpse_seen_from_above_within)) continue;
      auto* high = o->get<jin_wei_GAO_KONG>();
      if (high && !high->fa_shi_ti_K) {
        high->fa_shi_ti_K = true;
        high->dang_qian_mu_biao = at;
      }
    }
  }
}

void campaign_manager::keys() {
  const engine::input_state& in = host_.world().input;
  // The leave question has the keys while it is up: Escape answers no, the shortcuts wait.
  if (engine::object* question = li_kai_que_ren.get(); question && question->active_self()) {
    if (in.key_pressed("Escape")) engine::deliver(*question, "no");
    return;
  }
  if (in.key_pressed("D")) ji_xu_you_xi();
  if (in.key_pressed("K")) fan_hui_jie_mian();
  if (in.key_pressed("G")) chong_xin_kai_shi_you_xi();
  if (rules_.has_guide && in.key_pressed("F")) guide_next_step();
  // Escape pauses a running mission and, on the pause panel, resumes it; it leaves the briefing, the
  // guide, the kill sequence and the end panels alone.
  if (in.key_pressed("Escape")) {
    const bool paused = shown(ren_wu__mian_ban) && !shown(que_ren_an_niu);
    if (paused) ji_xu_you_xi();
    else if (!dan_li::kai_qi_jie_mian_cao_zuo && !panel_up()) zhan_ting_han_shu();
  }
}

bool campaign_manager::panel_up() const {
  bool guide = false;
  if (guide_pages_)
    for (const auto& page : *guide_pages_) guide = guide || shown(page);
  return guide || shown(ren_wu__mian_ban) || shown(jie_suan_jie_mian) || shown(ren_wu_shi_bai) || shown(li_kai_que_ren);
}

void campaign_manager::free_mouse_on_panels() {
  // In the desktop scheme the mouse turns the view; a panel needs it as a pointer.
  if (!dan_li::shou_ji_dian_nao) host_.world().input.cursor_locked = !panel_up();
}

float campaign_manager::play_time() const { return game::play_time(host_.world().time.delta); }

void campaign_manager::run_clock() {
  if (static_cast<int>(ren_wu_dao_ji_shi_qi) >= 1) {
    // The five minutes are minutes of play: the briefing, the guide and the pause cost none of
    // them, and a failed mission's clock stands where it failed.
    yi_fen_zhong -= shown(ren_wu_shi_bai) ? 0.0f : play_time();
    if (yi_fen_zhong <= 0.0f) {
      yi_fen_zhong = 60.0f;
      ren_wu_dao_ji_shi_qi -= 60.0f;
    }
    write(ren_wu_dao_ji_shi_qi_Text.get(), clock_text());
  } else if (!c_.ji_sha_zhu_yao_mu_biao) {
    fail(time_ran_out);
  }
}

std::string campaign_manager::clock_text() const {
  // Whole minutes still to start, plus what is left of the running one: the time left, shown
  // rounded up, so it reads 05：00 at the start and 00：00 only once it has run out.
  const float left = std::max(0.0f, ren_wu_dao_ji_shi_qi - 60.0f + yi_fen_zhong);
  const int seconds = static_cast<int>(std::ceil(left - 1e-4f));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d：%02d", seconds / 60, seconds % 60);
  return buf;
}

void campaign_manager::fail(const char* why) {
  // The panel tells the cause it opened for; what else goes wrong behind it changes nothing.
  if (!shown(ren_wu_shi_bai)) write(shi_bai_yuan_yin.get(), why);
  show(ren_wu_shi_bai, true);
  if (engine::object* group = dang_qian_guan_ka.get(); group && !group->destroyed())
    host_.owner_scene().destroy(*group);
  dan_li::kai_qi_jie_mian_cao_zuo = true;
}

}  // namespace game
