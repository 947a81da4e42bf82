#pragma once
// The rules both campaign managers play by: the level's set-up, the frame's mission loop (corpse
// watch, alarm, clock, failure), the task evaluators and the end countdown, the settlement and its
// claims, and the panel buttons (pause, continue, restart, return, the first-play guide).
//
// GM_HB and GM_YS each derive from it and hand it their own campaign_rules (level table, texts,
// payout divisors) and their own copy of the mission counters; a fix to the common rules goes here,
// once. The fields keep the names the scenes and the state dump know them by.
#include <array>
#include <string>
#include <vector>

#include "engine/core/class_info.h"
#include "engine/core/object_ref.h"
#include "game/state/campaign_counters.h"
#include "game/mission/campaign_rules.h"

namespace engine {
class audio_source;
class component;
class ui_text;
}  // namespace engine

namespace game {

class UI_wan_jia;

class campaign_manager {
 public:
  campaign_manager(engine::component& host, const campaign_rules& rules, campaign_counter_values& counters);
  campaign_manager(const campaign_manager&) = delete;
  campaign_manager& operator=(const campaign_manager&) = delete;

  // Set in the scene.
  /// One level template (a name under content/templates/) per level of the campaign.
  std::vector<std::string> guan_ka;
  engine::obj_ref ren_wu__mian_ban;
  engine::obj_ref ren_wu_1, ren_wu_2, ren_wu_3;
  engine::obj_ref que_ren_an_niu, li_kai_you_xi_an_niu, ji_xu_you_xi_an_niu;
  engine::comp_ref<engine::ui_text> you_xi_ren_wu_1, you_xi_ren_wu_2, you_xi_ren_wu_3;
  engine::obj_ref you_xi_gou_1, you_xi_gou_2, you_xi_gou_3;
  engine::obj_ref jie_suan_jie_mian;
  engine::obj_ref jie_suan_1, jie_suan_2, jie_suan_3;
  engine::obj_ref gou_1, gou_2, gou_3;
  engine::obj_ref ren_wu_shi_bai;
  /// The question the desktop scheme's S key asks before leaving for the menu.
  engine::obj_ref li_kai_que_ren;
  /// The failure panel's line that says what failed.
  engine::comp_ref<engine::ui_text> shi_bai_yuan_yin;
  engine::obj_ref jie_shu_ji_shi_qi;
  engine::comp_ref<engine::ui_text> ren_wu_dao_ji_shi_qi_Text;
  engine::obj_ref jia_zai_jin_du;
  engine::obj_ref Example_;
  /// The HUD of play beside the rifle's: the task list, the clock's box and the pause button.
  engine::obj_ref you_xi_ren_wu_lie_biao, ji_shi_qi_bei_jing, zan_ting_an_niu;
  // Settlement lines.
  engine::comp_ref<engine::ui_text> yi_wai_ji_sha_de_fen, yi_dong_ji_sha_de_fen, yi_dong_bao_tou_de_fen, bao_tou_de_fen;
  engine::comp_ref<engine::ui_text> you_xi_nei_de_feng, po_huai_mu_biao_de_feng, yi_qiang_shuang_sha_de_fen;
  engine::comp_ref<engine::ui_text> ji_sha_shou_wei_de_fen, kuai_shu_ji_sha_de_fen, gao_jia_zi_mu_biao_de_feng;
  engine::comp_ref<engine::ui_text> mei_you_bei_fa_xian_de_feng, jie_shu_shi_jian_nei_wan_cheng_ji_sha_de_fen;
  engine::comp_ref<engine::ui_text> kuai_shu_bao_tou_de_feng, yi_fen_zhong_nei_ji_sha_zhu_yao_mu_biao_de_fen;
  engine::comp_ref<engine::ui_text> zhi_kai_ji_qiang_de_fen, wan_cheng_ren_wu_shu_de_fen, zui_zhong_de_fen;
  /// What the direct claim pays, and what the claim after a video pays (shown on their buttons).
  engine::comp_ref<engine::ui_text> huo_de_jing_bi1, huo_de_zhuan_shi1;
  engine::comp_ref<engine::ui_text> huo_de_jing_bi2, huo_de_zhuan_shi2;

