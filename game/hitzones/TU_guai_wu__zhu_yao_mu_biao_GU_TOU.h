#pragma once
// The hit zone on a campaign main target's body part: lowers its health by the part hit, counts a
// headshot kill (and a moving one) once, and starts the bullet camera when the kill is the mission's
// main target.
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "game/characters/TU_guai_wu__zhu_yao_mu_biao.h"

namespace game {

class TU_guai_wu__zhu_yao_mu_biao_GU_TOU : public engine::component_of<TU_guai_wu__zhu_yao_mu_biao_GU_TOU> {
 public:
  static void describe(engine::class_builder<TU_guai_wu__zhu_yao_mu_biao_GU_TOU>& b);

  /// Bone type: 1 the head, 2 and 3 the body; 4 and 5 are ignored. Any other value ignores hits.
  int gu_ge_lei_xing = 0;
  /// The character this part belongs to; found up the parent chain when the scene leaves it empty.
  engine::obj_ref TU_guai_wu;
  engine::comp_ref<TU_guai_wu__zhu_yao_mu_biao> _TU_guai_wu__zhu_yao_mu_biao;
  /// This zone has not counted the owner's kill yet.
  bool huo_zhe = true;

  /// Fetches the owner and arms the kill count.
  void setup() override;
  /// The player's (or an enemy's) hit with its damage.
  void ji_zhong(int shang_hai);

 private:
  TU_guai_wu__zhu_yao_mu_biao* zhu_ren();
};

}  // namespace game
