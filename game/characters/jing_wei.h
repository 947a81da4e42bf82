#pragma once
// The guard of the campaign levels. Its object carries the tag "jin_wei" while it lives and
// "guai_wu_si_wang" once it is a corpse; its body parts carry jing_wei_GU_TOU zones that lower
// `sheng_ming`. It stands or patrols, grows suspicious at noises, inspects corpses and sparking power
// boxes, and once alarmed runs to the nearest cover point and radios until the global alarm goes up.
// It never shoots; it dies in its own frame step once its health has run out.
#include "engine/core/component.h"
#include "game/characters/guard_fields.h"

namespace game {

struct guard_family;
template <class G>
struct guard_rules;

class jing_wei : public engine::component_of<jing_wei>, public guard_fields {
 public:
  static void describe(engine::class_builder<jing_wei>& b);

  // The guard's own, beside the family's.
  float ju_bao_ji_shi_qi = 0.0f;
  float dian_xiang_ji_zhong_ji_shi_qi = 0.0f;

  /// Full health by level, timers and markers back to the start, the own components fetched.
  void setup() override;
  /// One frame of the guard: freeze, death, stimuli, hit, then the current state.
  void step() override;
  /// Accident kill, called by a prop right after it set `sheng_ming` to 0: reports the accident once
  /// for a living guard and selects the accident pose; the guard dies in its next frame.
  void za_si_ren();

 private:
  // The rules it shares with the rest of the family work on its own fields.
  friend struct guard_family;
  static const guard_rules<jing_wei> rules_;

  void run_state(float dt);
  void stand();
  void patrol();
  void suspicious(float dt);
  void cover(float dt);
  void hurt(float dt);
  void inspect_corpse(float dt);
  void investigate(float dt);
  void lured(float dt);
  void die();
  mission_target mission_kind() const { return mission_target::guard; }
};

}  // namespace game
