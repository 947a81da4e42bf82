#pragma once
// The getaway car of the "he_bian" mission: drives in over route points 3 and 4, lets its passenger
// out at point 4 and waits; once the passenger is back (it sets bu_zou_ID to 2) the car leaves over
// points 3, 2 and 1 and is gone. It stands still while play is frozen, and burns out at health 0.
#include <string>
#include <vector>

#include "engine/components/animator.h"
#include "engine/components/nav_agent.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace game {

class qi_che : public engine::component_of<qi_che> {
 public:
  static void describe(engine::class_builder<qi_che>& b);

  // The steps of bu_zou_ID.
  static constexpr int step_driving_in = 0;
  static constexpr int step_waiting = 1;
  static constexpr int step_boarding = 2;
  static constexpr int step_driving_out = 3;

  /// Route points, at least five; point 0 is never driven to.
  std::vector<engine::obj_ref> lu_jing;
  int lu_jing_ID = 3;
  int bu_zou_ID = step_driving_in;
  int sheng_ming = 100;
  engine::obj_ref che_shang;
  engine::obj_ref che_xia;
  engine::obj_ref bao_zha_te_xiao;

  /// A scene must give it its five route points.
  std::string validate() const override;
  /// Once: step 0 toward route point 3, the passenger aboard, no fire.
  void setup() override;
  /// The current step, unless play is frozen or the car has burnt out.
  void step() override;

 private:
  /// Position of route point `i`, or nothing when the level left it out.
  const engine::object* point(int i) const;
  void drive_toward(const engine::object& p, float speed);
  void drive_in();
  void drive_out();
  engine::animator* animator_ = nullptr;
  engine::nav_agent* navigation_ = nullptr;
  /// The step this car last moved itself to: a step written from outside is taken only when it is
  /// the passenger boarding while the car waits for it.
  int own_step_ = step_driving_in;
  bool burnt_ = false;
};

}  // namespace game
