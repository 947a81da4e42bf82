/*
 * Supplies the airfield's level table and ties it to the shared stand-alone rules. The constructor
 * passes the table and this class's static counters to stand_alone_manager. set_up_extra() then
 * copies the current row's kill goal and helicopter count into those counters, and the targeting
 * code works from them, so changing a row can alter who is given a target as well as what wins.
 */
#include "game/mission/GM_ji_chang.h"

#include "engine/components/audio_source.h"
#include "engine/scene/ui_widgets.h"
#include "engine/core/object.h"
#include "game/player/UI_wan_jia.h"

namespace game {

namespace {
using t = stand_alone_test;
using f = stand_alone_failure;

// The 6 matches allies_at_start, which set_up_extra() writes to the living-ally count; change one
// and the other must follow.
constexpr stand_alone_task allies_alive{"队友全活着", t::allies_alive, 6};
// Used by levels 21, 22, 25, 26 and 28, whose numeric goal of 6 also becomes the starting count of
// living enemies.
constexpr const char* kill_6 = "击杀6名目标敌人(过关任务)";
constexpr const char* kill_7 = "击杀7名目标敌人(过关任务)";

// An open fight from the first frame: the alarm is up throughout, and the mission is lost only
// with the last ally.
const stand_alone_rules ji_chang_rules{
    "GM_ji_chang",
    {{
        /* 20 */ {"击杀4名目标敌人(过关任务)", 4, {"爆头2个敌人", t::headshots, 2}, allies_alive, f::loss, true, 0, nullptr, true},
        /* 21 */ {kill_6, 6, {"爆头2个敌人", t::headshots, 2}, allies_alive, f::loss, true, 0},
        /* 22 */ {kill_6, 6, {"爆头2个敌人", t::headshots, 2}, allies_alive, f::loss, true, 0},
        /* 23 */ {kill_7, 7, {"爆头4个敌人", t::headshots, 4}, allies_alive, f::loss, true, 0},
        /* 24 */ {kill_7, 7, {"爆头4个敌人", t::headshots, 4}, allies_alive, f::loss, true, 0},
        /* 25 */ {kill_6, 6, {"一枪双杀3次", t::multi_kills, 3}, allies_alive, f::loss, true, 0},
        /* 26 */ {kill_6, 6, {"一枪双杀2次", t::multi_kills, 2}, allies_alive, f::loss, true, 2},
        /* 27 */ {kill_7, 7, {"爆头5个敌人", t::headshots, 5}, allies_alive, f::loss, true, 0},
        /* 28 */ {kill_6, 6, {"爆头4个敌人", t::headshots, 4}, allies_alive, f::loss, true, 0},
        /* 29 */ {"击杀9名目标敌人(过关任务)", 9, {"15秒以内结束游戏", t::played_within, 15}, allies_alive, f::loss, true, 4},
        /* 30 */ {"击杀16名目标敌人(过关任务)", 16, {"20秒以内结束游戏", t::played_within, 20}, allies_alive, f::loss, true,
                  4},
    }},
    "你的队友全死亡了",
    "你的队友全死亡了",
    "队友没有死亡",
    corpse_watch_scope::nowhere,
    false,
    false,
    false,
};

}  // namespace

const stand_alone_rules& GM_ji_chang::rules() { return ji_chang_rules; }

// The component base is listed before stand_alone_manager in the class, so it is already built
// when *this is passed as the host.
GM_ji_chang::GM_ji_chang() : stand_alone_manager(*this, rules(), single_scene_counters<GM_ji_chang>::values, nullptr) {}

void GM_ji_chang::describe(engine::class_builder<GM_ji_chang>& b) {
  describe_common(b);
  // These three are run state: set_up_extra() empties both lists and puts the count back to -1, so
  // values loaded before it do not survive.
  b.field("you_jun_H", &GM_ji_chang::you_jun_H)
      .field("fei_ji_H", &GM_ji_chang::fei_ji_H)
      .field("shang_yi_ci_huo_zhe_you_jun", &GM_ji_chang::shang_yi_ci_huo_zhe_you_jun);
}

}  // namespace game
