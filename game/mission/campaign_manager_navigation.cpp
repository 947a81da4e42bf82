// The panel buttons and their shortcuts: start after the briefing, pause, continue, restart, return
// to the menu, and the first-play guide.
#include <algorithm>

#include "game/mission/campaign_manager.h"
#include "game/mission/campaign_ui.h"
#include "game/mission/first_play_guide.h"
#include "game/mission/mission_table.h"
#include "game/state/dan_li.h"

namespace game {

using namespace campaign_ui;

void campaign_manager::kai_shi_you_xi_an_xia() {
  // From now on the mission panel is the pause panel.
  show(que_ren_an_niu, false);
  show(li_kai_you_xi_an_niu, true);
  show(ji_xu_you_xi_an_niu, true);
  // Confirming the briefing starts play as continue does, so the very first play meets the guide.
  ji_xu_you_xi();
}

void campaign_manager::zhan_ting_han_shu() {
  dan_li::kai_qi_jie_mian_cao_zuo = true;
  show(ren_wu__mian_ban, true);
}

void campaign_manager::ji_xu_you_xi() {
  if (!rules_.has_guide || !guide_pages_ || !guide_next_ || dan_li::you_xi_ci_shu > 0) {
    dan_li::kai_qi_jie_mian_cao_zuo = false;
    show(ren_wu__mian_ban, false);
    return;
  }
  // The very first play shows the guide's first two pages; play stays frozen until it is through.
  show(ren_wu__mian_ban, false);
  first_play_guide::open(*guide_pages_, *guide_next_);
  ++dan_li::you_xi_ci_shu;
}

void campaign_manager::guide_next_step() {
  if (!guide_pages_ || !guide_next_ || !first_play_guide::step(*guide_pages_, *guide_next_)) return;
  // The guide lets play begin, unless something else has frozen it meanwhile.
  if (!shown(ren_wu__mian_ban) && !shown(jie_suan_jie_mian) && !shown(ren_wu_shi_bai) && !shown(li_kai_que_ren))
    dan_li::kai_qi_jie_mian_cao_zuo = false;
}

void campaign_manager::chong_xin_kai_shi_you_xi() {
  // A settled run has ended its lent rifle; the replay is played with the player's own.
  if (jie_suan_bu_zhou == 2) {
    dan_li::shi_fou_shi_yong_wu_qi = 0;
    dan_li::wu_qi = dan_li::zi_ji_wu_qi;
  }
  dan_li::jia_zai_chuang_jing(campaign_restart_scene(dan_li::dang_qian_guan_ka));
}

void campaign_manager::fan_hui_jie_mian() {
  // Medals and the unlock of a run are kept only by a payout, which saves them; leaving without one
  // gives back what the run started with.
  const int level = dan_li::dang_qian_guan_ka;
  if (!claimed_ && rules_.level(level)) {
    for (int k = 0; k < 3; ++k)
      dan_li::guan_ka_xun_zhang_shu_liang[3 * level + k] = medals_at_start_[static_cast<std::size_t>(k)];
    dan_li::tong_guo_guan_ka = unlocked_at_start_;
  }
  dan_li::shi_fou_shi_yong_wu_qi = 0;
  leave_to_menu();
}

}  // namespace game
