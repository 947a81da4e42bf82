// The settlement: one score line per kind of feat, the final score and what it is worth; and the two
// claims, directly or after a rewarded video, each of which pays once, saves and leaves for the menu.
#include <algorithm>
#include <climits>
#include <string>

#include "engine/core/component.h"
#include "engine/core/messages.h"
#include "engine/core/object.h"
#include "game/frontend/jie_mian_UI.h"
#include "game/mission/campaign_manager.h"
#include "game/mission/campaign_ui.h"
#include "game/state/dan_li.h"

namespace game {

using namespace campaign_ui;

namespace {

constexpr const char* menu_scene = "UI_jie_miao";

/// Adds without wrapping past the largest balance.
void add_to(int& balance, int amount) {
  balance = static_cast<int>(std::min<long long>(static_cast<long long>(balance) + amount, INT_MAX));
}

}  // namespace

void campaign_manager::jie_suan_han_shu() {
  struct line {
    engine::ui_text* text;
    const char* label;
    long long value;
  };
  const line lines[] = {
      {yi_wai_ji_sha_de_fen.get(), "意外击倒得分:", 1000LL * c_.yi_wai_ji_sha_shu_liang},
      {yi_dong_ji_sha_de_fen.get(), "移动击倒得分:", 600LL * c_.yi_dong_ji_sha_shu_liang},
      {yi_dong_bao_tou_de_fen.get(), "移动击中头部得分:", 1200LL * c_.yi_dong_bao_tou_shu_liang},
      {bao_tou_de_fen.get(), "击中头部得分:", 900LL * c_.bao_tou_shu_liang},
      {you_xi_nei_de_feng.get(), "游戏内得分:", c_.you_xi_dang_qian_de_feng},
      {po_huai_mu_biao_de_feng.get(), "破坏目标得分:", 800LL * c_.te_shu_po_huai},
      {yi_qiang_shuang_sha_de_fen.get(), "一枪击倒2个敌人得分:", 1300LL * yi_qiang_2_sha_shu},
      {ji_sha_shou_wei_de_fen.get(), "击倒守卫得分:", 500LL * c_.ji_sha_jing_wei_shu_liang},
      {kuai_shu_ji_sha_de_fen.get(), "快速击倒得分:", 700LL * kuai_shu_ji_sha_shu_liang},
      {gao_jia_zi_mu_biao_de_feng.get(), "高价值得分:", 1800LL * c_.ji_sha_gao_jia_zi_mu_biao_shu_liang},
      {mei_you_bei_fa_xian_de_feng.get(), "没有被发现得分:", c_.you_ren_fa_xian_le ? 0LL : 1000LL},
      {jie_shu_shi_jian_nei_wan_cheng_ji_sha_de_fen.get(), "结束时间内完成击倒得分:",
       700LL * c_.jie_shu_shi_jian_nei_wan_cheng_ji_sha_shu_liang},
      {kuai_shu_bao_tou_de_feng.get(), "快速击中头部得分:", 900LL * kuai_shu_bao_tou_shu_liang},
      {yi_fen_zhong_nei_ji_sha_zhu_yao_mu_biao_de_fen.get(), "一分钟内击倒主要目标得分:",
       fell_in_first_minute_ ? 2000LL : 0LL},
      {zhi_kai_ji_qiang_de_fen.get(), "开枪数量得分:", (5LL - c_.kai_qiang_shu) * 200LL},
      {wan_cheng_ren_wu_shu_de_fen.get(), "完成任务数量得分:", 900LL * wan_cheng_ren_wu_shu},
  };
  long long sum = 0;
  for (const line& l : lines) {
    write(l.text, l.label + std::to_string(l.value));
    sum += l.value;
  }
  zui_zhong_de_fen_shu_zi = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
  write(zui_zhong_de_fen.get(), "最终得分:" + std::to_string(zui_zhong_de_fen_shu_zi));
  // Each claim button says what it pays.
  const payout direct = direct_payout(), video = video_payout();
  write(huo_de_jing_bi1.get(), std::to_string(direct.gold));
  write(huo_de_zhuan_shi1.get(), std::to_string(direct.diamonds));
  write(huo_de_jing_bi2.get(), std::to_string(video.gold));
  write(huo_de_zhuan_shi2.get(), std::to_string(video.diamonds));
  dan_li::wu_qi = dan_li::zi_ji_wu_qi;
  // The countdown has done its work; it would only show through the panel.
  show(jie_shu_ji_shi_qi, false);
}

campaign_manager::payout campaign_manager::direct_payout() const {
  // A run that scored below nothing is worth nothing; it never costs the player money.
  const int worth = std::max(0, zui_zhong_de_fen_shu_zi);
  return {worth / rules_.direct_gold_divisor, worth / rules_.direct_diamond_divisor};
}

campaign_manager::payout campaign_manager::video_payout() const {
  // Eight times a sixtieth and a three-thousandth of the score, and never less than the direct
  // claim in either currency.
  const int worth = std::max(0, zui_zhong_de_fen_shu_zi);
  const payout direct = direct_payout();
  return {std::max(8 * (worth / 60), direct.gold), std::max(8 * (worth / 3000), direct.diamonds)};
}

void campaign_manager::zhi_jie_huo_de_jiang_li() { pay(direct_payout(), false); }

void campaign_manager::video_claim() { pay(video_payout(), rules_.video_counts_play); }

void campaign_manager::kan_guang_gao() {
  if (claimed_ || jie_suan_bu_zhou != 2) return;
  engine::object* ad = Example_.get();
  if (ad) engine::deliver(*ad, "LoadRewardAd");
  dan_li::zai_na_li_kan_guang_gao = rules_.advert_place;
  if (ad) engine::deliver(*ad, "ShowRewardAd");
}

void campaign_manager::pay(payout p, bool counts_play) {
  // One payout per run: a second tap, the other claim or a late video reward finds it paid.
  if (claimed_ || jie_suan_bu_zhou != 2) return;
  claimed_ = true;
  add_to(dan_li::jin_bi, p.gold);
  add_to(dan_li::zhuan_shi, p.diamonds);
  if (counts_play) ++dan_li::you_xi_ci_shu;
  dan_li::bao_cun_shu_ju();
  // The menu greets a won level with its sparkle.
  jie_mian_UI::sheng_li_fan_hui_K = true;
  leave_to_menu();
}

void campaign_manager::leave_to_menu() {
  dan_li::wu_qi = dan_li::zi_ji_wu_qi;
  show(jia_zai_jin_du, true);
  dan_li::jia_zai_chuang_jing(menu_scene);
}

}  // namespace game
