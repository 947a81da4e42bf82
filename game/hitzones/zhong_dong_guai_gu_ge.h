#pragma once
// The hit zone on the contact's body part: records head or body, and its deciding kill starts the
// bullet camera.
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "game/characters/zhong_dong_guai.h"

namespace game {

class zhong_dong_guai_gu_ge : public engine::component_of<zhong_dong_guai_gu_ge> {
 public:
  static void describe(engine::class_builder<zhong_dong_guai_gu_ge>& b);

  /// Bone type: 1 the head, 2 to 5 other parts. Any other value ignores hits.
  int gu_ge_lei_xing = 0;
  /// The character this part belongs to; found up the parent chain when the scene leaves it empty.
  engine::obj_ref guai_wu;
  engine::comp_ref<zhong_dong_guai> _zhong_dong_guai;

  /// Fetches the owner.
  void setup() override;
  /// The player's (or an enemy's) hit with its damage.
  void ji_zhong(int shang_hai);

 private:
  zhong_dong_guai* zhu_ren();
};

}  // namespace game
