/*
 * Splits the crate's drop into stages that share one set of saved data. The shot enters at
 * ji_zhong, which stores who fired, fills both character lists and starts an animation. That
 * animation later calls xia_luo_ji_zhong and luo_di, which reuse the lists but measure distances
 * afresh, so a guard who has walked off in the meantime is spared. If play is frozen at the
 * strike, step carries it out later.
 */
#include "game/props/xiang_zi.h"

#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "game/characters/campaign_targets.h"
#include "game/state/dan_li.h"

namespace game {

namespace {
constexpr float under_radius = 2.0f;   // someone this close to the landing point is under the crate
constexpr float strike_radius = 2.5f;  // the falling crate kills those still this close
constexpr float thud_radius = 9.0f;
constexpr int fall_onto_someone = 1;
constexpr int fall_onto_nothing = 2;
}  // namespace

void xiang_zi::describe(engine::class_builder<xiang_zi>& b) {
  b.field("luo_di_dian", &xiang_zi::luo_di_dian)
      .field("fu_jin_you_ren", &xiang_zi::fu_jin_you_ren)
      .field("fu_jin_mu_biao_K", &xiang_zi::fu_jin_mu_biao_K)
      .field("_jin_wei", &xiang_zi::_jin_wei)
      .field("_te_shu_ren", &xiang_zi::_te_shu_ren)
      .op("ji_zhong", &xiang_zi::ji_zhong)
      .op("xia_luo_ji_zhong", &xiang_zi::xia_luo_ji_zhong)
      .op("luo_di", &xiang_zi::luo_di);
}

void xiang_zi::setup() {
  fu_jin_you_ren = 0;
  // Without a collider ji_zhong returns at once, so such a crate can never be shot down.
  collider_ = owner().get<engine::collider>();
  animator_ = owner().get<engine::animator>();
  navigation_ = owner().get<engine::nav_agent>();
  fu_jin_mu_biao_K = true;
  if (navigation_) navigation_->enabled = false;
}

engine::vec3 xiang_zi::landing_point() const {
  // A crate with no landing point set is taken to land where it is now.
  return luo_di_dian ? luo_di_dian->position() : owner().position();
}

void xiang_zi::ji_zhong() {
  if (!collider_ || !collider_->enabled) return;  // already falling
  // The kills come later, from an animation event, when another shot may be the current one, so
  // the mark is saved here.
  set_off_by_ = mission_events::current_shot();
  _jin_wei = campaign_targets::living_guards(owner_scene());
  _te_shu_ren = campaign_targets::living_main_targets(owner_scene());
  const engine::vec3 point = landing_point();
  campaign_targets::for_each_near(_jin_wei, _te_shu_ren, point, campaign_targets::closer_than(under_radius),
                                  [this](const engine::obj_ref& c, float) {
                                    if (campaign_targets::alive(c)) ++fu_jin_you_ren;
                                  });
  // The count uses the smaller radius: with a guard 2.3 from the point nobody is counted and
  // animation 2 plays, yet the strike at 2.5 still reaches him if he stays.
  if (animator_) animator_->set_int("dong_hua", fu_jin_you_ren > 0 ? fall_onto_someone : fall_onto_nothing);
  // The disabled collider doubles as the "already shot" flag tested at the top, which keeps the
  // lists and the count from being filled twice.
  collider_->enabled = false;
}

void xiang_zi::xia_luo_ji_zhong() {
  if (navigation_) navigation_->enabled = true;
  // A strike during a frozen moment lands on the first frame of play after it, so the guard under
  // the crate does not walk away from it unharmed.
  if (dan_li::kai_qi_jie_mian_cao_zuo) {
    strike_waiting_ = true;
    return;
  }
  strike();
}

void xiang_zi::strike() {
  // Whom it kills, the shot that set it off killed.
  const mission_events::firing set_off(set_off_by_);
  // Cleared on both paths, direct or delayed, so step does not strike again in the next frame.
  strike_waiting_ = false;
  const engine::vec3 point = landing_point();
  campaign_targets::for_each_near(_jin_wei, _te_shu_ren, point, campaign_targets::closer_than(strike_radius),
                                  [](const engine::obj_ref& c, float) { campaign_targets::accident_kill(c); });
}

void xiang_zi::step() {
  if (strike_waiting_ && !dan_li::kai_qi_jie_mian_cao_zuo) strike();
}

void xiang_zi::luo_di() {
  if (navigation_) navigation_->enabled = true;
  // The flag lets a repeated landing event make no second noise; only setup arms it again.
  if (!fu_jin_mu_biao_K) return;
  fu_jin_mu_biao_K = false;
  const engine::vec3 point = landing_point();
  const engine::vec3 crate = owner().position();
  // Hearing range is measured from the landing point, but the noise is placed at the crate's own
  // position.
  campaign_targets::for_each_near(_jin_wei, _te_shu_ren, point, campaign_targets::within(thud_radius),
                                  [&](const engine::obj_ref& c, float) {
                                    if (campaign_targets::alive(c)) campaign_targets::noise(c, crate);
                                  });
}

}  // namespace game
