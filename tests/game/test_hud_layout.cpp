// What the player sees at the start of a campaign level in each scheme: no panel of the HUD lies on
// another (the legend of keys once sat on the task list, text over text), and the first-play guide
// speaks of the hands the player uses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign_fixture.h"
#include "engine/components/ui_rect.h"
#include "engine/components/ui_widgets.h"
#include "engine/core/object.h"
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
    if (code < 20) {
      level<game::GM_HB> l(code, 1, desktop);
      check(l, code);
    } else {
      level<game::GM_YS> l(code, 1, desktop);
      check(l, code);
    }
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

}  // namespace
