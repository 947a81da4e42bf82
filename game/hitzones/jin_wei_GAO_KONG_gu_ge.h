#pragma once
// The hit zone on a high guard's body part: lowers its health by the part hit and, since the high
// guard counts nothing itself, counts its kill as a guard kill (and a headshot kill) once.
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "game/characters/jin_wei_GAO_KONG.h"

namespace game {

class jin_wei_GAO_KONG_gu_ge : public engine::component_of<jin_wei_GAO_KONG_gu_ge> {
 public:
  static void describe(engine::class_builder<jin_wei_GAO_KONG_gu_ge>& b);

  /// Bone type: 1 the head, 2 and 3 the body; 4 and 5 are ignored. Any other value ignores hits.
  int gu_ge_lei_xing = 0;
  /// The character this part belongs to; found up the parent chain when the scene leaves it empty.
  engine::obj_ref jin_wei_GAO_KONG;
  engine::comp_ref<game::jin_wei_GAO_KONG> _jin_wei_GAO_KONG;
  /// This zone has not counted the owner's kill yet.
  bool huo_zhe = true;

  /// Fetches the owner and arms the kill count.
  void setup() override;
  /// The player's (or an enemy's) hit with its damage.
  void ji_zhong(int shang_hai);

 private:
  game::jin_wei_GAO_KONG* zhu_ren();
};

}  // namespace game
