#pragma once
// The manager of the river escort, the stand-alone mission on the river bank ("he_bian_hu_song",
// codes 0 to 9 and 100). Its statics are the counters the level's components raise; its rules are
// the stand-alone missions' common ones (stand_alone_manager) with its own level table, the first
// level's intro with its captions, the watch over the heroine and the first-play guide.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "game/mission/stand_alone_manager.h"
#include "game/state/single_scene_counters.h"

namespace game {

class GM_he_bian : public engine::component_of<GM_he_bian>,
                   public single_scene_counters<GM_he_bian>,
                   public stand_alone_manager {
 public:
  static void describe(engine::class_builder<GM_he_bian>& b);
  /// The level table and texts of the river escort.
  static const stand_alone_rules& rules();

  GM_he_bian();

  // The first level's intro: its timer and step, the four captions and the next one to show.
  float bu_zou_ji_shi_qi = 0.0f;
  int guan_ka_bu_zou = 0;
  std::array<std::string, 4> guan_ka_1_wen_zi{};
  int na_yi_duan_wen_zi = 0;
  /// The caption's template (a name under content/templates/), the caption on show and its parent.
  std::string ju_qing_wen_zi;
  engine::obj_ref shi_liju_qing_wen_zi_shi_li_cun_fang;
  engine::obj_ref Canvas;
  /// How near an enemy may come to the heroine before it turns to her.
  float nv_zu_jiao_wei_xian_mu_biao = 12.0f;
  engine::obj_ref _nv_zhu_jue;
  /// Sounds (asset paths); entry 1 is the alarm.
  std::vector<std::string> _AudioClip;
  /// The first-play guide's pages (at least seven) and the next page to show.
  std::vector<engine::obj_ref> you_xi_dao_xiang;
  int you_xi_dao_xiangID = 0;

  void setup() override { stand_alone_setup(); }
  void step() override { stand_alone_step(); }
  void dao_xiang_xia_yi_bu() { guide_next_step(); }

 protected:
  void set_up_extra(int code, int place) override;
  void watch_extra() override;

 private:
  void intro_step();
  void heroine_watch();
  void show_next_caption();
  void end_intro();
};

}  // namespace game
