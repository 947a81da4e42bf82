#include "game/player/UI_wan_jia.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/components/animator.h"
#include "engine/components/audio_source.h"
#include "engine/scene/camera.h"
#include "engine/components/particle_emitter.h"
#include "engine/scene/ui_widgets.h"
#include "engine/components/visual.h"
#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/player/play_time.h"
#include "game/player/rig_parts.h"
#include "game/state/dan_li.h"

namespace game {

namespace {

using engine::vec3;

// Every rifle model is held the same way at the hip: low on the right, muzzle a little toward the centre.
constexpr vec3 hip_position{0.3f, -0.3f, 0.62f};
constexpr vec3 hip_angles{0.0f, -2.0f, 0.0f};
constexpr int upgrade_column = 6;
constexpr float max_upgrade_level = 10.0f;

}  // namespace

// Publishes fields and operations by name. The string is what a caller by name has to use, so it
// must stay the same even if the member is renamed.
void UI_wan_jia::describe(engine::class_builder<UI_wan_jia>& b) {
  b.field("she_ying_ji", &UI_wan_jia::she_ying_ji)
      .field("_Camera_", &UI_wan_jia::_Camera_)
      .field("wan_jia_mo_xing", &UI_wan_jia::wan_jia_mo_xing)
      .field("hu_xi_mu_biao", &UI_wan_jia::hu_xi_mu_biao)
      .field("xhuan_zhuan", &UI_wan_jia::xhuan_zhuan)
      .field("qiang", &UI_wan_jia::qiang)
      .field("qiang_wei_zi", &UI_wan_jia::qiang_wei_zi)
      .field("kai_jing_zi_wei", &UI_wan_jia::kai_jing_zi_wei)
      .field("mo_ren_bei_shu", &UI_wan_jia::mo_ren_bei_shu)
      .field("X_xuan_zhuan", &UI_wan_jia::X_xuan_zhuan)
      .field("Y_xuan_zhuan", &UI_wan_jia::Y_xuan_zhuan)
      .field("camAng", &UI_wan_jia::camAng)
      .field("Z_Y_zui_da", &UI_wan_jia::Z_Y_zui_da)
      .field("chu_shi_wei_zi_X_Y", &UI_wan_jia::chu_shi_wei_zi_X_Y)
      .field("miao_zhun_K", &UI_wan_jia::miao_zhun_K)
      .field("M_Z_zhuang_tao", &UI_wan_jia::M_Z_zhuang_tao)
      .field("bei_jin_xuan_zhuan", &UI_wan_jia::bei_jin_xuan_zhuan)
      .field("guan_bi_hu_xi", &UI_wan_jia::guan_bi_hu_xi)
      .field("m_BreathingSpeed", &UI_wan_jia::m_BreathingSpeed)
      .field("m_BreathingAmplitude", &UI_wan_jia::m_BreathingAmplitude)
      .field("m_BreathingProgress1", &UI_wan_jia::m_BreathingProgress1)
      .field("m_BreathingRot", &UI_wan_jia::m_BreathingRot)
      .field("hu_bian_tu_mo_xingXX", &UI_wan_jia::hu_bian_tu_mo_xingXX)
      .field("bei_jing_tu", &UI_wan_jia::bei_jing_tu)
      .field("bei_shu_tiao_jie", &UI_wan_jia::bei_shu_tiao_jie)
      .field("yuan_xing_wei_zi", &UI_wan_jia::yuan_xing_wei_zi)
      .field("xia_dian_wei_zi", &UI_wan_jia::xia_dian_wei_zi)
      .field("di", &UI_wan_jia::di)
      .field("zhong", &UI_wan_jia::zhong)
      .field("gao", &UI_wan_jia::gao)
      .field("bei_jing_suo_fang_dian_ji", &UI_wan_jia::bei_jing_suo_fang_dian_ji)
      .field("qiang_xie_bei_jing", &UI_wan_jia::qiang_xie_bei_jing)
      .field("duo_bei_jin_kong_zi_bei_shu_K", &UI_wan_jia::duo_bei_jin_kong_zi_bei_shu_K)
      .field("duo_bei_jin_kong_zi_bei_shu_DI", &UI_wan_jia::duo_bei_jin_kong_zi_bei_shu_DI)
      .field("tai_tou_yong_de", &UI_wan_jia::tai_tou_yong_de)
      .field("hou_zuo_li_tai_qiang", &UI_wan_jia::hou_zuo_li_tai_qiang)
      .field("hou_zuo_li_SX", &UI_wan_jia::hou_zuo_li_SX)
      .field("hou_zuo_li_ZY", &UI_wan_jia::hou_zuo_li_ZY)
      .field("kai_qiang_tai_tou", &UI_wan_jia::kai_qiang_tai_tou)
      .field("shang_tai_xai_luo_K", &UI_wan_jia::shang_tai_xai_luo_K)
      .field("huo_xu_kai_qiang_hu_xi_shang_tai", &UI_wan_jia::huo_xu_kai_qiang_hu_xi_shang_tai)
      .field("huo_xu_kai_qiang_hu_xi_shang_tai_K", &UI_wan_jia::huo_xu_kai_qiang_hu_xi_shang_tai_K)
      .field("kai_qiang_dian_wei_zi", &UI_wan_jia::kai_qiang_dian_wei_zi)
      .field("miao_zhuan_dian_wei_zi", &UI_wan_jia::miao_zhuan_dian_wei_zi)
      .field("huan_dan_jia_diab_ji_wei_zi", &UI_wan_jia::huan_dan_jia_diab_ji_wei_zi)
      .field("yao_gan_dian_ji_wei_zi", &UI_wan_jia::yao_gan_dian_ji_wei_zi)
      .field("an_xia_zhong_xin", &UI_wan_jia::an_xia_zhong_xin)
      .field("_an_xia_zhong_xin", &UI_wan_jia::_an_xia_zhong_xin)
      .field("yao_gan_xin", &UI_wan_jia::yao_gan_xin)
      .field("_yao_gan_xin", &UI_wan_jia::_yao_gan_xin)
      .field("zui_da_ju_li", &UI_wan_jia::zui_da_ju_li)
      .field("yi_dong_zhu_jiao", &UI_wan_jia::yi_dong_zhu_jiao)
      .field("an_xai_wei_zi", &UI_wan_jia::an_xai_wei_zi)
      .field("xuan_zhuan_shu_du", &UI_wan_jia::xuan_zhuan_shu_du)
      .field("yao_gan_K", &UI_wan_jia::yao_gan_K)
      .field("yao_gan_dian_ji_wei_zi_ID", &UI_wan_jia::yao_gan_dian_ji_wei_zi_ID)
      .field("dang_qian_chu_dian_su", &UI_wan_jia::dang_qian_chu_dian_su)
      .field("kai_shi_ting_yi_xia_ji_shi_qi", &UI_wan_jia::kai_shi_ting_yi_xia_ji_shi_qi)
      .field("dang_qian_zi_dan_shu_liang", &UI_wan_jia::dang_qian_zi_dan_shu_liang)
      .field("zui_da_dan_rong", &UI_wan_jia::zui_da_dan_rong)
      .field("wen_zi_xian_shi_zi_dan", &UI_wan_jia::wen_zi_xian_shi_zi_dan)
      .field("kai_huo_jian_ge", &UI_wan_jia::kai_huo_jian_ge)
      .field("kai_huo_shi_jian", &UI_wan_jia::kai_huo_shi_jian)
      .field("kai_huo_K_G", &UI_wan_jia::kai_huo_K_G)
      .field("kai_huo_ji_shi_qi_K", &UI_wan_jia::kai_huo_ji_shi_qi_K)
      .field("kai_huo_shi_jian_dao_le", &UI_wan_jia::kai_huo_shi_jian_dao_le)
      .field("kai_huo", &UI_wan_jia::kai_huo)
      .field("huan_dan_jia_K", &UI_wan_jia::huan_dan_jia_K)
      .field("huan_dan_jia_ji_shi_qi", &UI_wan_jia::huan_dan_jia_ji_shi_qi)
      .field("huan_dan_dong_hua_yi_ci_K", &UI_wan_jia::huan_dan_dong_hua_yi_ci_K)
      .field("shang_dan_kai_jing_jian_ge", &UI_wan_jia::shang_dan_kai_jing_jian_ge)
      .field("li_zi_di_mian_0_5", &UI_wan_jia::li_zi_di_mian_0_5)
      .field("li_zi_di_mian_S", &UI_wan_jia::li_zi_di_mian_S)
      .field("li_zi_ren_0_5", &UI_wan_jia::li_zi_ren_0_5)
      .field("li_zi_ren_S", &UI_wan_jia::li_zi_ren_S)
      .field("li_zi_ren_S_shang_yi_ci", &UI_wan_jia::li_zi_ren_S_shang_yi_ci)
      .field("li_zi_tie_0_5", &UI_wan_jia::li_zi_tie_0_5)
      .field("li_zi_tie_S", &UI_wan_jia::li_zi_tie_S)
      .field("_ParticleSystem", &UI_wan_jia::_ParticleSystem)
      .field("zi_dan_ke", &UI_wan_jia::zi_dan_ke)
      .field("dan_qian_dan_ke", &UI_wan_jia::dan_qian_dan_ke)
      .field("_AudioSource", &UI_wan_jia::_AudioSource)
      .field("sheng_yin_wei_zi", &UI_wan_jia::sheng_yin_wei_zi)
      .field("SY_ju_ji_qiang_shang_tang", &UI_wan_jia::SY_ju_ji_qiang_shang_tang)
      .field("SY_mei_you_zi_dan", &UI_wan_jia::SY_mei_you_zi_dan)
      .field("_AudioSource_", &UI_wan_jia::_AudioSource_)
      .field("yin_yue_ZU", &UI_wan_jia::yin_yue_ZU)
      .field("ji_zhong_mu_biao", &UI_wan_jia::ji_zhong_mu_biao)
      .field("ji_zhong_mu_biao_K", &UI_wan_jia::ji_zhong_mu_biao_K)
      .field("ji_zhong_mu_biao_shi_jian", &UI_wan_jia::ji_zhong_mu_biao_shi_jian)
      .field("ju_ji_dong_hua", &UI_wan_jia::ju_ji_dong_hua)
      .field("guan_zi_zi_dan", &UI_wan_jia::guan_zi_zi_dan)
      .field("guan_zi", &UI_wan_jia::guan_zi)
      .field("guan_zi_wei_zi", &UI_wan_jia::guan_zi_wei_zi)
      .field("zi_dan", &UI_wan_jia::zi_dan)
      .field("zi_dan_wei_zi", &UI_wan_jia::zi_dan_wei_zi)
      .field("_Canvas", &UI_wan_jia::_Canvas)
      .field("SJ", &UI_wan_jia::SJ)
      .field("ZD_zeng_jia_shu_du", &UI_wan_jia::ZD_zeng_jia_shu_du)
      .field("dang_qian_bei_shu", &UI_wan_jia::dang_qian_bei_shu)
      .field("dang_qian_bei_shu_K", &UI_wan_jia::dang_qian_bei_shu_K)
      .field("ji_sha_dong_hua_bo_yi_ci", &UI_wan_jia::ji_sha_dong_hua_bo_yi_ci)
      .field("JSQ", &UI_wan_jia::JSQ)
      .field("JSQ_K", &UI_wan_jia::JSQ_K)
      .field("bao_jing_tu", &UI_wan_jia::bao_jing_tu)
      .field("jie_chu_bao_jing", &UI_wan_jia::jie_chu_bao_jing)
      .field("guan_bi_bao_jing_K", &UI_wan_jia::guan_bi_bao_jing_K)
      .field("guan_bi_bao_jing_dao_ji_shi", &UI_wan_jia::guan_bi_bao_jing_dao_ji_shi)
      .op("shua_xin_zi_dan_han_shu", &UI_wan_jia::shua_xin_zi_dan_han_shu)
      .op("miao_zhun_dong_hua", &UI_wan_jia::miao_zhun_dong_hua)
      .op("she_xian", &UI_wan_jia::she_xian);
}

// shot_damage, read_rifle_attributes and make_rifle all work from this one choice: the shi_yong
// pair when shi_fou_shi_yong_wu_qi is set, else wu_qi with the level stored in its own table row.
void UI_wan_jia::rifle_row_and_level(int& row, float& level) {
  // Values that reach the rig from storage or the command line are read into range: the row indexes
  // every rifle table, and an upgrade level past the shop's last one would turn the interval negative.
  if (dan_li::shi_fou_shi_yong_wu_qi != 0) {
    row = std::clamp(dan_li::shi_yong_wu_qi, 0, dan_li::rifle_count - 1);
    level = static_cast<float>(dan_li::shi_yong_qian_xie_deng_ji);
  } else {
    row = std::clamp(dan_li::wu_qi, 0, dan_li::rifle_count - 1);
    // The row is clamped first because it indexes the table here.
    level = dan_li::ju_ji_qiang_shu_xing[row][upgrade_column];
  }
  // The finite test has to come before the clamp, since comparisons with NaN are false and clamp
  // would pass it through. A level of 14 becomes 10 and -3 becomes 0, while NaN and infinity both
  // become 0.
  level = std::isfinite(level) ? std::clamp(level, 0.0f, max_upgrade_level) : 0.0f;
}

int UI_wan_jia::shot_damage() {
  int row = 0;
  float level = 0.0f;
  rifle_row_and_level(row, level);
  return engine::to_int_toward_zero(dan_li::upgraded_attribute(row, 0, level));
}

const view_set& UI_wan_jia::level_view() const {
  return view_for(owner_scene().name(), dan_li::dang_qian_guan_ka);
}

float UI_wan_jia::frame_time() const { return world().time.delta; }
float UI_wan_jia::play_time() const { return game::play_time(frame_time()); }

engine::camera* UI_wan_jia::view_camera() const { return _Camera_.get(); }

// setup calls this before it fills the magazine. Column 3 is the capacity, cut to whole rounds so
// that 5.8 gives 5, and column 1 is the kick; the interval comes through interval_in_play instead.
void UI_wan_jia::read_rifle_attributes() {
  int row = 0;
  float level = 0.0f;
  rifle_row_and_level(row, level);
  zui_da_dan_rong = engine::to_int_toward_zero(dan_li::upgraded_attribute(row, 3, level));
  kai_huo_jian_ge = dan_li::interval_in_play(row, level);
  hou_zuo_li_tai_qiang = dan_li::upgraded_attribute(row, 1, level);
}

void UI_wan_jia::make_rifle() {
  int row = 0;
  float level = 0.0f;
  rifle_row_and_level(row, level);
  const int index = row + level_view().model_set * dan_li::rifle_count;
  engine::scene& s = owner_scene();
  engine::object* pivot = hu_xi_mu_biao.get();
  engine::object& rifle = s.create("qiang", pivot);
  // An empty catalogue slot still gets a rifle object, so the scope can move it; it just draws nothing.
  const std::string& model = dan_li::ju_ji_qiang_MO_XING[static_cast<std::size_t>(index)];
  if (!model.empty()) {
    auto& v = rifle.add<engine::visual>();
    v.shape = "model";
    v.model = model;
  }
  rifle_animator_ = &rifle.add<engine::animator>();
  qiang = engine::obj_ref(&rifle);

  engine::object& hip = s.create("qiang_wei_zi", pivot);
  hip.set_local_position(hip_position);
  hip.set_local_euler_angles(hip_angles);
  hip.set_active(false);
  qiang_wei_zi = engine::obj_ref(&hip);
}

void UI_wan_jia::build_view_tables() {
  // The mission table decides each level's view; the rows show in the dump what it gives this scene.
  const std::string& scene = owner_scene().name();
  for (int level = 0; level < level_rows; ++level) {
    const view_set& v = view_for(scene, level);
    chu_shi_wei_zi_X_Y[level] = {v.start_pitch, v.start_yaw};
    Z_Y_zui_da[level] = {v.yaw_min, v.yaw_max};
  }
}

void UI_wan_jia::setup() {
  engine::scene& s = owner_scene();
  // 1-2. Alarm indicator and hit marker start out.
  rig::show(jie_chu_bao_jing, false);
  rig::show(bao_jing_tu, false);
  guan_bi_bao_jing_K = false;
  bao_jing_shu_liang = 0;
  ji_zhong_mu_biao_shi_jian = 0.0f;
  ji_zhong_mu_biao_K = false;
  ZD_zeng_jia_shu_du = 1.0f;
  // 3-5. The bullet camera's parts.
  opening_animator_ = ju_ji_dong_hua ? ju_ji_dong_hua->get<engine::animator>() : nullptr;
  _Camera_ = she_ying_ji ? she_ying_ji->get<engine::camera>() : nullptr;
  ji_sha_dong_hua_bo_yi_ci = true;
  if (guan_zi) guan_zi_wei_zi = guan_zi->local_position();
  if (zi_dan) zi_dan_wei_zi = zi_dan->local_position();
  dang_qian_bei_shu_K = true;
  SJ = 63.0f;
  JSQ_K = false;
  JSQ = 0.0f;
  mo_ren_bei_shu = 63;
  ji_sha_shi_ke_K = false;
  kill_froze_play = false;
  rig::show(guan_zi_zi_dan, false);
  rig::show(zi_dan, false);
  kai_shi_ting_yi_xia_ji_shi_qi = 0.0f;
  // 6-8.
  if (!dan_li::shou_ji_dian_nao) world().input.cursor_locked = true;
  guan_bi_hu_xi = true;
  for (auto& a : _AudioSource)
    if (a) a->clip = dan_li::xiao_yin_kai_huo;
  // 9-11. The rifle, its attributes and its place at the hip.
  make_rifle();
  read_rifle_attributes();
  if (qiang && qiang_wei_zi) {
    qiang->set_local_position(qiang_wei_zi->local_position());
    qiang->set_local_rotation(qiang_wei_zi->local_rotation());
  }
  // 12. Muzzle flash and the optional casings.
  engine::object* flash = s.find("qiang_kou_te_xiao");
  _ParticleSystem = flash ? flash->get_in_children<engine::particle_emitter>() : nullptr;
  zi_dan_ke.assign(3, {});
  if (s.find("zidanke_0")) {
    for (int i = 0; i < 3; ++i)
      if (engine::object* o = s.find("zidanke_" + std::to_string(i)))
        zi_dan_ke[static_cast<std::size_t>(i)] = o->get_in_children<engine::particle_emitter>();
  }
  // 13-14.
  dan_qian_dan_ke = 0;
  kai_huo_shi_jian = 0.0f;
  rig::show(bei_jing_tu, false);
  rig::show(hu_bian_tu_mo_xingXX, false);
  rig::show(ji_zhong_mu_biao, false);
  huan_dan_jia_K = false;
  huan_dan_dong_hua_yi_ci_K = true;
  kai_qiang_tai_tou = false;
  shang_tai_xai_luo_K = true;
  huo_xu_kai_qiang_hu_xi_shang_tai_K = true;
  yao_gan_K = false;
  duo_bei_jin_kong_zi_bei_shu_K = false;
  miao_zhun_K = false;
  M_Z_zhuang_tao = false;
  kai_huo_K_G = false;
  kai_huo_ji_shi_qi_K = false;
  kai_huo_shi_jian_dao_le = true;
  // 15-16.
  xhuan_zhuan = hu_xi_mu_biao;
  _AudioSource_ = owner().get<engine::audio_source>();
  qiang_xie_bei_jing = 7;
  dang_qian_zi_dan_shu_liang = zui_da_dan_rong;
  shang_dan_kai_jing_jian_ge = 3.65f;
  // 17. The dial's marks, and the ammunition counter. The marks stand at no zoom, half zoom and full
  // zoom and say the magnification the view really has there (the hip's 63 degrees over the
  // scope's), not the fixed "6x", "8x", "10x" that matched no view.
  const float mark_zooms[] = {0.0f, 0.5f, 1.0f};
  const engine::obj_ref* mark_objects[] = {&di, &zhong, &gao};
  for (int i = 0; i < 3; ++i)
    if (engine::object* o = mark_objects[i]->get())
      if (auto* t = o->get_in_children<engine::ui_text>()) t->text = magnification_label(mark_zooms[i]);
  rig::show(bei_shu_tiao_jie, false);
  shua_xin_zi_dan_han_shu();
  // 18. The joystick.
  an_xai_wei_zi = true;
  xuan_zhuan_shu_du = 0.01f;
  zui_da_ju_li = 260.0f;
  _yao_gan_xin = yao_gan_xin;
  _an_xia_zhong_xin = an_xia_zhong_xin;
  // 19-20. Where the level starts the view.
  build_view_tables();
  const view_set& view = level_view();
  if (wan_jia_mo_xing) wan_jia_mo_xing->set_local_euler_angles(vec3(view.start_pitch, view.start_yaw, 0.0f));
  X_xuan_zhuan = view.start_pitch;
  Y_xuan_zhuan = view.start_yaw;
  // The desktop's mouse look starts from the same framed view: from the horizon, the first frame
  // of play would snap the view away from what the briefing showed.
  camAng = vec3(view.start_pitch, view.start_yaw, 0.0f);
  show_scheme_controls();
  find_feedback_parts();
  shots_fired_ = 0;
  find_hud_parts();
  shake_left_ = 0.0f;
}

// With a scope view of 10 degrees, 63 / 10 = 6.3 is rounded to the nearest half and reads "6.5x";
// with 6 degrees, 10.5 is rounded to a whole number and reads "11x". At the hip's own 63 degrees
// the label is "1x".
std::string UI_wan_jia::magnification_label(float zoom) const {
  const float times = static_cast<float>(mo_ren_bei_shu) / scope_field_of_view(zoom);
  // Whole numbers read plainly; below ten a half step matters.
  const float shown = times >= 10.0f ? std::round(times) : std::round(times * 2.0f) / 2.0f;
  char text[16];
  std::snprintf(text, sizeof text, shown == std::floor(shown) ? "%.0fx" : "%.1fx", static_cast<double>(shown));
  return text;
}

void UI_wan_jia::show_scheme_controls() {
  // A desktop player has the mouse and keys: the touch buttons and the joystick would only cover the
  // view. A small legend of the keys stands in for them.
  const bool touch = dan_li::shou_ji_dian_nao;
  for (const engine::obj_ref* control :
       {&kai_qiang_dian_wei_zi, &miao_zhuan_dian_wei_zi, &huan_dan_jia_diab_ji_wei_zi, &yao_gan_dian_ji_wei_zi,
        &an_xia_zhong_xin})
    if (!touch) rig::show(*control, false);
  key_legend_ = _Canvas ? _Canvas->child("jian_pan_tu_li") : nullptr;
  legend_wanted_ = !touch;
  rig::show(key_legend_, legend_wanted_);
}

void UI_wan_jia::step() {
  // 1. The bullet camera, when a deciding kill has started it.
  bullet_camera_step();
  // 2-4. Input: touch buttons, desktop mouse and keys, joystick.
  if (!dan_li::kai_qi_jie_mian_cao_zuo) touch_buttons_step();
  if (!dan_li::shou_ji_dian_nao) desktop_step();
  if (dan_li::shou_ji_dian_nao) joystick_step();
  // 5. The zoom dial, while a finger holds it.
  if (duo_bei_jin_kong_zi_bei_shu_K) duo_bei_jin_kong_zi_bei_shu();
  // 6. Kick, look and sway stand still while the bullet camera has the view.
  if (!ji_sha_shi_ke_K) BreathingAnimation();
  // 7-10. Reload, scope change, fire interval, shot.
  if (huan_dan_jia_K) reload_step();
  if (miao_zhun_K) miao_zhun();
  if (kai_huo_ji_shi_qi_K) fire_interval_step();
  if (kai_huo_K_G && !dan_li::kai_qi_jie_mian_cao_zuo) shot_step();
  // 11-12. Hit marker and alarm indicator.
  hit_marker_step();
  alarm_step();
  // Beyond the twelve steps: what the player is told about the frame's shot, reload and kills.
  feedback_step();
  hud_step();
  publish_look_scale();
}

// Writes rounds left over capacity, such as "3/5". step does not refresh it directly, so a change
// to either number has to be followed by this call.
void UI_wan_jia::shua_xin_zi_dan_han_shu() {
  if (engine::object* o = wen_zi_xian_shi_zi_dan.get())
    if (auto* t = o->get_in_children<engine::ui_text>())
      t->text = std::to_string(dang_qian_zi_dan_shu_liang) + "/" + std::to_string(zui_da_dan_rong);
}

// Only asks for the scope change; step then calls miao_zhun each frame while miao_zhun_K is up. A
// request made during a reload or behind a panel is dropped, not kept for later.
void UI_wan_jia::miao_zhun_dong_hua() {
  if (!dan_li::kai_qi_jie_mian_cao_zuo && !huan_dan_jia_K) miao_zhun_K = true;
}

// Frame times are added up, so the marker lasts half a second at any frame rate, to within one
// frame.
void UI_wan_jia::hit_marker_step() {
  if (!ji_zhong_mu_biao_K) return;
  rig::show(ji_zhong_mu_biao, true);
  // A second hit while the marker shows does not restart its half second.
  ji_zhong_mu_biao_shi_jian += frame_time();
  if (ji_zhong_mu_biao_shi_jian >= 0.5f) {
    ji_zhong_mu_biao_shi_jian = 0.0f;
    rig::show(ji_zhong_mu_biao, false);
    ji_zhong_mu_biao_K = false;
  }
}

// While bao_jing_shu_liang is above zero the alarm picture shows. When it falls to zero the
// all-clear picture takes its place and a timer runs; once that reaches one second the all-clear
// goes out too.
void UI_wan_jia::alarm_step() {
  if (bao_jing_shu_liang > 0) {
    rig::show(bao_jing_tu, true);
    // Remembers that an alarm was up, so the all-clear does not appear in a run that had none.
    guan_bi_bao_jing_K = true;
  } else if (guan_bi_bao_jing_K) {
    rig::show(bao_jing_tu, false);
    rig::show(jie_chu_bao_jing, true);
    guan_bi_bao_jing_dao_ji_shi += frame_time();
    if (guan_bi_bao_jing_dao_ji_shi >= 1.0f) {
      guan_bi_bao_jing_dao_ji_shi = 0.0f;
      guan_bi_bao_jing_K = false;
      rig::show(jie_chu_bao_jing, false);
    }
  }
}

// Turns the look so that the camera points at a world position, and returns whether it did.
// Turning the body can also move the eye, so the angles are not solved in one go: each pass
// measures the error between wanted and actual direction and adds it to the look.
bool UI_wan_jia::aim_at(vec3 target) {
  engine::object* body = wan_jia_mo_xing.get();
  if (!body) return false;
  const engine::object* eye = she_ying_ji ? she_ying_ji.get() : body;
  // Local angles act in the parent's frame, so world directions are brought there first; a body
  // without a parent uses the identity rotation.
  const engine::quat to_parent = glm::inverse(body->parent() ? body->parent()->rotation() : engine::quat(1, 0, 0, 0));
  // Pitch (down positive) and yaw of a direction, in the look's own frame.
  const auto pitch_yaw = [&](vec3 d) {
    d = to_parent * glm::normalize(d);
    // A direction along x gives a yaw of 90, and one rising at 30 degrees a pitch of -30. The
    // clamp keeps a rounding error past 1 from making asin return NaN.
    return engine::vec2(-glm::degrees(std::asin(std::clamp(d.y, -1.0f, 1.0f))), glm::degrees(std::atan2(d.x, d.z)));
  };
  // Touch keeps its look in X_xuan_zhuan and Y_xuan_zhuan and desktop in camAng; the result goes
  // back to the same place below.
  vec3 look = dan_li::shou_ji_dian_nao ? vec3(X_xuan_zhuan, Y_xuan_zhuan, 0.0f) : camAng;
  // The sway and the kick turn the camera under the look; a few corrections take them in.
  for (int i = 0; i < 6; ++i) {
    // The body has to be turned before the eye is read, and the kick is added because it is part
    // of the angle the body really has.
    body->set_local_euler_angles(tai_tou_yong_de + look);
    const vec3 to_target = target - eye->position();
    // With the target at the eye there is no direction to take, and normalising a zero vector
    // would give NaN.
    if (glm::length(to_target) < 1e-4f) break;
    const engine::vec2 want = pitch_yaw(to_target);
    const engine::vec2 have = pitch_yaw(eye->forward());
    look.x += want.x - have.x;
    // Yaw wraps, so the short way is taken: from 170 to -170 is 20 degrees, not -340. Pitch stays
    // within 90 either way and can simply be subtracted.
    look.y += engine::delta_angle(have.y, want.y);
  }
  // A target the corrections cannot reach (a point at the eye, a bad number) leaves the view as it was.
  if (!std::isfinite(look.x) || !std::isfinite(look.y) || !std::isfinite(look.z)) return false;
  if (dan_li::shou_ji_dian_nao) {
    X_xuan_zhuan = look.x;
    Y_xuan_zhuan = look.y;
  } else {
    camAng = look;
  }
  // The last pass can change look after the body was set, so the body is set once more.
  body->set_local_euler_angles(tai_tou_yong_de + look);
  return true;
}

}  // namespace game
