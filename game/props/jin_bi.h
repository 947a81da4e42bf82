#pragma once
// A coin target: spins in place; a shot plays its spin-out animation, counts one special
// destruction for the campaign's tasks, and the animation's end hides the coin.
#include "engine/components/animator.h"
#include "engine/scene/collider.h"
#include "engine/components/visual.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class jin_bi : public engine::component_of<jin_bi> {
 public:
  static void describe(engine::class_builder<jin_bi>& b);

  /// Working copy of the coin's angles.
  engine::vec3 Z{0.0f};
  /// Spinning and shown.
  bool guan_bi = true;

  /// Spinning, its animation off until the shot.
  void setup() override;
  /// Turns the coin while it spins.
  void step() override;
  /// The shot: the spin-out starts and the destruction is counted (once; the collider goes off).
  void ji_zhong();
  /// Animation event at the end of the spin-out: the coin disappears.
  void dong_hua_jie_shu();

 private:
  engine::animator* animator_ = nullptr;
  engine::collider* collider_ = nullptr;
  engine::visual* model_ = nullptr;
};

}  // namespace game
