// The rifle shop: what the panel shows for each rifle, buying with gold, diamonds or behind medals,
// equipping, upgrading, and every change kept in the store the moment it is made.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/scene/ui_rect.h"
#include "engine/components/visual.h"
#include "engine/core/object.h"
#include "engine/scene/screen_point.h"
#include "menu_fixture.h"
#include "ui_rects.h"

using game::dan_li;
using menu_test::menu;

namespace {

// Plays the rifle shop through button presses and checks the panel, the balances in dan_li and the
// stored keys against each other. A test seeds the store through the menu's constructor, opens a
// rifle with select, presses buy or upgrade, then reads the result. The dan_li values are
// process-wide, so they belong to the menu built last. The last test measures the rifle models on
// the canvas instead. The two tints tell an owned rifle that can be equipped from the other cases.
constexpr engine::vec4 plain{1, 1, 1, 1};
constexpr engine::vec4 can_equip{0, 1, 17.0f / 255.0f, 1};

// The shop open on rifle X.
void select(menu& m, int rifle) {
  // The opening button is pressed only while the shop is closed, so a later select in the same
  // test keeps the panel as it stands.
  if (!m.shown("qiang_xie_UI")) m.press("qiang_xie_an_niu");
  m.press("xuan_qiang_" + std::to_string(rifle));
}

engine::vec4 buy_tint(menu& m) { return m.at("gou_mai_zhuang_bei").get<engine::ui_image>()->color; }
// Counts plays since the menu was built, so 0 after a press means that nothing was bought or
// upgraded.
int sounds(menu& m) { return m.ui->_AudioSource->play_count; }

TEST(Shop, ShowsTheAttributesOfTheRifleAtItsUpgradeLevel) {
  menu m({{"ju_ji_qiang_deng_ji0", 3}});
  select(m, 0);
  // The interval shown is the one the rifle fires at: upgrades shorten it (1.8 - 0.5 x 1.8 x 0.1 x 3).
  const char* texts[6] = {"156", "6.8", "1.53", "2", "10", "3"};
  // Each bar is the value over a full scale: 156 / 1000, 6.8 / 10, 1.53 / 5, 2 / 20 and, for the
  // level, 3 / 10. The 156 itself is 120 x 1.3 at level 3.
  const float bars[6] = {0.156f, 0.68f, 0.306f, 0.1f, 1.0f, 0.3f};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(m.text("shu_xing_zhi_" + std::to_string(i)), texts[i]);
    EXPECT_NEAR(m.at("shu_xing_tiao_" + std::to_string(i)).get<engine::ui_image>()->fill_amount, bars[i], 1e-5);
  }
  EXPECT_NEAR(dan_li::interval_in_play(0, 3), 1.53f, 1e-5);  // what the rig fires at
  EXPECT_TRUE(m.shown("sheng_ji_wu_qi"));  // rifle 0 is owned and equipped
  EXPECT_EQ(m.text("sheng_ji_wen_zi"), "960");  // 600 + 600 x 0.2 x 3
  EXPECT_EQ(m.text("zhuang_bei_wen_zi"), "已装备");
  EXPECT_EQ(buy_tint(m), plain);
}

