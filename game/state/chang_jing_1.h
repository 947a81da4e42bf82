#pragma once
// A component with no fields and no behaviour, kept so the scenes that carry it still load.
#include "engine/core/component.h"

namespace game {

class chang_jing_1 : public engine::component_of<chang_jing_1> {
 public:
  static void describe(engine::class_builder<chang_jing_1>&) {}
};

}  // namespace game
