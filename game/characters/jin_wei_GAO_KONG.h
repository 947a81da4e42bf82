#pragma once
// The high guard of the campaign levels, posted on a tower or roof; tagged "ren_G" while it stands.
// Its jin_wei_GAO_KONG_gu_ge zones count its kill and headshot, since it counts nothing itself. Hit, or
// told of a corpse, it radios for eight seconds and then raises the global alarm. Its death animation
// sends it falling onto its landing point, where it crushes the guards and main targets below.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object_ref.h"
#include "game/mission/mission_events.h"

namespace engine {
class animator;
class audio_source;
}  // namespace engine

namespace game {

class jin_wei_GAO_KONG : public engine::component_of<jin_wei_GAO_KONG> {
 public:
  static void describe(engine::class_builder<jin_wei_GAO_KONG>& b);

  /// Who fired the last bullet that struck it; written by its hit zones, reported with its death.
  /// Not a scene field.
  shot_mark hit_by;

  int sheng_ming = 80;
  /// The health seen last; updated on every hit, so a difference means a new hit.
  int zui_da_sheng_ming = 80;
  bool huo_zhe = true;
  bool fa_shi_ti_K = false;
  int bao_jing_ci_shu_K = 0;
  float bao_jing_dao_ji_shi = 8.0f;
  engine::obj_ref dui_jiang_ji;
  engine::obj_ref ying_zi;
  engine::obj_ref zui_luo_mu_biao;
  engine::vec3 V{0.0f};
  engine::obj_ref xia_luo_wei_zi;
  float xia_luo_shu_du = 0.13f;
  bool xia_luo_K = false;
  bool xia_luo_Z_Y = false;
  bool xia_luo_si_wang_yi_ci = true;
  std::vector<engine::obj_ref> _jin_wei;
  std::vector<engine::obj_ref> _te_shu_ren;
  engine::vec3 dang_qian_mu_biao{0.0f};

  /// Down for good: the one health line both the high guard and its hit zones go by.
  bool yi_si_wang() const { return sheng_ming <= 0; }

  /// Health by level, as a guard's; radio hidden, the fall's start point taken.
  void setup() override;
  /// One frame: the fall, the radio call, the death.
  void step() override;
  /// Starts the fall from the post; sent by the death animation, and ignored while the guard lives.
  void xia_luo();

 private:
  void fall(float dt);
  void crush();
  void turn_into_corpse();
  void radio(float dt);
  void die();

  engine::animator* animator_ = nullptr;
  engine::audio_source* audio_ = nullptr;
  bool fell_ = false;
};

}  // namespace game
