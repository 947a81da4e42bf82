#pragma once
// The campaign's main target (with `mu_biao` set) or a secondary high-value target: a guard in a
// different uniform. Its object carries the tag "te_shu_ren" while it lives, its body parts "ren_T"
// and TU_guai_wu__zhu_yao_mu_biao_GU_TOU zones. It runs the guard's state machine with its own
// timings and animations: it waits at the ends of its route, takes cover at a suspicion of 6, radios
// for 8 seconds, ignores the investigate and power-box states, and its fall wins the mission.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object_ref.h"

namespace engine {
class animator;
class audio_source;
class nav_agent;
}  // namespace engine

namespace game {

struct guard_family;
template <class G>
struct guard_rules;

class TU_guai_wu__zhu_yao_mu_biao : public engine::component_of<TU_guai_wu__zhu_yao_mu_biao> {
 public:
  static void describe(engine::class_builder<TU_guai_wu__zhu_yao_mu_biao>& b);

  // Set by the level.
  bool mu_biao = false;
  bool NAN_NV = false;
  int dai_ji_dong_hua_ID = 2;
  engine::obj_ref miao_zhun;
  float dao_da_wei_zi_deng_dai_shi_jian = 0.0f;
  float dao_da_wei_zi_deng_dai_ji_shi_qi = 0.0f;
  bool xun_luo_zhan_gang = false;
  int zhuang_tai = 0;
  std::vector<engine::obj_ref> xun_luo_lu_xian;
  int dang_qian_xun_lu_dian = 0;
  std::vector<engine::obj_ref> duo_bi_dian_zhan;
  engine::obj_ref wem_hao;
  engine::obj_ref gan_tan_hao;
  engine::obj_ref dui_jiang_ji;
  engine::obj_ref ying_zi;

  // Health.
  int sheng_ming = 80;
  int zui_da_sheng_ming = 80;
  int shang_yi_ci_sheng_ming = 80;
  bool huo_zhe = true;

  // Movement.
  float pao_bu_shu_du = 3.5f;
  float zhuan_xiang_shu_du = 0.1f;
  bool zheng_fan_K = true;
  /// The navigation agent's speed and enabled flag as sampled this frame; the head zone reads them.
  float yi_dong_zhong = 0.0f;
  bool shi_fou_yi_dong = false;

  // Stimuli, written by other components.
  engine::vec3 dang_qian_mu_biao{0.0f};
  bool zi_dan_da_dao_fu_jin_K = false;
  bool dian_xiang_ji_zhong_K = false;
  bool fa_shi_ti_K = false;
  int fa_shi_ti_ci_shu = 0;

  // Timers and alarm bookkeeping.
  float zi_dan_da_dao_fu_jin_ji_shi = 0.0f;
  float cha_kan_shi_ti_dao_ji_shi = 0.0f;
  bool cha_kan_shi_ti_dao_ji_shi_K = true;
  float shou_shang_dao_ji_shi = 0.0f;
  float bao_jing_ji_shi_qi = 0.0f;
  bool bao_jing_ji_shi_qi_K = true;
  bool zi_sheng_bao_jing = false;
  int bao_jing_ci_shu_K = 0;
  engine::obj_ref huo_de_dang_qian_yan_ti;
  bool jin_ru_yan_ti = false;
  int dang_qian_duo_bi_dian_ID = 2;

  /// Down for good: the one health line both the target and its hit zones go by.
  bool yi_si_wang() const { return sheng_ming <= 0; }

  /// Full health by level, as a guard's; the marker shown only on the mission's main target.
  void setup() override;
  /// One frame: freeze, death, stimuli, hit, then the current state, as the guard's.
  void step() override;
  /// Accident kill, called by a prop right after it set `sheng_ming` to 0: counts the accident on both
  /// campaign managers once for a living target; the target dies in its next frame.
  void za_si_ren();

 private:
  // The rules it shares with the rest of the family work on its own fields.
  friend struct guard_family;
  static const guard_rules<TU_guai_wu__zhu_yao_mu_biao> rules_;

  void run_state(float dt);
  void stand();
  void patrol(float dt);
  void suspicious(float dt);
  void cover(float dt);
  void hurt(float dt);
  void inspect_corpse(float dt);
  void die();

  engine::animator* animator_ = nullptr;
  engine::nav_agent* agent_ = nullptr;
  engine::audio_source* audio_ = nullptr;
  // A frozen stretch switches the agent off; it is switched back as it was when play resumes, so the
  // first frame after the freeze still tells whether the target was walking when it was shot.
  bool frozen_last_frame_ = false;
  bool agent_was_on_ = false;
  bool accident_taken_ = false;
  bool accident_uncounted_ = false;
};

}  // namespace game
