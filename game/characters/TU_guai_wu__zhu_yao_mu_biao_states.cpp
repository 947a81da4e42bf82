// The main target's states: the guard's machine with its own speeds, animations and timings, a wait
// at each end of its route, and nothing in the investigate and power-box states.
#include "engine/components/animator.h"
#include "engine/components/nav_agent.h"
#include "engine/core/object.h"
#include "game/characters/TU_guai_wu__zhu_yao_mu_biao.h"
#include "game/characters/character_motion.h"
#include "game/characters/guard_family.h"

namespace game {

namespace {

using T = TU_guai_wu__zhu_yao_mu_biao;
using f = guard_family;
namespace m = character_motion;

}  // namespace

void T::run_state(float dt) {
  switch (zhuang_tai) {
    case 0: stand(); break;
    case 1: patrol(dt); break;
    case 2: suspicious(dt); break;
    case 3: cover(dt); break;
    case 4: hurt(dt); break;
    case 5: inspect_corpse(dt); break;
    default: break;
  }
}

void T::stand() {
  m::set_int(animator_, "dong_hua", 0);
  m::set_float(animator_, "dai_ji", static_cast<float>(dai_ji_dong_hua_ID));
  // The agent stays on: a target shot where it stands still counts as a moving kill.
  m::agent_speed(agent_, 0.0f);
}

// At either end of its route it waits out its time before it turns back, keeping the end point as
// its destination; with no wait time it turns at once, as a guard does.
void T::patrol(float dt) {
  f::patrol(*this, [this, dt] {
    dao_da_wei_zi_deng_dai_ji_shi_qi += dt;
    if (dao_da_wei_zi_deng_dai_ji_shi_qi < dao_da_wei_zi_deng_dai_shi_jian) return false;
    dao_da_wei_zi_deng_dai_ji_shi_qi = 0.0f;
    return true;
  });
}

void T::suspicious(float dt) { f::suspicious(*this, dt, NAN_NV ? 4.0f : 5.0f); }

void T::cover(float dt) {
  // Unlike a guard it raises no alarm sign on the rifle's display from cover, and it waits there
  // standing rather than in the guard's cover-fighting pose.
  f::cover(
      *this, dt, [] {},
      [this] {
        m::set_int(animator_, "dong_hua", 0);
        m::set_float(animator_, "dai_ji", 3.0f);
      });
}

void T::hurt(float dt) {
  f::hurt(*this, dt);
  m::show(wen_hao, false);
}

void T::inspect_corpse(float dt) {
  if (m::distance(owner(), dang_qian_mu_biao) >= f::near_point) {
    f::face_target(*this, dang_qian_mu_biao, true);
    m::walk(agent_, NAN_NV ? 3.2f : 2.8f, dang_qian_mu_biao);
    m::set_int(animator_, "dong_hua", 1);
    m::set_float(animator_, "yi_dong", NAN_NV ? 1.0f : 4.0f);
    return;
  }
  // The corpse itself is an alarm sign on the rifle's display, once.
  if (bao_jing_ci_shu_K == 0) f::raise_alarm_sign();
  bao_jing_ci_shu_K = 2;
  if (cha_kan_shi_ti_dao_ji_shi_K) m::show(wen_hao, false);
  if (f::look_at_corpse(*this, dt)) fa_shi_ti_ci_shu = 2;
  m::set_int(animator_, "dong_hua", 0);
  m::set_float(animator_, "dai_ji", 3.0f);
  m::walk(agent_, 0.0f, dang_qian_mu_biao);
}

}  // namespace game
