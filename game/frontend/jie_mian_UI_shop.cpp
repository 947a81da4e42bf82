// The rifle shop, the menu's second panel: selecting, buying, equipping and upgrading rifles.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/scene/world.h"
#include "game/frontend/jie_mian_UI.h"
#include "game/frontend/rifle_price.h"
#include "game/frontend/widget_helpers.h"

namespace game {

using frontend::show;

namespace {

// Column indexes into one rifle's row of the purchase price table. Kind 1 is paid in gold, kind 2
// in diamonds, and kind 3 in gold once the medal count reaches the medals column.
constexpr int kind_column = 0, gold_column = 1, diamond_column = 2, medals_column = 3;
// A refused purchase says why, briefly, where the game's notices go up.
constexpr float refusal_seconds = 2.0f;
// These two index the attribute table, not the price table: the upgrade level is kept as a float
// beside the rifle's attributes, next to the base price of an upgrade.
constexpr int upgrade_column = 6, upgrade_price_column = 7;
constexpr int max_upgrade_level = 10;
// The button's tints are given on the 0-255 scale of the shop's artwork.
constexpr engine::vec4 plain_tint{255.0f / 255.0f, 255.0f / 255.0f, 255.0f / 255.0f, 1.0f};
constexpr engine::vec4 can_equip_tint{0.0f / 255.0f, 255.0f / 255.0f, 17.0f / 255.0f, 1.0f};

// Guards the table lookups below, since a rifle number is used directly as an array index.
bool valid_rifle(int x) { return x >= 0 && x < dan_li::rifle_count; }

// Does no range check itself, so callers run valid_rifle first.
float upgrade_level(int rifle) { return dan_li::ju_ji_qiang_shu_xing[static_cast<std::size_t>(rifle)][upgrade_column]; }

// Each level already reached adds a fifth of the base price, and the fraction is cut off. With a
// base of 500, level 0 costs 500 and level 3 costs 500 + 500 * 0.2 * 3 = 800.
int upgrade_price(int rifle) {
  const float base = dan_li::ju_ji_qiang_shu_xing[static_cast<std::size_t>(rifle)][upgrade_price_column];
  return static_cast<int>(base + base * 0.2f * upgrade_level(rifle));
}

// Single-precision numbers as the shop writes them: up to seven significant digits, no trailing zeros.
std::string decimal(float v) { return fmt::format("{:.7g}", v); }

}  // namespace

void jie_mian_UI::fill_attributes(const std::vector<text_ref>& texts, const std::vector<image_ref>& bars, int rifle,
                                  float level, bool level_as_decimal) {
  // An out-of-range rifle falls back to the nearest end of the table instead of leaving the slots
  // blank: -1 shows rifle 0.
  rifle = std::clamp(rifle, 0, dan_li::rifle_count - 1);
  const float damage = dan_li::upgraded_attribute(rifle, 0, level);
  const float recoil = dan_li::upgraded_attribute(rifle, 1, level);
  // The interval the rifle fires at: upgrades shorten it.
  const float interval = dan_li::interval_in_play(rifle, level);
  const float magazine = dan_li::upgraded_attribute(rifle, 3, level);
  const std::string values[6] = {
      std::to_string(static_cast<int>(damage)), decimal(recoil), decimal(interval),
      std::to_string(static_cast<int>(magazine)), dan_li::ju_ji_qiang_bei_jing[static_cast<std::size_t>(rifle)],
      level_as_decimal ? decimal(level) : std::to_string(static_cast<int>(level))};
  // Each divisor is the value that fills its bar completely, so damage 250 gives 0.25 and level 10
  // gives 1. The scope slot holds a label with no amount, hence its constant full bar. The order
  // must match the values above.
  const float fills[6] = {damage / 1000.0f, recoil / 10.0f, interval / 5.0f, magazine / 20.0f, 1.0f, level / 10.0f};
  for (std::size_t i = 0; i < 6; ++i) {
    // Either list may be shorter than six or hold unset references; those slots are skipped.
    if (i < texts.size())
      if (auto* t = texts[i].get()) t->text = values[i];
    if (i < bars.size())
      if (auto* b = bars[i].get()) b->fill_amount = fills[i];
  }
}

void jie_mian_UI::wu_qi_xuan_zhe(int xuan_zhe_wu_qi_X) {
  if (!valid_rifle(xuan_zhe_wu_qi_X)) return;
  if (xuan_zhe_wu_qi_X < static_cast<int>(xuan_qiang_TU.size()))
    if (engine::object* picture = xuan_qiang_TU[static_cast<std::size_t>(xuan_zhe_wu_qi_X)].get())
      if (engine::object* frame = wu_qi_xuan_zhe_kuang.get()) frontend::move_onto(*frame, *picture);
  // Set before the refresh, because the attribute texts and the model shown are taken from this
  // field and not from the refresh's argument.
  xuan_zhe_wu_qi = xuan_zhe_wu_qi_X;
  // Tapping the rifle already selected moves the frame but redraws nothing.
  if (xuan_zhe_wu_qi_X != shang_xuan_zhe_wu_qi) {
    shua_xin_shu_xing(xuan_zhe_wu_qi_X);
    // Updated after the refresh, which still needs the previous selection to know which model to
    // hide.
    shang_xuan_zhe_wu_qi = xuan_zhe_wu_qi_X;
  }
}

// Puts the shop back on rifle 0. The full redraw comes first because wu_qi_xuan_zhe(0) skips its
// own when rifle 0 was also the last selection; that second call then places the frame and brings
// the last selection up to date.
void jie_mian_UI::xuan_zhe_ju_ji_qiang() {
  xuan_zhe_wu_qi = 0;
  xuan_zhe_wu_qi_han_shu();
  wu_qi_xuan_zhe(0);
  // All four components 0: the turntable's start pose (normalised to no turn at all).
  if (engine::object* table = wu_qi_xuan_zhuan.get()) table->set_local_rotation(engine::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void jie_mian_UI::xuan_zhe_wu_qi_han_shu() {
  shua_xin_shu_xing(xuan_zhe_wu_qi);
  // Leaves just the first model visible, which agrees with the selection because the caller has
  // set it to 0.
  for (std::size_t i = 0; i < ju_ji_qiang_mo_xing_xian_shi.size(); ++i) show(ju_ji_qiang_mo_xing_xian_shi[i], i == 0);
}

void jie_mian_UI::set_buy_button_color(bool owned_not_equipped) {
  if (auto* b = gou_mai_zhuang_bei.get()) b->color = owned_not_equipped ? can_equip_tint : plain_tint;
}

// The panel's state for the equipped rifle, shared by the refresh, the equip branch and a
// purchase. It does not check zi_ji_wu_qi, so callers make sure the rifle is the equipped one
// before calling.
void jie_mian_UI::show_owned_equipped(int rifle) {
  show(xun_zhang_xu_yao_wen_zi, false);
  show(gou_mai_tu, false);
  show(gou_mai_wen_zi, false);
  show(zhuang_bei_wen_zi, true);
  if (auto* label = zhuang_bei_wen_zi.get()) label->text = "已装备";
  set_buy_button_color(false);
  shua_xin_sheng_ji(rifle);
}

// Draws one of three states: equipped, owned but not equipped, or not owned. The upgrade button is
// hidden in the last two, so an upgrade is offered for the equipped rifle alone.
void jie_mian_UI::shua_xin_shu_xing(int xian_zhe_na_ge_wu_qi) {
  if (!valid_rifle(xian_zhe_na_ge_wu_qi)) return;
  const int x = xian_zhe_na_ge_wu_qi;
  // 1.
  shua_xing_wen_zi_shu_xing();
  if (dan_li::_ju_ji_qiang_huo_de[static_cast<std::size_t>(x)] == 1) {
    // 2.
    if (x == dan_li::zi_ji_wu_qi) {
      show_owned_equipped(x);
    } else {
      show(xun_zhang_xu_yao_wen_zi, false);
      show(gou_mai_tu, false);
      show(gou_mai_wen_zi, false);
      show(zhuang_bei_wen_zi, true);
      if (auto* label = zhuang_bei_wen_zi.get()) label->text = "可装备";
      set_buy_button_color(true);
      show(sheng_ji_wu_qi, false);
    }
  } else {
    // 3.
    set_buy_button_color(false);
    show(sheng_ji_wu_qi, false);
    show(gou_mai_tu, true);
    show(gou_mai_wen_zi, true);
    show(zhuang_bei_wen_zi, false);
    shua_xin_gou_mai_lan(dan_li::ju_ji_qiang_gou_mai_jia_qian, x);
  }
  // 4.
  const auto model = [this](int i) -> const engine::obj_ref* {
    return i >= 0 && i < static_cast<int>(ju_ji_qiang_mo_xing_xian_shi.size())
               ? &ju_ji_qiang_mo_xing_xian_shi[static_cast<std::size_t>(i)]
               : nullptr;
  };
  // Hiding comes before showing, so when both indexes are the same the model ends up visible.
  if (const auto* before = model(shang_xuan_zhe_wu_qi)) show(*before, false);
  if (const auto* now = model(xuan_zhe_wu_qi)) show(*now, true);
}

void jie_mian_UI::shua_xing_wen_zi_shu_xing() {
  if (!valid_rifle(xuan_zhe_wu_qi)) return;
  fill_attributes(shu_xing_wen_zi, shu_xing_tiao, xuan_zhe_wu_qi, upgrade_level(xuan_zhe_wu_qi), true);
}

void jie_mian_UI::shua_xin_gou_mai_lan(const std::array<std::array<int, 4>, dan_li::rifle_count>& _ju_ji_qiang_gou_mai_jia_qian,
                                       int _xian_zhe_na_ge_wu_qi) {
  if (!valid_rifle(_xian_zhe_na_ge_wu_qi)) return;
  const frontend::rifle_price price =
      frontend::price_of(_ju_ji_qiang_gou_mai_jia_qian[static_cast<std::size_t>(_xian_zhe_na_ge_wu_qi)], dan_li::xun_zhang);
  if (price.paid_in == frontend::currency::none) return;
  // A rifle behind medals shows what it will cost as well as the medals it waits for.
  const int icon = price.paid_in == frontend::currency::gold ? 1 : 2;
  // A row of {3, 800, 0, 20} seen with 15 medals gives 800 here with the picture at index 1, and 5
  // missing medals for the line below. Index 0, the medal picture, is not used for a price.
  if (auto* t = gou_mai_wen_zi.get()) t->text = std::to_string(price.amount);
  if (auto* i = gou_mai_tu.get()) {
    i->picture = xun_zhang_jin_bi_zhuan_shi[static_cast<std::size_t>(icon)];
    i->color = frontend::currency_tint(price.paid_in);
  }
  show_medal_need(price);
}

// The medals already held are worked out as needed minus missing: 20 needed and 5 missing reads as
// 15 held. This holds because the text is written only while some are missing.
void jie_mian_UI::show_medal_need(const frontend::rifle_price& price) {
  show(xun_zhang_xu_yao_wen_zi, price.medals_missing > 0);
  if (auto* t = xun_zhang_xu_yao_wen_zi.get(); t && price.medals_missing > 0)
    t->text = fmt::format("需要 {} 枚勋章才能购买（已有 {} 枚）", price.medals_needed, price.medals_needed - price.medals_missing);
}

void jie_mian_UI::gou_mai_huo_zhuang_bei_AN_NIU() {
  const int x = xuan_zhe_wu_qi;
  if (!valid_rifle(x)) return;
  const auto& prices = dan_li::ju_ji_qiang_gou_mai_jia_qian;
  const auto& row = prices[static_cast<std::size_t>(x)];
  if (dan_li::_ju_ji_qiang_huo_de[static_cast<std::size_t>(x)] != 1) {
    // 1. Medals are a gate, never a price.
    const int kind = row[kind_column];
    // Kind 3 with enough medals is bought exactly like kind 1: gold is deducted and the medal
    // count stays as it was.
    if (kind == 1 || (kind == 3 && dan_li::xun_zhang >= row[medals_column]))
      gou_mai_huo_zhuang_bei_AN_NIU_gou_mai_cheng_gong(dan_li::jin_bi, prices, x, gold_column, dan_li::_ju_ji_qiang_huo_de, true);
    else if (kind == 3)
      world().notices.post("勋章不足", refusal_seconds);
    else if (kind == 2)
      gou_mai_huo_zhuang_bei_AN_NIU_gou_mai_cheng_gong(dan_li::zhuan_shi, prices, x, diamond_column,
                                                      dan_li::_ju_ji_qiang_huo_de, false);
  } else if (x != dan_li::zi_ji_wu_qi) {
    // 2. Equipping is kept at once, like a purchase: leaving the game from the menu loses nothing.
    dan_li::zi_ji_wu_qi = x;
    // Redrawn after zi_ji_wu_qi changes, so the label and upgrade button match the new choice.
    // Pressing the button on the rifle already equipped reaches neither branch and just refreshes
    // the balances.
    show_owned_equipped(x);
    dan_li::bao_cun_shu_ju();
  }
  // 4.
  shua_xing_qian_zhuan_shi();
}

// Completes a purchase or refuses it. J_Z_J is a copy of the balance, so the result is written
// back to the gold or diamond total that Q_Z picks; the balance, the price column and Q_Z must
// therefore name the same currency.
void jie_mian_UI::gou_mai_huo_zhuang_bei_AN_NIU_gou_mai_cheng_gong(
    int J_Z_J, const std::array<std::array<int, 4>, dan_li::rifle_count>& _shou_qiang_gou_mai_jia_qian, int _xuan_zhe_wu_qi,
    int qiang_1_2_3, std::array<int, dan_li::rifle_count>& qiang_huo_de, bool Q_Z) {
  if (!valid_rifle(_xuan_zhe_wu_qi) || qiang_1_2_3 < 0 || qiang_1_2_3 > 3) return;
  const int price = _shou_qiang_gou_mai_jia_qian[static_cast<std::size_t>(_xuan_zhe_wu_qi)][static_cast<std::size_t>(qiang_1_2_3)];
  // An exact balance is enough: 800 gold buys a rifle priced 800 and leaves 0. A refusal returns
  // before any state is touched.
  if (price > J_Z_J) {
    world().notices.post(Q_Z ? "金币不足" : "钻石不足", refusal_seconds);
    return;
  }
  // Ownership, the equipped rifle and the balance change together, and are saved together.
  qiang_huo_de[static_cast<std::size_t>(_xuan_zhe_wu_qi)] = 1;
  // A bought rifle is equipped at once, which is why the equipped state is drawn next.
  dan_li::zi_ji_wu_qi = _xuan_zhe_wu_qi;
  show_owned_equipped(_xuan_zhe_wu_qi);
  const int left = J_Z_J - price;
  if (Q_Z) {
    dan_li::jin_bi = left;
    if (auto* t = jin_bi.get()) t->text = std::to_string(left);
  } else {
    dan_li::zhuan_shi = left;
    if (auto* t = zhuan_shi.get()) t->text = std::to_string(left);
  }
  // Saved after ownership, equipped rifle and balance are all written, so the save does not hold a
  // half-finished purchase.
  dan_li::bao_cun_shu_ju();
  if (auto* s = _AudioSource.get()) s->play();
}

void jie_mian_UI::shua_xin_sheng_ji(int wu_qi_ID) {
  if (!valid_rifle(wu_qi_ID)) return;
  // Levels rise in whole steps, so above 9 means level 10, where no upgrade is left. Level 9 still
  // shows a price.
  if (upgrade_level(wu_qi_ID) > 9) {
    show(sheng_ji_wu_qi, false);
    return;
  }
  show(sheng_ji_wu_qi, true);
  if (auto* t = sheng_ji_wen_zi.get()) t->text = std::to_string(upgrade_price(wu_qi_ID));
}

void jie_mian_UI::sheng_ji_wu_qi_han_shu() {
  const int x = xuan_zhe_wu_qi;
  if (!valid_rifle(x)) return;
  // 1.
  if (upgrade_level(x) > 9) {
    show(sheng_ji_wu_qi, false);
    return;
  }
  // 2.
  const int price = upgrade_price(x);
  // The price was computed before the level rises, because it depends on the level; the next one
  // is shown by the refresh at the end.
  if (dan_li::jin_bi >= price) {
    if (auto* effect = sheng_ji_TE_XIAO.get()) effect->play();
    dan_li::jin_bi -= price;
    // A reference into the shared table, so raising it changes the level that the texts and the
    // save below work from.
    float& level = dan_li::ju_ji_qiang_shu_xing[static_cast<std::size_t>(x)][upgrade_column];
    // Comparing floats for equality works here because whole levels up to 10 are represented
    // exactly.
    if (level != static_cast<float>(max_upgrade_level)) level += 1.0f;
    shua_xing_wen_zi_shu_xing();
    shua_xing_qian_zhuan_shi();
    dan_li::bao_cun_shu_ju();
    if (auto* s = _AudioSource.get()) s->play();
  } else {
    world().notices.post("金币不足", refusal_seconds);
  }
  // 3.
  shua_xin_sheng_ji(x);
  if (upgrade_level(x) >= max_upgrade_level) show(sheng_ji_wu_qi, false);
}

// Rewrites the medal, diamond and gold texts from the shared state, so it must run after the
// totals change.
void jie_mian_UI::shua_xing_qian_zhuan_shi() {
  if (auto* t = jiang_bei.get()) t->text = std::to_string(dan_li::xun_zhang);
  if (auto* t = zhuan_shi.get()) t->text = std::to_string(dan_li::zhuan_shi);
  if (auto* t = jin_bi.get()) t->text = std::to_string(dan_li::jin_bi);
}

}  // namespace game