TEST(Shop, PriceLinesByPurchaseKind) {
  struct row {
    int rifle, medals;
    const char* price;
    const char* icon;
    const char* medal_need;  // "" when the rifle waits for no medals
  };
  // A rifle behind medals shows its gold price, and beside it the medals it still waits for.
  const row rows[] = {{1, 0, "3000", "coin", ""},
                      {4, 19, "8000", "coin", "需要 20 枚勋章才能购买（已有 19 枚）"},
                      {4, 20, "8000", "coin", ""},
                      {7, 59, "15000", "coin", "需要 60 枚勋章才能购买（已有 59 枚）"},
                      {8, 0, "300", "diamond", ""},
                      {11, 0, "999", "diamond", ""}};
  for (const row& r : rows) {
    SCOPED_TRACE("rifle " + std::to_string(r.rifle));
    menu m;
    dan_li::xun_zhang = r.medals;
    select(m, r.rifle);
    EXPECT_TRUE(m.shown("gou_mai_wen_zi"));
    EXPECT_TRUE(m.shown("gou_mai_tu"));
    EXPECT_FALSE(m.shown("zhuang_bei_wen_zi"));
    EXPECT_FALSE(m.shown("sheng_ji_wu_qi"));
    EXPECT_EQ(m.text("gou_mai_wen_zi"), r.price);
    EXPECT_EQ(m.at("gou_mai_tu").get<engine::ui_image>()->picture, r.icon);
    // A diamond is tinted as one, not in the gold of the coin.
    EXPECT_EQ(m.at("gou_mai_tu").get<engine::ui_image>()->color.x < 0.5f, std::string(r.icon) == "diamond");
    EXPECT_EQ(m.shown("xun_zhang_xu_yao"), *r.medal_need != '\0');
    if (*r.medal_need) {
      EXPECT_EQ(m.text("xun_zhang_xu_yao"), r.medal_need);
    }
    EXPECT_EQ(buy_tint(m), plain);
    EXPECT_TRUE(m.at("mo_xing_" + std::to_string(r.rifle)).active());
    EXPECT_FALSE(m.at("mo_xing_0").active());
  }
}

bool noticed(menu& m, const std::string& text) {
  for (const auto& n : m.w->notices.shown())
    if (n.text == text) return true;
  return false;
}

TEST(Shop, ARefusedPurchaseOrUpgradeSaysWhatIsMissing) {
  struct row {
    const char* what;
    int rifle, gold, diamonds, medals;
    bool upgrade;
    const char* notice;
  };
  const row rows[] = {{"gold rifle, too little gold", 3, 6499, 999, 60, false, "金币不足"},
                      {"diamond rifle, too few diamonds", 9, 99999, 499, 60, false, "钻石不足"},
                      {"rifle behind medals", 4, 99999, 999, 19, false, "勋章不足"},
                      {"medals there, too little gold", 4, 7999, 999, 20, false, "金币不足"},
                      {"upgrade, too little gold", 0, 599, 999, 0, true, "金币不足"}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    menu m({{"Jin_Bi", r.gold}, {"Zhuan_Shi", r.diamonds}, {"You_Xi_Ci_Shu", 1}});
    dan_li::xun_zhang = r.medals;
    select(m, r.rifle);
    m.press(r.upgrade ? "sheng_ji_wu_qi" : "gou_mai_zhuang_bei");
    EXPECT_TRUE(noticed(m, r.notice));
    EXPECT_EQ(m.w->notices.shown().size(), 1u);
    EXPECT_EQ(dan_li::jin_bi, r.gold);
    EXPECT_EQ(dan_li::zhuan_shi, r.diamonds);
  }
  // What can be paid is paid, without a word.
  menu m({{"Jin_Bi", 3000}});
  select(m, 1);
  m.press("gou_mai_zhuang_bei");
  EXPECT_EQ(dan_li::_ju_ji_qiang_huo_de[1], 1);
  EXPECT_TRUE(m.w->notices.shown().empty());
}

TEST(Shop, EachCardTellsEquippedOwnedOrItsPrice) {
  menu m({{"ju_ji_qiang_huo_de2", 1}, {"ju_ji_qiang_huo_de5", 1}, {"Zi_ji_wu_qi", 5}, {"Jin_Bi", 3000}});
  dan_li::xun_zhang = 30;
  m.press("qiang_xie_an_niu");
  m.frames(1);
  struct row {
    int rifle;
    const char* state;   // "" for a rifle not owned
    const char* price;   // "" for an owned one
    const char* icon;
    const char* medals;  // "" when no medals are missing
  };
  const row rows[] = {{0, "已拥有", "", "", ""},          {2, "已拥有", "", "", ""},
                      {5, "已装备", "", "", ""},          {1, "", "3000", "coin", ""},
                      {4, "", "8000", "coin", ""},        {6, "", "12000", "coin", "40"},
                      {7, "", "15000", "coin", "60"},     {8, "", "300", "diamond", ""}};
  const auto check = [&m](const row& r) {
    SCOPED_TRACE("rifle " + std::to_string(r.rifle));
    const std::string card = "xuan_qiang_" + std::to_string(r.rifle) + "_";
    EXPECT_EQ(m.shown(card + "zhuang_tai"), *r.state != '\0');
    if (*r.state) {
      EXPECT_EQ(m.text(card + "zhuang_tai"), r.state);
    }
    EXPECT_EQ(m.shown(card + "jia_ge"), *r.price != '\0');
    EXPECT_EQ(m.shown(card + "jia_ge_tu"), *r.price != '\0');
    if (*r.price) {
      EXPECT_EQ(m.text(card + "jia_ge"), r.price);
      EXPECT_EQ(m.at(card + "jia_ge_tu").get<engine::ui_image>()->picture, r.icon);
    }
    EXPECT_EQ(m.shown(card + "xun_zhang"), *r.medals != '\0');
    EXPECT_EQ(m.shown(card + "xun_zhang_tu"), *r.medals != '\0');
    if (*r.medals) {
      EXPECT_EQ(m.text(card + "xun_zhang"), r.medals);
    }
  };
  for (const row& r : rows) check(r);
  // A purchase shows on its card at once, and the card it took "equipped" from says "owned".
  select(m, 1);
  m.press("gou_mai_zhuang_bei");
  m.frames(1);
  check({1, "已装备", "", "", ""});
  check({5, "已拥有", "", "", ""});
}

