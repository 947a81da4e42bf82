#pragma once
// The fields every member of the campaign guard family carries (the guard, and the main target, a
// guard in a different uniform), declared once. Each class adds its own fields where its scenes and
// state dumps have always listed them; the names are the ones the levels and the hit zones know.
#include <vector>

#include "engine/core/class_info.h"
#include "engine/core/math.h"
#include "engine/core/object_ref.h"
#include "game/mission/mission_events.h"

namespace engine {
class animator;
class audio_source;
class nav_agent;
}  // namespace engine

namespace game {

struct guard_family;

struct guard_fields {
  // Set by the level.
  bool xun_luo_zhan_gang = false;
  int zhuang_tai = 0;
  std::vector<engine::obj_ref> xun_luo_lu_xian;
  int dang_qian_xun_lu_dian = 0;
  std::vector<engine::obj_ref> duo_bi_dian_zhan;
  /// The question mark over its head; the main target's scenes spell it "wem_hao".
  engine::obj_ref wen_hao;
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

  /// Who fired the last bullet that struck it, or the shot that set off the prop that killed it;
  /// written by its hit zones, reported with its death. Not a scene field.
  shot_mark hit_by;

  /// Down for good: the one health line the character and its hit zones go by.
  bool yi_si_wang() const { return sheng_ming <= 0; }

  /// Declares the family's fields, in their order; `question_mark` is the class's name for `wen_hao`.
  template <class T>
  static void describe(engine::class_builder<T>& b, const char* question_mark) {
    b.field("xun_luo_zhan_gang", &T::xun_luo_zhan_gang)
        .field("zhuang_tai", &T::zhuang_tai)
        .field("xun_luo_lu_xian", &T::xun_luo_lu_xian)
        .field("dang_qian_xun_lu_dian", &T::dang_qian_xun_lu_dian)
        .field("duo_bi_dian_zhan", &T::duo_bi_dian_zhan)
        .field(question_mark, &T::wen_hao)
        .field("gan_tan_hao", &T::gan_tan_hao)
        .field("dui_jiang_ji", &T::dui_jiang_ji)
        .field("ying_zi", &T::ying_zi)
        .field("sheng_ming", &T::sheng_ming)
        .field("zui_da_sheng_ming", &T::zui_da_sheng_ming)
        .field("shang_yi_ci_sheng_ming", &T::shang_yi_ci_sheng_ming)
        .field("huo_zhe", &T::huo_zhe)
        .field("pao_bu_shu_du", &T::pao_bu_shu_du)
        .field("zhuan_xiang_shu_du", &T::zhuan_xiang_shu_du)
        .field("zheng_fan_K", &T::zheng_fan_K)
        .field("yi_dong_zhong", &T::yi_dong_zhong)
        .field("shi_fou_yi_dong", &T::shi_fou_yi_dong)
        .field("dang_qian_mu_biao", &T::dang_qian_mu_biao)
        .field("zi_dan_da_dao_fu_jin_K", &T::zi_dan_da_dao_fu_jin_K)
        .field("dian_xiang_ji_zhong_K", &T::dian_xiang_ji_zhong_K)
        .field("fa_shi_ti_K", &T::fa_shi_ti_K)
        .field("fa_shi_ti_ci_shu", &T::fa_shi_ti_ci_shu)
        .field("zi_dan_da_dao_fu_jin_ji_shi", &T::zi_dan_da_dao_fu_jin_ji_shi)
        .field("cha_kan_shi_ti_dao_ji_shi", &T::cha_kan_shi_ti_dao_ji_shi)
        .field("cha_kan_shi_ti_dao_ji_shi_K", &T::cha_kan_shi_ti_dao_ji_shi_K)
        .field("shou_shang_dao_ji_shi", &T::shou_shang_dao_ji_shi)
        .field("bao_jing_ji_shi_qi", &T::bao_jing_ji_shi_qi)
        .field("bao_jing_ji_shi_qi_K", &T::bao_jing_ji_shi_qi_K)
        .field("zi_sheng_bao_jing", &T::zi_sheng_bao_jing)
        .field("bao_jing_ci_shu_K", &T::bao_jing_ci_shu_K)
        .field("huo_de_dang_qian_yan_ti", &T::huo_de_dang_qian_yan_ti)
        .field("jin_ru_yan_ti", &T::jin_ru_yan_ti)
        .field("dang_qian_duo_bi_dian_ID", &T::dang_qian_duo_bi_dian_ID);
  }

 protected:
  // What the family's shared steps keep between frames; not in scenes or dumps.
  friend struct guard_family;
  engine::animator* animator_ = nullptr;
  engine::nav_agent* agent_ = nullptr;
  engine::audio_source* audio_ = nullptr;
  // A frozen stretch switches the agent off; it is switched back as it was when play resumes, so the
  // first frame after the freeze still tells whether it was walking when it was shot.
  bool frozen_last_frame_ = false;
  bool agent_was_on_ = false;
  bool accident_taken_ = false;
  bool accident_uncounted_ = false;
};

}  // namespace game
