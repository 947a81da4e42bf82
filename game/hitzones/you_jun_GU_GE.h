#pragma once
// The hit zone on an ally's body part: armour comes off every hit but an explosion's, yet every such
// hit still takes at least 1.
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "game/characters/you_jun.h"

namespace game {

class you_jun_GU_GE : public engine::component_of<you_jun_GU_GE> {
 public:
  static void describe(engine::class_builder<you_jun_GU_GE>& b);

  /// Bone type: 1 the head, 2 to 5 other parts. Any other value ignores hits.
  int gu_ge_lei_xing = 0;
  /// The character this part belongs to; found up the parent chain when the scene leaves it empty.
  engine::obj_ref you_jun;
  engine::comp_ref<game::you_jun> _you_jun;
  /// Armour taken off the bullet.
  int fang_yu = 0;

  /// Fetches the owner.
  void setup() override;
  /// The player's (or an enemy's) hit with its damage.
  void ji_zhong(int shang_hai);

 private:
  game::you_jun* zhu_ren();
};

}  // namespace game
