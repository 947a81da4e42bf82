#pragma once
// The hit zone on a guard's body part: lowers the guard's health by the part hit and counts a headshot
// kill (and a moving one) once. The guard counts its own death.
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "game/characters/jing_wei.h"

namespace game {

class jing_wei_GU_TOU : public engine::component_of<jing_wei_GU_TOU> {
 public:
  static void describe(engine::class_builder<jing_wei_GU_TOU>& b);

  /// Bone type: 1 the head, 2 and 3 the body; 4 and 5 are ignored. Any other value ignores hits.
  int gu_ge_lei_xing = 0;
  /// The character this part belongs to; found up the parent chain when the scene leaves it empty.
  engine::obj_ref jin_wei_;
  engine::comp_ref<jing_wei> _jing_wei;
  /// This zone has not counted the owner's kill yet.
  bool huo_zhe = true;

  /// Fetches the owner and arms the kill count.
  void setup() override;
  /// The player's (or an enemy's) hit with its damage.
  void ji_zhong(int shang_hai);

 private:
  jing_wei* zhu_ren();
};

}  // namespace game
