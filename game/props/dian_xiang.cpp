/*
 * Runs a shootable box through one cycle of sparks, luring and explosion. The hit only arms it: it
 * remembers the shot, turns the collider off and raises the fuse flag. From then on each step that
 * is not frozen gathers the living characters, lures the near ones and burns the fuse, and the
 * step that uses it up swaps the effects and kills from those same lists.
 */
#include "game/props/dian_xiang.h"

#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/props/prop_effects.h"
#include "game/characters/campaign_targets.h"
#include "game/state/dan_li.h"

namespace game {

namespace {
constexpr float fuse_seconds = 6.0f;
constexpr float lure_radius = 9.0f;
constexpr float kill_radius = 8.0f;
}  // namespace

void dian_xiang::describe(engine::class_builder<dian_xiang>& b) {
  b.field("sui_ji", &dian_xiang::sui_ji)
      .field("_ParticleSystem", &dian_xiang::_ParticleSystem)
      .field("bao_zha_dao_ji_shi", &dian_xiang::bao_zha_dao_ji_shi)
      .field("bao_zha_dao_ji_shi_K", &dian_xiang::bao_zha_dao_ji_shi_K)
      .field("_jin_wei", &dian_xiang::_jin_wei)
      .field("_te_shu_ren", &dian_xiang::_te_shu_ren)
      .op("ji_zhong", &dian_xiang::ji_zhong);
}

void dian_xiang::setup() {
  // The upper bound is excluded, so this gives 1 or 2.
  sui_ji = world().random.range(1, 3);
  animator_ = owner().get<engine::animator>();
  collider_ = owner().get<engine::collider>();
  bao_zha_dao_ji_shi = fuse_seconds;
  bao_zha_dao_ji_shi_K = false;
  prop_effects::set_shown(effect(0), false);
  prop_effects::set_shown(effect(1), false);
}

void dian_xiang::ji_zhong() {
  // The collider doubles as the spent mark: nothing here turns it back on, so the box goes off
  // once.
  if (!collider_ || !collider_->enabled) return;  // already spent
  // Kept now because the kills come seconds later, when another shot may be the current one.
  set_off_by_ = mission_events::current_shot();
  collider_->enabled = false;
  if (animator_) animator_->set_int("dong_hua", sui_ji);
  bao_zha_dao_ji_shi_K = true;
  prop_effects::show_and_play(effect(0));
}

void dian_xiang::step() {
  // The fuse does not burn while play is frozen: the guards it draws are standing still meanwhile.
  if (!bao_zha_dao_ji_shi_K || dan_li::kai_qi_jie_mian_cao_zuo) return;
  // Whom it kills, the shot that set it off killed.
  const mission_events::firing set_off(set_off_by_);
  const engine::vec3 here = owner().position();
  // Gathered anew on each burning step, so the blast works from who is alive at that moment.
  _jin_wei = campaign_targets::living_guards(owner_scene());
  _te_shu_ren = campaign_targets::living_main_targets(owner_scene());
  campaign_targets::for_each_near(_jin_wei, _te_shu_ren, here, campaign_targets::within(lure_radius),
                                  [&](const engine::obj_ref& c, float) {
                                    if (campaign_targets::alive(c)) campaign_targets::lure(c, here);
                                  });

  bao_zha_dao_ji_shi -= world().time.delta;
  // Exactly 0 explodes too: with steps of 0.5 s the twelfth one takes 6.0 to 0 and goes on below.
  if (bao_zha_dao_ji_shi > 0.0f) return;
  prop_effects::set_shown(effect(0), false);
  prop_effects::show_and_play(effect(1));
  bao_zha_dao_ji_shi = fuse_seconds;
  bao_zha_dao_ji_shi_K = false;
  // Smaller than the lure's reach: someone 8.5 away is drawn but survives unless they have come
  // closer by now.
  campaign_targets::for_each_near(_jin_wei, _te_shu_ren, here, campaign_targets::within(kill_radius),
                                  [](const engine::obj_ref& c, float) { campaign_targets::accident_kill(c); });
}

}  // namespace game
