// The panel buttons of a stand-alone mission: start after the briefing, pause, continue, return to
// the menu, restart, and the river's first-play guide.
#include "game/mission/campaign_ui.h"
#include "game/mission/first_play_guide.h"
#include "game/mission/stand_alone_manager.h"
#include "game/state/dan_li.h"

namespace game {

using namespace campaign_ui;

namespace {
constexpr const char* menu_scene = "UI_jie_miao";
}

void stand_alone_manager::kai_shi_you_xi_an_xia() {
  // From now on the mission panel is the pause panel.
  show(que_ren_an_niu, false);
  show(li_kai_you_xi_an_niu, true);
  show(ji_xu_you_xi_an_niu, true);
  // Confirming starts play as continue does, so the river's very first play meets the guide.
  ji_xu_you_xi();
}

void stand_alone_manager::zhan_ting_han_shu() {
  dan_li::kai_qi_jie_mian_cao_zuo = true;
  show(ren_wu__mian_ban, true);
}

void stand_alone_manager::ji_xu_you_xi() {
  show(ren_wu__mian_ban, false);
  if (!guide_pages_ || !guide_next_ || dan_li::you_xi_ci_shu > 0) {
    dan_li::kai_qi_jie_mian_cao_zuo = false;
    return;
  }
  // The very first play shows the guide; play stays frozen until it is through.
  first_play_guide::open(*guide_pages_, *guide_next_);
  ++dan_li::you_xi_ci_shu;
}

bool stand_alone_manager::guide_up() const {
  return guide_pages_ && guide_next_ && first_play_guide::up(*guide_pages_, *guide_next_);
}

void stand_alone_manager::guide_next_step() {
  if (!guide_pages_ || !guide_next_ || !first_play_guide::step(*guide_pages_, *guide_next_)) return;
  if (!shown(ren_wu__mian_ban) && !shown(jie_suan_jie_mian) && !shown(ren_wu_shi_bai) && !shown(jiang_li_jie_mian))
    dan_li::kai_qi_jie_mian_cao_zuo = false;
}

void stand_alone_manager::fan_hui_jie_mian() {
  dan_li::wu_qi = dan_li::zi_ji_wu_qi;
  show(jia_zai_jin_du, true);
  dan_li::jia_zai_chuang_jing(menu_scene);
}

void stand_alone_manager::chong_xin_kai_shi_you_xi() {
  const std::string scene = restart_scene();
  if (!scene.empty()) dan_li::jia_zai_chuang_jing(scene);
}

}  // namespace game
