/*
 * Redraws one shop card each frame from the shared ownership, equipped-rifle, price and medal
 * state. The card keeps no copy of that state, so the shop's purchase and equip code need not
 * notify it. An owned rifle shows its status, an unowned one its price and any unmet medal
 * requirement.
 */
#include "game/frontend/rifle_card.h"

#include "game/frontend/rifle_price.h"
#include "game/frontend/widget_helpers.h"
#include "game/state/dan_li.h"

namespace game {

using frontend::show;

void rifle_card::describe(engine::class_builder<rifle_card>& b) {
  b.field("rifle", &rifle_card::rifle)
      .field("price", &rifle_card::price)
      .field("price_icon", &rifle_card::price_icon)
      .field("medals", &rifle_card::medals)
      .field("medal_icon", &rifle_card::medal_icon)
      .field("state", &rifle_card::state)
      .field("currency_pictures", &rifle_card::currency_pictures);
}

void rifle_card::step() {
  if (rifle < 0 || rifle >= dan_li::rifle_count) return;
  const auto r = static_cast<std::size_t>(rifle);
  const bool owned = dan_li::_ju_ji_qiang_huo_de[r] == 1;
  const frontend::rifle_price p = frontend::price_of(dan_li::ju_ji_qiang_gou_mai_jia_qian[r], dan_li::xun_zhang);
  // price_of knows nothing of ownership, so an owned rifle's price is suppressed here.
  const bool priced = !owned && p.paid_in != frontend::currency::none;
  show(state, owned);
  if (auto* t = state.get()) t->text = dan_li::zi_ji_wu_qi == rifle ? "已装备" : "已拥有";
  show(price, priced);
  show(price_icon, priced);
  if (auto* t = price.get()) t->text = std::to_string(p.amount);
  // Index 1 is the diamond picture; gold, and a hidden card price with no currency, use index 0.
  const std::size_t paid_in = p.paid_in == frontend::currency::diamonds ? 1 : 0;
  if (auto* i = price_icon.get()) {
    i->picture = currency_pictures[paid_in];
    i->color = frontend::currency_tint(p.paid_in);
  }
  // The medal line disappears once enough medals are held, while the price stays.
  const bool gated = priced && p.medals_missing > 0;
  show(medals, gated);
  show(medal_icon, gated);
  if (auto* t = medals.get()) t->text = std::to_string(p.medals_needed);
}

}  // namespace game
