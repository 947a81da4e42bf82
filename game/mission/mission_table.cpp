#include "game/mission/mission_table.h"

namespace game {

namespace {

// Scene and code together name one band: two bands of one scene that shared a code would make the
// lookups pick whichever came first.
// (Indices, not addresses: a sanitised build cannot compare addresses in a constant expression.)
constexpr bool one_band_per_scene_and_code() {
  for (std::size_t i = 0; i < mission_bands.size(); ++i)
    for (std::size_t j = 0; j < mission_bands.size(); ++j) {
      const mission_band& a = mission_bands[i];
      const mission_band& b = mission_bands[j];
      if (i == j || std::string_view(a.scene) != b.scene) continue;
      for (int code = a.codes.first; code <= a.codes.last; ++code)
        if (band_holds(b, code)) return false;
      if (a.set_up_only && band_holds(b, *a.set_up_only)) return false;
    }
  return true;
}
static_assert(one_band_per_scene_and_code());

// The campaign's levels follow on without a gap, and its restarts cover every code once.
constexpr bool campaign_is_whole() {
  const code_range all = campaign_codes();
  const auto campaign_bands_holding = [](int code, auto holds) {
    int n = 0;
    for (const mission_band& b : mission_bands) n += b.kind == mission_kind::campaign && holds(b, code);
    return n;
  };
  for (int code = all.first; code <= all.last; ++code)
    if (campaign_bands_holding(code, [](const mission_band& b, int c) { return b.codes.holds(c); }) != 1) return false;
  for (const int code : {INT_MIN, all.first - 1, all.first, all.last, all.last + 1, INT_MAX})
    if (campaign_bands_holding(code, [](const mission_band& b, int c) { return b.restart.holds(c); }) != 1) return false;
  return true;
}
static_assert(campaign_is_whole());

std::string two_digits(int code) { return (code >= 0 && code < 10 ? "0" : "") + std::to_string(code); }

}  // namespace

std::string level_template(const mission_band& b, int code) { return b.template_prefix + two_digits(code); }

std::string walkthrough_file(const mission_band& b, int code) {
  return std::string(b.walkthrough_folder) + "/level_" + two_digits(code) + ".jsonl";
}

}  // namespace game