  // Run state.
  engine::obj_ref dang_qian_guan_ka;
  int jie_suan_bu_zhou = 0;
  int ren_wu_1_shu_zi = 1;
  int ren_wu_2_shu_zi = 2;
  int wan_cheng_ren_wu_shu = 0;
  int zui_zhong_de_fen_shu_zi = 0;
  float ren_wu_dao_ji_shi_qi = 300.0f;
  float yi_fen_zhong = 60.0f;
  float jie_shu_dao_ji_shi_shi_jian = 11.0f;
  bool kuai_shu_ji_sha_K = false;
  float ji_sha_ji_shi_ji = 8.0f;
  int kuai_shu_ji_sha_shu_liang = 0;
  int shang_yi_ge_ji_sha_shu = 0;
  bool kuai_shu_bao_tou_K = false;
  float kuai_shu_bao_tou_ji_shi_qi = 8.0f;
  int kuai_shu_bao_tou_shu_liang = 0;
  int shang_yi_ci_bao_tou_shu_liang = 0;
  int yi_qiang_2_sha_shu = 0;
  int jie_shu_qian_ji_sha_shu_liang = 0;
  std::vector<engine::obj_ref> _jing_wei, _te_shu_ren, _jing_wei_G, gau_wu_S;
  int shang_yi_ci_huo_zhe_guai_wu_shu = 10;
  engine::comp_ref<engine::audio_source> _AudioSource;
  bool _AudioSource_K = true;

  // Panel buttons and shortcuts.
  void kai_shi_you_xi_an_xia();
  void zhan_ting_han_shu();
  void ji_xu_you_xi();
  void chong_xin_kai_shi_you_xi();
  void fan_hui_jie_mian();
  // Settlement and claims.
  void jie_suan_han_shu();
  void zhi_jie_huo_de_jiang_li();
  void kan_guang_gao();
  /// The claim after a watched video (each campaign binds it under its own name).
  void video_claim();

  // Task evaluators, called by the loop with the level's arguments.
  void wan_cheng_ji_ci_bao_tou_ji_sha_han_shu(int ren_wu_ji, int shu_liang, int _na_yi_guan_xing_xing);
  void ji_sha_gu_ding_shu_liang_jing_wei_han_shu(int ren_wu_ji, int shu_liang, int _na_yi_guan_xing_xing);
  void wan_cheng_ji_ci_yi_wai_ji_sha_han_shu(int ren_wu_ji, int shu_liang, int _na_yi_guan_xing_xing);
  void wan_cheng_duo_shao_de_fen_han_shu(int ren_wu_ji, int de_fen, int _na_yi_guan_xing_xing);
  void ji_sha_ji_ge_gao_jia_zi_mu_biao_han_shu(int ren_wu_ji, int shu_liang, int _na_yi_guan_xing_xing);
  void wan_cheng_ji_ci_yi_dong_ji_sha_han_shu(int ren_wu_ji, int shu_liang, int _na_yi_guan_xing_xing);
  void wan_cheng_duo_ge_mu_biao_po_huai_han_shu(int ren_wu_ji, int shu_liang, int _na_yi_guan_xing_xing);
  void wan_cheng_ji_ci_yi_dong_bao_tou_han_shu(int ren_wu_ji, int shu_liang, int _na_yi_guan_xing_xing);
  void kuai_shu_ji_sha_han_shu(int ren_wu_ji, int shu_liang, int _na_yi_guan_xing_xing);
  void yi_qiang_ji_sha_2_ge_di_ren_ji_ci_han_shu(int ren_wu_ji, int shu_liang, int _na_yi_guan_xing_xing);
  void jie_shu_shi_jian_nei_wang_cheng_ji_ci_ji_sha_han_shu(int ren_wu_ji, int shu_liang, int _na_yi_guan_xing_xing);
  void wan_cheng_duo_ci_kuai_shu_bao_tou_han_shu(int ren_wu_ji, int shu_liang, int _na_yi_guan_xing_xing);
  void bu_bei_fa_xian_han_shu(int ren_wu_ji, int _na_yi_guan_xing_xing);
  void zhi_kai_ji_qiang_guo_guan(int ren_wu_ji, int shu_liang, int _na_yi_guan_xing_xing);
  void zai_shi_jian_nei_wan_cheng_zhu_mu_biao_ji_sha_han_shu(int ren_wu_ji, int _na_yi_guan_xing_xing);
  void ji_sha_zhu_yao_mu_biao_han_shu(int na_yi_guan_xing_xing);
  void you_xi_nei_de_fen();

