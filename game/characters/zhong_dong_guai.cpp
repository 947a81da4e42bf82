#include "game/characters/zhong_dong_guai.h"

#include "engine/components/animator.h"
#include "engine/components/nav_agent.h"
#include "engine/core/object.h"
#include "engine/scene/world.h"
#include "game/characters/character_motion.h"
#include "game/characters/story_walker.h"
#include "game/props/qi_che.h"
#include "game/state/dan_li.h"

namespace game {

namespace {
using T = zhong_dong_guai;
namespace m = character_motion;

constexpr float arrived_at = 0.5f;
// The car is reached a step sooner than a story point: it is boarded from beside the door.
constexpr float car_reached_at = 1.0f;
constexpr float walk_speed = 1.0f;
constexpr float flee_speed = 3.0f;
constexpr int meeting_time = 25;

constexpr int standing = 0;
constexpr int walking = 1;
constexpr int fleeing = 2;
constexpr int hurt = 4;
constexpr int to_the_car = 0;
constexpr int after_the_meeting = 2;
}  // namespace

void T::describe(engine::class_builder<T>& b) {
  story_walker_fields::describe(b);
  b.field("baio_jing_K", &T::baio_jing_K).field("QI_CHE_DE_MO_XING", &T::QI_CHE_DE_MO_XING);
}

void T::setup() {
  bao_jing_ji_shi_qi_K = false;
  deng_dai_ji_shi_qi_K = false;
  baio_jing_K = true;
  dang_qian_ju_qing_dian = 1;
  huo_zhe = true;
  shang_yi_ci_sheng_ming = sheng_ming;
  zhuang_tai = walking;
  hit_by = shot_mark{};
  animator_ = owner().get<engine::animator>();
  agent_ = owner().get<engine::nav_agent>();
  m::show(wem_hao, false);
  m::show(gan_tan_hao, false);
}

void T::step() {
  if (dan_li::kai_qi_jie_mian_cao_zuo || !huo_zhe) return;
  if (sheng_ming <= 0) {
    die();
    return;
  }
  const float dt = world().time.delta;
  // Unlike the officer it waits on nobody: the time runs from its own arrival.
  if (deng_dai_ji_shi_qi_K) {
    deng_dai_ji_shi_qi += dt;
    if (deng_dai_ji_shi_qi > static_cast<float>(deng_dai_shi_jian)) {
      deng_dai_ji_shi_qi = 0.0f;
      deng_dai_ji_shi_qi_K = false;
      zhuang_tai = walking;
      dang_qian_ju_qing_dian = after_the_meeting;
    }
  }
  if (dan_li::bao_jing_K && baio_jing_K) {
    baio_jing_K = false;
    zhuang_tai = fleeing;
    dang_qian_ju_qing_dian = to_the_car;
    m::show(wem_hao, false);
    m::show(gan_tan_hao, false);
  }
  // Unlike the officer's, its exclamation mark stays up over a wound.
  if (sheng_ming != shang_yi_ci_sheng_ming) story_walker::wounded(*this, true);
  story_walker::count_down_alarm(*this, dt);
  switch (zhuang_tai) {
    case standing:
      if (engine::object* p = story_walker::story_point(*this)) story_walker::stand_at(owner(), agent_, animator_, *p, false);
      break;
    case walking: walk_on(); break;
    case fleeing: flee(); break;
    case hurt: story_walker::stand_hurt(agent_, animator_); break;
    default: break;
  }
}

void T::walk_on() {
  if (!story_walker::head_for(owner(), agent_, animator_, *this, walk_speed, 1.0f, arrived_at)) return;
  story_walker::wait_here(*this, meeting_time);
  // The officer starts its talk once it hears the contact is there.
  mission_events::report({.kind = mission_event_kind::arrived, .target = mission_target::contact});
}

void T::flee() {
  if (!story_walker::head_for(owner(), agent_, animator_, *this, flee_speed, 2.0f, car_reached_at)) return;
  // Asked every frame it stands there; the car takes it once it waits for its passenger.
  if (engine::object* car = QI_CHE_DE_MO_XING.get())
    if (auto* c = car->get<qi_che>()) c->bu_zou_ID = qi_che::step_boarding;
}

void T::die() {
  mission_events::report({.kind = mission_event_kind::death, .target = mission_target::contact, .by = hit_by});
  story_walker::fall(owner(), *this, agent_, animator_);
}

}  // namespace game
