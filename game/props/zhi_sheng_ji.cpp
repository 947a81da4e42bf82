/*
 * Runs the helicopter as a state machine over you_xi_bu_zhou, advanced once a frame by step.
 * Flying in leads to attacking by itself; the struck state is written from outside and leads to
 * the fall. Every way of dying goes through sheng_ming: bullets, a crash and the end of the fall
 * only lower it, and the next unfrozen step calls die. The shooter's mark in hit_by is kept until
 * then for the report.
 */
#include "game/props/zhi_sheng_ji.h"

#include "engine/core/messages.h"
#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/characters/health_by_level.h"
#include "game/mission/mission_events.h"
#include "game/props/prop_effects.h"
#include "game/state/dan_li.h"

namespace game {

namespace {
// Per frame, not per second, like every spin tuned to the fixed 60 frames a second.
constexpr float rotor_degrees_per_frame = 20.0f;
// At 60 frames a second the one-second fall turns it by about 240 degrees.
constexpr float fall_spin_degrees_per_frame = 4.0f;
constexpr float flight_speed = 20.0f;
constexpr float arrival_distance = 2.0f;
constexpr int smoke_health = 329;
constexpr float burst_interval = 0.15f;
constexpr float gun_range = 200.0f;
constexpr int gun_damage = 150;
constexpr float fall_seconds = 1.0f;
constexpr float fall_speed = 20.0f;
constexpr float fall_push = 10.0f;
// In this level the helicopter is the threat itself: three seconds of attack fail the mission.
constexpr int deadly_level = 9;
constexpr float deadly_attack_seconds = 3.0f;

bool inside(const engine::object& o, const engine::object& root) {
  // The walk starts at the object itself, so the root counts as inside itself.
  for (const engine::object* p = &o; p; p = p->parent())
    if (p == &root) return true;
  return false;
}

/// Puts the next effect of a pool at the hit, facing out of the surface, and plays it.
void place_effect(std::vector<engine::obj_ref>& pool, int& index, const engine::scene_hit& hit) {
  if (pool.empty()) return;
  if (index < 0 || index >= static_cast<int>(pool.size())) index = 0;
  // An empty slot shows nothing but still uses up its turn. In a pool of three, index 2 plays the
  // last effect and then wraps to 0.
  if (engine::object* fx = pool[static_cast<std::size_t>(index)].get()) {
    fx->set_position(hit.point);
    fx->set_rotation(engine::look_rotation(hit.normal));
    prop_effects::show_and_play(fx);
  }
  if (++index >= static_cast<int>(pool.size())) index = 0;
}
}  // namespace

void zhi_sheng_ji::describe(engine::class_builder<zhi_sheng_ji>& b) {
  b.field("sheng_ming", &zhi_sheng_ji::sheng_ming)
      .field("you_xi_bu_zhou", &zhi_sheng_ji::you_xi_bu_zhou)
      .field("dian_wei_qian", &zhi_sheng_ji::dian_wei_qian)
      .field("dian_wei_qian_ID", &zhi_sheng_ji::dian_wei_qian_ID)
      .field("gen_sui_xuan_zhuan", &zhi_sheng_ji::gen_sui_xuan_zhuan)
      .field("luo_xuan_jiang", &zhi_sheng_ji::luo_xuan_jiang)
      .field("kai_huo_mu_biao", &zhi_sheng_ji::kai_huo_mu_biao)
      .field("qiang_kou_te_xiao", &zhi_sheng_ji::qiang_kou_te_xiao)
      .field("ji_qiang_sheng_ying", &zhi_sheng_ji::ji_qiang_sheng_ying)
      .field("kai_huo_ji_shi_qi", &zhi_sheng_ji::kai_huo_ji_shi_qi)
      .field("TX_di_man", &zhi_sheng_ji::TX_di_man)
      .field("TX_bao_xue", &zhi_sheng_ji::TX_bao_xue)
      .field("TX_tie", &zhi_sheng_ji::TX_tie)
      .field("TX_di_man_ID", &zhi_sheng_ji::TX_di_man_ID)
      .field("TX_bao_xue_ID", &zhi_sheng_ji::TX_bao_xue_ID)
      .field("TX_tie_ID", &zhi_sheng_ji::TX_tie_ID)
      .field("Z_dao_dan", &zhi_sheng_ji::Z_dao_dan)
      .field("Y_dao_dan", &zhi_sheng_ji::Y_dao_dan)
      .field("Z_Y_dao_dan", &zhi_sheng_ji::Z_Y_dao_dan)
      .field("che_mian_bao_zha_shi_jian", &zhi_sheng_ji::che_mian_bao_zha_shi_jian)
      .field("yan_wu_te_xiao", &zhi_sheng_ji::yan_wu_te_xiao)
      .field("fei_ji_bao_zha", &zhi_sheng_ji::fei_ji_bao_zha)
      .field("bao_zha_sheng_ying", &zhi_sheng_ji::bao_zha_sheng_ying)
      .field("shi_bai_ji_shi_qi", &zhi_sheng_ji::shi_bai_ji_shi_qi)
      .op_int("ji_zhong", &zhi_sheng_ji::ji_zhong)
      .op("zhuang_shang_fei_ji", &zhi_sheng_ji::zhuang_shang_fei_ji);
}

std::string zhi_sheng_ji::validate() const {
  // Only the number of points is checked here; empty references among them are caught by setup.
  if (dian_wei_qian.size() < 2) return "dian_wei_qian: a helicopter flies in over two route points, it has " +
                                       std::to_string(dian_wei_qian.size());
  return "";
}

void zhi_sheng_ji::setup() {
  che_mian_bao_zha_shi_jian = 0.0f;
  TX_di_man_ID = TX_bao_xue_ID = TX_tie_ID = 0;
  dian_wei_qian_ID = 0;
  you_xi_bu_zhou = step_flying_in;
  kai_huo_ji_shi_qi = 0.0f;
  shi_bai_ji_shi_qi = 0.0f;
  body_ = owner().get<engine::rigid_body>();
  // It hovers until a missile brings it down.
  if (body_) body_->set_use_gravity(false);
  sheng_ming = health_by_level::linear(30, dan_li::dang_qian_guan_ka, 150);
  // A helicopter placed without its two route points (the loader refuses such a scene; code may
  // not) attacks from where it stands rather than fly toward nothing.
  if (dian_wei_qian.size() < 2 || !dian_wei_qian[0] || !dian_wei_qian[1]) you_xi_bu_zhou = step_attacking;
}

void zhi_sheng_ji::ji_zhong(int shang_hai) {
  // Hits on a helicopter already going down are ignored, so they cannot take over hit_by. Health
  // is not clamped: 120 less a hit of 150 leaves -30, which step treats as dead.
  if (sheng_ming <= 1) return;
  sheng_ming -= shang_hai;
  hit_by = mission_events::current_shot();
}

void zhi_sheng_ji::zhuang_shang_fei_ji() {
  sheng_ming = 0;
  hit_by = mission_events::current_shot();
}

void zhi_sheng_ji::step() {
  // Turned before the freeze check, so the rotor keeps spinning while everything else stands
  // still.
  if (engine::object* rotor = luo_xuan_jiang.get()) {
    engine::vec3 e = rotor->local_euler_angles();
    e.y += rotor_degrees_per_frame;
    rotor->set_local_euler_angles(e);
  }
  if (dan_li::kai_qi_jie_mian_cao_zuo) return;
  // Death is tested before the steps, so it can interrupt any of them. The return matters: die has
  // destroyed the owner, and nothing after it may touch the object.
  if (sheng_ming <= 0) {
    die();
    return;
  }
  // The active test starts the smoke once instead of restarting it every frame.
  if (sheng_ming <= smoke_health && yan_wu_te_xiao && !yan_wu_te_xiao->active_self())
    prop_effects::show_and_play(yan_wu_te_xiao);

  const float dt = world().time.delta;
  // The idle step falls to the default: the helicopter does nothing, but its rotor, smoke and
  // death are still handled above.
  switch (you_xi_bu_zhou) {
    case step_flying_in: fly_in(dt); break;
    case step_attacking: attack(dt); break;
    case step_struck: start_fall(); break;
    case step_falling: fall(dt); break;
    default: break;
  }
}

void zhi_sheng_ji::die() {
  // Reported while the helicopter still exists, with the mark of the last accepted hit.
  mission_events::report({.kind = mission_event_kind::death, .target = mission_target::helicopter, .by = hit_by});
  const engine::vec3 here = owner().position();
  for (const engine::obj_ref& fx : {fei_ji_bao_zha, bao_zha_sheng_ying}) {
    engine::object* o = fx.get();
    if (!o) continue;
    // The explosion outlives the wreck even when the level hung it inside the helicopter.
    if (inside(*o, owner())) o->set_parent(nullptr);
    o->set_position(here);
    prop_effects::show_and_play(fx);
  }
  owner_scene().destroy(owner());
}

void zhi_sheng_ji::aim_at(engine::vec3 point, float fraction) {
  engine::object* pivot = gen_sui_xuan_zhuan.get();
  if (!pivot) return;
  // The pivot snaps fully onto the point while the body follows by a fraction of the remaining
  // angle. With 2 * dt at 60 frames a second that is about 3 percent a frame, so the turn slows as
  // it closes in.
  pivot->set_rotation(engine::look_rotation(point - pivot->position()));
  owner().set_rotation(engine::slerp(owner().rotation(), pivot->rotation(), fraction));
}

void zhi_sheng_ji::fly_in(float dt) {
  // A negative index turns into a huge unsigned one, fails the size check and leads to attacking,
  // just like a missing point.
  const std::size_t i = static_cast<std::size_t>(dian_wei_qian_ID);
  engine::object* point = i < dian_wei_qian.size() ? dian_wei_qian[i].get() : nullptr;
  if (!point) {
    you_xi_bu_zhou = step_attacking;
    return;
  }
  const engine::vec3 goal = point->position();
  owner().set_position(engine::move_toward(owner().position(), goal, flight_speed * dt));
  aim_at(goal, dt);
  if (glm::distance(owner().position(), goal) >= arrival_distance) return;
  // Only points 0 and 1 are flown to; further entries in the list are not used.
  if (dian_wei_qian_ID < 1) ++dian_wei_qian_ID;
  else you_xi_bu_zhou = step_attacking;
}

void zhi_sheng_ji::attack(float dt) {
  if (dan_li::dang_qian_guan_ka == deadly_level) {
    // Counts only unfrozen time spent attacking; the flight in does not add to it.
    shi_bai_ji_shi_qi += dt;
    if (shi_bai_ji_shi_qi >= deadly_attack_seconds) {
      dan_li::you_xi_shi_bai = true;
      shi_bai_ji_shi_qi = 0.0f;
    }
  }
  // Without a target it keeps its heading and still fires.
  if (kai_huo_mu_biao) aim_at(kai_huo_mu_biao->position(), 2.0f * dt);
  kai_huo_ji_shi_qi += dt;
  if (kai_huo_ji_shi_qi > burst_interval) {
    // Reset to zero rather than reduced by the interval, so a long frame gives one shot and no
    // catch-up burst.
    kai_huo_ji_shi_qi = 0.0f;
    fire();
  }
}

void zhi_sheng_ji::fire() {
  if (auto* gun = ji_qiang_sheng_ying.get()) gun->play();
  engine::object* muzzle = qiang_kou_te_xiao.get();
  if (!muzzle) return;
  prop_effects::play_all(*muzzle);
  engine::random_source& random = world().random;
  const float pitch = random.range(-5.0f, -2.0f);
  const float yaw = random.range(-2.0f, 2.0f);
  // Sets the angles outright instead of adding to them, so the scatter of one shot does not build
  // up into the next.
  muzzle->set_local_euler_angles(engine::vec3(pitch, yaw, 0.0f));
  const auto hit = owner_scene().ray_first(muzzle->position(), muzzle->forward(), gun_range);
  // A miss ends here, and so does a hit on an object with a tag not listed below: neither damage
  // nor effect.
  if (!hit || !hit->hit_object) return;
  const std::string tag = hit->hit_object->tag();
  if (tag == "di_mian") {
    place_effect(TX_di_man, TX_di_man_ID, *hit);
  } else if (tag == "ren") {
    // Must be in place before the damage is delivered, so that the hit is booked to the attacker
    // and not to a shot of the player's.
    const mission_events::firing gun({.who = shooter::attacker});
    engine::deliver(*hit->hit_object, "ji_zhong", gun_damage);
    place_effect(TX_bao_xue, TX_bao_xue_ID, *hit);
  } else if (tag == "tie") {
    place_effect(TX_tie, TX_tie_ID, *hit);
  }
}

void zhi_sheng_ji::start_fall() {
  if (body_) {
    body_->set_use_gravity(true);
    body_->set_velocity(owner().forward() * fall_speed);
    // The flag picks the missile that was hit, and the impulse points from it toward the
    // helicopter, pushing it away from that side. A missile 2 units off gives a push of 20.
    const engine::obj_ref& missile = Z_Y_dao_dan ? Z_dao_dan : Y_dao_dan;
    if (missile) body_->add_impulse((owner().position() - missile->position()) * fall_push);
  }
  // Moves on even without a rigid body, so the speed and push are applied once and the fall's
  // timer still ends it.
  you_xi_bu_zhou = step_falling;
}

void zhi_sheng_ji::fall(float dt) {
  const float spin = Z_Y_dao_dan ? fall_spin_degrees_per_frame : -fall_spin_degrees_per_frame;
  // Multiplied on the right, the spin goes around the helicopter's own up axis, in a direction set
  // by which missile was hit.
  owner().set_rotation(owner().rotation() * glm::angleAxis(glm::radians(spin), engine::world_up));
  che_mian_bao_zha_shi_jian += dt;
  // Ends the fall through the normal death path: the next unfrozen step finds health 0 and calls
  // die.
  if (che_mian_bao_zha_shi_jian >= fall_seconds) sheng_ming = 0;
}

}  // namespace game
