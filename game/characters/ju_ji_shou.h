#pragma once
// The enemy sniper of the stand-alone missions: lies in wait, and a hit that does not kill it makes it
// raise the alarm. Unlike every other character it is down at 1 health already, and its
// ju_ji_guai_wu_gu_tou zones go by the same line. Once the alarm is up it fires at random intervals:
// muzzle flash and sound only, the player is never hurt by it.
#include "engine/components/particle_emitter.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "game/mission/mission_events.h"

namespace engine {
class animator;
class audio_source;
}  // namespace engine

namespace game {

class ju_ji_shou : public engine::component_of<ju_ji_shou> {
 public:
  static void describe(engine::class_builder<ju_ji_shou>& b);

  /// Who fired the last bullet that struck it; written by its hit zones, reported with its death.
  /// Not a scene field.
  shot_mark hit_by;

  int sheng_ming = 50;
  int shang_yi_ge_sheng_ming = 50;
  /// Last zone hit: the bone type.
  int ji_zhong_bu_wei = 0;
  int zhuang_tai = 0;
  float bao_jing_dai_ji_shi = 0.0f;
  float kai_huo_jian_ge_shi_jian = 0.0f;
  float sui_ji_kai_huo_shi_jian = 1.0f;
  engine::comp_ref<engine::particle_emitter> _ParticleSystem;
  engine::obj_ref miao_zhun_te_xiao;
  engine::obj_ref gan_tan_hao;
  bool si_wang_K = false;

  /// Down for good at 1 health or less: the one line both the sniper and its hit zones go by.
  bool yi_si_wang() const { return sheng_ming < 2; }

  /// Health by level, before the first frame; lying in wait with a first shot interval drawn.
  void setup() override;
  /// One frame: freeze, death, hit, then the current state.
  void step() override;

 private:
  void hurt(float dt);
  void die();
  float next_interval();

  engine::animator* animator_ = nullptr;
  engine::audio_source* audio_ = nullptr;
};

}  // namespace game
