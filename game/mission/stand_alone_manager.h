#pragma once
// The rules the three stand-alone missions play by: the level's set-up, the frame (corpse watch,
// alarm, failure, the multi-kill count, the play timer, the 4-second end countdown), the settlement
// with its ten-line score, the reward screen, the panel buttons and their shortcuts.
//
// GM_he_bian, GM_gong_chang and GM_ji_chang each derive from it and hand it their stand_alone_rules
// and their own copy of the counters; what only one of them does (the river's intro and heroine
// watch, the airfield's ally targeting) comes in through the two hooks below. The fields keep the
// names the scenes and the state dump know them by.
#include <string>
#include <vector>

#include "engine/core/class_info.h"
#include "engine/core/object_ref.h"
#include "game/mission/stand_alone_rules.h"
#include "game/state/single_scene_counters.h"

namespace engine {
class audio_source;
class component;
class object;
class ui_text;
}  // namespace engine

namespace game {

class UI_wan_jia;
struct patrol_fields;

class stand_alone_manager {
 public:
  stand_alone_manager(engine::component& host, const stand_alone_rules& rules, single_scene_counter_values& counters,
                      single_scene_counter_values* shared_goal);
  stand_alone_manager(const stand_alone_manager&) = delete;
  stand_alone_manager& operator=(const stand_alone_manager&) = delete;
  virtual ~stand_alone_manager() = default;

  // Set in the scene.
  engine::obj_ref UI_wan_jia_mo_xing;
  engine::comp_ref<UI_wan_jia> _UI_wan_jia;
  engine::obj_ref wan_jia_mo_xing;
  engine::obj_ref ren_wu__mian_ban;
  engine::obj_ref ren_wu_1, ren_wu_2, ren_wu_3;
  engine::obj_ref que_ren_an_niu, li_kai_you_xi_an_niu, ji_xu_you_xi_an_niu;
  engine::obj_ref jie_shu_ji_shi_qi;
  engine::obj_ref jie_suan_jie_mian;
  engine::obj_ref jie_suan_1, jie_suan_2, jie_suan_3;
  engine::obj_ref gou_1, gou_2, gou_3;
  /// The settlement's button to the reward screen, and the reward screen.
  engine::obj_ref jiang_li_an_niu;
  engine::obj_ref jiang_li_jie_mian;
  engine::comp_ref<engine::ui_text> huo_de_jing_bi1, huo_de_zhuan_shi1;
  engine::obj_ref ren_wu_shi_bai;
  engine::comp_ref<engine::ui_text> shi_bai_wen_zi;
  engine::obj_ref jia_zai_jin_du;
  /// The pause button of play.
  engine::obj_ref zan_ting_an_niu;
  // The ten score lines and the total.
  engine::comp_ref<engine::ui_text> ming_zhong_lv_de_fen, bao_tou_de_fen, qiang_xie_de_fen, sha_di_shu_de_fen;
  engine::comp_ref<engine::ui_text> yi_dong_ji_sha, bao_zha_ji_sha, wei_bei_fa_xian_de_fen, wei_bao_jing_de_fen;
  engine::comp_ref<engine::ui_text> yi_qiang_shuang_sha_de_fen, yi_qiang_san_sha_de_fen, zui_zhong_de_fen;
  /// One level template (a name under content/templates/) per place in the band.
  std::vector<std::string> guan_ka;

  // Run state.
  engine::obj_ref dang_qian_guan_ka;
  int jie_suan_bu_zhou = 0;
  float jie_shu_dao_ji_shi_shi_jian = 4.0f;
  float ren_wu_dao_ji_shi_qi = 0.0f;
  int wan_cheng_ren_wu_shu = 0;
  int shang_yi_ge_ji_sha_shu = 0;
  int yi_qiang_2_sha_shu = 0;
  int yi_qiang_3_sha_shu = 0;
  int _zui_zhong_de_fen = 0;
  std::vector<engine::obj_ref> gau_wu_H, gau_wu_S;
  int shang_yi_ci_huo_zhe_guai_wu_shu = 10;
  engine::comp_ref<engine::audio_source> _AudioSource;
  bool _AudioSource_K = true;

