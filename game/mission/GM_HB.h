#pragma once
// The manager of the first campaign's scene "he_bian" (levels 0 to 19). Its statics are the counters
// the level's components raise; its rules are the campaign's common ones (campaign_manager) with its
// own level table, its payouts and the first-play guide.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "game/mission/campaign_manager.h"
#include "game/state/campaign_counters.h"

namespace game {

class GM_HB : public engine::component_of<GM_HB>, public campaign_counters<GM_HB>, public campaign_manager {
 public:
  static void describe(engine::class_builder<GM_HB>& b);
  /// The level table, texts and payouts of the first campaign.
  static const campaign_rules& rules();

  GM_HB();

  /// The first-play guide's pages (at least seven) and the next page to show.
  std::vector<engine::obj_ref> you_xi_dao_xiang;
  int you_xi_dao_xiangID = 0;

  void setup() override { campaign_setup(); }
  void step() override { campaign_step(); }

  void kan_guang_gao_jie_shu_huo_de_4_bei_jiang_li() { video_claim(); }
  void dao_xiang_xia_yi_bu() { guide_next_step(); }
};

}  // namespace game
