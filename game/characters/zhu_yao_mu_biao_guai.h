#pragma once
// The main target of the "he_bian" stand-alone mission: walks to its meeting point, waits for its
// contact and leaves; alarmed, it flees to the exit, and reaching it loses the mission. Its object
// carries the tag "guai_wu" while it lives; its body parts carry jun_guan_GU_TOU zones.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace engine {
class animator;
class audio_source;
class nav_agent;
}  // namespace engine

namespace game {

class zhu_yao_mu_biao_guai : public engine::component_of<zhu_yao_mu_biao_guai> {
 public:
  static void describe(engine::class_builder<zhu_yao_mu_biao_guai>& b);

  /// Story points: 1 the meeting point, 0 the exit.
  std::vector<engine::obj_ref> ju_qiang_dian;
  int dang_qian_ju_qing_dian = 1;
  /// The level's value; no formula by level.
  int sheng_ming = 300;
  int shang_yi_ci_sheng_ming = 300;
  /// Last zone hit: 1 head, 3 body.
  int ji_zhong_bu_wei = 0;
  int zhuang_tai = 1;
  bool huo_zhe = true;
  engine::obj_ref ying_zi;
  engine::obj_ref gan_tan_hao;
  engine::obj_ref wem_hao;
  engine::obj_ref miao_zhun_te_xiao;
  bool bao_jing_ji_shi_qi_K = false;
  float bao_jing_ji_shi_qi = 0.0f;
  bool deng_dai_ji_shi_qi_K = false;
  float deng_dai_ji_shi_qi = 0.0f;
  int deng_dai_shi_jian = 25;
  bool bao_jing_kaI_K = true;

  /// Down for good: the one health line both the target and its hit zones go by.
  bool yi_si_wang() const { return sheng_ming <= 0; }

  /// Remembers the level's health as last seen; heads for the meeting point.
  void setup() override;
  /// One frame: freeze, death, the meeting, the alarm, a hit, the countdown, then the state.
  void step() override;

 private:
  void at_story_point();
  void walk_on();
  void flee();
  void die();
  engine::object* story_point() const;

  engine::animator* animator_ = nullptr;
  engine::nav_agent* agent_ = nullptr;
  engine::audio_source* audio_ = nullptr;
  // Set in the frames of the meeting itself, so the standing pose does not cover the meeting pose.
  bool meeting_ = false;
};

}  // namespace game
