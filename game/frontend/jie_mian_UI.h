#pragma once
// The main menu's controller: progress on show, the level strip, the lent-rifle offer, starting a
// level behind the loading bar, and the rifle shop, which is the menu's second panel.
#include <array>
#include <string>
#include <vector>

#include "engine/components/audio_source.h"
#include "engine/components/particle_emitter.h"
#include "engine/scene/ui_rect.h"
#include "engine/scene/ui_widgets.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "game/frontend/rifle_price.h"
#include "game/state/dan_li.h"

namespace game {

class jie_mian_UI : public engine::component_of<jie_mian_UI> {
 public:
  static void describe(engine::class_builder<jie_mian_UI>& b);
  /// Raised by the rewarded-video bridge when a video asked for in the menu was watched to the end.
  static inline bool kan_wan_guang_gao_huo_de_jiang_li = false;
  /// Raised by a level's payout after a win: the menu it returns to plays its gold sparkle once.
  static inline bool sheng_li_fan_hui_K = false;

  using text_ref = engine::comp_ref<engine::ui_text>;
  using image_ref = engine::comp_ref<engine::ui_image>;

  // The menu.
  text_ref jiang_bei, jin_bi, zhuan_shi;
  engine::obj_ref kai_shi_jie_mian_UI, qiang_xie_UI, guang_gao_tu;
  engine::obj_ref jia_zai_jin_du;
  engine::comp_ref<engine::audio_source> _AudioSource;
  std::vector<engine::obj_ref> suo_you_guan_ka;
  std::vector<image_ref> suo_you_guan_ka_TU;
  std::vector<image_ref> hui_zhang;
  /// The padlock on each level's card, index = level: shown while the level is locked.
  std::vector<engine::obj_ref> guan_ka_suo;
  /// The part of the strip between its arrows: only cards wholly inside it are shown.
  engine::comp_ref<engine::ui_rect> guan_ka_chuang_kou;
  std::array<std::string, 2> Y_W_hui_zhang_tu{"medal", "medal_empty"};
  engine::obj_ref guan_ka_xuan_zhe_kuang, guan_ka_xuan_zhe_kuang_te_xiao;
  engine::comp_ref<engine::ui_rect> zhong;
  int shang_yi_ge_guan_ka_wei_zi = 0;
  engine::comp_ref<engine::particle_emitter> _ParticleSystem;
  bool kai_shi_zhi_neng_dian_yi_ci = false;
  engine::obj_ref wu_qi_xuan_zhuan;
  engine::obj_ref Example_;
  image_ref guang_gao_wu_qi_UI;
  std::array<std::string, dan_li::rifle_count> wu_qi_tu{};
  std::vector<text_ref> guang_gao_shu_xing_wen_zi;
  std::vector<image_ref> guang_gao_shu_xing_tiao;
  /// The buttons of the special codes 100 and 101 (each carries its code in its jie_mian_guan_ka_dian_ji):
  /// a code whose scene is not in the content is not offered (its button is hidden).
  std::array<engine::obj_ref, 2> special_code_buttons;

  // The shop.
  std::vector<engine::obj_ref> xuan_qiang_TU;
  engine::obj_ref wu_qi_xuan_zhe_kuang;
  std::vector<engine::obj_ref> ju_ji_qiang_mo_xing_xian_shi;
  std::vector<text_ref> shu_xing_wen_zi;
  std::vector<image_ref> shu_xing_tiao;
  image_ref gou_mai_zhuang_bei;
  text_ref gou_mai_wen_zi;
  image_ref gou_mai_tu;
  std::array<std::string, 3> xun_zhang_jin_bi_zhuan_shi{"medal", "coin", "diamond"};
  text_ref zhuang_bei_wen_zi;
  /// The medals a rifle behind medals still waits for, beside its gold price.
  text_ref xun_zhang_xu_yao_wen_zi;
  engine::obj_ref sheng_ji_wu_qi;
  text_ref sheng_ji_wen_zi;
  engine::comp_ref<engine::particle_emitter> sheng_ji_TE_XIAO;
  int xuan_zhe_wu_qi = 0;
  int shang_xuan_zhe_wu_qi = 0;

  void setup() override;
  void step() override;

  // Buttons of the menu.
  void kai_shi_you_xi();
  void qie_huan_qiang_xie_jie_mian();
  void jin_ru_zhu_jie_mian();
  void kai_shi_you_xi_da_kai_guang_gao();
  void kan_guang_gao();
  /// Hides the ad offer panel again.
  void close_ad_offer();
  /// Scrolls the level strip by that many levels (negative: back toward level 0).
  void scroll_strip(int levels);
  void xuan_zhe_guan_ka(int xuan_zhe_guan_ka_X);

  // Buttons and refreshes of the shop.
  void wu_qi_xuan_zhe(int xuan_zhe_wu_qi_X);
  void xuan_zhe_ju_ji_qiang();
  void gou_mai_huo_zhuang_bei_AN_NIU();
  void sheng_ji_wu_qi_han_shu();
  void shua_xin_shu_xing(int xian_zhe_na_ge_wu_qi);
  void shua_xing_wen_zi_shu_xing();
  void shua_xin_gou_mai_lan(const std::array<std::array<int, 4>, dan_li::rifle_count>& _ju_ji_qiang_gou_mai_jia_qian,
                            int _xian_zhe_na_ge_wu_qi);
  void shua_xin_sheng_ji(int wu_qi_ID);
  void shua_xing_qian_zhuan_shi();
  void xuan_zhe_wu_qi_han_shu();
  void gou_mai_huo_zhuang_bei_AN_NIU_gou_mai_cheng_gong(
      int J_Z_J, const std::array<std::array<int, 4>, dan_li::rifle_count>& _shou_qiang_gou_mai_jia_qian,
      int _xuan_zhe_wu_qi, int qiang_1_2_3, std::array<int, dan_li::rifle_count>& qiang_huo_de, bool Q_Z);

  /// The six attribute slots (damage, recoil, interval, magazine, scope label, level) of a rifle at an
  /// upgrade level; the shop writes the level as a decimal, the ad offer as a whole number.
  static void fill_attributes(const std::vector<text_ref>& texts, const std::vector<image_ref>& bars, int rifle,
                              float level, bool level_as_decimal);
  /// The anchored x of the level strip that brings level X into view.
  static float strip_x_for(int level);
  /// The scene a level code plays in ("" when nothing plays it).
  std::string scene_for(int level_code) const;
  /// Starts the chosen level code in `scene`, as the start button does (nothing for "").
  void start_in(const std::string& scene);
  /// Whether the content holds the scene.
  bool scene_exists(const std::string& name) const;

 private:
  void show_owned_equipped(int rifle);
  void set_buy_button_color(bool owned_not_equipped);
  void show_medal_need(const frontend::rifle_price& price);
  void show_whole_cards();
};

}  // namespace game
