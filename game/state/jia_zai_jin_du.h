#pragma once
// The loading screen: its bar follows the scene load in dan_li.jin_du, and once the load is done the
// screen closes itself a tenth of a second later.
#include "engine/scene/ui_widgets.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace game {

class jia_zai_jin_du : public engine::component_of<jia_zai_jin_du> {
 public:
  static void describe(engine::class_builder<jia_zai_jin_du>& b);

  engine::comp_ref<engine::ui_image> jia_zai_jing_du_tiao;
  float shi_jian = 0.0f;

  void setup() override;
  void step() override;

 private:
  /// A failed load shows on the bar for a moment; true while it does.
  bool show_failure();

  long long last_step_frame_ = -2;
  engine::vec4 bar_colour_{1.0f};
  bool showing_failure_ = false;
  float failure_time_ = 0.0f;
};

}  // namespace game
