#pragma once
// Marks the end of the bullet camera's opening animation: an event at the end of the clip calls it.
#include "engine/core/component.h"

namespace game {

class ju_ji_dong_hua_jie_shu : public engine::component_of<ju_ji_dong_hua_jie_shu> {
 public:
  static void describe(engine::class_builder<ju_ji_dong_hua_jie_shu>& b);

  /// The opening animation has reached its end; the rig waits for it and clears it when the replay ends.
  static inline bool dong_hua_jie_shu = false;

  /// Each scene starts with the opening not yet played.
  void setup() override;
  /// Called by the opening animation's last event.
  void dong_hua_jie_shu_han_shu();
};

}  // namespace game
