#include "game/mission/campaign_tally.h"

namespace game {

namespace {

using V = campaign_counter_values;
using K = mission_event_kind;
using T = mission_target;
using W = tally_when;

// The guard and the main target's class fall alike; the main target's class is a guard in another
// uniform. The high guard counts its kill at the zone and only its passing at its death.
constexpr target_set guard_family{T::guard, T::main_target, T::high_value_target};
constexpr target_set watchers{T::guard, T::main_target, T::high_value_target, T::high_guard};

constexpr tally_row<V> rows[] = {
    {K::shot_fired, target_set::any(), W::always, &V::kai_qiang_shu},

    {K::lethal_hit, guard_family, W::head, &V::bao_tou_shu_liang},
    {K::lethal_hit, guard_family, W::moving_head, &V::yi_dong_bao_tou_shu_liang},
    {K::lethal_hit, {T::high_guard}, W::always, &V::ji_sha_jing_wei_shu_liang},
    {K::lethal_hit, {T::high_guard}, W::head, &V::bao_tou_shu_liang},

    {K::death, guard_family, W::always, &V::ji_sha_shu_liang},
    {K::death, guard_family, W::always, &V::huo_zhe_jing_wei, -1},
    {K::death, guard_family, W::moving, &V::yi_dong_ji_sha_shu_liang},
    {K::death, {T::guard}, W::always, &V::ji_sha_jing_wei_shu_liang},
    {K::death, {T::main_target}, W::always, nullptr, 0, &V::ji_sha_zhu_yao_mu_biao},
    {K::death, {T::high_value_target}, W::always, &V::ji_sha_gao_jia_zi_mu_biao_shu_liang},
    {K::death, {T::high_guard}, W::always, &V::huo_zhe_jing_wei, -1},
    {K::landed, {T::high_guard}, W::always, &V::huo_zhe_jing_wei, -1},

    {K::accident, guard_family, W::always, &V::yi_wai_ji_sha_shu_liang},
    {K::alerted, watchers, W::always, nullptr, 0, &V::you_ren_fa_xian_le},
    {K::destroyed, {T::coin}, W::always, &V::te_shu_po_huai},
    {K::video_watched, target_set::any(), W::own_place, nullptr, 0, &V::kan_wan_guang_gao_huo_de_jiang_li},
};

}  // namespace

std::span<const tally_row<campaign_counter_values>> campaign_tally_rows() { return rows; }

}  // namespace game
