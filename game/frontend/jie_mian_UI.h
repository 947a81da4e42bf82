#pragma once
// The main menu's controller. Its one static is the reward flag of a video asked for in the menu.
#include "engine/core/component.h"

namespace game {

class jie_mian_UI : public engine::component_of<jie_mian_UI> {
 public:
  static void describe(engine::class_builder<jie_mian_UI>&) {}
  static inline bool kan_wan_guang_gao_huo_de_jiang_li = false;
};

}  // namespace game
