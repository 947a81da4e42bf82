#pragma once
// The fields the stand-alone missions' fighters carry alike (the soldiers who hold a firing position
// and shoot at the heroine or for her, the heroine herself, the allies, the airfield's enemies),
// declared once. Each class adds its own fields where its scenes and state dumps have always listed
// them; the names are the ones the levels and the hit zones know.
#include <vector>

#include "engine/core/class_info.h"
#include "engine/core/object_ref.h"
#include "game/mission/mission_events.h"

namespace game {

struct fire_position_fields {
  engine::obj_ref zhan_dou_wei_zi;
  /// Combat pose variant, sent as "zhan_dou_duo_bi".
  int zhan_dou_dong_zuo = 0;
  engine::obj_ref qiang_kou_te_xiao;
  std::vector<engine::obj_ref> zi_dan_da_dao_qiang_te_xiao;
  int zi_dan_da_dao_qiang_te_xiao_ID = 0;
  engine::obj_ref ying_zi;
  /// The level's value unless the class sets health by level at set-up.
  int sheng_ming = 50;
  int shang_yi_ci_sheng_ming = 50;
  bool huo_zhe = true;
  bool dao_da_kai_qiang_dian = false;
  int zhan_dou_bu_zhou = 0;
  float deng_dai_ji_shi_qi = 0.0f;
  float deng_dai_jian_ge = 0.0f;
  float mei_yi_qiang_kai_qiang_jian_ge = 0.0f;
  float kai_qiang_ji_shi_qi = 0.0f;
  float kai_huo_jian_ge = 0.0f;
  bool _AudioSource_K = true;
  /// The shot of the last bullet that hurt it, set by its hit zones: the fall is that shot's.
  shot_mark hit_by{};

  /// Down for good: the one health line the fighter and its hit zones go by, so one left at 1 still
  /// takes the next bullet and falls of it.
  bool yi_si_wang() const { return sheng_ming <= 0; }

  /// Declares the family's fields, in their order.
  template <class T>
  static void describe(engine::class_builder<T>& b) {
    b.field("zhan_dou_wei_zi", &T::zhan_dou_wei_zi)
        .field("zhan_dou_dong_zuo", &T::zhan_dou_dong_zuo)
        .field("qiang_kou_te_xiao", &T::qiang_kou_te_xiao)
        .field("zi_dan_da_dao_qiang_te_xiao", &T::zi_dan_da_dao_qiang_te_xiao)
        .field("zi_dan_da_dao_qiang_te_xiao_ID", &T::zi_dan_da_dao_qiang_te_xiao_ID)
        .field("ying_zi", &T::ying_zi)
        .field("sheng_ming", &T::sheng_ming)
        .field("shang_yi_ci_sheng_ming", &T::shang_yi_ci_sheng_ming)
        .field("huo_zhe", &T::huo_zhe)
        .field("dao_da_kai_qiang_dian", &T::dao_da_kai_qiang_dian)
        .field("zhan_dou_bu_zhou", &T::zhan_dou_bu_zhou)
        .field("deng_dai_ji_shi_qi", &T::deng_dai_ji_shi_qi)
        .field("deng_dai_jian_ge", &T::deng_dai_jian_ge)
        .field("mei_yi_qiang_kai_qiang_jian_ge", &T::mei_yi_qiang_kai_qiang_jian_ge)
        .field("kai_qiang_ji_shi_qi", &T::kai_qiang_ji_shi_qi)
        .field("kai_huo_jian_ge", &T::kai_huo_jian_ge)
        .field("_AudioSource_K", &T::_AudioSource_K);
  }
};

}  // namespace game
