#pragma once
// A marker on a cover point: the one number a character copies when it chooses this point.
#include "engine/core/component.h"

namespace game {

class zhan_dou_dian_shu_xing : public engine::component_of<zhan_dou_dian_shu_xing> {
 public:
  static void describe(engine::class_builder<zhan_dou_dian_shu_xing>& b) {
    b.field("_zhan_dou_dian_shu_xing", &zhan_dou_dian_shu_xing::_zhan_dou_dian_shu_xing);
  }
  int _zhan_dou_dian_shu_xing = 0;
};

}  // namespace game