// A bar shows how rifles differ: an attribute every rifle has alike (the scope's label) is a value
// alone, in the shop and in the lent-rifle offer.
TEST(Shop, OnlyAttributesThatDifferBetweenRiflesGetABar) {
  menu m;
  std::array<std::set<float>, 6> fills;
  for (int rifle = 0; rifle < dan_li::rifle_count; ++rifle) {
    select(m, rifle);
    for (int i = 0; i < 6; ++i)
      fills[static_cast<std::size_t>(i)].insert(
          m.at("shu_xing_tiao_" + std::to_string(i)).get<engine::ui_image>()->fill_amount);
  }
  dan_li::ju_ji_qiang_shu_xing[0][6] = 3;  // the level bar differs by upgrade, not by rifle
  fills[5].insert(0.3f);
  for (const std::string panel : {"shu_xing_", "guang_gao_shu_xing_"})
    for (int i = 0; i < 6; ++i) {
      SCOPED_TRACE(panel + std::to_string(i));
      const bool differs = fills[static_cast<std::size_t>(i)].size() > 1;
      EXPECT_EQ(m.at(panel + "tiao_" + std::to_string(i)).active_self(), differs);
      EXPECT_EQ(m.at(panel + "tiao_di_" + std::to_string(i)).active_self(), differs);
    }
}

TEST(Shop, MedalGatedRifleIsBoughtWithGoldOnceTheMedalsAreThere) {
  {
    // The gold is exactly the price, so the one missing medal is the sole reason for the refusal.
    menu m({{"Jin_Bi", 8000}});
    dan_li::xun_zhang = 19;
    select(m, 4);
    m.press("gou_mai_zhuang_bei");
    EXPECT_EQ(dan_li::_ju_ji_qiang_huo_de[4], 0);
    EXPECT_EQ(dan_li::jin_bi, 8000);
    EXPECT_EQ(sounds(m), 0);
  }
  menu m({{"Jin_Bi", 8000}});
  dan_li::xun_zhang = 20;
  select(m, 4);
  m.press("gou_mai_zhuang_bei");
  EXPECT_EQ(dan_li::_ju_ji_qiang_huo_de[4], 1);
  EXPECT_EQ(dan_li::zi_ji_wu_qi, 4);
  // A balance equal to the price is enough, and the purchase also equips the rifle.
  EXPECT_EQ(dan_li::jin_bi, 0);
  EXPECT_EQ(dan_li::xun_zhang, 20);  // medals are a gate, never spent
  EXPECT_EQ(m.text("jin_bi_shu"), "0");
  EXPECT_EQ(m.text("zhuang_bei_wen_zi"), "已装备");
  EXPECT_FALSE(m.shown("gou_mai_wen_zi"));
  EXPECT_TRUE(m.shown("sheng_ji_wu_qi"));
  EXPECT_EQ(sounds(m), 1);
}

