// The fire interval, the shot through the level and its hit dispatch, the shot's effects, the reload.
#include <algorithm>
#include <vector>

#include "engine/components/animator.h"
#include "engine/components/audio_source.h"
#include "engine/components/particle_emitter.h"
#include "engine/scene/ui_widgets.h"
#include "engine/core/messages.h"
#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/characters/campaign_targets.h"
#include "game/mission/mission_events.h"
#include "game/player/UI_wan_jia.h"
#include "game/player/rig_parts.h"
#include "game/state/dan_li.h"

namespace game {

namespace {

constexpr float shot_range = 1200.0f;
constexpr float alert_distance = 8.0f;
constexpr int pool_size = 5;

int next_slot(int s) { return (s + 1) % pool_size; }

}  // namespace

void UI_wan_jia::fire_interval_step() {
  // The rifle's timers run with play: a pause does not work the bolt or fill the magazine.
  kai_huo_shi_jian += play_time();
  if (engine::ui_image* ring = kai_huo.get()) ring->fill_amount = kai_huo_jian_ge > 0.0f ? kai_huo_shi_jian / kai_huo_jian_ge : 1.0f;
  if (kai_huo_shi_jian >= kai_huo_jian_ge) {
    kai_huo_shi_jian = 0.0f;
    kai_huo_ji_shi_qi_K = false;
    kai_huo_shi_jian_dao_le = true;
  }
}

void UI_wan_jia::shot_step() {
  if (dang_qian_zi_dan_shu_liang <= 0) {
    rig::play_sound(SY_mei_you_zi_dan);
  } else {
    const shot_mark shot{.who = shooter::player, .shot = ++shots_fired_};
    mission_events::report({.kind = mission_event_kind::shot_fired, .by = shot});
    kai_qiang_tai_tou = true;
    shang_tai_xai_luo_K = true;
    huo_xu_kai_qiang_hu_xi_shang_tai_K = true;
    {
      // Every hit along the ray is this round's.
      const mission_events::firing in_flight(shot);
      ju_ji_qiang_she_xian();
    }
    kai_huo_jia_dong_hua();
    --dang_qian_zi_dan_shu_liang;
    shua_xin_zi_dan_han_shu();
    kai_huo_shi_jian = 0.0f;
  }
  kai_huo_K_G = false;
  kai_huo_shi_jian_dao_le = false;
  // "Not ready" must always have an interval running that ends it. A request that waited behind a
  // panel, or one long frame, can outlast the interval it started; without a fresh one the rifle
  // would never be ready again.
  if (!kai_huo_ji_shi_qi_K) {
    kai_huo_ji_shi_qi_K = true;
    kai_huo_shi_jian = 0.0f;
  }
}

void UI_wan_jia::ju_ji_qiang_she_xian() {
  engine::object* eye = she_ying_ji.get();
  if (!eye) return;
  engine::scene& s = owner_scene();
  // The rifle's own camera aims the shot, also while the bullet camera's lens shows the picture.
  const engine::vec3 origin = eye->position();
  const engine::vec3 direction = eye->forward();
  std::vector<engine::scene_hit> hits;
  s.ray_all(origin, direction, shot_range, hits);
  for (const engine::scene_hit& h : hits) {
    engine::object* o = h.hit_object;
    if (!o || o->destroyed()) continue;
    const std::string& tag = o->tag();
    if (tag == "di_mian") {
      play_impact(li_zi_di_mian_0_5, li_zi_di_mian_S, h.point, h.normal);
      alert_near(h.point, true, true);
      li_zi_di_mian_S = next_slot(li_zi_di_mian_S);
    } else if (tag == "yi_wai_wu") {
      ji_zhong_mu_biao_K = true;
      play_impact(li_zi_di_mian_0_5, li_zi_di_mian_S, h.point, h.normal);
      engine::deliver(*o, "ji_zhong");
      li_zi_di_mian_S = next_slot(li_zi_di_mian_S);
    } else if (tag == "ren_G" || tag == "ren" || tag == "ren_T") {
      ji_zhong_mu_biao_K = true;
      engine::deliver(*o, "ji_zhong", shot_damage());
      play_impact(li_zi_ren_0_5, li_zi_ren_S, h.point, h.normal);
      if (tag != "ren_G") {
        li_zi_ren_S_shang_yi_ci = li_zi_ren_S;
        alert_near(h.point, tag == "ren", tag == "ren_T");
      }
      li_zi_ren_S = next_slot(li_zi_ren_S);
    }
  }
}

void UI_wan_jia::play_impact(const std::vector<engine::obj_ref>& pool, int slot, engine::vec3 point,
                             engine::vec3 normal) {
  // A level with fewer effect objects than slots simply shows no impact for the missing ones.
  if (slot < 0 || slot >= static_cast<int>(pool.size())) return;
  engine::object* o = pool[static_cast<std::size_t>(slot)].get();
  if (!o) return;
  o->set_position(point);
  o->set_rotation(engine::look_rotation(normal));
  rig::play_emitter(o);
}

void UI_wan_jia::alert_near(engine::vec3 point, bool guards, bool main_targets) {
  // Corpses have lost their living tag, so only the living hear the shot.
  const engine::scene& s = owner_scene();
  const std::vector<engine::obj_ref> none;
  campaign_targets::for_each_near(guards ? campaign_targets::living_guards(s) : none,
                                  main_targets ? campaign_targets::living_main_targets(s) : none, point,
                                  campaign_targets::within(alert_distance),
                                  [&](const engine::obj_ref& c, float) { campaign_targets::noise(c, point); });
}

void UI_wan_jia::kai_huo_jia_dong_hua() {
  if (!M_Z_zhuang_tao) {
    if (auto* a = rifle_animator_.get()) a->set_int("dong_hua", 1);
    if (auto* e = _ParticleSystem.get()) e->play();
  }
  if (!_AudioSource.empty()) {
    // Three sources in turn, so a shot does not cut off the tail of the one before.
    const auto n = static_cast<int>(_AudioSource.size());
    rig::play_sound(_AudioSource[static_cast<std::size_t>(((sheng_yin_wei_zi % n) + n) % n)]);
    sheng_yin_wei_zi = (std::max(sheng_yin_wei_zi, 0) + 1) % 3;
  }
  if (dan_qian_dan_ke >= 0 && dan_qian_dan_ke < static_cast<int>(zi_dan_ke.size())) {
    if (auto* casing = zi_dan_ke[static_cast<std::size_t>(dan_qian_dan_ke)].get()) {
      casing->play();
      dan_qian_dan_ke = (dan_qian_dan_ke + 1) % 3;
    }
  }
}

void UI_wan_jia::reload_step() {
  // The scope comes down before the hands can reach the magazine.
  if (M_Z_zhuang_tao) {
    miao_zhun();
    return;
  }
  if (huan_dan_dong_hua_yi_ci_K) {
    if (auto* a = rifle_animator_.get()) a->set_int("dong_hua", 2);
    rig::play_sound(SY_ju_ji_qiang_shang_tang);
    huan_dan_dong_hua_yi_ci_K = false;
  }
  huan_dan_jia_ji_shi_qi += play_time();
  if (huan_dan_jia_ji_shi_qi >= shang_dan_kai_jing_jian_ge) {
    if (auto* a = rifle_animator_.get()) a->set_int("dong_hua", 0);
    huan_dan_jia_K = false;
    huan_dan_jia_ji_shi_qi = 0.0f;
    dang_qian_zi_dan_shu_liang = zui_da_dan_rong;
    shua_xin_zi_dan_han_shu();
    huan_dan_dong_hua_yi_ci_K = true;
  }
}

}  // namespace game
