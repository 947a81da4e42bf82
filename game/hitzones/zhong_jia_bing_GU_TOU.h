#pragma once
// The hit zone on an armoured soldier's body part: armour comes off every hit but an explosion's, and
// the zone records which part was hit.
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "game/characters/zhong_jia_bing.h"

namespace game {

class zhong_jia_bing_GU_TOU : public engine::component_of<zhong_jia_bing_GU_TOU> {
 public:
  static void describe(engine::class_builder<zhong_jia_bing_GU_TOU>& b);

  /// Bone type: 1 the head, 2 to 5 other parts. Any other value ignores hits.
  int gu_ge_lei_xing = 0;
  /// The character this part belongs to; found up the parent chain when the scene leaves it empty.
  engine::obj_ref zhong_jia_bing;
  engine::comp_ref<game::zhong_jia_bing> _zhong_jia_bing;
  /// Armour taken off the bullet.
  int fang_yu = 0;

  /// Fetches the owner.
  void setup() override;
  /// The player's (or an enemy's) hit with its damage.
  void ji_zhong(int shang_hai);

 private:
  game::zhong_jia_bing* zhu_ren();
};

}  // namespace game
