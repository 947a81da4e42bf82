/*
 * Holds the first campaign's task table and ties it to its manager. The constructor hands the
 * table and this manager's own counters to campaign_manager, which runs the common rules on them,
 * and then attaches the guide. describe registers the shared fields first and the guide and button
 * operations after them.
 */
#include "game/mission/GM_HB.h"

#include "engine/components/audio_source.h"
#include "engine/scene/ui_widgets.h"
#include "engine/core/object.h"

namespace game {

namespace {
using k = task_kind;

// Each row is one level with two tasks, each made of the text shown, the kind counted and the
// number wanted. Level 16 asks for 2 one_shot_doubles and 4 end_time_kills. The text is a plain
// literal, so a changed number must be changed in the text as well. The values after the table are
// matched by position alone.
const campaign_rules he_bian_rules{
    band_managed_by("GM_HB"),
    // Guards are "守卫" in every text, as on the task list and the settlement line.
    {{
        /* 0 */ {{"击中头部一名敌人", k::headshots, 1}, {"击倒2名守卫", k::guards, 2}},
        /* 1 */ {{"利用意外击倒一名敌人", k::accidents, 1}, {"游戏中获得6000分", k::score, 6000}},
        /* 2 */ {{"击倒一名高价值目标", k::high_value, 1}, {"不被敌人发现尸体", k::not_discovered, 0}},
        /* 3 */ {{"移动击倒1名守卫", k::moving_kills, 1}, {"击倒3名守卫", k::guards, 3}},
        /* 4 */ {{"破坏4个金币", k::destructions, 4}, {"击倒3名守卫", k::guards, 3}},
        /* 5 */ {{"移动集中头部1名敌人", k::moving_headshots, 1}, {"8秒内快速击倒3名敌人", k::quick_kills, 3}},
        /* 6 */ {{"一枪击倒2个敌人1次", k::one_shot_doubles, 1}, {"结束时间内完成击倒2个守卫", k::end_time_kills, 2}},
        /* 7 */ {{"只开一枪", k::shot_limit, 1}, {"完成一次意外击倒", k::accidents, 1}},
        /* 8 */ {{"一分钟内完成任务", k::one_minute, 0}, {"完成3次意外击倒", k::accidents, 3}},
        /* 9 */ {{"移动击中头部2次", k::moving_headshots, 2}, {"8秒内快速击中头部2次", k::quick_headshots, 2}},
        /* 10 */ {{"击中头部3名敌人", k::headshots, 3}, {"击倒4名守卫", k::guards, 4}},
        /* 11 */ {{"利用意外击倒3名敌人", k::accidents, 3}, {"游戏中获得15000分", k::score, 15000}},
        /* 12 */ {{"击倒3名高价值目标", k::high_value, 3}, {"不被敌人发现尸体", k::not_discovered, 0}},
        /* 13 */ {{"移动击倒3名守卫", k::moving_kills, 3}, {"击倒5名守卫", k::guards, 5}},
        /* 14 */ {{"破坏4个金币", k::destructions, 4}, {"击倒5名守卫", k::guards, 5}},
        /* 15 */ {{"移动击中头部3名敌人", k::moving_headshots, 3}, {"8秒内快速击倒4名敌人", k::quick_kills, 4}},
        /* 16 */ {{"一枪击倒2个敌人2次", k::one_shot_doubles, 2}, {"结束时间内完成击倒4个守卫", k::end_time_kills, 4}},
        /* 17 */ {{"只开2枪", k::shot_limit, 2}, {"完成4次意外击倒", k::accidents, 4}},
        // Six accidents in the first minute: the text says what the evaluator counts.
        /* 18 */ {{"一分钟内完成任务", k::one_minute, 0}, {"完成6次意外击倒", k::accidents, 6}},
        /* 19 */ {{"移动击中头部3次", k::moving_headshots, 3}, {"8秒内快速击中头部4次", k::quick_headshots, 4}},
    }},
    1,
    true,
    true,
    30,
    500,
    true,
    false,
    false,
};

}  // namespace

const campaign_rules& GM_HB::rules() { return he_bian_rules; }

}  // namespace game

namespace game {

// component_of and campaign_counters come before campaign_manager in the base list, so both are
// built when *this and the counters are passed on.
GM_HB::GM_HB() : campaign_manager(*this, rules(), campaign_counters<GM_HB>::values) {
  // Called in the body because the two guide members are built only after the bases. The manager
  // gets their addresses, not copies.
  attach_guide(&you_xi_dao_xiang, &you_xi_dao_xiangID);
}

void GM_HB::describe(engine::class_builder<GM_HB>& b) {
  describe_common(b);
  b.field("you_xi_dao_xiang", &GM_HB::you_xi_dao_xiang)
      .field("you_xi_dao_xiangID", &GM_HB::you_xi_dao_xiangID)
      .op("kan_guang_gao_jie_shu_huo_de_4_bei_jiang_li", &GM_HB::kan_guang_gao_jie_shu_huo_de_4_bei_jiang_li)
      .op("dao_xiang_xia_yi_bu", &GM_HB::dao_xiang_xia_yi_bu);
}

}  // namespace game
