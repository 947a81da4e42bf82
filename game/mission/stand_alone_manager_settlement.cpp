// The settlement of a won stand-alone mission: the band's next code opened, the three tasks judged
// and their medals kept apart from the campaign's, the ten-line score saved; and the reward screen,
// which pays once.
#include <algorithm>
#include <climits>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/scene/world.h"
#include "game/mission/campaign_ui.h"
#include "game/mission/stand_alone_manager.h"
#include "game/mission/stand_alone_progress.h"
#include "game/state/dan_li.h"

namespace game {

using namespace campaign_ui;

namespace {

/// Adds without wrapping past the largest balance.
void add_to(int& balance, long long amount) {
  balance = static_cast<int>(std::clamp<long long>(static_cast<long long>(balance) + amount, INT_MIN, INT_MAX));
}

int clamp_int(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

}  // namespace

bool stand_alone_manager::task_met(const stand_alone_task& t) const {
  switch (t.test) {
    case stand_alone_test::always: return true;
    case stand_alone_test::headshots: return c_.bao_tou_shu >= t.count;
    case stand_alone_test::multi_kills: return yi_qiang_2_sha_shu >= t.count || yi_qiang_3_sha_shu >= t.count;
    case stand_alone_test::no_alarm: return !dan_li::bao_jing_K;
    case stand_alone_test::main_targets: return c_.zhu_yao_mu_biao >= t.count;
    case stand_alone_test::played_within: return ren_wu_dao_ji_shi_qi <= static_cast<float>(t.count);
    case stand_alone_test::shots_within: return c_.kai_qiang_shu <= t.count;
    case stand_alone_test::allies_alive: return c_.huo_zhe_you_jun >= t.count;
  }
  return false;
}

void stand_alone_manager::tick(int task, const std::string& text) {
  const engine::obj_ref* lines[] = {&jie_suan_1, &jie_suan_2, &jie_suan_3};
  const engine::obj_ref* ticks[] = {&gou_1, &gou_2, &gou_3};
  const std::size_t i = static_cast<std::size_t>(task - 1);
  engine::ui_text* line = text_on(*lines[i]);
  write(line, text);
  colour(line, green);
  show(*ticks[i], true);
  // The completion mark is the last task ticked.
  wan_cheng_ren_wu_shu = task;
  // The set-up-only codes earn no medals: the band's progress has room for its ten missions only.
  if (place_ < dan_li::stand_alone_missions_per_band && slot_ >= 0)
    dan_li::te_bie_xing_dong_xun_zhang[static_cast<std::size_t>(stand_alone_progress::medal_flag(slot_, place_, task))] = 1;
}

void stand_alone_manager::settle() {
  // Winning a mission opens the next code of its band (the tenth opens the band's last code); the
  // campaign's unlock and medals are not the stand-alone missions' to touch.
  if (place_ < dan_li::stand_alone_missions_per_band && slot_ >= 0) {
    int& opened = dan_li::te_bie_xing_dong_tong_guo[static_cast<std::size_t>(slot_)];
    if (opened == place_) opened = place_ + 1;
    if (row_->logs_unlock)
      if (const mission_band* band = band_managed_by(rules_.manager))
        host_.world().log.write(std::to_string(stand_alone_progress::code_at(*band, opened)));
  }
  show(jie_suan_jie_mian, true);
  show(jie_shu_ji_shi_qi, false);
  tick(1, row_->main_text);
  const char* third_text = rules_.third_settlement_text ? rules_.third_settlement_text : row_->third.text;
  const std::pair<const stand_alone_task*, const char*> side[] = {{&row_->second, row_->second.text},
                                                                  {&row_->third, third_text}};
  for (int k = 0; k < 2; ++k) {
    const auto& [task, text] = side[k];
    if (task_met(*task)) {
      tick(k + 2, text);
    } else {
      engine::ui_text* line = text_on(k == 0 ? jie_suan_2 : jie_suan_3);
      write(line, text);
      colour(line, red);
    }
  }
  dan_li::kai_qi_jie_mian_cao_zuo = true;
  jie_suan_bu_zhou = 2;
  jie_suan_han_shu();
}

void stand_alone_manager::jie_suan_han_shu() {
  const long long level = scored_code();
  float accuracy = 100.0f;
  if (c_.kai_qiang_shu != 0)
    accuracy = std::clamp(static_cast<float>(c_.ji_zhong_shu) / static_cast<float>(c_.kai_qiang_shu) * 100.0f, 0.0f, 100.0f);
  const int rifle = std::clamp(dan_li::wu_qi, 0, dan_li::rifle_count - 1);
  struct line {
    engine::ui_text* text;
    const char* label;
    long long value;
  };
  const line lines[] = {
      {ming_zhong_lv_de_fen.get(), "命中率得分：", engine::to_int_toward_zero(accuracy * 5.0f)},
      {bao_tou_de_fen.get(), "爆炸击杀数得分：", 300LL * c_.bao_zha_ji_sha_de_feng},
      {qiang_xie_de_fen.get(), "枪械得分：", dan_li::qiang_xie_de_fen[static_cast<std::size_t>(rifle)]},
      // Every kill of the mission, whoever's gun: an ally's, a colliding helicopter's, the player's,
      // as the kill goal counts them. The lines of the player's own marksmanship are the others:
      // accuracy, headshots, explosions, doubles and triples.
      {sha_di_shu_de_fen.get(), "杀敌数得分：", 100LL * c_.ji_sha_shu_liang},
      {yi_dong_ji_sha.get(), "移动击杀数得分：", 150LL * c_.yi_dong_ji_sha_de_feng},
      {bao_zha_ji_sha.get(), "爆头得分：", 200LL * c_.bao_tou_shu},
      // Paid whatever happened, alarm or not.
      {wei_bei_fa_xian_de_fen.get(), "未被发现得分：", level * 100 + 100},
      {wei_bao_jing_de_fen.get(), "未报警得分：", level * 200 + 200},
      {yi_qiang_shuang_sha_de_fen.get(), "一枪双杀得分：", 400LL * yi_qiang_2_sha_shu},
      {yi_qiang_san_sha_de_fen.get(), "一枪三杀得分：", 800LL * yi_qiang_3_sha_shu},
  };
  long long sum = 0;
  for (const line& l : lines) {
    write(l.text, l.label + std::to_string(clamp_int(l.value)));
    sum += l.value;
  }
  _zui_zhong_de_fen = clamp_int(sum);
  write(zui_zhong_de_fen.get(), std::to_string(_zui_zhong_de_fen));
  dan_li::wu_qi = dan_li::zi_ji_wu_qi;
  dan_li::bao_cun_shu_ju();
}

void stand_alone_manager::xian_shi_jiang_li_jie_mian() {
  // The reward is a settled mission's: before one there is nothing to show or pay.
  if (jie_suan_bu_zhou != 2) return;
  show(jie_suan_jie_mian, false);
  show(jiang_li_jie_mian, true);
  const long long score = _zui_zhong_de_fen, mark = wan_cheng_ren_wu_shu, level = scored_code();
  long long gold = score / 10 + mark * 100;
  // A fifth of level x gold, in whole numbers: the exact value of x 0.2, which a float could miss.
  gold += level * gold / 5;
  const long long diamonds = level + mark * 10;
  write(huo_de_jing_bi1.get(), "X" + std::to_string(clamp_int(gold)));
  write(huo_de_zhuan_shi1.get(), "X" + std::to_string(clamp_int(diamonds)));
  // Shown again as often as asked for, paid once.
  if (paid_) return;
  paid_ = true;
  add_to(dan_li::jin_bi, gold);
  add_to(dan_li::zhuan_shi, diamonds);
  dan_li::bao_cun_shu_ju();
}

}  // namespace game
