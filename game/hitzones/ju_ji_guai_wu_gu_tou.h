#pragma once
// The hit zone on an enemy sniper's body part. The sniper is down at 1 health already, and the zone
// goes by the same line. Hits on the corpse still lower health and count as hits; the explosion kill
// and the bullet camera belong to the one hit that brings it down. A body hit it survives shows the
// hurt pose at once.
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "game/characters/ju_ji_shou.h"

namespace game {

class ju_ji_guai_wu_gu_tou : public engine::component_of<ju_ji_guai_wu_gu_tou> {
 public:
  static void describe(engine::class_builder<ju_ji_guai_wu_gu_tou>& b);

  /// Bone type: 1 the head, 2 to 4 the body, 5 the explosive beside it. Any other value ignores hits.
  int gu_ge_lei_xing = 0;
  /// The character this part belongs to; found up the parent chain when the scene leaves it empty.
  engine::obj_ref guai_wu;
  engine::comp_ref<ju_ji_shou> _ju_ji_shou;

  /// Fetches the owner.
  void setup() override;
  /// The player's (or an enemy's) hit with its damage.
  void ji_zhong(int shang_hai);

 private:
  ju_ji_shou* zhu_ren();
};

}  // namespace game
