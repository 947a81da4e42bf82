#pragma once
// Which level codes are played where. The campaign and the stand-alone missions number their levels
// from the same 0, so a code alone does not say its place: it is looked up with its scene (or its
// manager), or as the menu's start button sends it. Every answer to "which scene, which manager,
// which template, which restart, which view" for a level code comes from this one table; nothing
// else compares level codes against the edges of its bands.
#include <array>
#include <climits>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The rifle's view from one of the two posts: where a level's view starts, how far the touch look
/// may turn (yaw and pitch, degrees) and which of the catalogue's two model sets the rifle is drawn from.
struct view_set {
  const char* place;
  float start_pitch, start_yaw;
  int yaw_min, yaw_max;
  float pitch_min, pitch_max;
  int model_set;
};

inline constexpr view_set river_bank_view{"river bank", 15.0f, -15.0f, -52, 34, -8.0f, 27.0f, 0};
inline constexpr view_set fortress_view{"fortress", 20.0f, 2.0f, -34, 35, 7.0f, 44.0f, 1};

/// Both ends included.
struct code_range {
  int first, last;
  constexpr bool holds(int code) const { return code >= first && code <= last; }
};

enum class mission_kind { campaign, stand_alone };

/// One band of level codes and everything its place is made of.
struct mission_band {
  mission_kind kind;
  const char* mission;
  /// The levels with a full mission.
  code_range codes;
  /// A code that is set up (group, tasks, goal) but never played to an end; the stand-alone bands
  /// have one each, the campaign none.
  std::optional<int> set_up_only;
  /// The menu's special-code button sends set_up_only here once dan_li.tong_guo_guan_ka has reached
  /// this; none for a code the menu has no button for.
  std::optional<int> menu_opens_at;
  const char* scene;
  const char* manager;
  /// A level's template is this followed by its code in two digits or more: "levels/he_bian_07".
  const char* template_prefix;
  /// The manager's guan_ka slot of the set-up-only code; a level's slot is its code minus codes.first.
  int set_up_only_index;
  /// The codes whose restart reloads restart_scene.
  code_range restart;
  const char* restart_scene;
  const view_set* view;
  const view_set* set_up_only_view;
  /// A level's scripted player is this folder's "level_" followed by its code in two digits or more,
  /// ".jsonl" (under content/).
  const char* walkthrough_folder;
};

// The campaign's restarts split every code between its two scenes, as they always have: a code below
// the first campaign's end reloads the river bank, any other the fortress.
inline constexpr std::array<mission_band, 5> mission_bands{{
    {mission_kind::campaign, "first campaign", {0, 19}, std::nullopt, std::nullopt, "he_bian", "GM_HB",
     "levels/he_bian_", 0, {INT_MIN, 19}, "he_bian", &river_bank_view, nullptr, "walkthroughs"},
    {mission_kind::campaign, "second campaign", {20, 39}, std::nullopt, std::nullopt, "yao_shai", "GM_YS",
     "levels/yao_shai_", 0, {20, INT_MAX}, "yao_shai", &fortress_view, nullptr, "walkthroughs"},
    {mission_kind::stand_alone, "river escort", {0, 9}, 100, 9, "he_bian_hu_song", "GM_he_bian",
     "levels/he_bian_hu_song_", 10, {0, 10}, "he_bian_hu_song", &river_bank_view, &fortress_view,
     "walkthroughs/he_bian_hu_song"},
    {mission_kind::stand_alone, "factory", {10, 19}, 101, 19, "gong_chang", "GM_gong_chang",
     "levels/gong_chang_", 10, {10, 20}, "gong_chang", &river_bank_view, &fortress_view,
     "walkthroughs/gong_chang"},
    {mission_kind::stand_alone, "airfield", {20, 29}, 30, std::nullopt, "ji_chang", "GM_ji_chang",
     "levels/ji_chang_", 10, {20, 30}, "ji_chang", &fortress_view, &fortress_view, "walkthroughs/ji_chang"},
}};

