#pragma once
// A story caption: types itself out at 15 characters a second, holds for a second and a half, then
// drifts up and fades, and removes itself once it has risen to y = 300.
#include <string>

#include "engine/scene/ui_rect.h"
#include "engine/scene/ui_widgets.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace game {

class ju_qing_wen_zi : public engine::component_of<ju_qing_wen_zi> {
 public:
  static void describe(engine::class_builder<ju_qing_wen_zi>& b);

  std::string xian_shi_wen_zi;
  float speed = 0.0f;
  float deng_dai_ji_shi_qi = 0.0f;
  engine::comp_ref<engine::ui_text> _Text;

  void setup() override;
  void step() override;

 private:
  engine::ui_rect* rect_ = nullptr;
};

}  // namespace game
