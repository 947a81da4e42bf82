#pragma once
// The counters through which characters, hit zones, props and the rifle report to a campaign level's
// manager. GM_HB and GM_YS each carry a copy; writers raise both copies, each manager reads its own.
#include <string>

#include "engine/core/field.h"
#include "engine/services/statics_registry.h"

namespace game {

template <class Manager>
struct campaign_counters {
  static inline int ji_sha_shu_liang = 0;
  static inline int ji_sha_jing_wei_shu_liang = 0;
  static inline int bao_tou_shu_liang = 0;
  static inline int yi_dong_bao_tou_shu_liang = 0;
  static inline int yi_dong_ji_sha_shu_liang = 0;
  static inline int yi_wai_ji_sha_shu_liang = 0;
  static inline int te_shu_po_huai = 0;
  static inline int ji_sha_gao_jia_zi_mu_biao_shu_liang = 0;
  static inline bool ji_sha_zhu_yao_mu_biao = false;
  static inline bool you_ren_fa_xian_le = false;
  static inline int kai_qiang_shu = 0;
  static inline int huo_zhe_jing_wei = 0;
  static inline int jie_shu_shi_jian_nei_wan_cheng_ji_sha_shu_liang = 0;
  static inline int you_xi_dang_qian_de_feng = 0;
  /// Raised by the advert bridge when a video asked for in this campaign scene was watched.
  static inline bool kan_wan_guang_gao_huo_de_jiang_li = false;

  /// What a level's set-up does: everything to 0, except one living guard until the loop counts them.
  static void clear_for_level() {
    ji_sha_shu_liang = ji_sha_jing_wei_shu_liang = bao_tou_shu_liang = yi_dong_bao_tou_shu_liang = 0;
    yi_dong_ji_sha_shu_liang = yi_wai_ji_sha_shu_liang = te_shu_po_huai = 0;
    ji_sha_gao_jia_zi_mu_biao_shu_liang = 0;
    ji_sha_zhu_yao_mu_biao = you_ren_fa_xian_le = false;
    kai_qiang_shu = 0;
    huo_zhe_jing_wei = 1;
    jie_shu_shi_jian_nei_wan_cheng_ji_sha_shu_liang = you_xi_dang_qian_de_feng = 0;
  }
  /// Start-of-process values.
  static void reset() {
    clear_for_level();
    huo_zhe_jing_wei = 0;
    kan_wan_guang_gao_huo_de_jiang_li = false;
  }
  static void register_statics(engine::statics_registry& statics, const std::string& class_name) {
    using engine::make_static_field;
    statics.add(class_name, {
        make_static_field("ji_sha_shu_liang", &ji_sha_shu_liang),
        make_static_field("ji_sha_jing_wei_shu_liang", &ji_sha_jing_wei_shu_liang),
        make_static_field("bao_tou_shu_liang", &bao_tou_shu_liang),
        make_static_field("yi_dong_bao_tou_shu_liang", &yi_dong_bao_tou_shu_liang),
        make_static_field("yi_dong_ji_sha_shu_liang", &yi_dong_ji_sha_shu_liang),
        make_static_field("yi_wai_ji_sha_shu_liang", &yi_wai_ji_sha_shu_liang),
        make_static_field("te_shu_po_huai", &te_shu_po_huai),
        make_static_field("ji_sha_gao_jia_zi_mu_biao_shu_liang", &ji_sha_gao_jia_zi_mu_biao_shu_liang),
        make_static_field("ji_sha_zhu_yao_mu_biao", &ji_sha_zhu_yao_mu_biao),
        make_static_field("you_ren_fa_xian_le", &you_ren_fa_xian_le),
        make_static_field("kai_qiang_shu", &kai_qiang_shu),
        make_static_field("huo_zhe_jing_wei", &huo_zhe_jing_wei),
        make_static_field("jie_shu_shi_jian_nei_wan_cheng_ji_sha_shu_liang",
                          &jie_shu_shi_jian_nei_wan_cheng_ji_sha_shu_liang),
        make_static_field("you_xi_dang_qian_de_feng", &you_xi_dang_qian_de_feng),
        make_static_field("kan_wan_guang_gao_huo_de_jiang_li", &kan_wan_guang_gao_huo_de_jiang_li),
    });
    statics.add_reset(&reset);
  }
};

}  // namespace game
