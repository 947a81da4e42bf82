/*
 * Defines the game's static state and moves it between the constant catalogue rows, the asset
 * library, the key-value store and the statics registry. The tables stay zero-filled until reset()
 * copies the constant rows in, so it has to run before a rifle is looked up; jia_zai_shu_ju() then
 * lays the saved values over that. Each rifle's upgrade level sits in a column of the float
 * attribute table, which is why saving, loading and the range check all reach into it. Scene loads
 * and saves go through game_world() and do nothing while it returns null.
 */
#include "game/state/dan_li.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/field.h"
#include "engine/scene/world.h"
#include "engine/services/asset_library.h"
#include "engine/services/statics_registry.h"
#include "engine/storage/kv_store.h"
#include "game/state/balance_seal.h"
#include "game/state/game_world.h"

namespace game {

int dan_li::shi_fou_shi_yong_wu_qi = 0;
int dan_li::wu_qi = 0;
int dan_li::zi_ji_wu_qi = 0;
int dan_li::shi_yong_wu_qi = 0;
int dan_li::shi_yong_qian_xie_deng_ji = 0;
int dan_li::zai_na_li_kan_guang_gao = 0;
int dan_li::you_xi_ci_shu = 0;
bool dan_li::shou_ji_dian_nao = true;
// Not among the keys bao_cun_shu_ju() writes or jia_zai_shu_ju() reads, so it starts every process
// at 0.
int dan_li::xun_zhang = 0;
int dan_li::jin_bi = 0;
int dan_li::zhuan_shi = 0;
int dan_li::dang_qian_guan_ka = 0;
int dan_li::tong_guo_guan_ka = 0;
bool dan_li::kai_qi_jie_mian_cao_zuo = false;
bool dan_li::bao_jing_K = false;
bool dan_li::you_xi_shi_bai = false;
// Null until the first scene change; load_progress_for_menu() relies on that to tell the process's
// first scene from later ones.
std::shared_ptr<engine::scene_load> dan_li::jin_du;

std::array<std::array<float, dan_li::attribute_columns>, dan_li::rifle_count> dan_li::ju_ji_qiang_shu_xing{};
std::array<std::array<int, 4>, dan_li::rifle_count> dan_li::ju_ji_qiang_gou_mai_jia_qian{};
std::array<int, dan_li::rifle_count> dan_li::qiang_xie_de_fen{};
std::array<int, dan_li::rifle_count> dan_li::_ju_ji_qiang_huo_de{};
std::array<std::string, dan_li::rifle_count> dan_li::ju_ji_qiang_bei_jing{};
std::array<std::string, dan_li::model_count> dan_li::ju_ji_qiang_MO_XING{};
std::string dan_li::xiao_yin_kai_huo;
std::array<int, dan_li::medal_flag_count> dan_li::guan_ka_xun_zhang_shu_liang{};
std::array<int, dan_li::stand_alone_medal_count> dan_li::te_bie_xing_dong_xun_zhang{};
std::array<int, dan_li::stand_alone_bands> dan_li::te_bie_xing_dong_tong_guo{};

// The order is fixed: entries 0 to 11 are the rifles in catalogue order and entries 12 to 23 the
// "_H" models of the same rifles, so a rifle's second model is at its index plus rifle_count. A
// new rifle needs an entry in both halves.
const std::array<const char*, dan_li::model_count> dan_li::model_paths = {
    "wu_qi/M21",          "wu_qi/85S",          "wu_qi/CS5",
    "wu_qi/SKS",          "wu_qi/98K",          "wu_qi/M24",
    "wu_qi/Sniper_rifle", "wu_qi/AWM",          "wu_qi/M82A1",
    "wu_qi/M200",         "wu_qi/Sniper_Rifle_15", "wu_qi/kalamit_52b_sniper_rifle",
    "wu_qi/M21_H",        "wu_qi/85S_H",        "wu_qi/CS5_H",
    "wu_qi/SKS_H",        "wu_qi/98K_H",        "wu_qi/M24_H",
    "wu_qi/Sniper_rifle_H", "wu_qi/AWM_H",      "wu_qi/M82A1_H",
    "wu_qi/M200_H",       "wu_qi/Sniper_Rifle_15_H", "wu_qi/kalamit_52b_sniper_rifle_H",
};

namespace {

// Damage, recoil, interval, magazine, two unused columns, upgrade level, upgrade price, growth.
constexpr float attribute_rows[dan_li::rifle_count][dan_li::attribute_columns] = {
    {120, 8, 1.8f, 2, 10, 0.2f, 1, 600, 0.1f},   {90, 3, 1.5f, 5, 10, 0.2f, 1, 1000, 0.1f},
    {110, 3, 1, 6, 10, 0.2f, 1, 1500, 0.1f},     {130, 3.5f, 1.5f, 8, 10, 0.2f, 1, 2000, 0.1f},
    {160, 4, 1.6f, 3, 10, 0.2f, 1, 2500, 0.1f},  {180, 3.5f, 1.6f, 5, 10, 0.2f, 1, 3500, 0.1f},
    {230, 4.4f, 1.5f, 7, 10, 0.2f, 1, 4000, 0.1f}, {280, 5.6f, 1.8f, 8, 10, 0.2f, 1, 4000, 0.1f},
    {290, 4, 1.5f, 8, 10, 0.2f, 1, 4000, 0.1f},  {300, 3.6f, 1.5f, 8, 10, 0.2f, 1, 4000, 0.1f},
    {330, 3.6f, 1.5f, 9, 10, 0.2f, 1, 4000, 0.1f}, {380, 4, 1.7f, 8, 10, 0.2f, 1, 4000, 0.1f},
};

// Purchase kind (1 gold, 2 diamonds, 3 gold once enough medals), gold, diamonds, medals required.
constexpr int price_rows[dan_li::rifle_count][4] = {
    {1, 2000, 0, 0},  {1, 3000, 0, 0},  {1, 4500, 0, 0},  {1, 6500, 0, 0},
    {3, 8000, 0, 20}, {3, 10000, 0, 30}, {3, 12000, 0, 40}, {3, 15000, 0, 60},
    {2, 0, 300, 0},   {2, 0, 500, 0},   {2, 0, 700, 0},   {2, 0, 999, 0},
};

// Index into a row of ju_ji_qiang_shu_xing; it has to move along if the columns of attribute_rows
// are ever reordered.
constexpr int upgrade_column = 6;
// Also the upper end of the "upgrade level" row in attribute_ranges; raise both together, or
// catalogue_problem() will reject levels that loading lets through.
constexpr int max_upgrade_level = 10;
// Completing level 39 unlocks "level 40", the end of the campaign.
constexpr int max_unlocked_level = 40;

// Whether the asset at `path` is there and of `kind`. A file that is there but cannot serve (cut
// short, not JSON, another kind) is named in one line with what the player gets instead; a file
// that is not there at all leaves its slot empty without a word.
bool usable(const engine::asset_library& assets, const char* path, const char* kind, const std::string& instead,
            engine::log_sink& log) {
  // A null result covers both a missing file and a damaged one; damaged() below tells them apart.
  const nlohmann::json* asset = assets.find(path);
  std::string wrong;
  if (asset) {
    const auto k = asset->find("kind");
    // The is_string() test comes first because get<std::string>() throws on a JSON value of
    // another type.
    if (k != asset->end() && k->is_string() && k->get<std::string>() == kind) return true;
    wrong = std::string("\"kind\" is not \"") + kind + "\"";
  } else if (assets.damaged(path)) {
    wrong = assets.problem(path);
  } else {
    return false;
  }
  // Reached only for a file that is there but cannot serve, with the reason in `wrong`.
  log.warn(std::string(kind) + " \"" + path + "\" (" + engine::asset_library::file_of(path) + "): " + wrong + "; " +
           instead);
  return false;
}

}  // namespace

void dan_li::reset() {
  shi_fou_shi_yong_wu_qi = 0;
  wu_qi = 0;
  zi_ji_wu_qi = 0;
  shi_yong_wu_qi = 0;
  shi_yong_qian_xie_deng_ji = 0;
  zai_na_li_kan_guang_gao = 0;
  you_xi_ci_shu = 0;
  shou_ji_dian_nao = true;
  xun_zhang = 0;
  jin_bi = 0;
  zhuan_shi = 0;
  dang_qian_guan_ka = 0;
  tong_guo_guan_ka = 0;
  kai_qi_jie_mian_cao_zuo = false;
  bao_jing_K = false;
  you_xi_shi_bai = false;
  jin_du.reset();
  for (int i = 0; i < rifle_count; ++i) {
    // Rises by 50 for each rifle: 100 for rifle 0, 150 for rifle 1, up to 650 for rifle 11.
    qiang_xie_de_fen[i] = 100 + 50 * i;
    // Only the first rifle is owned at the start; 1 means owned, and saving and loading treat any
    // other number as not owned.
    _ju_ji_qiang_huo_de[i] = i == 0 ? 1 : 0;
    ju_ji_qiang_bei_jing[i] = "10";
    // The rows are copied because the live table changes in play, through loaded upgrade levels
    // and the registry; the constants stay intact for the next reset.
    for (int c = 0; c < attribute_columns; ++c) ju_ji_qiang_shu_xing[i][c] = attribute_rows[i][c];
    for (int c = 0; c < 4; ++c) ju_ji_qiang_gou_mai_jia_qian[i][c] = price_rows[i][c];
  }
  guan_ka_xun_zhang_shu_liang.fill(0);
  te_bie_xing_dong_xun_zhang.fill(0);
  te_bie_xing_dong_tong_guo.fill(0);
}

void dan_li::load_assets(const engine::asset_library& assets, engine::log_sink& log) {
  // One missing model leaves its own entry empty and the others load on.
  for (int i = 0; i < model_count; ++i) {
    // The second half of the list holds the same rifles again, so index 15 is reported as rifle 3
    // in levels 20 and above, and index 3 as rifle 3 in levels below 20.
    const bool second = i >= rifle_count;
    const std::string what = "rifle " + std::to_string(second ? i - rifle_count : i) + " is drawn without a model " +
                             (second ? "in levels 20 and above" : "in levels below 20");
    ju_ji_qiang_MO_XING[i] = usable(assets, model_paths[i], "model", what, log) ? model_paths[i] : "";
  }
  xiao_yin_kai_huo = usable(assets, firing_sound_path, "sound", "shots are silent", log) ? firing_sound_path : "";
}

void dan_li::jia_zai_chuang_jing(const std::string& chang_jing_ming) {
  // The new handle replaces the one before it, and the loading screen follows whatever is here.
  // Without a world the old handle stays.
  if (engine::world* w = game_world()) jin_du = w->load_scene(chang_jing_ming);
}

void dan_li::bao_cun_shu_ju() {
  engine::world* w = game_world();
  if (!w) return;
  engine::kv_store::batch b = w->store().begin_batch();
  b.set("You_Xi_Ci_Shu", you_xi_ci_shu);
  b.set("Tong_Guo_Guan_Ka", tong_guo_guan_ka);
  b.set("Jin_Bi", jin_bi);
  b.set("Zhuan_Shi", zhuan_shi);
  b.set("Wu_Qi", wu_qi);
  b.set("Zi_ji_wu_qi", zi_ji_wu_qi);
  // The level is held as a float but stored as a whole number, since loading asks for an int. Each
  // key built here must match the one jia_zai_shu_ju() builds, or that value reads back as 0.
  for (int i = 0; i < rifle_count; ++i)
    b.set("ju_ji_qiang_deng_ji" + std::to_string(i), engine::to_int_toward_zero(ju_ji_qiang_shu_xing[i][upgrade_column]));
  // Flags are written strictly as 1 or 0, so a stray 2 set through the registry is stored as 0.
  for (int i = 0; i < rifle_count; ++i)
    b.set("ju_ji_qiang_huo_de" + std::to_string(i), _ju_ji_qiang_huo_de[i] == 1 ? 1 : 0);
  for (int k = 0; k < medal_flag_count; ++k)
    b.set("guan_ka_xun_zhang_shu_liang_huo_de" + std::to_string(k), guan_ka_xun_zhang_shu_liang[k] == 1 ? 1 : 0);
  for (int k = 0; k < stand_alone_medal_count; ++k)
    b.set("te_bie_xing_dong_xun_zhang_huo_de" + std::to_string(k), te_bie_xing_dong_xun_zhang[k] == 1 ? 1 : 0);
  for (int i = 0; i < stand_alone_bands; ++i) b.set("te_bie_xing_dong_tong_guo" + std::to_string(i), te_bie_xing_dong_tong_guo[i]);
  // This hands over the finished batch, so a new key has to be set above it. On failure the player
  // is alerted and the statics keep their values, so a later save can write them again.
  if (!balance_seal::commit_sealed(b, w->config().data_dir, jin_bi, zhuan_shi, w->log))
    w->log.alert("progress was not saved: the store did not take the batch");
}

void dan_li::jia_zai_shu_ju() {
  engine::world* w = game_world();
  if (!w) return;
  const engine::kv_store& s = w->store();
  // Values that index the catalogue are read into range: a damaged or edited store must not send the
  // rig or the shop past the end of a table.
  you_xi_ci_shu = s.get("You_Xi_Ci_Shu", 0);
  // Clamped to 0 to 40; a stored 55 becomes 40.
  tong_guo_guan_ka = std::clamp(s.get("Tong_Guo_Guan_Ka", 0), 0, max_unlocked_level);
  // Gold and diamonds index no table and are taken as they are; load_saved_progress() calls
  // balance_seal::check_loaded_progress() right after this method.
  jin_bi = s.get("Jin_Bi", 0);
  zhuan_shi = s.get("Zhuan_Shi", 0);
  // Both rifle choices index the catalogue, so a stored 15 becomes 11 and a stored -3 becomes 0.
  wu_qi = std::clamp(s.get("Wu_Qi", 0), 0, rifle_count - 1);
  zi_ji_wu_qi = std::clamp(s.get("Zi_ji_wu_qi", 0), 0, rifle_count - 1);
  // Replaces the level 1 that reset() copied from the rows. Level 0 is valid too: the upgrade
  // formulas then give the plain base value.
  for (int i = 0; i < rifle_count; ++i)
    ju_ji_qiang_shu_xing[i][upgrade_column] =
        static_cast<float>(std::clamp(s.get("ju_ji_qiang_deng_ji" + std::to_string(i), 0), 0, max_upgrade_level));
  for (int i = 0; i < rifle_count; ++i)
    _ju_ji_qiang_huo_de[i] = s.get("ju_ji_qiang_huo_de" + std::to_string(i), 0) == 1 ? 1 : 0;
  for (int k = 0; k < medal_flag_count; ++k)
    guan_ka_xun_zhang_shu_liang[k] = s.get("guan_ka_xun_zhang_shu_liang_huo_de" + std::to_string(k), 0) == 1 ? 1 : 0;
  for (int k = 0; k < stand_alone_medal_count; ++k)
    te_bie_xing_dong_xun_zhang[k] = s.get("te_bie_xing_dong_xun_zhang_huo_de" + std::to_string(k), 0) == 1 ? 1 : 0;
  // The upper bound is 10, not 9, because 10 is the value that opens a band's last code.
  for (int i = 0; i < stand_alone_bands; ++i)
    te_bie_xing_dong_tong_guo[i] =
        std::clamp(s.get("te_bie_xing_dong_tong_guo" + std::to_string(i), 0), 0, stand_alone_missions_per_band);
  // A value of the wrong kind reads as 0 like a missing one; the player hears once which ones.
  if (const std::vector<std::string> bad = w->store().take_unreadable_keys(); !bad.empty()) {
    // Asked for after all the reads above, so one line can name every bad key, joined as in
    // "Jin_Bi, Wu_Qi".
    std::string keys;
    for (const std::string& k : bad) keys += (keys.empty() ? "" : ", ") + k;
    w->log.write("saved progress: the values under " + keys + " are not whole numbers the game wrote; they read as 0");
  }
}

namespace {
// Limits for one attribute column, both ends included. The array below is indexed by column, so
// its rows must keep the order of attribute_rows; `meaning` is the name shown in the problem text.
struct attribute_range {
  const char* meaning;
  float lowest, highest;
};
// Wide enough for any rifle a level could want, narrow enough that the upgraded values (base plus
// base x growth x level) stay well inside the int range they are cut into.
constexpr attribute_range attribute_ranges[dan_li::attribute_columns] = {
    {"damage", 0, 100000},        {"recoil lift", 0, 90},      {"fire interval", 0, 60},
    {"magazine size", 0, 1000},   {"unused", -1e6f, 1e6f},     {"unused", -1e6f, 1e6f},
    {"upgrade level", 0, 10},     {"upgrade price", 0, 1e9f},  {"growth rate", 0, 10},
};

// Uses %g to keep messages short: 0.1f prints as 0.1 and the price limit as 1e+09, where
// std::to_string would add six decimals.
std::string number_text(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}
}  // namespace

// Stops at the first value out of range, so several bad values come to light one at a time. A
// damage of -5 on rifle 2 gives "ju_ji_qiang_shu_xing[2][0] (damage) is -5, outside 0 to 100000".
std::string dan_li::catalogue_problem() {
  for (int r = 0; r < rifle_count; ++r)
    for (int c = 0; c < attribute_columns; ++c) {
      const float v = ju_ji_qiang_shu_xing[r][c];
      const attribute_range& range = attribute_ranges[c];
      // Phrased as "inside the range" on purpose: NaN fails both comparisons and is therefore
      // reported, while a test for below or above would let it pass.
      if (v >= range.lowest && v <= range.highest) continue;
      return "ju_ji_qiang_shu_xing[" + std::to_string(r) + "][" + std::to_string(c) + "] (" + range.meaning + ") is " +
             number_text(v) + ", outside " + number_text(range.lowest) + " to " + number_text(range.highest);
    }
  // The lent rifle's level is a separate int outside the table, so the loop above does not cover
  // it.
  if (shi_yong_qian_xie_deng_ji < 0 || shi_yong_qian_xie_deng_ji > max_upgrade_level)
    return "shi_yong_qian_xie_deng_ji (lent rifle's upgrade level) is " + std::to_string(shi_yong_qian_xie_deng_ji) +
           ", outside 0 to " + std::to_string(max_upgrade_level);
  return "";
}

// The rifle index is clamped, but `column` is used as given and must be 0 to 8. At level 3 rifle
// 0's damage is 120 + 120 x 0.1 x 3 = 156.
float dan_li::upgraded_attribute(int rifle, int column, float level) {
  rifle = std::clamp(rifle, 0, rifle_count - 1);
  // A magazine holds whole rounds from the start: its base is cut before it grows.
  const float b = column == 3 ? std::trunc(ju_ji_qiang_shu_xing[rifle][3]) : ju_ji_qiang_shu_xing[rifle][column];
  const float g = ju_ji_qiang_shu_xing[rifle][8];
  // Recoil falls at half the growth rate: rifle 0 goes from 8 to 8 - 0.5 x 8 x 0.1 x 10 = 4 at
  // level 10.
  if (column == 1) return b - 0.5f * b * g * level;
  const float v = b + b * g * level;
  // Cut after growing, never rounded up: rifle 1's magazine of 5 comes to 6.5 at level 3 and holds
  // 6 rounds.
  return column == 0 || column == 3 ? std::trunc(v) : v;
}

// Use this for the interval rather than upgraded_attribute() with column 2, which would lengthen
// it. Rifle 0's 1.8 falls to 0.9 at level 10, the same half-rate formula as recoil.
float dan_li::interval_in_play(int rifle, float level) {
  rifle = std::clamp(rifle, 0, rifle_count - 1);
  const float b = ju_ji_qiang_shu_xing[rifle][2];
  const float g = ju_ji_qiang_shu_xing[rifle][8];
  return b - 0.5f * b * g * level;
}

void dan_li::register_statics(engine::statics_registry& statics) {
  using engine::make_static_field;
  // The load handle is a shared pointer and not a plain value, so its field is put together by
  // hand: it can be read but not set.
  engine::field_info load_handle;
  load_handle.name = "jin_du";
  load_handle.type = "scene load";
  load_handle.read = [](const void*) -> engine::json {
    // Before the first scene change there is no handle, and the field reads as JSON null.
    if (!jin_du) return nullptr;
    return {{"scene", jin_du->scene_name()},
            {"done", jin_du->done()},
            {"failed", jin_du->failed()},
            {"progress", jin_du->progress()}};
  };
  // The returned text is the reason for the refusal.
  load_handle.write = [](void*, const engine::json&, const engine::ref_resolver&) -> std::string {
    return "is a scene load handle and cannot be set";
  };
  // Copying does nothing, so the handle is never duplicated through the registry.
  load_handle.copy = [](const void*, void*, const engine::ref_remap&) {};
  // The asset load at start-up fills these slots after the command line is read, so a value set
  // there would silently vanish: refuse it instead.
  const auto asset_slot = [](engine::field_info f) {
    // Only the writer is replaced; the slot can still be read like any other static.
    f.write = [](void*, const engine::json&, const engine::ref_resolver&) -> std::string {
      return "is an asset slot, filled from content/assets at start-up, and cannot be set";
    };
    return f;
  };
  // A new static has to be listed here as well as in reset(), or the registry will not know it.
  statics.add("dan_li", {
      make_static_field("shi_fou_shi_yong_wu_qi", &shi_fou_shi_yong_wu_qi),
      make_static_field("wu_qi", &wu_qi),
      make_static_field("zi_ji_wu_qi", &zi_ji_wu_qi),
      make_static_field("shi_yong_wu_qi", &shi_yong_wu_qi),
      make_static_field("shi_yong_qian_xie_deng_ji", &shi_yong_qian_xie_deng_ji),
      make_static_field("zai_na_li_kan_guang_gao", &zai_na_li_kan_guang_gao),
      make_static_field("you_xi_ci_shu", &you_xi_ci_shu),
      make_static_field("shou_ji_dian_nao", &shou_ji_dian_nao),
      make_static_field("xun_zhang", &xun_zhang),
      make_static_field("jin_bi", &jin_bi),
      make_static_field("zhuan_shi", &zhuan_shi),
      make_static_field("dang_qian_guan_ka", &dang_qian_guan_ka),
      make_static_field("tong_guo_guan_ka", &tong_guo_guan_ka),
      make_static_field("kai_qi_jie_mian_cao_zuo", &kai_qi_jie_mian_cao_zuo),
      make_static_field("bao_jing_K", &bao_jing_K),
      make_static_field("you_xi_shi_bai", &you_xi_shi_bai),
      load_handle,
      make_static_field("ju_ji_qiang_shu_xing", &ju_ji_qiang_shu_xing),
      make_static_field("ju_ji_qiang_gou_mai_jia_qian", &ju_ji_qiang_gou_mai_jia_qian),
      make_static_field("qiang_xie_de_fen", &qiang_xie_de_fen),
      make_static_field("_ju_ji_qiang_huo_de", &_ju_ji_qiang_huo_de),
      make_static_field("ju_ji_qiang_bei_jing", &ju_ji_qiang_bei_jing),
      asset_slot(make_static_field("ju_ji_qiang_MO_XING", &ju_ji_qiang_MO_XING)),
      asset_slot(make_static_field("xiao_yin_kai_huo", &xiao_yin_kai_huo)),
      make_static_field("guan_ka_xun_zhang_shu_liang", &guan_ka_xun_zhang_shu_liang),
      make_static_field("te_bie_xing_dong_xun_zhang", &te_bie_xing_dong_xun_zhang),
      make_static_field("te_bie_xing_dong_tong_guo", &te_bie_xing_dong_tong_guo),
  });
  statics.add_reset(&dan_li::reset);
  // Registers the range check, since values set through the registry can put the catalogue outside
  // what the formulas expect.
  statics.add_check("dan_li", &dan_li::catalogue_problem);
}

}  // namespace game
