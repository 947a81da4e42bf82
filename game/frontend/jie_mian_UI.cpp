// The menu's own panel: start-up, the level strip, the lent-rifle offer and starting a level.
#include "game/frontend/jie_mian_UI.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/messages.h"
#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/frontend/jie_mian_guan_ka_dian_ji.h"
#include "game/frontend/widget_helpers.h"
#include "game/mission/mission_table.h"
#include "game/state/progress_load.h"

namespace game {

using frontend::show;

namespace {

constexpr int campaign_levels = 40;

// The lent rifle by band of eight levels: the rifles it is drawn from and the upgrade level of each
// level of the band. Rifles 3, 10 and 11 are never lent.
struct lent_band {
  int first_rifle, last_rifle;
  int levels[8];
};
constexpr lent_band lent_bands[5] = {
    {0, 2, {2, 2, 3, 4, 4, 5, 6, 7}}, {4, 5, {2, 3, 3, 4, 4, 5, 5, 5}}, {6, 7, {3, 3, 4, 4, 5, 5, 5, 6}},
    {6, 8, {6, 6, 7, 7, 7, 7, 8, 8}}, {8, 9, {6, 6, 7, 7, 8, 8, 9, 9}},
};

}  // namespace

void jie_mian_UI::describe(engine::class_builder<jie_mian_UI>& b) {
  b.field("jiang_bei", &jie_mian_UI::jiang_bei)
      .field("jin_bi", &jie_mian_UI::jin_bi)
      .field("zhuan_shi", &jie_mian_UI::zhuan_shi)
      .field("kai_shi_jie_mian_UI", &jie_mian_UI::kai_shi_jie_mian_UI)
      .field("qiang_xie_UI", &jie_mian_UI::qiang_xie_UI)
      .field("guang_gao_tu", &jie_mian_UI::guang_gao_tu)
      .field("jia_zai_jin_du", &jie_mian_UI::jia_zai_jin_du)
      .field("_AudioSource", &jie_mian_UI::_AudioSource)
      .field("suo_you_guan_ka", &jie_mian_UI::suo_you_guan_ka)
      .field("suo_you_guan_ka_TU", &jie_mian_UI::suo_you_guan_ka_TU)
      .field("hui_zhang", &jie_mian_UI::hui_zhang)
      .field("Y_W_hui_zhang_tu", &jie_mian_UI::Y_W_hui_zhang_tu)
      .field("guan_ka_suo", &jie_mian_UI::guan_ka_suo)
      .field("guan_ka_chuang_kou", &jie_mian_UI::guan_ka_chuang_kou)
      .field("guan_ka_xuan_zhe_kuang", &jie_mian_UI::guan_ka_xuan_zhe_kuang)
      .field("guan_ka_xuan_zhe_kuang_te_xiao", &jie_mian_UI::guan_ka_xuan_zhe_kuang_te_xiao)
      .field("zhong", &jie_mian_UI::zhong)
      .field("shang_yi_ge_guan_ka_wei_zi", &jie_mian_UI::shang_yi_ge_guan_ka_wei_zi)
      .field("_ParticleSystem", &jie_mian_UI::_ParticleSystem)
      .field("kai_shi_zhi_neng_dian_yi_ci", &jie_mian_UI::kai_shi_zhi_neng_dian_yi_ci)
      .field("wu_qi_xuan_zhuan", &jie_mian_UI::wu_qi_xuan_zhuan)
      .field("Example_", &jie_mian_UI::Example_)
      .field("guang_gao_wu_qi_UI", &jie_mian_UI::guang_gao_wu_qi_UI)
      .field("wu_qi_tu", &jie_mian_UI::wu_qi_tu)
      .field("guang_gao_shu_xing_wen_zi", &jie_mian_UI::guang_gao_shu_xing_wen_zi)
      .field("guang_gao_shu_xing_tiao", &jie_mian_UI::guang_gao_shu_xing_tiao)
      .field("special_code_buttons", &jie_mian_UI::special_code_buttons)
      .field("xuan_qiang_TU", &jie_mian_UI::xuan_qiang_TU)
      .field("wu_qi_xuan_zhe_kuang", &jie_mian_UI::wu_qi_xuan_zhe_kuang)
      .field("ju_ji_qiang_mo_xing_xian_shi", &jie_mian_UI::ju_ji_qiang_mo_xing_xian_shi)
      .field("shu_xing_wen_zi", &jie_mian_UI::shu_xing_wen_zi)
      .field("shu_xing_tiao", &jie_mian_UI::shu_xing_tiao)
      .field("gou_mai_zhuang_bei", &jie_mian_UI::gou_mai_zhuang_bei)
      .field("gou_mai_wen_zi", &jie_mian_UI::gou_mai_wen_zi)
      .field("gou_mai_tu", &jie_mian_UI::gou_mai_tu)
      .field("xun_zhang_jin_bi_zhuan_shi", &jie_mian_UI::xun_zhang_jin_bi_zhuan_shi)
      .field("zhuang_bei_wen_zi", &jie_mian_UI::zhuang_bei_wen_zi)
      .field("xun_zhang_xu_yao_wen_zi", &jie_mian_UI::xun_zhang_xu_yao_wen_zi)
      .field("sheng_ji_wu_qi", &jie_mian_UI::sheng_ji_wu_qi)
      .field("sheng_ji_wen_zi", &jie_mian_UI::sheng_ji_wen_zi)
      .field("sheng_ji_TE_XIAO", &jie_mian_UI::sheng_ji_TE_XIAO)
      .field("xuan_zhe_wu_qi", &jie_mian_UI::xuan_zhe_wu_qi)
      .field("shang_xuan_zhe_wu_qi", &jie_mian_UI::shang_xuan_zhe_wu_qi)
      .op("kai_shi_you_xi", &jie_mian_UI::kai_shi_you_xi)
      .op("qie_huan_qiang_xie_jie_mian", &jie_mian_UI::qie_huan_qiang_xie_jie_mian)
      .op("jin_ru_zhu_jie_mian", &jie_mian_UI::jin_ru_zhu_jie_mian)
      .op("kai_shi_you_xi_da_kai_guang_gao", &jie_mian_UI::kai_shi_you_xi_da_kai_guang_gao)
      .op("kan_guang_gao", &jie_mian_UI::kan_guang_gao)
      .op("close_ad_offer", &jie_mian_UI::close_ad_offer)
      .op_int("scroll_strip", &jie_mian_UI::scroll_strip)
      .op_int("wu_qi_xuan_zhe", &jie_mian_UI::wu_qi_xuan_zhe)
      .op("xuan_zhe_ju_ji_qiang", &jie_mian_UI::xuan_zhe_ju_ji_qiang)
      .op("gou_mai_huo_zhuang_bei_AN_NIU", &jie_mian_UI::gou_mai_huo_zhuang_bei_AN_NIU)
      .op("sheng_ji_wu_qi_han_shu", &jie_mian_UI::sheng_ji_wu_qi_han_shu);
}

void jie_mian_UI::setup() {
  // 1. Nothing earned or lent is carried into this visit of the menu.
  kan_wan_guang_gao_huo_de_jiang_li = false;
  dan_li::shi_fou_shi_yong_wu_qi = 0;
  kai_shi_zhi_neng_dian_yi_ci = true;

  // 2. The saved progress, its diamonds judged against the balances' seal before anything shows them.
  load_progress_for_menu();
  dan_li::wu_qi = dan_li::zi_ji_wu_qi;

  // 3. The menu needs a free cursor in the desktop scheme.
  if (!dan_li::shou_ji_dian_nao) world().input.cursor_locked = false;
  world().time.target_frame_rate = 60;

  // 4. The shop opens on rifle 0, which every player owns.
  for (const auto& model : ju_ji_qiang_mo_xing_xian_shi) show(model, false);
  xuan_zhe_wu_qi = 0;
  shang_xuan_zhe_wu_qi = 0;
  dan_li::_ju_ji_qiang_huo_de[0] = 1;
  shua_xin_shu_xing(0);

  // 5. Medals are counted afresh from their flags.
  dan_li::xun_zhang = 0;
  const std::size_t medal_icons = std::min(hui_zhang.size(), dan_li::guan_ka_xun_zhang_shu_liang.size());
  for (std::size_t i = 0; i < medal_icons; ++i)
    if (dan_li::guan_ka_xun_zhang_shu_liang[i] == 1) ++dan_li::xun_zhang;

  // 6.
  shua_xing_qian_zhuan_shi();

  // 7.
  if (engine::object* screen = owner_scene().find("jia_zai_jin_du")) jia_zai_jin_du = engine::obj_ref(screen);
  show(guang_gao_tu, false);
  show(jia_zai_jin_du, false);
  if (auto* own = owner().get<engine::audio_source>()) _AudioSource = engine::comp_ref<engine::audio_source>(own);

  // 8.
  if (xuan_zhe_wu_qi < static_cast<int>(xuan_qiang_TU.size()))
    if (engine::object* picture = xuan_qiang_TU[static_cast<std::size_t>(xuan_zhe_wu_qi)].get())
      if (engine::object* frame = wu_qi_xuan_zhe_kuang.get()) frontend::move_onto(*frame, *picture);
  show(sheng_ji_wu_qi, false);
  show(qiang_xie_UI, false);

  // 9.
  for (std::size_t i = 0; i < medal_icons; ++i)
    if (auto* icon = hui_zhang[i].get())
      icon->picture = Y_W_hui_zhang_tu[dan_li::guan_ka_xun_zhang_shu_liang[i] == 1 ? 0 : 1];

  // 10. Unlocked levels are drawn in full colour; the locked ones keep their scene tint.
  for (int i = 0; i <= dan_li::tong_guo_guan_ka && i < static_cast<int>(suo_you_guan_ka_TU.size()); ++i)
    if (auto* icon = suo_you_guan_ka_TU[static_cast<std::size_t>(i)].get()) icon->color = engine::vec4(1.0f);
  // ... and the locked ones carry a padlock, so grey reads as "not yet", not as "not there".
  for (std::size_t i = 0; i < guan_ka_suo.size(); ++i) show(guan_ka_suo[i], static_cast<int>(i) > dan_li::tong_guo_guan_ka);

  // 11. Once the last level is won "level 40" is unlocked, which no scene plays: the last level stays
  // the choice.
  dan_li::dang_qian_guan_ka = std::min(dan_li::tong_guo_guan_ka, campaign_levels - 1);
  shang_yi_ge_guan_ka_wei_zi = dan_li::dang_qian_guan_ka;
  xuan_zhe_guan_ka(dan_li::dang_qian_guan_ka);

  // 12.
  if (auto* strip = zhong.get()) strip->anchored_position = engine::vec2(strip_x_for(dan_li::dang_qian_guan_ka), 0.0f);
  show_whole_cards();

  // 13. The sparkle celebrates a win; an ordinary start of the menu is quiet.
  if (sheng_li_fan_hui_K)
    if (auto* p = _ParticleSystem.get()) p->play();
  sheng_li_fan_hui_K = false;

  // A special code is offered only when the scene that plays it is there.
  for (const auto& button : special_code_buttons) {
    const engine::object* o = button.get();
    const auto* code = o ? o->get<jie_mian_guan_ka_dian_ji>() : nullptr;
    show(button, code && !scene_for(code->dian_ji_shu).empty());
  }
}

void jie_mian_UI::step() {
  // 1. A fixed turn per frame, as the rest of the menu's motion.
  if (engine::object* table = wu_qi_xuan_zhuan.get())
    table->set_local_rotation(table->local_rotation() * glm::angleAxis(glm::radians(-0.2f), engine::world_up));

  // 2.
  if (dan_li::dang_qian_guan_ka != shang_yi_ge_guan_ka_wei_zi) {
    shang_yi_ge_guan_ka_wei_zi = dan_li::dang_qian_guan_ka;
    xuan_zhe_guan_ka(shang_yi_ge_guan_ka_wei_zi);
  }

  // 3. A video watched in the menu pays with the lent rifle for the chosen level.
  if (kan_wan_guang_gao_huo_de_jiang_li) {
    dan_li::shi_fou_shi_yong_wu_qi += 1;
    kai_shi_you_xi();
    kan_wan_guang_gao_huo_de_jiang_li = false;
  }

  // 4. The diamond balance was judged when the progress was read: the seal covers what is saved, and
  // nothing in the menu changes the balances without saving them with a fresh seal.
}

void jie_mian_UI::xuan_zhe_guan_ka(int xuan_zhe_guan_ka_X) {
  // A code without a button (the special codes) leaves the frame where it is.
  if (xuan_zhe_guan_ka_X < 0 || xuan_zhe_guan_ka_X >= static_cast<int>(suo_you_guan_ka.size())) return;
  engine::object* button = suo_you_guan_ka[static_cast<std::size_t>(xuan_zhe_guan_ka_X)].get();
  if (!button) return;
  if (engine::object* glow = guan_ka_xuan_zhe_kuang_te_xiao.get()) glow->set_local_scale(engine::vec3(1.0f));
  if (engine::object* frame = guan_ka_xuan_zhe_kuang.get()) frontend::move_onto(*frame, *button);
}

float jie_mian_UI::strip_x_for(int level) { return level <= 2 ? 7085.0f : 7885.0f - 400.0f * static_cast<float>(level); }

void jie_mian_UI::scroll_strip(int levels) {
  auto* strip = zhong.get();
  if (!strip) return;
  const float lowest = strip_x_for(campaign_levels - 1), highest = strip_x_for(0);
  strip->anchored_position.x = std::clamp(strip->anchored_position.x - 400.0f * static_cast<float>(levels), lowest, highest);
  show_whole_cards();
}

void jie_mian_UI::show_whole_cards() {
  const auto* window = guan_ka_chuang_kou.get();
  if (!window) return;
  // A card half under an arrow reads as broken: the strip shows whole cards or none of one.
  const engine::vec4 w = window->canvas_rect();
  for (const auto& card : suo_you_guan_ka) {
    engine::object* o = card.get();
    const auto* r = o ? o->get<engine::ui_rect>() : nullptr;
    if (!r) continue;
    const engine::vec4 c = r->canvas_rect();
    o->set_active(c.x >= w.x - 0.5f && c.x + c.z <= w.x + w.z + 0.5f);
  }
}

bool jie_mian_UI::scene_exists(const std::string& name) const {
  if (name.empty()) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(
      std::filesystem::path(world().config().content_dir) / "scenes" / (name + ".json"), ec);
}

std::string jie_mian_UI::scene_for(int level_code) const {
  const mission_band* band = menu_band(level_code);
  if (!band) return "";
  // The special codes are stand-alone missions, which may not be in the content yet: the campaign's
  // second scene would make nothing of them.
  if (band->kind == mission_kind::stand_alone && !scene_exists(band->scene)) return "";
  return band->scene;
}

void jie_mian_UI::kai_shi_you_xi() { start_in(scene_for(dan_li::dang_qian_guan_ka)); }

void jie_mian_UI::start_in(const std::string& scene) {
  // 1. One start per visit of the menu, however often the button is pressed.
  if (!kai_shi_zhi_neng_dian_yi_ci || scene.empty()) return;
  // 2.
  show(jia_zai_jin_du, true);
  // 3.
  dan_li::wu_qi = dan_li::zi_ji_wu_qi;
  dan_li::bao_cun_shu_ju();
  // 4.
  dan_li::jia_zai_chuang_jing(scene);
  // 5.
  kai_shi_zhi_neng_dian_yi_ci = false;
}

void jie_mian_UI::kai_shi_you_xi_da_kai_guang_gao() {
  // 1. The video loads while the player reads the offer.
  if (engine::object* bridge = Example_.get()) engine::deliver(*bridge, "LoadRewardAd");
  // 2.
  show(guang_gao_tu, true);
  // 3. The lent rifle is drawn for campaign levels only; any other code shows the last choice again.
  const int level = dan_li::dang_qian_guan_ka;
  if (campaign_band(level)) {
    const lent_band& band = lent_bands[level / 8];
    dan_li::shi_yong_wu_qi = world().random.range(band.first_rifle, band.last_rifle + 1);
    dan_li::shi_yong_qian_xie_deng_ji = band.levels[level % 8];
  }
  const int rifle = std::clamp(dan_li::shi_yong_wu_qi, 0, dan_li::rifle_count - 1);
  // 4.
  if (auto* picture = guang_gao_wu_qi_UI.get()) picture->picture = wu_qi_tu[static_cast<std::size_t>(rifle)];
  // 5.
  fill_attributes(guang_gao_shu_xing_wen_zi, guang_gao_shu_xing_tiao, rifle,
                  static_cast<float>(dan_li::shi_yong_qian_xie_deng_ji), false);
}

void jie_mian_UI::close_ad_offer() { show(guang_gao_tu, false); }

void jie_mian_UI::kan_guang_gao() {
  dan_li::zai_na_li_kan_guang_gao = 0;
  if (engine::object* bridge = Example_.get()) engine::deliver(*bridge, "ShowRewardAd");
}

void jie_mian_UI::qie_huan_qiang_xie_jie_mian() {
  show(qiang_xie_UI, true);
  show(kai_shi_jie_mian_UI, false);
  // The upgrade panel belongs to the rifle on show: brought back for rifle 0 only while rifle 0 is the
  // one selected, or its button would upgrade another rifle at its own price.
  if (dan_li::zi_ji_wu_qi == 0 && xuan_zhe_wu_qi == 0) shua_xin_sheng_ji(0);
}

void jie_mian_UI::jin_ru_zhu_jie_mian() {
  show(qiang_xie_UI, false);
  show(kai_shi_jie_mian_UI, true);
}

}  // namespace game
