/*
 * Holds the steps shared by the story walkers as free functions over story_walker_fields, with the
 * object, agent and animator passed in by the caller. The functions meet in the state number and
 * the story point index: a wound sets state 4 and starts a timer, and the timer's end raises the
 * global alarm and sets state 2. The caller has to run the countdown every frame, since no other
 * function here moves the timer.
 */
#include "game/characters/story_walker.h"

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/characters/character_motion.h"
#include "game/state/dan_li.h"

namespace game::story_walker {

namespace {
namespace m = character_motion;

constexpr float standing_at = 0.3f;
constexpr float walk_speed = 1.0f;
constexpr float alarm_delay = 3.0f;
constexpr int fleeing = 2;
constexpr int hurt = 4;
constexpr int way_out = 0;
}  // namespace

engine::object* story_point(const story_walker_fields& w) {
  const int i = w.dang_qian_ju_qing_dian;
  // An empty list gives nullptr as well, because index 0 already reaches its size of 0.
  if (i < 0 || i >= static_cast<int>(w.ju_qiang_dian.size())) return nullptr;
  return w.ju_qiang_dian[static_cast<std::size_t>(i)].get();
}

void stand_at(engine::object& self, engine::nav_agent* agent, engine::animator* animator, const engine::object& point,
              bool keep_pose) {
  if (m::distance(self, point.position()) < standing_at) {
    if (!keep_pose) m::set_int(animator, "dong_hua", 0);
    m::agent_speed(agent, 0.0f);
    m::agent_on(agent, false);
    // Each call turns a tenth of the remaining angle: 90 degrees off becomes 81, then 72.9, so the
    // turn slows as it closes.
    self.set_local_rotation(engine::slerp(self.local_rotation(), point.rotation(), 0.1f));
    return;
  }
  m::walk(agent, walk_speed, point.position());
  m::set_int(animator, "dong_hua", 1);
  m::set_float(animator, "yi_dong", 1.0f);
}

bool head_for(engine::object& self, engine::nav_agent* agent, engine::animator* animator, const story_walker_fields& w,
              float speed, float yi_dong, float arrival) {
  engine::object* p = story_point(w);
  if (!p) return false;
  m::set_int(animator, "dong_hua", 1);
  m::set_float(animator, "yi_dong", yi_dong);
  // The walk order is given even on the call that returns true, so the caller must change state on
  // arrival or the walk goes on.
  m::walk(agent, speed, p->position());
  return m::distance(self, p->position()) < arrival;
}

void wait_here(story_walker_fields& w, int seconds) {
  w.zhuang_tai = 0;
  w.deng_dai_ji_shi_qi_K = true;
  w.deng_dai_shi_jian = seconds;
}

void wounded(story_walker_fields& w, bool keep_alarm_mark) {
  // The elapsed time is left alone, so a second wound 2 seconds into the countdown does not extend
  // it.
  w.bao_jing_ji_shi_qi_K = true;
  w.dang_qian_ju_qing_dian = way_out;
  w.shang_yi_ci_sheng_ming = w.sheng_ming;
  m::show(w.wem_hao, false);
  if (!keep_alarm_mark) m::show(w.gan_tan_hao, false);
  w.zhuang_tai = hurt;
}

void stand_hurt(engine::nav_agent* agent, engine::animator* animator) {
  // Once the alarm is up, pose and speed are left to the flight.
  if (dan_li::bao_jing_K) return;
  m::agent_speed(agent, 0.0f);
  m::set_int(animator, "dong_hua", 4);
}

void fall(engine::object& self, story_walker_fields& w, engine::nav_agent* agent, engine::animator* animator) {
  m::show(w.ying_zi, false);
  m::agent_on(agent, false);
  w.huo_zhe = false;
  self.set_tag("guai_wu_si_wang");
  m::show(w.gan_tan_hao, false);
  m::show(w.wem_hao, false);
  m::show(w.miao_zhun_te_xiao, false);
  m::set_int(animator, "dong_hua", 10);
}

void count_down_alarm(story_walker_fields& w, float dt) {
  if (!w.bao_jing_ji_shi_qi_K) return;
  m::show_marker(w.gan_tan_hao);
  w.bao_jing_ji_shi_qi += dt;
  // Exactly 3.0 still waits; 2.99 plus a frame of 0.02 gives 3.01 and goes on.
  if (w.bao_jing_ji_shi_qi <= alarm_delay) return;
  w.zhuang_tai = fleeing;
  w.dang_qian_ju_qing_dian = way_out;
  m::show(w.gan_tan_hao, false);
  dan_li::bao_jing_K = true;
  // Clearing both timer and switch makes this end run once and lets a later wound count from zero.
  w.bao_jing_ji_shi_qi = 0.0f;
  w.bao_jing_ji_shi_qi_K = false;
}

}  // namespace game::story_walker