  /// The fields and operations both campaigns show under the same names.
  template <class T>
  static void describe_common(engine::class_builder<T>& b);

 protected:
  /// The level's set-up and one frame of the mission loop; the campaign's own class calls them. After
  /// either, the HUD of play is shown as the panels and the scope now ask.
  void campaign_setup() {
    set_up_level();
    show_play_hud();
  }
  void campaign_step() {
    mission_loop();
    show_play_hud();
  }
  /// The first-play guide, which only the first campaign has: its pages and the next one to show.
  void attach_guide(std::vector<engine::obj_ref>* pages, int* next_page);
  void guide_next_step();

 private:
  void set_up_level();
  void mission_loop();
  /// A panel over play puts the scope down and hides the HUD behind it; the scope up hides what
  /// would lie on its black (campaign_manager_hud.cpp).
  void show_play_hud();
  struct slot_parts;
  slot_parts slot(int ren_wu_ji);
  int& marker(int ren_wu_ji);
  std::string task_text(int ren_wu_ji) const;
  /// Writes the task's progress toward its goal into its three texts, and returns it.
  std::string show_progress(int ren_wu_ji, int value, int goal);
  void count_task(int ren_wu_ji, int value, int target, int medal);
  void meet(int ren_wu_ji, const std::string& text, int medal, bool in_game_tick);
  void lose_medal(int medal);
  void run_task(int ren_wu_ji, const campaign_task& task, int medal);
  void corpse_watch();
  void run_clock();
  /// The mission is lost: the failure panel up, saying `why`, the level's group gone, play frozen.
  void fail(const char* why);
  void keys();
  void free_mouse_on_panels();
  bool panel_up() const;
  bool panel_covers_play() const;
  void count_new_kills();
  void count_new_headshots();
  /// The frame's time for the mission's timers: 0 while a panel holds play.
  float play_time() const;
  void leave_to_menu();
  struct payout {
    int gold, diamonds;
  };
  /// What each claim pays for this run's final score; the panel shows the same.
  payout direct_payout() const;
  payout video_payout() const;
  void pay(payout p, bool counts_play);
  std::string clock_text() const;