TEST(Shop, DiamondRifleIsPaidInDiamondsAndShortBalancesBuyNothing) {
  menu m({{"Jin_Bi", 5000}, {"Zhuan_Shi", 300}, {"You_Xi_Ci_Shu", 3}});
  select(m, 9);  // 500 diamonds
  m.press("gou_mai_zhuang_bei");
  // The 5000 gold does not stand in for the 200 diamonds that are missing.
  EXPECT_EQ(dan_li::_ju_ji_qiang_huo_de[9], 0);
  EXPECT_EQ(dan_li::zhuan_shi, 300);
  select(m, 3);  // 6500 gold
  m.press("gou_mai_zhuang_bei");
  EXPECT_EQ(dan_li::_ju_ji_qiang_huo_de[3], 0);
  EXPECT_EQ(dan_li::jin_bi, 5000);
  EXPECT_EQ(sounds(m), 0);
  EXPECT_EQ(dan_li::zi_ji_wu_qi, 0);

  // Costs exactly the 300 diamonds left untouched by the refusals above, and the gold stays as it
  // was.
  select(m, 8);
  m.press("gou_mai_zhuang_bei");
  EXPECT_EQ(dan_li::_ju_ji_qiang_huo_de[8], 1);
  EXPECT_EQ(dan_li::zi_ji_wu_qi, 8);
  EXPECT_EQ(dan_li::zhuan_shi, 0);
  EXPECT_EQ(dan_li::jin_bi, 5000);
  EXPECT_EQ(m.text("zhuan_shi_shu"), "0");
  EXPECT_EQ(m.text("jin_bi_shu"), "5000");
}

TEST(Shop, OwnedRiflesAreEquippedAndTheEquippedOneOnlyRefreshesTheBalances) {
  menu m({{"ju_ji_qiang_huo_de2", 1}, {"Jin_Bi", 100}});
  select(m, 2);
  EXPECT_EQ(m.text("zhuang_bei_wen_zi"), "可装备");
  EXPECT_EQ(buy_tint(m), can_equip);
  // Owning is not enough for the upgrade button: the rifle must be equipped too.
  EXPECT_FALSE(m.shown("sheng_ji_wu_qi"));
  m.press("gou_mai_zhuang_bei");
  EXPECT_EQ(dan_li::zi_ji_wu_qi, 2);
  EXPECT_EQ(m.text("zhuang_bei_wen_zi"), "已装备");
  EXPECT_EQ(buy_tint(m), plain);
  EXPECT_TRUE(m.shown("sheng_ji_wu_qi"));

  dan_li::jin_bi = 250;  // changed elsewhere; the displays catch up at the next press
  m.press("gou_mai_zhuang_bei");
  EXPECT_EQ(dan_li::zi_ji_wu_qi, 2);
  EXPECT_EQ(m.text("jin_bi_shu"), "250");
  // Equipping and refreshing are silent, unlike a purchase.
  EXPECT_EQ(sounds(m), 0);
}

TEST(Shop, UpgradesCostGoldUpToLevelTen) {
  menu m({{"ju_ji_qiang_deng_ji0", 9}, {"Jin_Bi", 2000}});
  select(m, 0);
  // 600 + 600 x 0.2 x 9, which leaves 320 of the 2000 gold.
  EXPECT_EQ(m.text("sheng_ji_wen_zi"), "1680");
  m.press("sheng_ji_wu_qi");
  EXPECT_EQ(dan_li::ju_ji_qiang_shu_xing[0][6], 10.0f);
  EXPECT_EQ(dan_li::jin_bi, 320);
  EXPECT_EQ(m.text("jin_bi_shu"), "320");
  // 120 x (1 + 0.1 x 10).
  EXPECT_EQ(m.text("shu_xing_zhi_0"), "240");
  EXPECT_EQ(m.text("shu_xing_zhi_5"), "10");
  // Level ten is the last, so the button goes away.
  EXPECT_FALSE(m.shown("sheng_ji_wu_qi"));
  EXPECT_EQ(m.ui->sheng_ji_TE_XIAO->play_count, 1);
  EXPECT_EQ(sounds(m), 1);

  // Built while the first menu is still alive. The dan_li values are now this menu's, so the first
  // one's results have to be checked before this point. 839 is one short of the price, 600 + 600 x
  // 0.2 x 2.
  menu poor({{"ju_ji_qiang_deng_ji0", 2}, {"Jin_Bi", 839}});
  select(poor, 0);
  EXPECT_EQ(poor.text("sheng_ji_wen_zi"), "840");
  poor.press("sheng_ji_wu_qi");
  EXPECT_EQ(dan_li::ju_ji_qiang_shu_xing[0][6], 2.0f);
  EXPECT_EQ(dan_li::jin_bi, 839);
  EXPECT_EQ(poor.ui->sheng_ji_TE_XIAO->play_count, 0);
  EXPECT_TRUE(poor.shown("sheng_ji_wu_qi"));
}

