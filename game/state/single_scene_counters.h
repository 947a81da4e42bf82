#pragma once
// The counters of the stand-alone missions. GM_he_bian, GM_gong_chang and GM_ji_chang each carry a
// copy; each writer names the copies it raises, each manager resets its own at set-up.
#include <string>

#include "engine/core/field.h"
#include "engine/services/statics_registry.h"

namespace game {

template <class Manager>
struct single_scene_counters {
  static inline int ji_sha_shu_liang = 0;
  /// Kills still required; deaths in scenes that never set it drive it below 0.
  static inline int ji_sha_jie_shu_shu_liang = 0;
  static inline int ji_zhong_shu = 0;
  static inline int kai_qiang_shu = 0;
  static inline int bao_tou_shu = 0;
  static inline int yi_dong_ji_sha_de_feng = 0;
  static inline int bao_zha_ji_sha_de_feng = 0;
  static inline int zhu_yao_mu_biao = 0;
  static inline int huo_zhe_guai_wu_shu = 0;
  static inline int huo_zhe_you_jun = 0;
  static inline int zhi_sheng_ji_shu_liang = 0;
  static inline bool zhong_dong_dao_wei_K = false;

  static void reset() {
    ji_sha_shu_liang = ji_sha_jie_shu_shu_liang = ji_zhong_shu = kai_qiang_shu = bao_tou_shu = 0;
    yi_dong_ji_sha_de_feng = bao_zha_ji_sha_de_feng = zhu_yao_mu_biao = huo_zhe_guai_wu_shu = 0;
    huo_zhe_you_jun = zhi_sheng_ji_shu_liang = 0;
    zhong_dong_dao_wei_K = false;
  }
  static void register_statics(engine::statics_registry& statics, const std::string& class_name) {
    using engine::make_static_field;
    statics.add(class_name, {
        make_static_field("ji_sha_shu_liang", &ji_sha_shu_liang),
        make_static_field("ji_sha_jie_shu_shu_liang", &ji_sha_jie_shu_shu_liang),
        make_static_field("ji_zhong_shu", &ji_zhong_shu),
        make_static_field("kai_qiang_shu", &kai_qiang_shu),
        make_static_field("bao_tou_shu", &bao_tou_shu),
        make_static_field("yi_dong_ji_sha_de_feng", &yi_dong_ji_sha_de_feng),
        make_static_field("bao_zha_ji_sha_de_feng", &bao_zha_ji_sha_de_feng),
        make_static_field("zhu_yao_mu_biao", &zhu_yao_mu_biao),
        make_static_field("huo_zhe_guai_wu_shu", &huo_zhe_guai_wu_shu),
        make_static_field("huo_zhe_you_jun", &huo_zhe_you_jun),
        make_static_field("zhi_sheng_ji_shu_liang", &zhi_sheng_ji_shu_liang),
        make_static_field("zhong_dong_dao_wei_K", &zhong_dong_dao_wei_K),
    });
    statics.add_reset(&reset);
  }
};

}  // namespace game
