/*
 * Fills a page of mission cards from the player's progress and starts the one tapped. refresh
 * walks slots and places, setting card visibility, padlocks and medal icons; both setup and da_kai
 * run it. da_kai and guan_bi swap this page with the main panel. kai_shi turns a card index back
 * into slot and place, then hands the band's scene to the jie_mian_UI in the same scene.
 */
#include "game/frontend/te_bie_xing_dong_UI.h"

#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/frontend/jie_mian_UI.h"
#include "game/frontend/widget_helpers.h"
#include "game/mission/stand_alone_progress.h"
#include "game/state/dan_li.h"

namespace game {

using frontend::show;
namespace progress = stand_alone_progress;

namespace {
constexpr float locked_notice_seconds = 2.0f;
}

void te_bie_xing_dong_UI::describe(engine::class_builder<te_bie_xing_dong_UI>& b) {
  b.field("kai_shi_jie_mian_UI", &te_bie_xing_dong_UI::kai_shi_jie_mian_UI)
      .field("ka_pian", &te_bie_xing_dong_UI::ka_pian)
      .field("suo", &te_bie_xing_dong_UI::suo)
      .field("xun_zhang", &te_bie_xing_dong_UI::xun_zhang)
      .field("Y_W_hui_zhang_tu", &te_bie_xing_dong_UI::Y_W_hui_zhang_tu)
      .op("da_kai", &te_bie_xing_dong_UI::da_kai)
      .op("guan_bi", &te_bie_xing_dong_UI::guan_bi)
      .op_int("kai_shi", &te_bie_xing_dong_UI::kai_shi);
}

void te_bie_xing_dong_UI::setup() { refresh(); }

void te_bie_xing_dong_UI::refresh() {
  const jie_mian_UI* menu = owner_scene().find_component<jie_mian_UI>();
  for (int slot = 0; slot < dan_li::stand_alone_bands; ++slot) {
    const mission_band* band = progress::band_in(slot);
    // A mission whose scene is not in the content is not offered.
    const bool offered = band && menu && menu->scene_exists(band->scene);
    for (int place = 0; place < progress::places; ++place) {
      // Rows lie end to end: with 11 places a row, slot 1 and place 3 give card 14. The size
      // checks below let the lists be shorter than the grid.
      const std::size_t card = static_cast<std::size_t>(progress::places * slot + place);
      if (card < ka_pian.size()) show(ka_pian[card], offered);
      if (card < suo.size()) show(suo[card], !progress::opened(slot, place));
      if (place >= dan_li::stand_alone_missions_per_band) continue;
      for (int task = 1; task <= 3; ++task) {
        const std::size_t flag = static_cast<std::size_t>(progress::medal_flag(slot, place, task));
        if (flag >= xun_zhang.size()) continue;
        if (auto* icon = xun_zhang[flag].get())
          icon->picture = Y_W_hui_zhang_tu[dan_li::te_bie_xing_dong_xun_zhang[flag] == 1 ? 0 : 1];
      }
    }
  }
}

void te_bie_xing_dong_UI::da_kai() {
  // Runs before the page is shown, so progress made since the last refresh is already on the
  // cards.
  refresh();
  owner().set_active(true);
  show(kai_shi_jie_mian_UI, false);
}

void te_bie_xing_dong_UI::guan_bi() {
  owner().set_active(false);
  show(kai_shi_jie_mian_UI, true);
}

void te_bie_xing_dong_UI::kai_shi(int ka) {
  const int slot = ka / progress::places, place = ka % progress::places;
  // Division truncates toward zero, so card -1 would give slot 0; testing ka keeps it from passing
  // as the first row.
  const mission_band* band = ka >= 0 ? progress::band_in(slot) : nullptr;
  if (!band) return;
  if (!progress::opened(slot, place)) {
    world().notices.post("关卡未解锁", locked_notice_seconds);
    return;
  }
  jie_mian_UI* menu = owner_scene().find_component<jie_mian_UI>();
  const int code = progress::code_at(*band, place);
  if (!menu || code < 0) return;
  // Stored before start_in, so the chosen code is in place when the start begins.
  dan_li::dang_qian_guan_ka = code;
  menu->start_in(menu->scene_exists(band->scene) ? band->scene : "");
}

}  // namespace game
