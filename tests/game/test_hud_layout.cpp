// What the player sees of a campaign level in each scheme: no panel of the HUD lies on another (the
// legend of keys once sat on the task list, text over text), the first-play guide speaks of the hands
// the player uses, the scope's black carries only the scope's own readouts, and a panel over play
// takes the scope down and is read alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <functional>

#include "campaign_fixture.h"
#include "engine/scene/camera.h"
#include "engine/scene/ui_rect.h"
#include "engine/scene/ui_widgets.h"
#include "engine/core/object.h"
#include "game/player/UI_wan_jia.h"
#include "ui_rects.h"

using campaign_test::level;
using game::dan_li;
using game_test::rects_overlap;
using game_test::within;

namespace {

// The shown panels and texts that do not belong to `panel`, lying on it.
template <class L>
std::vector<std::string> lying_on(L& l, const engine::object& panel) {
  std::vector<std::string> out;
  const engine::vec4 r = engine::canvas_rect_of(panel);
  for (const auto& o : l.scene().objects()) {
    if (!o->active() || within(o.get(), &panel) || within(&panel, o.get())) continue;
    if (!o->template get<engine::ui_rect>()) continue;
    const auto* image = o->template get<engine::ui_image>();
    const auto* text = o->template get<engine::ui_text>();
    const bool seen = (image && image->color.w > 0.0f) || (text && !text->text.empty());
    if (seen && rects_overlap(r, engine::canvas_rect_of(*o))) out.push_back(o->path());
  }
  return out;
}

TEST(HudLayout, TheLegendOfKeysLiesOnNothingInEitherCampaign) {
  const auto desktop = [] { dan_li::shou_ji_dian_nao = false; };
  for (const int code : {1, 25}) {
    const auto check = [](auto& l, int c) {
      l.play();
      l.seconds(2.0f);
      const engine::object* legend = nullptr;
      for (const auto& o : l.scene().objects())
        if (o->name() == "jian_pan_tu_li") legend = o.get();
      ASSERT_NE(legend, nullptr);
      ASSERT_TRUE(legend->active()) << "the desktop scheme shows the legend";
      EXPECT_EQ(lying_on(l, *legend), std::vector<std::string>{}) << "level " << c;
    };
    campaign_test::with_manager(code, [&](auto m) {
      level<typename decltype(m)::type> l(code, 1, desktop);
      check(l, code);
    });
  }
  dan_li::shou_ji_dian_nao = true;
}

TEST(HudLayout, TheGuideTellsEachSchemeWhatToDoWithItsOwnControls) {
  for (const bool touch : {true, false}) {
    level<game::GM_HB> l(0, 0, [touch] { dan_li::shou_ji_dian_nao = touch; });
    l.play();
    const auto page = [&](int i) { return l.text("you_xi_dao_xiang/you_xi_dao_xiang_" + std::to_string(i)); };
    for (int i = 1; i <= 6; ++i) {
      ASSERT_TRUE(l.shown("you_xi_dao_xiang/you_xi_dao_xiang_" + std::to_string(i))) << i;
      const std::string words = page(i);
      const bool speaks_of_touch = words.find("按钮") != std::string::npos || words.find("屏幕") != std::string::npos;
      const bool speaks_of_mouse = words.find("鼠标") != std::string::npos || words.find("键") != std::string::npos;
      EXPECT_FALSE(touch ? speaks_of_mouse : speaks_of_touch) << (touch ? "touch" : "desktop") << " page " << i << ": " << words;
      l.press("you_xi_dao_xiang/you_xi_dao_xiang_0/dao_xiang_an_niu");
      l.frames(1);
    }
    if (!touch) {
      EXPECT_EQ(l.text("you_xi_dao_xiang/you_xi_dao_xiang_2"), "点击鼠标左键开火");
    }
  }
  dan_li::shou_ji_dian_nao = true;
}

// Raises the rifle's scope as a scene control would, whatever the scheme.
template <class L>
game::UI_wan_jia& raise_scope(L& l) {
  auto* rig = l.scene().template find_component<game::UI_wan_jia>();
  EXPECT_NE(rig, nullptr);
  rig->miao_zhun_dong_hua();
  for (int i = 0; i < 120 && !rig->M_Z_zhuang_tao; ++i) l.frames(1);
  EXPECT_TRUE(rig->M_Z_zhuang_tao);
  return *rig;
}

// The shown pictures (not texts) that reach past the lens onto the scope's black.
template <class L>
std::vector<std::string> pictures_on_the_black(L& l) {
  const engine::vec2 lens_centre = engine::canvas_size * 0.5f;
  const float lens_radius = engine::canvas_size.y * 0.5f;
  std::vector<std::string> out;
  for (const auto& o : l.scene().objects()) {
    if (!o->active() || o->name() == "hu_bian_tu_mo_xingXX") continue;
    const auto* image = o->template get<engine::ui_image>();
    if (!o->template get<engine::ui_rect>() || !image || !image->enabled || image->color.w <= 0.0f) continue;
    const engine::vec4 r = engine::canvas_rect_of(*o);
    const engine::vec2 centre(r.x + r.z * 0.5f, r.y + r.w * 0.5f);
    // How far the picture reaches from the lens's centre: a round one by its circle, others by the
    // rectangle's farthest corner.
    const float reach = image->picture == "circle"
                            ? glm::distance(centre, lens_centre) + std::min(r.z, r.w) * 0.5f
                            : glm::length(engine::vec2(std::abs(centre.x - lens_centre.x) + r.z * 0.5f,
                                                       std::abs(centre.y - lens_centre.y) + r.w * 0.5f));
    if (reach > lens_radius + 1.0f) out.push_back(o->path());
  }
  return out;
}

// With the scope up in the desktop scheme, nothing but the scope's breath meter is drawn on its black
// (the task list, the legend and the clock's box were grey rectangles there); the magnification is
// read beside the lens instead of on a touch dial.
TEST(HudLayout, TheDesktopScopesBlackCarriesOnlyItsOwnReadouts) {
  for (const int code : {1, 25}) {
    SCOPED_TRACE("level " + std::to_string(code));
    const auto check = [](auto& l) {
      l.play();
      l.seconds(1.0f);
      raise_scope(l);
      l.frames(1);
      const std::vector<std::string> meter{"wan_jia/hud/ping_xi_biao", "wan_jia/hud/ping_xi_biao/ping_xi_liang"};
      EXPECT_EQ(pictures_on_the_black(l), meter);
      EXPECT_FALSE(l.shown("wan_jia/hud/bei_shu_tiao_jie")) << "the touch dial";
      EXPECT_TRUE(l.shown("wan_jia/hud/bei_shu_du_shu")) << "the magnification readout";
      EXPECT_TRUE(l.shown("ren_wu_ui/ji_shi_qi_bei_jing/ren_wu_dao_ji_shi_qi")) << "the time left stays in figures";
      // Down again, the HUD of play is back as it was.
      auto* rig = l.scene().template find_component<game::UI_wan_jia>();
      rig->miao_zhun_dong_hua();
      l.seconds(1.0f);
      EXPECT_TRUE(l.shown("ren_wu_ui/you_xi_ren_wu_lie_biao"));
      EXPECT_TRUE(l.shown("wan_jia/hud/jian_pan_tu_li"));
      EXPECT_FALSE(l.shown("wan_jia/hud/bei_shu_du_shu"));
    };
    const auto desktop = [] { dan_li::shou_ji_dian_nao = false; };
    campaign_test::with_manager(code, [&](auto m) {
      level<typename decltype(m)::type> l(code, 1, desktop);
      check(l);
    });
  }
  dan_li::shou_ji_dian_nao = true;
}

// A panel that opens over play in the scope (the pause, a failure, the settlement) takes the scope
// down at once and hides the HUD behind it: the panel is read alone, nothing lies on it.
TEST(HudLayout, APanelOverPlayTakesTheScopeDownAndIsReadAlone) {
  struct opening {
    const char* what;
    const char* panel;
    std::function<void(level<game::GM_HB>&)> open;
  };
  const opening openings[] = {
      {"pause", "ren_wu_ui/ren_wu__mian_ban",
       [](level<game::GM_HB>& l) {
         if (dan_li::shou_ji_dian_nao) {
           l.press("ren_wu_ui/zan_ting_an_niu");
         } else {
           l.w->input.key_down("Escape");
           l.frames(1);
           l.w->input.key_up("Escape");
         }
       }},
      {"failure", "ren_wu_ui/ren_wu_shi_bai", [](level<game::GM_HB>&) { dan_li::bao_jing_K = true; }},
      {"settlement", "ren_wu_ui/jie_suan_jie_mian", [](level<game::GM_HB>& l) { l.settle(); }},
  };
  for (const bool touch : {true, false}) {
    for (const opening& o : openings) {
      SCOPED_TRACE(std::string(o.what) + (touch ? ", touch" : ", desktop"));
      level<game::GM_HB> l(0, 1, [touch] { dan_li::shou_ji_dian_nao = touch; });
      l.play();
      l.seconds(1.0f);
      game::UI_wan_jia& rig = raise_scope(l);
      o.open(l);
      l.frames(1);
      ASSERT_TRUE(l.shown(o.panel));
      EXPECT_FALSE(rig.M_Z_zhuang_tao || rig.miao_zhun_K) << "the scope is still up";
      EXPECT_FALSE(l.shown("wan_jia/hud/hu_bian_tu_mo_xingXX"));
      EXPECT_FLOAT_EQ(rig._Camera_->field_of_view, 63.0f);
      EXPECT_EQ(lying_on(l, l.at(o.panel)), std::vector<std::string>{});
      for (const char* hud : {"wan_jia/hud", "ren_wu_ui/you_xi_ren_wu_lie_biao", "ren_wu_ui/ji_shi_qi_bei_jing",
                              "ren_wu_ui/zan_ting_an_niu", "ren_wu_ui/jie_shu_ji_shi_qi"})
        EXPECT_FALSE(l.shown(hud)) << hud << " shows behind the panel";
    }
  }
  dan_li::shou_ji_dian_nao = true;
}

}  // namespace
