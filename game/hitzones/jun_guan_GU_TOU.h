#pragma once
// The hit zone on the stand-alone mission's main target, an officer in body armour: the head takes the
// full bullet, the body the bullet less 1.2 or 1.5 times the armour. Its deciding kill starts the
// bullet camera.
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "game/characters/zhu_yao_mu_biao_guai.h"

namespace game {

class jun_guan_GU_TOU : public engine::component_of<jun_guan_GU_TOU> {
 public:
  static void describe(engine::class_builder<jun_guan_GU_TOU>& b);

  /// Bone type: 1 the head, 2 to 5 other parts. Any other value ignores hits.
  int gu_ge_lei_xing = 0;
  /// The character this part belongs to; found up the parent chain when the scene leaves it empty.
  engine::obj_ref jun_guan;
  engine::comp_ref<zhu_yao_mu_biao_guai> _zhu_yao_mu_biao_guai;
  /// Armour taken off the bullet.
  int fang_yu = 0;

  /// Fetches the owner.
  void setup() override;
  /// The player's (or an enemy's) hit with its damage.
  void ji_zhong(int shang_hai);

 private:
  zhu_yao_mu_biao_guai* zhu_ren();
};

}  // namespace game
