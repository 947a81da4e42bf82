#pragma once
// The hanging crate: a shot through its rope lets it fall. It plays the fall onto someone (1) when
// anyone stands within two metres of the landing point, the fall onto nothing (2) otherwise; the
// fall's animation reports the strike and the landing.
#include <vector>

#include "engine/components/animator.h"
#include "engine/scene/collider.h"
#include "engine/components/nav_agent.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "game/mission/mission_events.h"

namespace game {

class xiang_zi : public engine::component_of<xiang_zi> {
 public:
  static void describe(engine::class_builder<xiang_zi>& b);

  engine::obj_ref luo_di_dian;
  int fu_jin_you_ren = 0;
  bool fu_jin_mu_biao_K = true;
  /// The characters searched when the rope was shot; the strike and the landing act on these.
  std::vector<engine::obj_ref> _jin_wei;
  std::vector<engine::obj_ref> _te_shu_ren;

  /// Hanging: nobody counted under it, the landing noise due, its navigation off.
  void setup() override;
  /// Lands a strike that came while play was frozen.
  void step() override;
  /// The shot: the rope parts and the fall starts (once; its collider goes off).
  void ji_zhong();
  /// Animation event: the falling crate strikes whoever is under it.
  void xia_luo_ji_zhong();
  /// Animation event: the crate is down; the thud makes those nearby suspicious.
  void luo_di();

 private:
  // The shot that set it off; its kills are that shot's.
  shot_mark set_off_by_;
  engine::vec3 landing_point() const;
  void strike();
  engine::animator* animator_ = nullptr;
  engine::collider* collider_ = nullptr;
  engine::nav_agent* navigation_ = nullptr;
  bool strike_waiting_ = false;
};

}  // namespace game
