#pragma once
// A level button of the menu's strip: it selects its level only once that level is unlocked.
#include "engine/core/component.h"

namespace game {

class jie_mian_guan_ka_dian_ji : public engine::component_of<jie_mian_guan_ka_dian_ji> {
 public:
  static void describe(engine::class_builder<jie_mian_guan_ka_dian_ji>& b);

  /// The level of this button.
  int dian_ji_shu = 0;

  void xuan_zhe_guan_ka(int _dian_ji_shu);
  void T_S_xuan_zhe_guan_ka(int _dian_ji_shu);
};

}  // namespace game
