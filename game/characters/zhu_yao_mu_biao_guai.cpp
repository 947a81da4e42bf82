/*
 * Drives the officer as a small state machine: each step settles death, the meeting, the alarm and
 * wounds first, then acts on zhuang_tai (0 stand, 1 walk, 2 flee, 4 hurt). Story points steer the
 * walk: 1 is the meeting, 0 the exit. The alarm flag is shared through dan_li, so this class both
 * reacts to it and raises it.
 */
#include "game/characters/zhu_yao_mu_biao_guai.h"

#include "engine/components/animator.h"
#include "engine/components/audio_source.h"
#include "engine/components/nav_agent.h"
#include "engine/core/object.h"
#include "engine/scene/world.h"
#include "game/characters/character_motion.h"
#include "game/characters/story_walker.h"
#include "game/mission/mission_answers.h"
#include "game/mission/mission_events.h"
#include "game/state/dan_li.h"

namespace game {

namespace {
using T = zhu_yao_mu_biao_guai;
namespace m = character_motion;

constexpr float arrived_at = 0.5f;
constexpr float walk_speed = 1.0f;
constexpr float flee_speed = 3.0f;
constexpr int meeting_time = 25;
}

void T::describe(engine::class_builder<T>& b) {
  story_walker_fields::describe(b);
  b.field("bao_jing_kaI_K", &T::bao_jing_kaI_K);
}

void T::setup() {
  bao_jing_ji_shi_qi_K = false;
  deng_dai_ji_shi_qi_K = false;
  bao_jing_kaI_K = true;
  dang_qian_ju_qing_dian = 1;
  huo_zhe = true;
  shang_yi_ci_sheng_ming = sheng_ming;
  zhuang_tai = 1;
  animator_ = owner().get<engine::animator>();
  agent_ = owner().get<engine::nav_agent>();
  audio_ = owner().get<engine::audio_source>();
  m::show(wem_hao, false);
  m::show(gan_tan_hao, false);
  meeting_ = false;
}

void T::step() {
  if (dan_li::kai_qi_jie_mian_cao_zuo || !huo_zhe) return;
  if (sheng_ming <= 0) {
    die();
    return;
  }
  const float dt = world().time.delta;
  meeting_ = false;
  // The wait counts only while the contact is reported at the meeting point. With
  // deng_dai_shi_jian at 25, the officer leaves for point 0 once more than 25 seconds have built
  // up.
  if (deng_dai_ji_shi_qi_K && mission_answers::contact_at_meeting_point()) {
    meeting_ = true;
    m::set_int(animator_, "dong_hua", 7);
    deng_dai_ji_shi_qi += dt;
    if (deng_dai_ji_shi_qi > static_cast<float>(deng_dai_shi_jian)) {
      meeting_ = false;
      deng_dai_ji_shi_qi_K = false;
      zhuang_tai = 1;
      dang_qian_ju_qing_dian = 0;
    }
  }
  // bao_jing_kaI_K lets the alarm redirect it once. Coming after the meeting block, this overrides
  // a walk state set there in the same frame.
  if (dan_li::bao_jing_K && bao_jing_kaI_K) {
    bao_jing_kaI_K = false;
    zhuang_tai = 2;
    dang_qian_ju_qing_dian = 0;
    m::show(wem_hao, false);
  }
  if (sheng_ming != shang_yi_ci_sheng_ming) story_walker::wounded(*this, false);
  story_walker::count_down_alarm(*this, dt);
  switch (zhuang_tai) {
    case 0: at_story_point(); break;
    case 1: walk_on(); break;
    case 2: flee(); break;
    case 4: story_walker::stand_hurt(agent_, animator_); break;
    default: break;
  }
}

void T::at_story_point() {
  if (engine::object* p = story_walker::story_point(*this)) story_walker::stand_at(owner(), agent_, animator_, *p, meeting_);
}

// Reaching point 0 unalarmed also ends in a loss: the flag raised here is seen by the next step,
// which switches to flee() towards the same point, and arrival there sets you_xi_shi_bai.
void T::walk_on() {
  if (!story_walker::head_for(owner(), agent_, animator_, *this, walk_speed, 1.0f, arrived_at)) return;
  // Back at the exit with its business done: it got away.
  if (dang_qian_ju_qing_dian <= 0) dan_li::bao_jing_K = true;
  story_walker::wait_here(*this, meeting_time);
}

void T::flee() {
  if (story_walker::head_for(owner(), agent_, animator_, *this, flee_speed, 2.0f, arrived_at)) dan_li::you_xi_shi_bai = true;
}

void T::die() {
  mission_events::report({.kind = mission_event_kind::death, .target = mission_target::officer, .by = hit_by});
  story_walker::fall(owner(), *this, agent_, animator_);
}

}  // namespace game
