#pragma once
// The hit zone on the fighting heroine's body part: armour comes off every hit but an explosion's.
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "game/characters/nv_zhu_jue_1_9.h"

namespace game {

class nv_zhu_jue_1_9_GU_TOU : public engine::component_of<nv_zhu_jue_1_9_GU_TOU> {
 public:
  static void describe(engine::class_builder<nv_zhu_jue_1_9_GU_TOU>& b);

  /// Bone type: 1 the head, 2 to 5 other parts. Any other value ignores hits.
  int gu_ge_lei_xing = 0;
  /// The character this part belongs to; found up the parent chain when the scene leaves it empty.
  engine::obj_ref nv_zhu_jue;
  engine::comp_ref<nv_zhu_jue_1_9> _nv_zhu_jue_1_9;
  /// Armour taken off the bullet.
  int fang_yu = 0;

  /// Fetches the owner.
  void setup() override;
  /// The player's (or an enemy's) hit with its damage.
  void ji_zhong(int shang_hai);

 private:
  nv_zhu_jue_1_9* zhu_ren();
};

}  // namespace game
