#pragma once
// The player's sniper rig: camera, rifle, scope, on-screen controls, firing and the bullet camera.
#include "engine/core/component.h"

namespace game {

class UI_wan_jia : public engine::component_of<UI_wan_jia> {
 public:
  static void describe(engine::class_builder<UI_wan_jia>& b);

  /// The bullet camera is running: set by a hit zone on a deciding kill, cleared by the rig.
  static inline bool ji_sha_shi_ke_K = false;
  /// Characters raising the alarm right now; the rig shows the alarm picture while it is above 0.
  static inline int bao_jing_shu_liang = 0;
};

}  // namespace game
