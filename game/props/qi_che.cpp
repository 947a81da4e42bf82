#include "game/props/qi_che.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "game/props/prop_effects.h"
#include "game/state/dan_li.h"

namespace game {

namespace {
constexpr int first_point = 3;
constexpr int stop_point = 4;
constexpr float arrival_distance = 0.5f;
constexpr float speed_in = 8.0f;
constexpr float speed_out = 6.0f;
constexpr int route_length = 5;
}  // namespace

void qi_che::describe(engine::class_builder<qi_che>& b) {
  b.field("lu_jing", &qi_che::lu_jing)
      .field("lu_jing_ID", &qi_che::lu_jing_ID)
      .field("bu_zou_ID", &qi_che::bu_zou_ID)
      .field("sheng_ming", &qi_che::sheng_ming)
      .field("che_shang", &qi_che::che_shang)
      .field("che_xia", &qi_che::che_xia)
      .field("bao_zha_te_xiao", &qi_che::bao_zha_te_xiao);
}

std::string qi_che::validate() const {
  if (lu_jing.size() < route_length)
    return "lu_jing: the car's route needs five points, it has " + std::to_string(lu_jing.size());
  return "";
}

void qi_che::setup() {
  // Once, when the car arrives in the level: running it again would send a waiting car back to
  // its first step and a leaving car back to point 3.
  bu_zou_ID = own_step_ = step_driving_in;
  lu_jing_ID = first_point;
  animator_ = owner().get<engine::animator>();
  navigation_ = owner().get<engine::nav_agent>();
  prop_effects::set_shown(bao_zha_te_xiao, false);
  prop_effects::set_shown(che_xia, false);
}

const engine::object* qi_che::point(int i) const {
  return i >= 0 && i < static_cast<int>(lu_jing.size()) ? lu_jing[static_cast<std::size_t>(i)].get() : nullptr;
}

void qi_che::drive_toward(const engine::object& p, float speed) {
  if (animator_) animator_->set_int("dong_hua", 0);
  if (!navigation_) return;
  navigation_->enabled = true;
  navigation_->speed = speed;
  // Planning a path every frame is wasted work; plan again only when the goal changed.
  const engine::vec3 goal = p.position();
  if (!navigation_->has_destination || glm::distance(navigation_->destination, goal) > 1e-3f)
    navigation_->set_destination(goal);
}

void qi_che::step() {
  // Frozen, the car keeps its step and route point, and its agent stands too: left on, it would
  // drive on to its goal while the characters around it stand still.
  if (dan_li::kai_qi_jie_mian_cao_zuo) {
    if (navigation_) navigation_->enabled = false;
    return;
  }
  if (sheng_ming <= 0) {
    if (!burnt_) {
      burnt_ = true;
      prop_effects::show_and_play(bao_zha_te_xiao);
    }
    if (navigation_) navigation_->enabled = false;
    return;
  }
  // The passenger keeps asking to board every frame it stands by the car; only a waiting car
  // takes it, and any other write is undone.
  if (bu_zou_ID != own_step_) bu_zou_ID = (own_step_ == step_waiting && bu_zou_ID == step_boarding) ? step_boarding : own_step_;

  switch (bu_zou_ID) {
    case step_driving_in: drive_in(); break;
    case step_boarding:
      prop_effects::set_shown(che_shang, true);
      prop_effects::set_shown(che_xia, false);
      bu_zou_ID = step_driving_out;
      break;
    case step_driving_out: drive_out(); break;
    default: break;
  }
  own_step_ = bu_zou_ID;
}

void qi_che::drive_in() {
  const engine::object* p = point(lu_jing_ID);
  if (!p) return;
  drive_toward(*p, speed_in);
  if (glm::distance(owner().position(), p->position()) >= arrival_distance) return;
  if (lu_jing_ID >= stop_point) {
    if (animator_) animator_->set_int("dong_hua", 1);
    prop_effects::set_shown(che_shang, false);
    prop_effects::set_shown(che_xia, true);
    bu_zou_ID = step_waiting;
    if (navigation_) navigation_->enabled = false;
  }
  lu_jing_ID = std::min(lu_jing_ID + 1, stop_point);
}

void qi_che::drive_out() {
  const engine::object* p = point(lu_jing_ID);
  if (!p) return;
  if (glm::distance(owner().position(), p->position()) < arrival_distance) {
    lu_jing_ID -= 1;
    if (lu_jing_ID <= 0) owner_scene().destroy(owner());
    return;
  }
  drive_toward(*p, speed_out);
}

}  // namespace game
