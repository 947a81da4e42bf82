#pragma once
// The hit zone on an airfield enemy's body part. The player's shots and the allies' shots both reach it;
// an ally's shot counts like the player's but does no harm to the head. Only the player's deciding kill
// of a mission target starts the bullet camera.
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "game/characters/ji_chang_guai_wu.h"

namespace game {

class ji_chang_guai_wu_GU_TOU : public engine::component_of<ji_chang_guai_wu_GU_TOU> {
 public:
  static void describe(engine::class_builder<ji_chang_guai_wu_GU_TOU>& b);

  /// Bone type: 1 the head, 2 to 5 other parts. Any other value ignores hits.
  int gu_ge_lei_xing = 0;
  /// The character this part belongs to; found up the parent chain when the scene leaves it empty.
  engine::obj_ref guai_wu;
  engine::comp_ref<ji_chang_guai_wu> _ji_chang_guai_wu;

  /// Fetches the owner.
  void setup() override;
  /// The player's (or an enemy's) hit with its damage.
  void ji_zhong(int shang_hai);
  /// An ally's hit with its damage.
  void ji_zhong_YOU_JUN(int shang_hai);

 private:
  ji_chang_guai_wu* zhu_ren();
};

}  // namespace game
