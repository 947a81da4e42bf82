#pragma once
// What tells the two campaigns apart: each manager's level table, its texts, its payout divisors and
// the few steps one of them has and the other lacks. The rules themselves live once, in
// campaign_manager; GM_HB and GM_YS each hand it their own campaign_rules.
#include <array>
#include <string>

#include "game/mission/mission_table.h"

namespace game {

/// The evaluators a side task can be judged by.
enum class task_kind {
  headshots,         // wan_cheng_ji_ci_bao_tou_ji_sha_han_shu
  guards,            // ji_sha_gu_ding_shu_liang_jing_wei_han_shu
  accidents,         // wan_cheng_ji_ci_yi_wai_ji_sha_han_shu
  score,             // wan_cheng_duo_shao_de_fen_han_shu
  high_value,        // ji_sha_ji_ge_gao_jia_zi_mu_biao_han_shu
  moving_kills,      // wan_cheng_ji_ci_yi_dong_ji_sha_han_shu
  destructions,      // wan_cheng_duo_ge_mu_biao_po_huai_han_shu
  moving_headshots,  // wan_cheng_ji_ci_yi_dong_bao_tou_han_shu
  quick_kills,       // kuai_shu_ji_sha_han_shu
  one_shot_doubles,  // yi_qiang_ji_sha_2_ge_di_ren_ji_ci_han_shu
  end_time_kills,    // jie_shu_shi_jian_nei_wang_cheng_ji_ci_ji_sha_han_shu
  quick_headshots,   // wan_cheng_duo_ci_kuai_shu_bao_tou_han_shu
  not_discovered,    // bu_bei_fa_xian_han_shu
  shot_limit,        // zhi_kai_ji_qiang_guo_guan
  one_minute,        // zai_shi_jian_nei_wan_cheng_zhu_mu_biao_ji_sha_han_shu
};

/// One side task of a level: the text the panels show before play, how it is judged, and the count
/// (the score for the score task; unused by the tasks that take none).
struct campaign_task {
  const char* text;
  task_kind kind;
  int count;
};

/// Whether the task counts toward a number it names (a count, or a score), which the panels show
/// beside its text as it goes: "击倒2名守卫 1/2".
inline bool has_goal(task_kind k) {
  return k != task_kind::not_discovered && k != task_kind::shot_limit && k != task_kind::one_minute;
}
// One shot can pass the goal (three kills of one drum for a one-kill task): a met task reads "1/1".
inline std::string with_goal(const std::string& text, int value, int goal) {
  return text + " " + std::to_string(value < goal ? value : goal) + "/" + std::to_string(goal);
}

struct campaign_level {
  campaign_task task_1;
  campaign_task task_2;
};

inline constexpr int campaign_level_count = 20;

// Each campaign's level table has a row for every code of its band.
inline constexpr bool campaign_bands_fit_the_tables() {
  for (const mission_band& b : mission_bands)
    if (b.kind == mission_kind::campaign && b.codes.last - b.codes.first + 1 != campaign_level_count) return false;
  return true;
}
static_assert(campaign_bands_fit_the_tables());

struct campaign_rules {
  /// The campaign's band of the mission table: its scene and its level codes.
  const mission_band* band;
  std::array<campaign_level, campaign_level_count> levels;
  /// dan_li.zai_na_li_kan_guang_gao when a video is asked for from this campaign.
  int advert_place;
  /// The first-play guide and its F shortcut, and the M shortcut.
  bool has_guide;
  bool key_m;
  /// The direct claim pays final score / these.
  int direct_gold_divisor;
  int direct_diamond_divisor;
  /// The video claim also counts a play.
  bool video_counts_play;
  /// The fall of the main target counts a play.
  bool fall_counts_play;
  /// The shot-limit task names its limit in the text; else the text always reads "1".
  bool shot_limit_names_limit;

  /// The row of a level code of this campaign, or nullptr outside it.
  const campaign_level* level(int code) const {
    return band->codes.holds(code) ? &levels[static_cast<std::size_t>(template_index(*band, code))] : nullptr;
  }
};

}  // namespace game
