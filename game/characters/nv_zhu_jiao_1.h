#pragma once
// The escorted heroine of the "he_bian" stand-alone mission: walks to one point and stays there. She
// carries no hit zone; the enemies notice her through the mission manager. The behaviour comes with
// the allies' logic.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace game {

class nv_zhu_jiao_1 : public engine::component_of<nv_zhu_jiao_1> {
 public:
  static void describe(engine::class_builder<nv_zhu_jiao_1>& b);

  std::vector<engine::obj_ref> xun_luo_lu_xian;
  int dang_qian_xun_lu_dian = 0;
  /// Mission progress; she walks while it is 1.
  int guan_ka_jing_du = 1;
};

}  // namespace game
