#pragma once
// The manager of the airfield mission "ji_chang" (codes 20 to 29 and 30): an open fight beside six
// allied soldiers against the airfield's enemies and helicopters. Its statics are the counters the
// level's components raise; its rules are the stand-alone missions' common ones
// (stand_alone_manager) with its own level table and the targeting of allies and attackers.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "game/mission/stand_alone_manager.h"
#include "game/state/single_scene_counters.h"

namespace game {

class GM_ji_chang : public engine::component_of<GM_ji_chang>,
                    public single_scene_counters<GM_ji_chang>,
                    public stand_alone_manager {
 public:
  static void describe(engine::class_builder<GM_ji_chang>& b);
  /// The level table and texts of the airfield.
  static const stand_alone_rules& rules();

  GM_ji_chang();

  /// The living allies (tag "you_jun") and the helicopters (tag "fei_ji"), as last fetched.
  std::vector<engine::obj_ref> you_jun_H, fei_ji_H;
  /// The living-ally count last seen; -1 at set-up, so the first frame hands out targets.
  int shang_yi_ci_huo_zhe_you_jun = -1;

  void setup() override { stand_alone_setup(); }
  void step() override { stand_alone_step(); }

 protected:
  void set_up_extra(int code, int place) override;
  void watch_extra() override;

 private:
  void target_enemies();
  void target_allies();
};

}  // namespace game