  // Buttons and their shortcuts.
  void kai_shi_you_xi_an_xia();
  void zhan_ting_han_shu();
  void ji_xu_you_xi();
  void fan_hui_jie_mian();
  void chong_xin_kai_shi_you_xi();
  void xian_shi_jiang_li_jie_mian();
  // The settlement's score and the multi-kill count.
  void jie_suan_han_shu();
  void yi_qiang_duo_sha_han();

  /// The fields and operations the three classes show under the same names.
  template <class T>
  static void describe_common(engine::class_builder<T>& b);

  /// The band's place of a level code of this manager (10 for its set-up-only code), or -1.
  int place_of(int code) const;
  /// The band's slot in the stand-alone progress, or -1.
  int progress_slot() const;

 protected:
  /// The level's set-up and one frame; the class calls them from its own set-up and step.
  void stand_alone_setup();
  void stand_alone_step();

  /// Hook: what the class sets up beyond the common set-up, for a code of its band (`place` 0 to 10).
  virtual void set_up_extra(int /*code*/, int /*place*/) {}
  /// Hook: what the class watches each frame before the alarm, the shortcuts and the level step.
  virtual void watch_extra() {}

  /// The patrol fields of a stand-alone enemy (the patrol, or the armoured soldier), or nullptr.
  static patrol_fields* patrol_of(engine::object& o);

  /// The first-play guide (the river's): its pages and the next one to show.
  void attach_guide(std::vector<engine::obj_ref>* pages, int* next_page);
  void guide_next_step();
  bool guide_up() const;

  engine::component& host_;
  const stand_alone_rules& rules_;
  single_scene_counter_values& c_;
  /// The level's row, or nullptr outside the band.
  const stand_alone_level* row_ = nullptr;
  int place_ = -1;
  /// The band's slot in the stand-alone progress.
  int slot_ = -1;

 private:
  void corpse_watch();
  void alarm_sound();
  void keys();
  void level_step();
  bool failing() const;
  void fail();
  void settle();
  bool task_met(const stand_alone_task& t) const;
  void tick(int task, const std::string& text);
  /// The code the score and the reward count with: the band's top full mission for the set-up-only code.
  int scored_code() const;
  void show_play_hud();
  /// The scene a restart reloads for the current code, or "" outside the band's restart.
  std::string restart_scene() const;

