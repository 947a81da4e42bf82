#pragma once
// The escorted heroine of the river escort: walks to her route point and stays there. She carries no
// hit zone; the enemies notice her through the mission manager's watch, by her name "nv_zhu_jue".
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace engine {
class animator;
class audio_source;
class nav_agent;
}  // namespace engine

namespace game {

class nv_zhu_jiao_1 : public engine::component_of<nv_zhu_jiao_1> {
 public:
  static void describe(engine::class_builder<nv_zhu_jiao_1>& b);

  std::vector<engine::obj_ref> xun_luo_lu_xian;
  int dang_qian_xun_lu_dian = 0;
  /// Mission progress; she walks while it is 1.
  int guan_ka_jing_du = 1;

  /// Progress and route back to the start, her components fetched.
  void setup() override;
  /// Walks on to her route point, or stands there once she has come within half a metre.
  void step() override;

 private:
  engine::animator* animator_ = nullptr;
  engine::nav_agent* agent_ = nullptr;
  engine::audio_source* audio_ = nullptr;
};

}  // namespace game
