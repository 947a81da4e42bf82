// What only the river escort does: its first level's intro (the sniper turns to the heroine's
// crossing while four captions tell the meeting, then to the field of play), and the watch that
// turns an enemy coming near the heroine toward her.
#include <cmath>

#include "engine/components/audio_source.h"
#include "engine/scene/ui_rect.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/characters/xun_luo_guai_wu.h"
#include "game/characters/zhong_jia_bing.h"
#include "game/mission/GM_he_bian.h"
#include "game/mission/campaign_ui.h"
#include "game/mission/level_group.h"
#include "game/player/UI_wan_jia.h"
#include "game/props/ju_qing_wen_zi.h"
#include "game/state/dan_li.h"

namespace game {

using namespace campaign_ui;

namespace {

constexpr int intro_running = 500;
constexpr float intro_wait = 0.5f;
// Where the intro looks: first at the crossing, then over the field of play.
constexpr engine::vec3 crossing_view{10.6f, -50.8f, 0.0f};
constexpr engine::vec3 field_view{12.15f, -4.78f, 0.0f};
// The turns end once the yaw has come this near their goals (in 0 to 360 degrees).
constexpr float crossing_reached_at = 310.1f;
constexpr float field_reached_at = 355.1f;
constexpr float crossing_turn_rate = 3.0f;
constexpr float field_turn_rate = 4.0f;
// A caption hands over to the next one once it has risen to this height.
constexpr float caption_hand_over_y = 240.0f;
constexpr int caption_count = 4;
// From the eighth level on the enemies notice the heroine only at arm's length.
constexpr int close_watch_from_place = 7;
constexpr float danger_radius = 12.0f;
constexpr float close_danger_radius = 1.0f;
// The patrol has turned toward a point of interest.
constexpr int patrol_noticed = 1;

/// A yaw in [0, 360), whatever range the angle was read in.
float yaw_0_360(float degrees) {
  const float r = std::fmod(degrees, 360.0f);
  return r < 0.0f ? r + 360.0f : r;
}

/// An angle in (-180, 180], the range the rifle's own look keeps.
float signed_degrees(float degrees) {
  const float r = yaw_0_360(degrees);
  return r > 180.0f ? r - 360.0f : r;
}

}  // namespace

void GM_he_bian::set_up_extra(int /*code*/, int place) {
  bu_zou_ji_shi_qi = 0.0f;
  guan_ka_bu_zou = 0;
  na_yi_duan_wen_zi = 0;
  guan_ka_1_wen_zi = {"女:我到达目位子。", "我:我看到你了。", "女:你需要消哪里的狙手我才能通过。", "我:好的。"};
  nv_zu_jiao_wei_xian_mu_biao = place >= close_watch_from_place ? close_danger_radius : danger_radius;
  // The manager's source plays nothing but the alarm.
  if (_AudioClip.size() > 1)
    if (auto* a = _AudioSource.get()) a->clip = _AudioClip[1];
  if (place == 0) {
    // The two snipers of the first level have the player in their sights; the intro runs first.
    for (engine::object* enemy : host_.owner_scene().find_by_tag("guai_wu"))
      if (patrol_fields* p = patrol_of(*enemy)) p->kai_huo_mu_biao = wan_jia_mo_xing;
    show(ren_wu__mian_ban, false);
    jie_suan_bu_zhou = intro_running;
    return;
  }
  if (place < stand_alone_band_levels - 1)
    _nv_zhu_jue = engine::obj_ref(host_.owner_scene().find("nv_zhu_jue"));
}

void GM_he_bian::watch_extra() {
  if (dang_qian_guan_ka && place_ >= 0 && place_ < stand_alone_band_levels - 1) heroine_watch();
  if (jie_suan_bu_zhou == intro_running) intro_step();
}

void GM_he_bian::heroine_watch() {
  const engine::object* heroine = _nv_zhu_jue.get();
  if (!heroine || dan_li::bao_jing_K) return;
  const engine::vec3 at = heroine->position();
  for (const auto& enemy_ref : gau_wu_H) {
    engine::object* enemy = enemy_ref.get();
    patrol_fields* p = enemy ? patrol_of(*enemy) : nullptr;
    if (!p || glm::distance(enemy->position(), at) >= nv_zu_jiao_wei_xian_mu_biao) continue;
    if (p->nv_jiao_shi_ti_mu_biao_K > patrol_noticed) continue;
    p->nv_jiao_shi_ti_mu_biao_K = patrol_noticed;
    p->nv_jiao_mu_biao = at;
  }
}

void GM_he_bian::intro_step() {
  engine::object* model = wan_jia_mo_xing.get();
  const float dt = host_.world().time.delta;
  const auto turn = [&](engine::vec3 goal, float rate) {
    model->set_local_rotation(engine::slerp(model->local_rotation(), engine::euler_to_quat(goal), dt * rate));
    return yaw_0_360(model->local_euler_angles().y);
  };
  if (!model) {
    end_intro();
    return;
  }
  switch (guan_ka_bu_zou) {
    case 0:
      dan_li::kai_qi_jie_mian_cao_zuo = true;
      bu_zou_ji_shi_qi += dt;
      if (bu_zou_ji_shi_qi < intro_wait || turn(crossing_view, crossing_turn_rate) > crossing_reached_at) return;
      model->set_local_euler_angles(crossing_view);
      if (UI_wan_jia* rig = _UI_wan_jia.get()) rig->miao_zhun_K = true;
      guan_ka_bu_zou = 1;
      bu_zou_ji_shi_qi = 0.0f;
      show_next_caption();
      return;
    case 1: {
      const engine::object* caption = shi_liju_qing_wen_zi_shi_li_cun_fang.get();
      const auto* rect = caption ? caption->get<engine::ui_rect>() : nullptr;
      // A caption gone (or never made) has handed over as surely as one that rose.
      if (rect && rect->anchored_position.y < caption_hand_over_y) return;
      if (na_yi_duan_wen_zi < caption_count) {
        show_next_caption();
        return;
      }
      guan_ka_bu_zou = 2;
      na_yi_duan_wen_zi = 0;
      if (UI_wan_jia* rig = _UI_wan_jia.get()) rig->miao_zhun_K = true;
      return;
    }
    case 2:
      if (turn(field_view, field_turn_rate) < field_reached_at) return;
      model->set_local_euler_angles(field_view);
      end_intro();
      return;
    default:
      return;
  }
}

void GM_he_bian::end_intro() {
  bu_zou_ji_shi_qi = 0.0f;
  show(ren_wu__mian_ban, true);
  guan_ka_bu_zou = 3;
  jie_suan_bu_zhou = 0;
  // The rifle looks where the intro left the sniper, so play starts from this view, not the level's
  // start view ten degrees away.
  if (UI_wan_jia* rig = _UI_wan_jia.get()) {
    const engine::object* model = wan_jia_mo_xing.get();
    const engine::vec3 at = model ? model->local_euler_angles() : field_view;
    rig->X_xuan_zhuan = signed_degrees(at.x);
    rig->Y_xuan_zhuan = signed_degrees(at.y);
    rig->camAng = engine::vec3(rig->X_xuan_zhuan, rig->Y_xuan_zhuan, 0.0f);
  }
}

void GM_he_bian::show_next_caption() {
  if (na_yi_duan_wen_zi >= caption_count) return;
  const std::string line = guan_ka_1_wen_zi[static_cast<std::size_t>(na_yi_duan_wen_zi)];
  ++na_yi_duan_wen_zi;
  shi_liju_qing_wen_zi_shi_li_cun_fang = engine::obj_ref();
  if (ju_qing_wen_zi.empty()) return;
  std::string error;
  engine::object* caption = make_level_group(host_.world(), ju_qing_wen_zi, error);
  if (!caption) {
    host_.world().log.alert("the caption could not be made: " + error);
    return;
  }
  if (engine::object* canvas = Canvas.get()) caption->set_parent(canvas, false);
  if (auto* c = caption->get<game::ju_qing_wen_zi>()) c->xian_shi_wen_zi = line;
  shi_liju_qing_wen_zi_shi_li_cun_fang = engine::obj_ref(caption);
}

}  // namespace game