  single_scene_counter_values* shared_goal_;
  std::vector<engine::obj_ref>* guide_pages_ = nullptr;
  int* guide_next_ = nullptr;
  bool failed_ = false;
  bool paid_ = false;
  engine::comp_ref<UI_wan_jia> rig_;
};

template <class T>
void stand_alone_manager::describe_common(engine::class_builder<T>& b) {
  using M = stand_alone_manager;
  b.field("UI_wan_jia_mo_xing", &M::UI_wan_jia_mo_xing)
      .field("_UI_wan_jia", &M::_UI_wan_jia)
      .field("wan_jia_mo_xing", &M::wan_jia_mo_xing)
      .field("ren_wu__mian_ban", &M::ren_wu__mian_ban)
      .field("ren_wu_1", &M::ren_wu_1)
      .field("ren_wu_2", &M::ren_wu_2)
      .field("ren_wu_3", &M::ren_wu_3)
      .field("que_ren_an_niu", &M::que_ren_an_niu)
      .field("li_kai_you_xi_an_niu", &M::li_kai_you_xi_an_niu)
      .field("ji_xu_you_xi_an_niu", &M::ji_xu_you_xi_an_niu)
      .field("jie_shu_ji_shi_qi", &M::jie_shu_ji_shi_qi)
      .field("jie_suan_jie_mian", &M::jie_suan_jie_mian)
      .field("jie_suan_1", &M::jie_suan_1)
      .field("jie_suan_2", &M::jie_suan_2)
      .field("jie_suan_3", &M::jie_suan_3)
      .field("gou_1", &M::gou_1)
      .field("gou_2", &M::gou_2)
      .field("gou_3", &M::gou_3)
      .field("jiang_li_an_niu", &M::jiang_li_an_niu)
      .field("jiang_li_jie_mian", &M::jiang_li_jie_mian)
      .field("huo_de_jing_bi1", &M::huo_de_jing_bi1)
      .field("huo_de_zhuan_shi1", &M::huo_de_zhuan_shi1)
      .field("ren_wu_shi_bai", &M::ren_wu_shi_bai)
      .field("shi_bai_wen_zi", &M::shi_bai_wen_zi)
      .field("jia_zai_jin_du", &M::jia_zai_jin_du)
      .field("zan_ting_an_niu", &M::zan_ting_an_niu)
      .field("ming_zhong_lv_de_fen", &M::ming_zhong_lv_de_fen)
      .field("bao_tou_de_fen", &M::bao_tou_de_fen)
      .field("qiang_xie_de_fen", &M::qiang_xie_de_fen)
      .field("sha_di_shu_de_fen", &M::sha_di_shu_de_fen)
      .field("yi_dong_ji_sha", &M::yi_dong_ji_sha)
      .field("bao_zha_ji_sha", &M::bao_zha_ji_sha)
      .field("wei_bei_fa_xian_de_fen", &M::wei_bei_fa_xian_de_fen)
      .field("wei_bao_jing_de_fen", &M::wei_bao_jing_de_fen)
      .field("yi_qiang_shuang_sha_de_fen", &M::yi_qiang_shuang_sha_de_fen)
      .field("yi_qiang_san_sha_de_fen", &M::yi_qiang_san_sha_de_fen)
      .field("zui_zhong_de_fen", &M::zui_zhong_de_fen)
      .field("guan_ka", &M::guan_ka)
      .field("dang_qian_guan_ka", &M::dang_qian_guan_ka)
      .field("jie_suan_bu_zhou", &M::jie_suan_bu_zhou)
      .field("jie_shu_dao_ji_shi_shi_jian", &M::jie_shu_dao_ji_shi_shi_jian)
      .field("ren_wu_dao_ji_shi_qi", &M::ren_wu_dao_ji_shi_qi)
      .field("wan_cheng_ren_wu_shu", &M::wan_cheng_ren_wu_shu)
      .field("shang_yi_ge_ji_sha_shu", &M::shang_yi_ge_ji_sha_shu)
      .field("yi_qiang_2_sha_shu", &M::yi_qiang_2_sha_shu)
      .field("yi_qiang_3_sha_shu", &M::yi_qiang_3_sha_shu)
      .field("_zui_zhong_de_fen", &M::_zui_zhong_de_fen)
      .field("gau_wu_H", &M::gau_wu_H)
      .field("gau_wu_S", &M::gau_wu_S)
      .field("shang_yi_ci_huo_zhe_guai_wu_shu", &M::shang_yi_ci_huo_zhe_guai_wu_shu)
      .field("_AudioSource", &M::_AudioSource)
      .field("_AudioSource_K", &M::_AudioSource_K)
      .op("kai_shi_you_xi_an_xia", &M::kai_shi_you_xi_an_xia)
      .op("zhan_ting_han_shu", &M::zhan_ting_han_shu)
      .op("ji_xu_you_xi", &M::ji_xu_you_xi)
      .op("fan_hui_jie_mian", &M::fan_hui_jie_mian)
      .op("chong_xin_kai_shi_you_xi", &M::chong_xin_kai_shi_you_xi)
      .op("xian_shi_jiang_li_jie_mian", &M::xian_shi_jiang_li_jie_mian);
}

}  // namespace game
