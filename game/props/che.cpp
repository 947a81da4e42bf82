#include "game/props/che.h"

#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "game/characters/campaign_targets.h"
#include "game/state/dan_li.h"

namespace game {

namespace {
constexpr float crush_radius = 5.0f;
constexpr float noise_radius = 15.0f;
}  // namespace

void che::describe(engine::class_builder<che>& b) {
  b.field("che_dong_hua", &che::che_dong_hua)
      .field("yi_dong_K", &che::yi_dong_K)
      .field("fu_jin_mu_biao_K", &che::fu_jin_mu_biao_K)
      .field("shu_du", &che::shu_du)
      .field("_jin_wei", &che::_jin_wei)
      .field("_te_shu_ren", &che::_te_shu_ren)
      .op("ji_zhong", &che::ji_zhong)
      .op("dao_wei", &che::dao_wei);
}

void che::setup() {
  yi_dong_K = false;
  shu_du = 0.2f;
  collider_ = owner().get<engine::collider>();
  animator_ = owner().get<engine::animator>();
  fu_jin_mu_biao_K = true;
}

void che::ji_zhong() {
  if (!collider_ || !collider_->enabled) return;  // already rolling
  set_off_by_ = mission_events::current_shot();
  yi_dong_K = true;
  if (animator_) animator_->set_int("dong_hua", che_dong_hua);
  collider_->enabled = false;
}

void che::dao_wei() { yi_dong_K = false; }

void che::hold_roll(bool hold) {
  if (!animator_ || hold == roll_held_) return;
  roll_held_ = hold;
  animator_->enabled = !hold;
}

void che::step() {
  // Frozen play holds the roll where it is, as the other props hold their effect: rolling on, the
  // truck would pass its victims while no kill may be counted, and they would live for good.
  hold_roll(yi_dong_K && dan_li::kai_qi_jie_mian_cao_zuo);
  if (!yi_dong_K || dan_li::kai_qi_jie_mian_cao_zuo) return;
  // Whom it kills, the shot that set it off killed.
  const mission_events::firing set_off(set_off_by_);
  // A victim already crushed in an earlier frame is no longer alive, so nobody is counted twice.
  const engine::vec3 here = owner().position();
  _jin_wei = campaign_targets::living_guards(owner_scene());
  _te_shu_ren = campaign_targets::living_main_targets(owner_scene());
  campaign_targets::for_each_near(_jin_wei, _te_shu_ren, here, campaign_targets::closer_than(crush_radius),
                                  [](const engine::obj_ref& c, float) { campaign_targets::accident_kill(c); });
  if (!fu_jin_mu_biao_K) return;
  fu_jin_mu_biao_K = false;
  campaign_targets::for_each_near(_jin_wei, _te_shu_ren, here, campaign_targets::within(noise_radius),
                                  [&](const engine::obj_ref& c, float) {
                                    if (campaign_targets::alive(c)) campaign_targets::noise(c, here);
                                  });
}

}  // namespace game
