#pragma once
// An enemy soldier that fires real shots at the heroine. Its body parts carry P_T_guai_wu_1_9_gu_ge
// zones; a hit breaks off its combat pose.
#include <vector>

#include "engine/components/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "game/characters/fighter_family.h"
#include "game/characters/fire_position_fields.h"

namespace game {

class P_T_guai_wu_1_9 : public engine::component_of<P_T_guai_wu_1_9>, public fire_position_fields {
 public:
  static void describe(engine::class_builder<P_T_guai_wu_1_9>& b);

  // Its own, beside the family's; its health is 15 x level + 50 at set-up.
  std::vector<engine::obj_ref> bao_xue_te_xiao;
  int bao_xue_te_xiao_ID = 0;
  engine::obj_ref miao_zhun_te_xiao;
  /// The heroine, its one target.
  engine::obj_ref nv_jiao_mu_biao;
  engine::comp_ref<engine::audio_source> _AudioSource;

  /// Health by level and its components, before the first frame.
  void setup() override;
  /// The combat cycle, or the fall.
  void step() override;

 private:
  friend struct fighter_family;
  // Slow, long bursts; its sound runs out on its own.
  static constexpr fighter_rules rules_{{4, 5}, {4, 6}, {4, 6}, {4, 6}, true, false, true};
  static constexpr int bullet = 150;

  engine::object* target() { return nv_jiao_mu_biao.get(); }
  void hit_body(engine::object& part, const engine::scene_hit& hit);
  void shot_sound() { fighter_family::burst_sound(*this); }
  void die();

  engine::animator* animator_ = nullptr;
  engine::nav_agent* agent_ = nullptr;
};

}  // namespace game
