#include "game/characters/zhu_yao_mu_biao_guai.h"

#include "engine/components/animator.h"
#include "engine/components/audio_source.h"
#include "engine/components/nav_agent.h"
#include "engine/core/object.h"
#include "engine/scene/world.h"
#include "game/characters/character_motion.h"
#include "game/mission/mission_answers.h"
#include "game/mission/mission_events.h"
#include "game/state/dan_li.h"

namespace game {

namespace {
using T = zhu_yao_mu_biao_guai;
namespace m = character_motion;

constexpr float standing_at = 0.3f;
constexpr float arrived_at = 0.5f;
constexpr float walk_speed = 1.0f;
constexpr float flee_speed = 3.0f;
constexpr float alarm_delay = 3.0f;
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

engine::object* T::story_point() const {
  if (dang_qian_ju_qing_dian < 0 || dang_qian_ju_qing_dian >= static_cast<int>(ju_qiang_dian.size())) return nullptr;
  return ju_qiang_dian[static_cast<std::size_t>(dang_qian_ju_qing_dian)].get();
}

void T::step() {
  if (dan_li::kai_qi_jie_mian_cao_zuo || !huo_zhe) return;
  if (sheng_ming <= 0) {
    die();
    return;
  }
  const float dt = world().time.delta;
  meeting_ = false;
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
  if (dan_li::bao_jing_K && bao_jing_kaI_K) {
    bao_jing_kaI_K = false;
    zhuang_tai = 2;
    dang_qian_ju_qing_dian = 0;
    m::show(wem_hao, false);
  }
  if (sheng_ming != shang_yi_ci_sheng_ming) {
    bao_jing_ji_shi_qi_K = true;
    dang_qian_ju_qing_dian = 0;
    shang_yi_ci_sheng_ming = sheng_ming;
    m::show(wem_hao, false);
    m::show(gan_tan_hao, false);
    zhuang_tai = 4;
  }
  if (bao_jing_ji_shi_qi_K) {
    m::show_marker(gan_tan_hao);
    bao_jing_ji_shi_qi += dt;
    if (bao_jing_ji_shi_qi > alarm_delay) {
      zhuang_tai = 2;
      dang_qian_ju_qing_dian = 0;
      m::show(gan_tan_hao, false);
      dan_li::bao_jing_K = true;
      bao_jing_ji_shi_qi = 0.0f;
      bao_jing_ji_shi_qi_K = false;
    }
  }
  switch (zhuang_tai) {
    case 0: at_story_point(); break;
    case 1: walk_on(); break;
    case 2: flee(); break;
    case 4:
      if (!dan_li::bao_jing_K) {
        m::agent_speed(agent_, 0.0f);
        m::set_int(animator_, "dong_hua", 4);
      }
      break;
    default: break;
  }
}

void T::at_story_point() {
  engine::object* p = story_point();
  if (!p) return;
  if (m::distance(owner(), p->position()) < standing_at) {
    if (!meeting_) m::set_int(animator_, "dong_hua", 0);
    m::agent_speed(agent_, 0.0f);
    m::agent_on(agent_, false);
    owner().set_local_rotation(engine::slerp(owner().local_rotation(), p->rotation(), 0.1f));
    return;
  }
  m::walk(agent_, walk_speed, p->position());
  m::set_int(animator_, "dong_hua", 1);
  m::set_float(animator_, "yi_dong", 1.0f);
}

void T::walk_on() {
  engine::object* p = story_point();
  if (!p) return;
  m::set_int(animator_, "dong_hua", 1);
  m::set_float(animator_, "yi_dong", 1.0f);
  m::walk(agent_, walk_speed, p->position());
  if (m::distance(owner(), p->position()) >= arrived_at) return;
  // Back at the exit with its business done: it got away.
  if (dang_qian_ju_qing_dian <= 0) dan_li::bao_jing_K = true;
  zhuang_tai = 0;
  deng_dai_ji_shi_qi_K = true;
  deng_dai_shi_jian = meeting_time;
}

void T::flee() {
  engine::object* p = story_point();
  if (!p) return;
  m::set_int(animator_, "dong_hua", 1);
  m::set_float(animator_, "yi_dong", 2.0f);
  m::walk(agent_, flee_speed, p->position());
  if (m::distance(owner(), p->position()) < arrived_at) dan_li::you_xi_shi_bai = true;
}

void T::die() {
  m::show(ying_zi, false);
  m::agent_on(agent_, false);
  huo_zhe = false;
  owner().set_tag("guai_wu_si_wang");
  m::show(gan_tan_hao, false);
  m::show(wem_hao, false);
  m::show(miao_zhun_te_xiao, false);
  mission_events::report({.kind = mission_event_kind::death, .target = mission_target::officer, .by = hit_by});
  m::set_int(animator_, "dong_hua", 10);
}

}  // namespace game
