/*
 * Holds the data that sets this mission apart: a constant table of levels, each with its kill
 * goal, two further tasks and the way it can be lost, plus the failure texts. The constructor
 * hands that table and two sets of static counters to stand_alone_manager, and describe()
 * publishes the fields and one operation by name. The rows carry their mission code only in a
 * comment, so their order matters: 100 is the eleventh entry, and its code is not its index.
 */
#include "game/mission/GM_he_bian.h"

#include "engine/components/audio_source.h"
#include "engine/scene/ui_widgets.h"
#include "engine/core/object.h"
#include "game/player/UI_wan_jia.h"
#include "game/mission/GM_gong_chang.h"

namespace game {

namespace {
using t = stand_alone_test;
using f = stand_alone_failure;

// The last task of each row but 7, 8 and 9, which set their own.
constexpr stand_alone_task no_alarm{"未被敌人发现", t::no_alarm, 0};
// Shared by levels 1, 2, 3 and 6. The 3 is baked into the text, so each of those rows must also
// give 3 as its numeric goal.
constexpr const char* kill_3 = "击杀3名目标敌人(过关任务)";

// The heroine's fall ends every level she walks in; before the open fight of the last two levels,
// so does an alarm.
const stand_alone_rules he_bian_rules{
    "GM_he_bian",
    {{
        /* 0 */ {"击杀两名目标狙击手(过关任务)", 2, {"爆头2个敌人", t::headshots, 2}, no_alarm, f::alarm_or_loss, false, 0},
        /* 1 */ {kill_3, 3, {"一枪双杀", t::multi_kills, 1}, no_alarm, f::alarm_or_loss, false, 0},
        /* 2 */ {kill_3, 3, {"爆头1个敌人", t::headshots, 1}, no_alarm, f::alarm_or_loss, false, 0},
        /* 3 */ {kill_3, 3, {"爆头1个敌人", t::headshots, 1}, no_alarm, f::alarm_or_loss, false, 0},
        /* 4 */ {"击杀4名目标敌人(过关任务)", 4, {"爆头2个敌人", t::headshots, 2}, no_alarm, f::alarm_or_loss, false, 0},
        /* 5 */ {"在敌人发现尸体前击杀4名目标敌人(过关任务)", 4, {"爆头2个敌人", t::headshots, 2}, no_alarm,
                 f::alarm_or_loss, false, 0},
        /* 6 */ {kill_3, 3, {"爆头2个敌人", t::headshots, 2}, no_alarm, f::alarm_or_loss, false, 0},
        /* 7 */ {"击杀6名目标敌人(过关任务)", 6, {"爆头2个敌人", t::headshots, 2}, {"击杀2名主要目标", t::main_targets, 2},
                 f::alarm_or_loss, false, 0},
        /* 8 */ {"击杀5名目标敌人(过关任务)", 5, {"爆头2个敌人", t::headshots, 2}, {"女主角活着", t::always, 0}, f::loss,
                 true, 0},
        /* 9 */ {"消灭2架直升机(过关任务)", 2, {"15秒内结束战斗", t::played_within, 15},
                 {"1枪消灭2个直升机", t::shots_within, 1}, f::loss, true, 0},
        /* 100 */ {"击杀20名目标敌人(过关任务)", 20, {"爆头15个敌人", t::headshots, 15}, no_alarm, f::alarm_or_loss, false, 0},
    }},
    "女主角被发现了",
    "女主角死亡",
    nullptr,
    corpse_watch_scope::full_missions,
    true,
    true,
    true,
};

}  // namespace

const stand_alone_rules& GM_he_bian::rules() { return he_bian_rules; }

// Besides its own counters it passes the address of GM_gong_chang's, so the base can reach both
// sets; GM_ji_chang passes nullptr there.
GM_he_bian::GM_he_bian()
    : stand_alone_manager(*this, rules(), single_scene_counters<GM_he_bian>::values,
                          &single_scene_counters<GM_gong_chang>::values) {
  // Addresses go over, not copies, so what is put into these two fields after construction can
  // still be seen through the pointers.
  attach_guide(&you_xi_dao_xiang, &you_xi_dao_xiangID);
}

void GM_he_bian::describe(engine::class_builder<GM_he_bian>& b) {
  describe_common(b);
  b.field("bu_zou_ji_shi_qi", &GM_he_bian::bu_zou_ji_shi_qi)
      .field("guan_ka_bu_zou", &GM_he_bian::guan_ka_bu_zou)
      .field("guan_ka_1_wen_zi", &GM_he_bian::guan_ka_1_wen_zi)
      .field("na_yi_duan_wen_zi", &GM_he_bian::na_yi_duan_wen_zi)
      .field("ju_qing_wen_zi", &GM_he_bian::ju_qing_wen_zi)
      .field("shi_liju_qing_wen_zi_shi_li_cun_fang", &GM_he_bian::shi_liju_qing_wen_zi_shi_li_cun_fang)
      .field("Canvas", &GM_he_bian::Canvas)
      .field("nv_zu_jiao_wei_xian_mu_biao", &GM_he_bian::nv_zu_jiao_wei_xian_mu_biao)
      .field("_nv_zhu_jue", &GM_he_bian::_nv_zhu_jue)
      .field("_AudioClip", &GM_he_bian::_AudioClip)
      .field("you_xi_dao_xiang", &GM_he_bian::you_xi_dao_xiang)
      .field("you_xi_dao_xiangID", &GM_he_bian::you_xi_dao_xiangID)
      .op("dao_xiang_xia_yi_bu", &GM_he_bian::dao_xiang_xia_yi_bu);
}

}  // namespace game
