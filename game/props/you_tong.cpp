/*
 * Works as a two-stage fuse: ji_zhong only arms the drum and starts its sound, and step does the
 * damage in the first unfrozen frame that finds it armed. The flag bao_zha_dao_ji_shi_K links the
 * two, and set_off_by_ carries the shooter across the gap.
 */
#include "game/props/you_tong.h"

#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "game/props/prop_effects.h"
#include "game/characters/campaign_targets.h"
#include "game/player/UI_wan_jia.h"
#include "game/state/dan_li.h"

namespace game {

namespace {
constexpr float kill_radius = 8.0f;
constexpr float lure_radius = 16.0f;
}  // namespace

void you_tong::describe(engine::class_builder<you_tong>& b) {
  b.field("bao_zha_qian", &you_tong::bao_zha_qian)
      .field("bao_zha_hou", &you_tong::bao_zha_hou)
      .field("bao_zha_te_xiao", &you_tong::bao_zha_te_xiao)
      .field("bao_zha_dao_ji_shi_K", &you_tong::bao_zha_dao_ji_shi_K)
      .field("_AudioSource", &you_tong::_AudioSource)
      .field("_jin_wei", &you_tong::_jin_wei)
      .field("_te_shu_ren", &you_tong::_te_shu_ren)
      .op("ji_zhong", &you_tong::ji_zhong);
}

void you_tong::setup() {
  bao_zha_dao_ji_shi_K = false;
  prop_effects::set_shown(bao_zha_hou, false);
  prop_effects::set_shown(bao_zha_te_xiao, false);
  collider_ = owner().get<engine::collider>();
  // A sound assigned by the scene wins; the drum's own audio source is only the fallback.
  if (!_AudioSource) _AudioSource = owner().get<engine::audio_source>();
}

void you_tong::ji_zhong() {
  if (!collider_ || !collider_->enabled) return;  // already spent
  set_off_by_ = mission_events::current_shot();
  // Going off here, not at the burst, it stops a second hit from arming the drum again or
  // replacing the saved shooter.
  collider_->enabled = false;
  bao_zha_dao_ji_shi_K = true;
  if (auto* a = _AudioSource.get()) a->play();
}

void you_tong::step() {
  // The blast waits while play is frozen, so the characters around it are still there to be hit.
  if (!bao_zha_dao_ji_shi_K || dan_li::kai_qi_jie_mian_cao_zuo) return;
  // Whom it kills, the shot that set it off killed.
  const mission_events::firing set_off(set_off_by_);
  // Disarmed before the work starts, so the burst happens once however long the wreck stays in the
  // scene.
  bao_zha_dao_ji_shi_K = false;
  prop_effects::set_shown(bao_zha_qian, false);
  prop_effects::set_shown(bao_zha_hou, true);
  prop_effects::show_and_play(bao_zha_te_xiao);

  const engine::vec3 here = owner().position();
  UI_wan_jia::shake_view(here, 1.0f);
  // The lists are taken at the burst, not at the shot, so anyone who died while play was frozen is
  // left out.
  _jin_wei = campaign_targets::living_guards(owner_scene());
  _te_shu_ren = campaign_targets::living_main_targets(owner_scene());
  // A character within the kill radius is both killed and lured.
  campaign_targets::for_each_near(_jin_wei, _te_shu_ren, here, campaign_targets::within(lure_radius),
                                  [&](const engine::obj_ref& c, float d) {
                                    // Life is checked before the kill, so a victim of this blast
                                    // still reaches the lure below. At distance 5 a character is
                                    // killed and lured, at 12 only lured, at 20 left alone.
                                    if (!campaign_targets::alive(c)) return;
                                    if (d <= kill_radius) campaign_targets::accident_kill(c);
                                    campaign_targets::lure(c, here);
                                  });
}

}  // namespace game
