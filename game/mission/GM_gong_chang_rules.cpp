/*
 * Holds the factory's level table and ties it to its manager, which adds no fields or steps of its
 * own to stand_alone_manager. The constructor passes two sets of counters, the factory's own and
 * the river escort's.
 */
#include "game/mission/GM_gong_chang.h"

#include "engine/components/audio_source.h"
#include "engine/scene/ui_widgets.h"
#include "engine/core/object.h"
#include "game/player/UI_wan_jia.h"
#include "game/mission/GM_he_bian.h"

namespace game {

namespace {
using t = stand_alone_test;
using f = stand_alone_failure;

// Shared by all the rows, so a change here changes the third task of every level.
constexpr stand_alone_task no_alarm{"未被敌人发现", t::no_alarm, 0};
// The 3 in this text is only shown; the number after it in each row is a separate value, and the
// two must agree.
constexpr const char* kill_3 = "击杀3名目标敌人(过关任务)";
constexpr const char* kill_4 = "击杀4名目标敌人(过关任务)";

// Every level of the factory is lost to the alarm and won unseen: its third task says so.
const stand_alone_rules gong_chang_rules{
    "GM_gong_chang",
    {{
        /* 10 */ {"击杀4名目标狙击手(过关任务)", 4, {"爆头2个敌人", t::headshots, 2}, no_alarm, f::alarm, false, 0, "1"},
        /* 11 */ {kill_3, 3, {"爆头2个敌人", t::headshots, 2}, no_alarm, f::alarm, false, 0},
        /* 12 */ {kill_3, 3, {"爆头2个敌人", t::headshots, 2}, no_alarm, f::alarm, false, 0},
        /* 13 */ {kill_4, 4, {"爆头2个敌人", t::headshots, 2}, no_alarm, f::alarm, false, 0},
        /* 14 */ {kill_3, 3, {"一枪双杀", t::multi_kills, 1}, no_alarm, f::alarm, false, 0},
        /* 15 */ {kill_4, 4, {"爆头3个敌人", t::headshots, 3}, no_alarm, f::alarm, false, 0},
        /* 16 */ {kill_3, 3, {"爆头1个敌人", t::headshots, 1}, no_alarm, f::alarm, false, 0},
        /* 17 */ {kill_3, 3, {"爆头1个敌人", t::headshots, 1}, no_alarm, f::alarm, false, 0},
        /* 18 */ {kill_4, 4, {"一枪双杀", t::multi_kills, 1}, no_alarm, f::alarm, false, 0},
        /* 19 */ {kill_4, 4, {"爆头3个敌人", t::headshots, 3}, no_alarm, f::alarm, false, 0},
        /* 101 */ {"击杀27名目标敌人(过关任务)", 27, {"爆头22个敌人", t::headshots, 22}, no_alarm, f::alarm, false, 0},
    }},
    "你被发现了",
    "你被发现了",
    nullptr,
    corpse_watch_scope::every_code,
    true,
    false,
    true,
};

}  // namespace

// The table behind this has eleven rows: codes 10 to 19 are rows 0 to 9, and code 101 is row 10,
// so code less 10 does not find the last one.
const stand_alone_rules& GM_gong_chang::rules() { return gong_chang_rules; }

// The river escort's counters are statics of its class, so their address can be taken with no
// GM_he_bian in the scene.
GM_gong_chang::GM_gong_chang()
    : stand_alone_manager(*this, rules(), single_scene_counters<GM_gong_chang>::values,
                          &single_scene_counters<GM_he_bian>::values) {}

void GM_gong_chang::describe(engine::class_builder<GM_gong_chang>& b) { describe_common(b); }

}  // namespace game
