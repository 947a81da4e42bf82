#pragma once
// The fields the stand-alone missions' story characters carry alike (the main target and its contact,
// who walk from one story point to the next, meet, wait and flee at the alarm), declared once. Each
// class adds its own after them; the names are the ones the levels and the hit zones know.
#include <vector>

#include "engine/core/class_info.h"
#include "engine/core/object_ref.h"

namespace game {

struct story_walker_fields {
  /// Story points, walked in the order the class gives them (1 is the meeting point).
  std::vector<engine::obj_ref> ju_qiang_dian;
  int dang_qian_ju_qing_dian = 1;
  /// The level's value; no formula by level.
  int sheng_ming = 300;
  int shang_yi_ci_sheng_ming = 300;
  /// Last zone hit, as the class's hit zones number them.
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

  /// Down for good: the one health line the character and its hit zones go by.
  bool yi_si_wang() const { return sheng_ming <= 0; }

  /// Declares the family's fields, in their order.
  template <class T>
  static void describe(engine::class_builder<T>& b) {
    b.field("ju_qiang_dian", &T::ju_qiang_dian)
        .field("dang_qian_ju_qing_dian", &T::dang_qian_ju_qing_dian)
        .field("sheng_ming", &T::sheng_ming)
        .field("shang_yi_ci_sheng_ming", &T::shang_yi_ci_sheng_ming)
        .field("ji_zhong_bu_wei", &T::ji_zhong_bu_wei)
        .field("zhuang_tai", &T::zhuang_tai)
        .field("huo_zhe", &T::huo_zhe)
        .field("ying_zi", &T::ying_zi)
        .field("gan_tan_hao", &T::gan_tan_hao)
        .field("wem_hao", &T::wem_hao)
        .field("miao_zhun_te_xiao", &T::miao_zhun_te_xiao)
        .field("bao_jing_ji_shi_qi_K", &T::bao_jing_ji_shi_qi_K)
        .field("bao_jing_ji_shi_qi", &T::bao_jing_ji_shi_qi)
        .field("deng_dai_ji_shi_qi_K", &T::deng_dai_ji_shi_qi_K)
        .field("deng_dai_ji_shi_qi", &T::deng_dai_ji_shi_qi)
        .field("deng_dai_shi_jian", &T::deng_dai_shi_jian);
  }
};

}  // namespace game
