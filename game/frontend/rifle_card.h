#pragma once
// A rifle's card in the shop's grid: under its picture and name it tells, at a glance, whether the
// rifle is equipped, owned, or what it costs (and the medals it waits for).
#include <array>
#include <string>

#include "engine/scene/ui_widgets.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace game {

class rifle_card : public engine::component_of<rifle_card> {
 public:
  static void describe(engine::class_builder<rifle_card>& b);

  /// The rifle of this card.
  int rifle = 0;
  engine::comp_ref<engine::ui_text> price, medals, state;
  engine::comp_ref<engine::ui_image> price_icon, medal_icon;
  /// The gold and diamond pictures, as the price line uses them.
  std::array<std::string, 2> currency_pictures{"coin", "diamond"};

  /// Follows the shop's state every frame: a purchase, an equip or a medal earned shows at once.
  void step() override;
};

}  // namespace game
