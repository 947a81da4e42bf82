/*
 * Holds the second campaign's task table and ties it to its manager. The constructor gives
 * campaign_manager the table and the counters that belong to GM_YS alone, so the two campaigns run
 * the same rules on separate numbers. describe adds a single operation to the common ones.
 */
#include "game/mission/GM_YS.h"

#include "engine/components/audio_source.h"
#include "engine/scene/ui_widgets.h"
#include "engine/core/object.h"

namespace game {

namespace {
using k = task_kind;

// The first row is level 20, so a level's row is its number less 20: level 27 is row 7, with 15000
// points and 4 accidents. Rows must stay in level order, since the level numbers beside them are
// only comments. one_minute and not_discovered carry 0, as their texts name no amount to reach.
const campaign_rules yao_shai_rules{
    band_managed_by("GM_YS"),
    // Guards are "守卫" in every text, as on the task list and the settlement line.
    {{
        /* 20 */ {{"意外击倒4名敌人", k::accidents, 4}, {"1分钟内完成任务", k::one_minute, 0}},
        /* 21 */ {{"移动击中头部4个敌人", k::moving_headshots, 4}, {"游戏中获得10000分", k::score, 10000}},
        /* 22 */ {{"击倒2名高价值目标", k::high_value, 2}, {"不被敌人发现尸体", k::not_discovered, 0}},
        /* 23 */ {{"移动击倒5名守卫", k::moving_kills, 5}, {"破坏4个金币", k::destructions, 4}},
        /* 24 */ {{"连续击中头部3个敌人", k::quick_headshots, 3}, {"连续击倒4名敌人", k::quick_kills, 4}},
        /* 25 */ {{"一枪击倒2个敌人2次", k::one_shot_doubles, 2}, {"结束时间内完成2次击倒", k::end_time_kills, 2}},
        /* 26 */ {{"只开3枪", k::shot_limit, 3}, {"意外击倒5个敌人", k::accidents, 5}},
        /* 27 */ {{"游戏中获得15000分", k::score, 15000}, {"完成4次意外击倒", k::accidents, 4}},
        /* 28 */ {{"击倒3个守卫", k::guards, 3}, {"击倒3个高价值目标", k::high_value, 3}},
        /* 29 */ {{"8秒内快速击中头部5次", k::quick_headshots, 5}, {"不被发现尸体", k::not_discovered, 0}},
        /* 30 */ {{"击中头部3名敌人", k::headshots, 3}, {"击倒5名守卫", k::guards, 5}},
        /* 31 */ {{"利用意外击倒4名敌人", k::accidents, 4}, {"游戏中获得20000分", k::score, 20000}},
        /* 32 */ {{"击中头部4个敌人", k::headshots, 4}, {"不被敌人发现尸体", k::not_discovered, 0}},
        /* 33 */ {{"移动击倒5名守卫", k::moving_kills, 5}, {"击倒5名守卫", k::guards, 5}},
        /* 34 */ {{"破坏6个金币", k::destructions, 6}, {"移动击倒4个敌人", k::moving_kills, 4}},
        /* 35 */ {{"移动击中头部5名敌人", k::moving_headshots, 5}, {"不被发现尸体", k::not_discovered, 0}},
        /* 36 */ {{"一枪击倒2个敌人4次", k::one_shot_doubles, 4}, {"结束时间内完成击倒2个守卫", k::end_time_kills, 2}},
        /* 37 */ {{"只开2枪", k::shot_limit, 2}, {"完成6次意外击倒", k::accidents, 6}},
        /* 38 */ {{"一分钟内完成任务", k::one_minute, 0}, {"快速击中头部5次", k::quick_headshots, 5}},
        /* 39 */ {{"移动击中头部2次", k::moving_headshots, 2}, {"8秒内快速击中头部5次", k::quick_headshots, 5}},
    }},
    2,
    false,
    false,
    60,
    3000,
    false,
    true,
    true,
};

}  // namespace

const campaign_rules& GM_YS::rules() { return yao_shai_rules; }

}  // namespace game

namespace game {

// The body is empty because this campaign has no guide pages to attach; the table and counters are
// all the common manager is given here.
GM_YS::GM_YS() : campaign_manager(*this, rules(), campaign_counters<GM_YS>::values) {}

void GM_YS::describe(engine::class_builder<GM_YS>& b) {
  describe_common(b);
  b.op("kan_guang_gao_huo_de_8_bei_jiang_li", &GM_YS::kan_guang_gao_huo_de_8_bei_jiang_li);
}

}  // namespace game
