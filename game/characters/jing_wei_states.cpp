// The guard's eight states, one function each, run after the stimuli and the hit check.
#include "engine/components/animator.h"
#include "engine/components/nav_agent.h"
#include "engine/core/object.h"
#include "game/characters/character_motion.h"
#include "game/characters/guard_family.h"
#include "game/characters/jing_wei.h"

namespace game {

namespace m = character_motion;

namespace {

using f = guard_family;

constexpr float run_speed = 3.5f;
constexpr float investigate_time = 6.0f;
constexpr float power_box_time = 8.0f;

}  // namespace

// One state runs per call. A state that changes zhuang_tai takes effect on the next call, and a
// number outside 0 to 7 does nothing.
void jing_wei::run_state(float dt) {
  switch (zhuang_tai) {
    case 0: stand(); break;
    case 1: patrol(); break;
    case 2: suspicious(dt); break;
    case 3: cover(dt); break;
    case 4: hurt(dt); break;
    case 5: inspect_corpse(dt); break;
    case 6: investigate(dt); break;
    case 7: lured(dt); break;
    default: break;
  }
}

// Set again on every frame, so the pose and agent settings left by the previous state do not
// linger.
void jing_wei::stand() {
  m::set_int(animator_, "dong_hua", 0);
  m::set_float(animator_, "dai_ji", 2.0f);
  m::agent_speed(agent_, 0.0f);
  m::agent_on(agent_, false);
}

// A guard turns back the moment it reaches either end of its route.
void jing_wei::patrol() {
  f::patrol(*this, [] { return true; });
}

void jing_wei::suspicious(float dt) { f::suspicious(*this, dt, 1.0f); }

void jing_wei::cover(float dt) {
  f::cover(
      *this, dt,
      [this] {
        // The rifle's display shows one alarm sign per guard that has made it to cover.
        if (bao_jing_ci_shu_K == 0) f::raise_alarm_sign();
        // Marks the sign as raised, so running this callback again adds no second one for the same
        // guard.
        bao_jing_ci_shu_K = 2;
      },
      [this] {
        m::set_int(animator_, "dong_hua", 3);
        m::set_float(animator_, "zhan_dou_duo_bi", 1.0f);
      });
}

void jing_wei::hurt(float dt) { f::hurt(*this, dt); }

void jing_wei::inspect_corpse(float dt) {
  // The distance is measured afresh each frame, so a target that moves away makes the guard run
  // again. Inspection time passes only on frames that get beyond this block.
  if (m::distance(owner(), dang_qian_mu_biao) >= f::near_point) {
    m::walk(agent_, run_speed, dang_qian_mu_biao);
    m::face(owner(), dang_qian_mu_biao, true);
    m::set_int(animator_, "dong_hua", 1);
    m::set_float(animator_, "yi_dong", 3.0f);
    return;
  }
  f::look_at_corpse(*this, dt);
  // Comes after the shared inspection step, so the question mark is hidden even if that step has
  // just shown it.
  m::show(wen_hao, false);
  m::set_int(animator_, "dong_hua", 0);
  m::set_float(animator_, "dai_ji", 1.0f);
  m::walk(agent_, 0.0f, dang_qian_mu_biao);
  f::face_target(*this, dang_qian_mu_biao, false);
}

// Runs to the spot, watches it for six seconds, then goes for cover. The run returns early, so its
// time does not count; if the guard has to run again, the seconds already watched are kept.
void jing_wei::investigate(float dt) {
  if (m::distance(owner(), dang_qian_mu_biao) >= f::near_point) {
    m::walk(agent_, run_speed, dang_qian_mu_biao);
    f::face_target(*this, dang_qian_mu_biao, false);
    m::set_int(animator_, "dong_hua", 1);
    m::set_float(animator_, "yi_dong", 3.0f);
    return;
  }
  m::walk(agent_, 0.0f, dang_qian_mu_biao);
  m::set_int(animator_, "dong_hua", 0);
  m::set_float(animator_, "dai_ji", 1.0f);
  // The marker's rate comes from the time watched before this frame is added.
  m::show_marker(gan_tan_hao, f::marker_rate(ju_bao_ji_shi_qi));
  ju_bao_ji_shi_qi += dt;
  if (ju_bao_ji_shi_qi >= investigate_time) {
    zhuang_tai = 3;
    // Cleared on leaving, or the next investigation would end on its first frame at the spot.
    ju_bao_ji_shi_qi = 0.0f;
  }
}

// Works like investigate() with its own timer, but ends calmly: after eight seconds at the box no
// alarm follows.
void jing_wei::lured(float dt) {
  if (m::distance(owner(), dang_qian_mu_biao) >= f::near_point) {
    f::face_target(*this, dang_qian_mu_biao, false);
    m::walk(agent_, run_speed, dang_qian_mu_biao);
    m::set_int(animator_, "dong_hua", 1);
    m::set_float(animator_, "yi_dong", 3.0f);
    return;
  }
  m::show_marker(wen_hao);
  m::set_int(animator_, "dong_hua", 0);
  m::set_float(animator_, "yi_dong", 2.0f);
  m::walk(agent_, 0.0f, dang_qian_mu_biao);
  f::face_target(*this, dang_qian_mu_biao, false);
  dian_xiang_ji_zhong_ji_shi_qi += dt;
  if (dian_xiang_ji_zhong_ji_shi_qi >= power_box_time) {
    dian_xiang_ji_zhong_ji_shi_qi = 0.0f;
    // Returns to the duty the level gave it: patrol when xun_luo_zhan_gang is set, otherwise
    // standing.
    zhuang_tai = xun_luo_zhan_gang ? 1 : 0;
  }
}

}  // namespace game