TEST(Shop, SelectingTheSameRifleAgainOnlyMovesTheFrame) {
  menu m;
  select(m, 5);
  EXPECT_EQ(m.at("wu_qi_xuan_zhe_kuang").parent()->name(), "xuan_qiang_5");
  // A marker that any refill of the panel would overwrite. It survives the second select of rifle
  // 5 and is gone after rifle 6.
  m.at("shu_xing_zhi_0").get<engine::ui_text>()->text = "stale";
  select(m, 5);
  EXPECT_EQ(m.text("shu_xing_zhi_0"), "stale");
  select(m, 6);
  EXPECT_EQ(m.text("shu_xing_zhi_0"), "230");
  EXPECT_FALSE(m.at("mo_xing_5").active());
  EXPECT_TRUE(m.at("mo_xing_6").active());
}

TEST(Shop, TheTabGoesBackToRifleZeroAndTheUpgradePanelStaysWithItsRifle) {
  menu m({{"Jin_Bi", 5000}});
  select(m, 7);
  m.press("fan_hui_an_niu");
  EXPECT_TRUE(m.shown("kai_shi_jie_mian_UI"));
  EXPECT_FALSE(m.shown("qiang_xie_UI"));
  // Opened again on rifle 7, not owned: no upgrade button, which would upgrade rifle 7.
  m.press("qiang_xie_an_niu");
  EXPECT_FALSE(m.shown("sheng_ji_wu_qi"));
  EXPECT_FALSE(m.shown("kai_shi_jie_mian_UI"));
  m.press("ju_ji_qiang_ye");
  // The tab moves the selection itself, not just the frame, so the upgrade button that returns
  // acts on rifle 0.
  EXPECT_EQ(m.ui->xuan_zhe_wu_qi, 0);
  EXPECT_EQ(m.at("wu_qi_xuan_zhe_kuang").parent()->name(), "xuan_qiang_0");
  EXPECT_TRUE(m.shown("sheng_ji_wu_qi"));
  EXPECT_TRUE(m.at("mo_xing_0").active());
  for (int i = 1; i < dan_li::rifle_count; ++i) EXPECT_FALSE(m.at("mo_xing_" + std::to_string(i)).active()) << i;
  // The identity rotation, with w first: the turntable is back at its starting angle.
  EXPECT_EQ(m.at("wu_qi_xuan_zhuan").local_rotation(), engine::quat(1, 0, 0, 0));
}

TEST(Shop, BuyingEquippingAndUpgradingAreKeptAtOnce) {
  // Declared outside the block so that the path outlives the first menu and the second can open
  // the same store.
  std::filesystem::path dir;
  {
    menu m({{"Jin_Bi", 10000}, {"ju_ji_qiang_huo_de5", 1}});
    dir = m.data_dir;
    select(m, 1);
    m.press("gou_mai_zhuang_bei");  // 3000 gold
    EXPECT_EQ(m.w->store().get("ju_ji_qiang_huo_de1", 0), 1);
    // The fallback of -1 cannot be mistaken for a stored value, so a key that was never written
    // fails the check.
    EXPECT_EQ(m.w->store().get("Zi_ji_wu_qi", -1), 1);
    EXPECT_EQ(m.w->store().get("Jin_Bi", -1), 7000);
    m.press("sheng_ji_wu_qi");  // 1000 gold
    EXPECT_EQ(m.w->store().get("ju_ji_qiang_deng_ji1", -1), 1);
    EXPECT_EQ(m.w->store().get("Jin_Bi", -1), 6000);
    select(m, 5);
    m.press("gou_mai_zhuang_bei");  // owned: equipped
    EXPECT_EQ(m.w->store().get("Zi_ji_wu_qi", -1), 5);
  }
  // The game was closed from the menu: the next visit finds all of it.
  menu again({}, dir);
  EXPECT_EQ(dan_li::jin_bi, 6000);
  EXPECT_EQ(dan_li::zi_ji_wu_qi, 5);
  EXPECT_EQ(dan_li::_ju_ji_qiang_huo_de[1], 1);
  EXPECT_EQ(dan_li::ju_ji_qiang_shu_xing[1][6], 1.0f);
  EXPECT_EQ(again.text("jin_bi_shu"), "6000");
}

}  // namespace

