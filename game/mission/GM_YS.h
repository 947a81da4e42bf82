#pragma once
// The manager of the second campaign's scene "yao_shai" (levels 20 to 39). Its statics are the
// counters the level's components raise; its rules are the campaign's common ones (campaign_manager)
// with its own level table and payouts, and no guide.
#include "engine/core/component.h"
#include "game/mission/campaign_manager.h"
#include "game/state/campaign_counters.h"

namespace game {

class GM_YS : public engine::component_of<GM_YS>, public campaign_counters<GM_YS>, public campaign_manager {
 public:
  static void describe(engine::class_builder<GM_YS>& b);
  /// The level table, texts and payouts of the second campaign.
  static const campaign_rules& rules();

  GM_YS();

  void setup() override { campaign_setup(); }
  void step() override { campaign_step(); }

  void kan_guang_gao_huo_de_8_bei_jiang_li() { video_claim(); }
};

}  // namespace game
