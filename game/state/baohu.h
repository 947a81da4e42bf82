#pragma once
// A scene switch with two buttons, to the scenes "Example" and "SampleScene"; it keeps no load handle.
#include "engine/core/component.h"

namespace game {

class baohu : public engine::component_of<baohu> {
 public:
  static void describe(engine::class_builder<baohu>& b);
  void guang_gao();
  void wu();
};

}  // namespace game