namespace {

// Where the rifle on show lands on the canvas: the box round the corners of all its parts, as the
// main camera projects them.
engine::vec4 rifle_on_canvas(menu& m, const engine::object& model) {
  const auto* v = model.get<engine::visual>();
  // A model without a visual or an asset fails the test here and yields an empty box instead of a
  // null dereference.
  const nlohmann::json* parts = v ? m.w->assets.find(v->model) : nullptr;
  EXPECT_NE(parts, nullptr) << model.name();
  if (!parts) return {};
  // The box starts inside out, so the first corner sets both ends.
  engine::vec2 lo(1e9f), hi(-1e9f);
  for (const auto& part : (*parts)["parts"]) {
    // A missing key gives the fallback on all three axes. A part without a size therefore shrinks
    // to the point at its offset.
    const auto vec = [&](const char* key, float fallback) {
      if (!part.contains(key)) return engine::vec3(fallback);
      return engine::vec3(part[key][0].get<float>(), part[key][1].get<float>(), part[key][2].get<float>());
    };
    // Applied from right to left: the size stretches the part along its own axes before it is
    // turned and moved.
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), vec("offset", 0.0f)) *
                            glm::mat4_cast(engine::euler_to_quat(vec("rotation", 0.0f))) *
                            glm::scale(glm::mat4(1.0f), vec("size", 0.0f));
    for (int c = 0; c < 8; ++c) {
      // The three bits of c choose the side on each axis of a unit cube: c = 5 gives (0.5, -0.5,
      // 0.5).
      const glm::vec4 corner((c & 1) ? 0.5f : -0.5f, (c & 2) ? 0.5f : -0.5f, (c & 4) ? 0.5f : -0.5f, 1.0f);
      engine::vec2 p;
      EXPECT_TRUE(engine::canvas_point_of(*m.w, engine::vec3(model.world_matrix() * local * corner), p))
          << "the menu camera sees the rifle";
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
  }
  // Position first, then width and height, so z is the width that the test below checks.
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Each of the twelve rifles shows whole on its turntable: no panel of the shop hides a part of it
// (the long ones once ran their muzzles under the attribute panel).
TEST(Shop, EveryRifleOnShowLiesClearOfThePanels) {
  menu m;
  for (int rifle = 0; rifle < 12; ++rifle) {
    SCOPED_TRACE("rifle " + std::to_string(rifle));
    select(m, rifle);
    m.frames(1);
    const engine::object& model = m.at("mo_xing_" + std::to_string(rifle));
    ASSERT_TRUE(model.active());
    const engine::vec4 shown = rifle_on_canvas(m, model);
    // Also keeps the overlap checks meaningful, as an empty box could lie clear of the panels by
    // having no extent.
    EXPECT_GT(shown.z, 300.0f) << "the rifle is shown at a size a player can see";
    const engine::object& shop = m.at("qiang_xie_UI");
    for (const auto& o : m.scene().objects()) {
      // The shop's root is left out because the rifle is shown within its area. Hidden objects and
      // those outside the shop do not count either.
      if (!o->active() || o.get() == &shop || !game_test::within(o.get(), &shop)) continue;
      const auto* image = o->get<engine::ui_image>();
      // An image with zero alpha hides nothing, so it may lie over the rifle.
      if (!image || image->color.w <= 0.0f) continue;
      EXPECT_FALSE(game_test::rects_overlap(shown, engine::canvas_rect_of(*o)))
          << o->path() << " covers part of the rifle";
    }
  }
}

}  // namespace