/// Whether the band sets up this code, as a full mission or set-up only.
constexpr bool band_holds(const mission_band& b, int code) {
  return b.codes.holds(code) || (b.set_up_only && *b.set_up_only == code);
}

/// The band managed by this class ("GM_HB"), or nullptr.
constexpr const mission_band* band_managed_by(std::string_view manager) {
  for (const mission_band& b : mission_bands)
    if (manager == b.manager) return &b;
  return nullptr;
}

/// The band played in this scene that sets up this code, or nullptr.
constexpr const mission_band* band_at(std::string_view scene, int code) {
  for (const mission_band& b : mission_bands)
    if (scene == b.scene && band_holds(b, code)) return &b;
  return nullptr;
}

/// The campaign band that plays this code, or nullptr outside 0 to 39.
constexpr const mission_band* campaign_band(int code) {
  for (const mission_band& b : mission_bands)
    if (b.kind == mission_kind::campaign && b.codes.holds(code)) return &b;
  return nullptr;
}

/// What the menu's start plays for a code: a campaign level, or the stand-alone band its special
/// code (100, 101) picks; nullptr for any other code.
constexpr const mission_band* menu_band(int code) {
  if (const mission_band* b = campaign_band(code)) return b;
  for (const mission_band& b : mission_bands)
    if (b.menu_opens_at && b.set_up_only && *b.set_up_only == code) return &b;
  return nullptr;
}

/// Whether the menu's button for a special code selects it with this much of the campaign unlocked.
constexpr bool menu_opens(int code, int unlocked) {
  const mission_band* b = menu_band(code);
  return b && b->kind == mission_kind::stand_alone && unlocked >= *b->menu_opens_at;
}

/// The first and last codes of the campaign.
constexpr code_range campaign_codes() {
  code_range r{INT_MAX, INT_MIN};
  for (const mission_band& b : mission_bands) {
    if (b.kind != mission_kind::campaign) continue;
    r.first = b.codes.first < r.first ? b.codes.first : r.first;
    r.last = b.codes.last > r.last ? b.codes.last : r.last;
  }
  return r;
}

/// The view of a code in its band.
constexpr const view_set& band_view(const mission_band& b, int code) {
  return b.codes.holds(code) || !b.set_up_only_view ? *b.view : *b.set_up_only_view;
}

/// The rifle's view for a code in a scene: the band's there, else the one the menu would start it
/// in; a code no band holds takes the view of the campaign's nearer end.
constexpr const view_set& view_for(std::string_view scene, int code) {
  if (const mission_band* b = band_at(scene, code)) return band_view(*b, code);
  if (const mission_band* b = menu_band(code)) return band_view(*b, code);
  const code_range all = campaign_codes();
  return *campaign_band(code < all.first ? all.first : all.last)->view;
}

/// The scene the campaign's restart reloads for this code (every code has one).
constexpr const char* campaign_restart_scene(int code) {
  for (const mission_band& b : mission_bands)
    if (b.kind == mission_kind::campaign && b.restart.holds(code)) return b.restart_scene;
  return "";
}

/// The scene a restart of this band reloads for this code, or "" when the code is outside its restart.
constexpr const char* restart_scene(const mission_band& b, int code) {
  return b.restart.holds(code) ? b.restart_scene : "";
}

/// The manager's guan_ka slot of a code of its band, or -1 for a code the band does not hold.
constexpr int template_index(const mission_band& b, int code) {
  if (b.codes.holds(code)) return code - b.codes.first;
  if (b.set_up_only && *b.set_up_only == code) return b.set_up_only_index;
  return -1;
}

/// The level's template: "levels/he_bian_07".
std::string level_template(const mission_band& b, int code);
/// The level's scripted player under content/: "walkthroughs/level_07.jsonl".
std::string walkthrough_file(const mission_band& b, int code);

}  // namespace game
