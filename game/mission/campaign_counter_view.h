#pragma once
// One campaign manager's own copy of the mission counters, reached by reference, so the rules shared
// by both managers read and clear the copy of the class they run for.
#include "game/state/campaign_counters.h"

namespace game {

struct campaign_counter_view {
  int& ji_sha_shu_liang;
  int& ji_sha_jing_wei_shu_liang;
  int& bao_tou_shu_liang;
  int& yi_dong_bao_tou_shu_liang;
  int& yi_dong_ji_sha_shu_liang;
  int& yi_wai_ji_sha_shu_liang;
  int& te_shu_po_huai;
  int& ji_sha_gao_jia_zi_mu_biao_shu_liang;
  bool& ji_sha_zhu_yao_mu_biao;
  bool& you_ren_fa_xian_le;
  int& kai_qiang_shu;
  int& huo_zhe_jing_wei;
  int& jie_shu_shi_jian_nei_wan_cheng_ji_sha_shu_liang;
  int& you_xi_dang_qian_de_feng;
  bool& kan_wan_guang_gao_huo_de_jiang_li;
  void (*clear_for_level)();

  /// The copy that belongs to `Manager`.
  template <class Manager>
  static campaign_counter_view of() {
    using c = campaign_counters<Manager>;
    return {c::ji_sha_shu_liang,
            c::ji_sha_jing_wei_shu_liang,
            c::bao_tou_shu_liang,
            c::yi_dong_bao_tou_shu_liang,
            c::yi_dong_ji_sha_shu_liang,
            c::yi_wai_ji_sha_shu_liang,
            c::te_shu_po_huai,
            c::ji_sha_gao_jia_zi_mu_biao_shu_liang,
            c::ji_sha_zhu_yao_mu_biao,
            c::you_ren_fa_xian_le,
            c::kai_qiang_shu,
            c::huo_zhe_jing_wei,
            c::jie_shu_shi_jian_nei_wan_cheng_ji_sha_shu_liang,
            c::you_xi_dang_qian_de_feng,
            c::kan_wan_guang_gao_huo_de_jiang_li,
            &c::clear_for_level};
  }
};

}  // namespace game
