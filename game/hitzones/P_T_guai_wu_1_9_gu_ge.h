#pragma once
// The hit zone on the heroine's attacker: a bullet breaks off its combat pose, and its deciding kill
// starts the bullet camera.
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "game/characters/P_T_guai_wu_1_9.h"

namespace game {

class P_T_guai_wu_1_9_gu_ge : public engine::component_of<P_T_guai_wu_1_9_gu_ge> {
 public:
  static void describe(engine::class_builder<P_T_guai_wu_1_9_gu_ge>& b);

  /// Bone type: 1 the head, 2 to 5 other parts. Any other value ignores hits.
  int gu_ge_lei_xing = 0;
  /// The character this part belongs to; found up the parent chain when the scene leaves it empty.
  engine::obj_ref guai_wu;
  engine::comp_ref<P_T_guai_wu_1_9> _P_T_guai_wu_1_9;

  /// Fetches the owner.
  void setup() override;
  /// The player's (or an enemy's) hit with its damage.
  void ji_zhong(int shang_hai);

 private:
  P_T_guai_wu_1_9* zhu_ren();
};

}  // namespace game