  engine::component& host_;
  const campaign_rules& rules_;
  campaign_counter_values& c_;
  std::vector<engine::obj_ref>* guide_pages_ = nullptr;
  int* guide_next_ = nullptr;
  // What the run started from: medals and the unlock are only kept by a payout.
  std::array<int, 3> medals_at_start_{};
  int unlocked_at_start_ = 0;
  // Whether the first minute was still running when the main target fell.
  bool fall_seen_ = false;
  bool fell_in_first_minute_ = false;
  // The kills of the current shot, for the one-shot double.
  int shot_of_last_kills_ = -1;
  int kills_of_that_shot_ = 0;
  bool claimed_ = false;
  // The rifle rig whose scope and HUD give way to the panels.
  engine::comp_ref<UI_wan_jia> rig_;
};

template <class T>
void campaign_manager::describe_common(engine::class_builder<T>& b) {
  using M = campaign_manager;
  b.field("guan_ka", &M::guan_ka)
      .field("ren_wu__mian_ban", &M::ren_wu__mian_ban)
      .field("ren_wu_1", &M::ren_wu_1)
      .field("ren_wu_2", &M::ren_wu_2)
      .field("ren_wu_3", &M::ren_wu_3)
      .field("que_ren_an_niu", &M::que_ren_an_niu)
      .field("li_kai_you_xi_an_niu", &M::li_kai_you_xi_an_niu)
      .field("ji_xu_you_xi_an_niu", &M::ji_xu_you_xi_an_niu)
      .field("you_xi_ren_wu_1", &M::you_xi_ren_wu_1)
      .field("you_xi_ren_wu_2", &M::you_xi_ren_wu_2)
      .field("you_xi_ren_wu_3", &M::you_xi_ren_wu_3)
      .field("you_xi_gou_1", &M::you_xi_gou_1)
      .field("you_xi_gou_2", &M::you_xi_gou_2)
      .field("you_xi_gou_3", &M::you_xi_gou_3)
      .field("jie_suan_jie_mian", &M::jie_suan_jie_mian)
      .field("jie_suan_1", &M::jie_suan_1)
      .field("jie_suan_2", &M::jie_suan_2)
      .field("jie_suan_3", &M::jie_suan_3)
      .field("gou_1", &M::gou_1)
      .field("gou_2", &M::gou_2)
      .field("gou_3", &M::gou_3)
      .field("ren_wu_shi_bai", &M::ren_wu_shi_bai)
      .field("li_kai_que_ren", &M::li_kai_que_ren)
      .field("shi_bai_yuan_yin", &M::shi_bai_yuan_yin)
      .field("jie_shu_ji_shi_qi", &M::jie_shu_ji_shi_qi)
      .field("ren_wu_dao_ji_shi_qi_Text", &M::ren_wu_dao_ji_shi_qi_Text)
      .field("jia_zai_jin_du", &M::jia_zai_jin_du)
      .field("Example_", &M::Example_)
      .field("you_xi_ren_wu_lie_biao", &M::you_xi_ren_wu_lie_biao)
      .field("ji_shi_qi_bei_jing", &M::ji_shi_qi_bei_jing)
      .field("zan_ting_an_niu", &M::zan_ting_an_niu)
      .field("yi_wai_ji_sha_de_fen", &M::yi_wai_ji_sha_de_fen)
      .field("yi_dong_ji_sha_de_fen", &M::yi_dong_ji_sha_de_fen)
      .field("yi_dong_bao_tou_de_fen", &M::yi_dong_bao_tou_de_fen)
      .field("bao_tou_de_fen", &M::bao_tou_de_fen)
      .field("you_xi_nei_de_feng", &M::you_xi_nei_de_feng)
      .field("po_huai_mu_biao_de_feng", &M::po_huai_mu_biao_de_feng)
      .field("yi_qiang_shuang_sha_de_fen", &M::yi_qiang_shuang_sha_de_fen)
      .field("ji_sha_shou_wei_de_fen", &M::ji_sha_shou_wei_de_fen)
      .field("kuai_shu_ji_sha_de_fen", &M::kuai_shu_ji_sha_de_fen)
      .field("gao_jia_zi_mu_biao_de_feng", &M::gao_jia_zi_mu_biao_de_feng)
      .field("mei_you_bei_fa_xian_de_feng", &M::mei_you_bei_fa_xian_de_feng)
      .field("jie_shu_shi_jian_nei_wan_cheng_ji_sha_de_fen", &M::jie_shu_shi_jian_nei_wan_cheng_ji_sha_de_fen)
      .field("kuai_shu_bao_tou_de_feng", &M::kuai_shu_bao_tou_de_feng)
      .field("yi_fen_zhong_nei_ji_sha_zhu_yao_mu_biao_de_fen", &M::yi_fen_zhong_nei_ji_sha_zhu_yao_mu_biao_de_fen)
      .field("zhi_kai_ji_qiang_de_fen", &M::zhi_kai_ji_qiang_de_fen)
      .field("wan_cheng_ren_wu_shu_de_fen", &M::wan_cheng_ren_wu_shu_de_fen)
      .field("zui_zhong_de_fen", &M::zui_zhong_de_fen)
      .field("huo_de_jing_bi1", &M::huo_de_jing_bi1)
      .field("huo_de_zhuan_shi1", &M::huo_de_zhuan_shi1)
      .field("huo_de_jing_bi2", &M::huo_de_jing_bi2)
      .field("huo_de_zhuan_shi2", &M::huo_de_zhuan_shi2)
      .field("dang_qian_guan_ka", &M::dang_qian_guan_ka)
      .field("jie_suan_bu_zhou", &M::jie_suan_bu_zhou)
      .field("ren_wu_1_shu_zi", &M::ren_wu_1_shu_zi)
      .field("ren_wu_2_shu_zi", &M::ren_wu_2_shu_zi)
      .field("wan_cheng_ren_wu_shu", &M::wan_cheng_ren_wu_shu)
      .field("zui_zhong_de_fen_shu_zi", &M::zui_zhong_de_fen_shu_zi)
      .field("ren_wu_dao_ji_shi_qi", &M::ren_wu_dao_ji_shi_qi)
      .field("yi_fen_zhong", &M::yi_fen_zhong)
      .field("jie_shu_dao_ji_shi_shi_jian", &M::jie_shu_dao_ji_shi_shi_jian)
      .field("kuai_shu_ji_sha_K", &M::kuai_shu_ji_sha_K)
      .field("ji_sha_ji_shi_ji", &M::ji_sha_ji_shi_ji)
      .field("kuai_shu_ji_sha_shu_liang", &M::kuai_shu_ji_sha_shu_liang)
      .field("shang_yi_ge_ji_sha_shu", &M::shang_yi_ge_ji_sha_shu)
      .field("kuai_shu_bao_tou_K", &M::kuai_shu_bao_tou_K)
      .field("kuai_shu_bao_tou_ji_shi_qi", &M::kuai_shu_bao_tou_ji_shi_qi)
      .field("kuai_shu_bao_tou_shu_liang", &M::kuai_shu_bao_tou_shu_liang)
      .field("shang_yi_ci_bao_tou_shu_liang", &M::shang_yi_ci_bao_tou_shu_liang)
      .field("yi_qiang_2_sha_shu", &M::yi_qiang_2_sha_shu)
      .field("jie_shu_qian_ji_sha_shu_liang", &M::jie_shu_qian_ji_sha_shu_liang)
      .field("_jing_wei", &M::_jing_wei)
      .field("_te_shu_ren", &M::_te_shu_ren)
      .field("_jing_wei_G", &M::_jing_wei_G)
      .field("gau_wu_S", &M::gau_wu_S)
      .field("shang_yi_ci_huo_zhe_guai_wu_shu", &M::shang_yi_ci_huo_zhe_guai_wu_shu)
      .field("_AudioSource", &M::_AudioSource)
      .field("_AudioSource_K", &M::_AudioSource_K)
      .op("kai_shi_you_xi_an_xia", &M::kai_shi_you_xi_an_xia)
      .op("zhan_ting_han_shu", &M::zhan_ting_han_shu)
      .op("ji_xu_you_xi", &M::ji_xu_you_xi)
      .op("chong_xin_kai_shi_you_xi", &M::chong_xin_kai_shi_you_xi)
      .op("fan_hui_jie_mian", &M::fan_hui_jie_mian)
      .op("zhi_jie_huo_de_jiang_li", &M::zhi_jie_huo_de_jiang_li)
      .op("kan_guang_gao", &M::kan_guang_gao);
}

}  // namespace game
