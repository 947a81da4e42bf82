/*
 * Runs the enemy sniper as states held in zhuang_tai: 0 waits for the global alarm, 1 is the
 * reaction to a hit, 2 shows the marker, 3 counts down to raising the alarm and 4 fires. A hit it
 * survives leads to 1 from whatever state it was in, then through 2 and 3 to 4, or straight to 4
 * if the alarm is already up. Death is checked ahead of the states.
 */
#include "game/characters/ju_ji_shou.h"

#include "engine/core/object.h"  // the component references' constructor
#include "engine/components/animator.h"
#include "engine/components/audio_source.h"
#include "engine/scene/world.h"
#include "game/characters/character_motion.h"
#include "game/characters/health_by_level.h"
#include "game/mission/mission_events.h"
#include "game/state/dan_li.h"

namespace game {

namespace {
using T = ju_ji_shou;
namespace m = character_motion;

constexpr float hurt_time = 0.3f;
constexpr float alarm_delay = 4.0f;
}

void T::describe(engine::class_builder<T>& b) {
  b.field("sheng_ming", &T::sheng_ming)
      .field("shang_yi_ge_sheng_ming", &T::shang_yi_ge_sheng_ming)
      .field("ji_zhong_bu_wei", &T::ji_zhong_bu_wei)
      .field("zhuang_tai", &T::zhuang_tai)
      .field("bao_jing_dai_ji_shi", &T::bao_jing_dai_ji_shi)
      .field("kai_huo_jian_ge_shi_jian", &T::kai_huo_jian_ge_shi_jian)
      .field("sui_ji_kai_huo_shi_jian", &T::sui_ji_kai_huo_shi_jian)
      .field("_ParticleSystem", &T::_ParticleSystem)
      .field("miao_zhun_te_xiao", &T::miao_zhun_te_xiao)
      .field("gan_tan_hao", &T::gan_tan_hao)
      .field("si_wang_K", &T::si_wang_K);
}

void T::setup() {
  m::show(gan_tan_hao, false);
  sui_ji_kai_huo_shi_jian = next_interval();
  si_wang_K = false;
  bao_jing_dai_ji_shi = kai_huo_jian_ge_shi_jian = 0.0f;
  zhuang_tai = 0;
  animator_ = owner().get<engine::animator>();
  audio_ = owner().get<engine::audio_source>();
  // Both are set equal because step takes a difference for a new hit; level 4 gives 110.
  sheng_ming = shang_yi_ge_sheng_ming = health_by_level::soldier(dan_li::dang_qian_guan_ka, sheng_ming);
}

float T::next_interval() {
  // Whole seconds, 1, 2 or 3, from the run's one seeded source so a replay fires alike.
  return static_cast<float>(world().random.range(1, 4));
}

void T::step() {
  // This stands before the death check, so a kill made while play is frozen is reported and
  // animated once it resumes.
  if (dan_li::kai_qi_jie_mian_cao_zuo) return;
  if (yi_si_wang()) {
    if (!si_wang_K) die();
    return;
  }
  const float dt = world().time.delta;
  if (sheng_ming != shang_yi_ge_sheng_ming) {
    shang_yi_ge_sheng_ming = sheng_ming;
    zhuang_tai = 1;
    hurt(dt);
    // Without this return the switch would run hurt again in the same frame and count dt twice.
    return;
  }
  switch (zhuang_tai) {
    case 0:
      if (dan_li::bao_jing_K) {
        zhuang_tai = 4;
        m::set_int(animator_, "dong_hua", 1);
      }
      break;
    case 1: hurt(dt); break;
    case 2:
      m::set_int(animator_, "dong_hua", 1);
      m::show_marker(gan_tan_hao);
      zhuang_tai = 3;
      break;
    case 3:
      // A hit does not reset this timer: struck 3 seconds in, the sniper comes back here with 1
      // second left.
      bao_jing_dai_ji_shi += dt;
      if (bao_jing_dai_ji_shi >= alarm_delay) {
        bao_jing_dai_ji_shi = 0.0f;
        zhuang_tai = 4;
        dan_li::bao_jing_K = true;
        m::show(gan_tan_hao, false);
      }
      break;
    case 4:
      kai_huo_jian_ge_shi_jian += dt;
      if (kai_huo_jian_ge_shi_jian >= sui_ji_kai_huo_shi_jian) {
        sui_ji_kai_huo_shi_jian = next_interval();
        kai_huo_jian_ge_shi_jian = 0.0f;
        if (auto* flash = _ParticleSystem.get()) flash->play();
        if (audio_) audio_->play();
      }
      break;
    default: break;
  }
}

void T::hurt(float dt) {
  m::set_int(animator_, "dong_hua", 2);
  // The firing timer also measures the hurt pose; it is zeroed on the way out, so firing begins
  // with a full interval.
  kai_huo_jian_ge_shi_jian += dt;
  if (kai_huo_jian_ge_shi_jian >= hurt_time) {
    kai_huo_jian_ge_shi_jian = 0.0f;
    zhuang_tai = dan_li::bao_jing_K ? 4 : 2;
    m::set_int(animator_, "dong_hua", 1);
  }
}

void T::die() {
  m::show(gan_tan_hao, false);
  m::show(miao_zhun_te_xiao, false);
  mission_events::report({.kind = mission_event_kind::death, .target = mission_target::enemy_sniper, .by = hit_by});
  m::set_int(animator_, "dong_hua", 10);
  // Health stays below 2 from now on, so this flag is what keeps step from reporting the death
  // again.
  si_wang_K = true;
}

}  // namespace game
