#include "game/mission/single_scene_tally.h"

namespace game {

namespace {

using V = single_scene_counter_values;
using K = mission_event_kind;
using T = mission_target;
using W = tally_when;

// Whom each mission's hit counts take: the river mission everyone it fields, the factory its patrols
// and its snipers, the airfield its own enemies.
constexpr target_set river_hits{T::patrol,       T::enemy_sniper, T::officer, T::heroine,
                                T::street_enemy, T::ally,         T::contact, T::heavy_soldier};
constexpr target_set factory_hits{T::patrol, T::enemy_sniper};
constexpr target_set airfield_hits{T::airfield_enemy};

// Deaths. The river mission's officer and contact each count as a main target down; its patrols and
// armoured soldiers lower the kill goal only when the mission waits for them (marked), the enemy
// sniper, the heroine's attackers and the helicopters always. The factory hears of its patrols' and
// its sniper's deaths; the airfield of its enemies', its allies' and the helicopters'.
constexpr target_set river_main{T::officer, T::contact};
constexpr target_set river_soldiers{T::patrol, T::heavy_soldier};

// Whose deaths are each mission's kills.
constexpr target_set river_kills{T::enemy_sniper, T::officer, T::contact, T::street_enemy,
                                 T::patrol,       T::heavy_soldier, T::helicopter};
constexpr target_set factory_kills{T::enemy_sniper, T::patrol};
constexpr target_set airfield_kills{T::helicopter, T::airfield_enemy};

// A one-shot double or triple is the player's: the kills of one numbered shot of the rifle, however
// many frames apart they fall. Two allies' kills, two helicopters that collide or bodies the level
// placed make none.
void kill_of_a_shot(V& v, const mission_event& e) { v.kills_by_shot.kill_by(e.by.shot); }

constexpr tally_row<V> river[] = {
    {K::shot_fired, target_set::any(), W::always, &V::kai_qiang_shu},
    {K::hit, river_hits, W::head_standing, &V::bao_tou_shu},
    {K::hit, river_hits, W::always, &V::ji_zhong_shu},
    {K::lethal_hit, {T::enemy_sniper}, W::explosion, &V::bao_zha_ji_sha_de_feng},
    {K::death, river_kills, W::always, &V::ji_sha_shu_liang},
    {K::death, river_kills, W::players_shot, nullptr, 0, nullptr, &kill_of_a_shot},
    {K::death, {T::enemy_sniper, T::officer, T::contact, T::street_enemy, T::helicopter}, W::always,
     &V::ji_sha_jie_shu_shu_liang, -1},
    {K::death, river_soldiers, W::marked, &V::ji_sha_jie_shu_shu_liang, -1},
    {K::death, river_main, W::always, &V::zhu_yao_mu_biao},
    {K::death, {T::officer, T::contact, T::street_enemy, T::patrol, T::heavy_soldier}, W::always,
     &V::huo_zhe_guai_wu_shu, -1},
    {K::arrived, {T::contact}, W::always, nullptr, 0, &V::zhong_dong_dao_wei_K},
    // The escort is lost with the heroine.
    {K::death, {T::heroine}, W::always, nullptr, 0, &V::nv_zhu_jue_si_wang_K},
};

constexpr tally_row<V> factory[] = {
    {K::shot_fired, target_set::any(), W::always, &V::kai_qiang_shu},
    {K::hit, factory_hits, W::head_standing, &V::bao_tou_shu},
    // A sniper's corpse still takes bullets (its zone has no dead-owner guard), but in the factory a
    // dead sniper is done: more rounds into it count no hit there.
    {K::hit, {T::patrol}, W::always, &V::ji_zhong_shu},
    {K::hit, {T::enemy_sniper}, W::standing, &V::ji_zhong_shu},
    {K::death, factory_kills, W::always, &V::ji_sha_shu_liang},
    {K::death, factory_kills, W::players_shot, nullptr, 0, nullptr, &kill_of_a_shot},
    {K::death, {T::enemy_sniper}, W::always, &V::ji_sha_jie_shu_shu_liang, -1},
    {K::death, {T::patrol}, W::marked, &V::ji_sha_jie_shu_shu_liang, -1},
    {K::death, {T::patrol}, W::always, &V::huo_zhe_guai_wu_shu, -1},
};

constexpr tally_row<V> airfield[] = {
    {K::shot_fired, target_set::any(), W::always, &V::kai_qiang_shu},
    {K::hit, airfield_hits, W::head_standing, &V::bao_tou_shu},
    {K::hit, airfield_hits, W::always, &V::ji_zhong_shu},
    {K::death, airfield_kills, W::always, &V::ji_sha_shu_liang},
    {K::death, airfield_kills, W::players_shot, nullptr, 0, nullptr, &kill_of_a_shot},
    {K::death, {T::helicopter}, W::always, &V::ji_sha_jie_shu_shu_liang, -1},
    {K::death, {T::airfield_enemy}, W::marked, &V::ji_sha_jie_shu_shu_liang, -1},
    {K::death, {T::airfield_enemy}, W::always, &V::huo_zhe_guai_wu_shu, -1},
    {K::death, {T::helicopter}, W::always, &V::zhi_sheng_ji_shu_liang, -1},
    {K::death, {T::ally}, W::always, &V::huo_zhe_you_jun, -1},
};

}  // namespace

std::span<const tally_row<single_scene_counter_values>> river_tally_rows() { return river; }
std::span<const tally_row<single_scene_counter_values>> factory_tally_rows() { return factory; }
std::span<const tally_row<single_scene_counter_values>> airfield_tally_rows() { return airfield; }

}  // namespace game
