#pragma once
// The counters through which characters, hit zones, props and the rifle report to a campaign level's
// manager. GM_HB and GM_YS each carry a copy and read their own; the reporters send mission events
// (game/mission/mission_events.h) and each manager's tally raises its own copy.
#include <string>

#include "engine/core/field.h"
#include "engine/services/statics_registry.h"

namespace game {

/// One manager's copy of the campaign counters.
struct campaign_counter_values {
  int ji_sha_shu_liang = 0;
  int ji_sha_jing_wei_shu_liang = 0;
  int bao_tou_shu_liang = 0;
  int yi_dong_bao_tou_shu_liang = 0;
  int yi_dong_ji_sha_shu_liang = 0;
  int yi_wai_ji_sha_shu_liang = 0;
  int te_shu_po_huai = 0;
  int ji_sha_gao_jia_zi_mu_biao_shu_liang = 0;
  bool ji_sha_zhu_yao_mu_biao = false;
  bool you_ren_fa_xian_le = false;
  int kai_qiang_shu = 0;
  int huo_zhe_jing_wei = 0;
  int jie_shu_shi_jian_nei_wan_cheng_ji_sha_shu_liang = 0;
  int you_xi_dang_qian_de_feng = 0;
  /// Raised by the advert bridge when a video asked for in this campaign scene was watched.
  bool kan_wan_guang_gao_huo_de_jiang_li = false;

  /// What a level's set-up does: everything to 0, except one living guard until the loop counts them;
  /// the advert's flag is left as it is.
  void clear_for_level() {
    const bool reward = kan_wan_guang_gao_huo_de_jiang_li;
    *this = campaign_counter_values{};
    huo_zhe_jing_wei = 1;
    kan_wan_guang_gao_huo_de_jiang_li = reward;
  }
};

/// The copy that belongs to `Manager`, under the static names scenes, dumps and tests know.
template <class Manager>
struct campaign_counters {
  static inline campaign_counter_values values{};

  static inline int& ji_sha_shu_liang = values.ji_sha_shu_liang;
  static inline int& ji_sha_jing_wei_shu_liang = values.ji_sha_jing_wei_shu_liang;
  static inline int& bao_tou_shu_liang = values.bao_tou_shu_liang;
  static inline int& yi_dong_bao_tou_shu_liang = values.yi_dong_bao_tou_shu_liang;
  static inline int& yi_dong_ji_sha_shu_liang = values.yi_dong_ji_sha_shu_liang;
  static inline int& yi_wai_ji_sha_shu_liang = values.yi_wai_ji_sha_shu_liang;
  static inline int& te_shu_po_huai = values.te_shu_po_huai;
  static inline int& ji_sha_gao_jia_zi_mu_biao_shu_liang = values.ji_sha_gao_jia_zi_mu_biao_shu_liang;
  static inline bool& ji_sha_zhu_yao_mu_biao = values.ji_sha_zhu_yao_mu_biao;
  static inline bool& you_ren_fa_xian_le = values.you_ren_fa_xian_le;
  static inline int& kai_qiang_shu = values.kai_qiang_shu;
  static inline int& huo_zhe_jing_wei = values.huo_zhe_jing_wei;
  static inline int& jie_shu_shi_jian_nei_wan_cheng_ji_sha_shu_liang =
      values.jie_shu_shi_jian_nei_wan_cheng_ji_sha_shu_liang;
  static inline int& you_xi_dang_qian_de_feng = values.you_xi_dang_qian_de_feng;
  static inline bool& kan_wan_guang_gao_huo_de_jiang_li = values.kan_wan_guang_gao_huo_de_jiang_li;

  /// Start-of-process values.
  static void reset() { values = campaign_counter_values{}; }
  static void register_statics(engine::statics_registry& statics, const std::string& class_name) {
    using engine::make_static_field;
    statics.add(class_name, {
        make_static_field("ji_sha_shu_liang", &values.ji_sha_shu_liang),
        make_static_field("ji_sha_jing_wei_shu_liang", &values.ji_sha_jing_wei_shu_liang),
        make_static_field("bao_tou_shu_liang", &values.bao_tou_shu_liang),
        make_static_field("yi_dong_bao_tou_shu_liang", &values.yi_dong_bao_tou_shu_liang),
        make_static_field("yi_dong_ji_sha_shu_liang", &values.yi_dong_ji_sha_shu_liang),
        make_static_field("yi_wai_ji_sha_shu_liang", &values.yi_wai_ji_sha_shu_liang),
        make_static_field("te_shu_po_huai", &values.te_shu_po_huai),
        make_static_field("ji_sha_gao_jia_zi_mu_biao_shu_liang", &values.ji_sha_gao_jia_zi_mu_biao_shu_liang),
        make_static_field("ji_sha_zhu_yao_mu_biao", &values.ji_sha_zhu_yao_mu_biao),
        make_static_field("you_ren_fa_xian_le", &values.you_ren_fa_xian_le),
        make_static_field("kai_qiang_shu", &values.kai_qiang_shu),
        make_static_field("huo_zhe_jing_wei", &values.huo_zhe_jing_wei),
        make_static_field("jie_shu_shi_jian_nei_wan_cheng_ji_sha_shu_liang",
                          &values.jie_shu_shi_jian_nei_wan_cheng_ji_sha_shu_liang),
        make_static_field("you_xi_dang_qian_de_feng", &values.you_xi_dang_qian_de_feng),
        make_static_field("kan_wan_guang_gao_huo_de_jiang_li", &values.kan_wan_guang_gao_huo_de_jiang_li),
    });
    statics.add_reset(&reset);
  }
};

}  // namespace game
