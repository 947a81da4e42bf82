#pragma once
// A bullet that flies along its own forward direction, two units a frame, and plays an impact where
// the ray it cast on its first frame hit.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object_ref.h"

namespace game {

class zi_dan : public engine::component_of<zi_dan> {
 public:
  static void describe(engine::class_builder<zi_dan>& b);

  bool qi_dong_she_xian_K = true;
  bool huo_qu_kai_shi_she_xian_dian_cheng_gong = false;
  float ji_shi_qi = 0.0f;
  engine::vec3 she_xian_da_zhong_dian{0.0f};
  std::string biao_qian;
  engine::vec3 xuan_zhuan{0.0f};
  engine::obj_ref da_zhong_di_mian;
  engine::obj_ref da_zhong_ren;

  /// Arms the first-frame ray.
  void setup() override;
  /// Casts the ray once, then flies toward its hit point and plays the impact there.
  void step() override;
};

}  // namespace game
