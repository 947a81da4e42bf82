#pragma once
// The question the desktop scheme's S key asks before a level is left for the menu ("离开关卡？"):
// a player who moves with WASD by habit would otherwise lose the level with one key. Play is frozen
// while it is up; yes leaves as the key always did, no goes back to what was there.
#include "engine/core/component.h"

namespace game {

class leave_confirm : public engine::component_of<leave_confirm> {
 public:
  static void describe(engine::class_builder<leave_confirm>& b);

  /// Puts the question up (over play or over another panel) and freezes play.
  void ask();
  /// Leaves for the menu.
  void yes();
  /// Takes the question down; play runs again unless it was frozen before the question came.
  void no();

 private:
  bool frozen_before_ = false;
};

}  // namespace game
