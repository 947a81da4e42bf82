#pragma once
// The hit zone on a patrol enemy's body part: lowers its health by the part hit, records head or body,
// counts hits and headshots for the stand-alone missions, and starts the bullet camera for the kill
// of a mission target that ends the mission. The generic enemy script wears the same zones: they
// hurt it and count the player's hits on it, and its fall counts nothing.
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "game/characters/guai_wu_JIAO_ben.h"
#include "game/characters/xun_luo_guai_wu.h"

namespace game {

class guai_wu_gu_tou : public engine::component_of<guai_wu_gu_tou> {
 public:
  static void describe(engine::class_builder<guai_wu_gu_tou>& b);

  /// Bone type: 1 the head, 2 to 5 other parts. Any other value ignores hits.
  int gu_ge_lei_xing = 0;
  /// The character this part belongs to; found up the parent chain when the scene leaves it empty.
  engine::obj_ref guai_wu;
  engine::comp_ref<xun_luo_guai_wu> _xun_luo_guai_wu;

  /// Fetches the owner.
  void setup() override;
  /// The player's (or an enemy's) hit with its damage.
  void ji_zhong(int shang_hai);

 private:
  xun_luo_guai_wu* zhu_ren();
  engine::comp_ref<guai_wu_JIAO_ben> script_owner_;
  void hit_script(guai_wu_JIAO_ben& g, int shang_hai);
};

}  // namespace game
