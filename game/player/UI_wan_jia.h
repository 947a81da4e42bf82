#pragma once
// The player's sniper rig: camera, rifle, scope, on-screen controls, firing and the bullet camera.
// One frame runs twelve steps in a fixed order (see step()); each group of steps lives in its own file.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object_ref.h"
#include "game/mission/mission_table.h"

namespace engine {
class animator;
class audio_source;
class camera;
class input_state;
class particle_emitter;
class ui_image;
}  // namespace engine

namespace game {

class UI_wan_jia : public engine::component_of<UI_wan_jia> {
 public:
  static void describe(engine::class_builder<UI_wan_jia>& b);

  /// The bullet camera is running: set by a hit zone on a deciding kill, cleared by the rig.
  static inline bool ji_sha_shi_ke_K = false;
  /// The deciding kill found play open and froze it: the closing shot hands play back. A panel that
  /// was already up at the kill keeps play frozen.
  static inline bool kill_froze_play = false;
  /// Characters raising the alarm right now; the rig shows the alarm picture while it is above 0.
  static inline int bao_jing_shu_liang = 0;

  static constexpr int level_rows = 40;

  // Camera, rifle and look.
  engine::obj_ref she_ying_ji;
  engine::comp_ref<engine::camera> _Camera_;
  engine::obj_ref wan_jia_mo_xing;
  engine::obj_ref hu_xi_mu_biao;
  engine::obj_ref xhuan_zhuan;
  engine::obj_ref qiang;
  /// Holds the hip pose (its local position and rotation); made by the rig beside the rifle.
  engine::obj_ref qiang_wei_zi;
  engine::obj_ref kai_jing_zi_wei;
  int mo_ren_bei_shu = 63;
  float X_xuan_zhuan = 0.0f;
  float Y_xuan_zhuan = 0.0f;
  engine::vec3 camAng{0.0f};
  std::array<std::array<int, 2>, level_rows> Z_Y_zui_da{};
  std::array<std::array<float, 2>, level_rows> chu_shi_wei_zi_X_Y{};

  // Scope and zoom.
  bool miao_zhun_K = false;
  bool M_Z_zhuang_tao = false;
  float bei_jin_xuan_zhuan = 0.0f;
  bool guan_bi_hu_xi = false;
  float m_BreathingSpeed = 1.0f;
  float m_BreathingAmplitude = 0.5f;
  float m_BreathingProgress1 = 0.0f;
  engine::vec3 m_BreathingRot{0.0f};
  engine::obj_ref hu_bian_tu_mo_xingXX;
  engine::obj_ref bei_jing_tu;
  engine::obj_ref bei_shu_tiao_jie;
  engine::obj_ref yuan_xing_wei_zi;
  engine::obj_ref xia_dian_wei_zi;
  engine::obj_ref di;
  engine::obj_ref zhong;
  engine::obj_ref gao;
  engine::obj_ref bei_jing_suo_fang_dian_ji;
  int qiang_xie_bei_jing = 7;
  bool duo_bei_jin_kong_zi_bei_shu_K = false;
  int duo_bei_jin_kong_zi_bei_shu_DI = 0;

  // Recoil kick.
  engine::vec3 tai_tou_yong_de{0.0f};
  float hou_zuo_li_tai_qiang = 0.0f;
  float hou_zuo_li_SX = 0.0f;
  float hou_zuo_li_ZY = 0.0f;
  bool kai_qiang_tai_tou = false;
  bool shang_tai_xai_luo_K = true;
  engine::vec3 huo_xu_kai_qiang_hu_xi_shang_tai{0.0f};
  bool huo_xu_kai_qiang_hu_xi_shang_tai_K = true;

  // Touch controls.
  engine::obj_ref kai_qiang_dian_wei_zi;
  engine::obj_ref miao_zhuan_dian_wei_zi;
  engine::obj_ref huan_dan_jia_diab_ji_wei_zi;
  engine::obj_ref yao_gan_dian_ji_wei_zi;
  engine::obj_ref an_xia_zhong_xin;
  engine::obj_ref _an_xia_zhong_xin;
  engine::obj_ref yao_gan_xin;
  engine::obj_ref _yao_gan_xin;
  float zui_da_ju_li = 260.0f;
  engine::vec3 yi_dong_zhu_jiao{0.0f};
  bool an_xai_wei_zi = true;
  float xuan_zhuan_shu_du = 0.01f;
  bool yao_gan_K = false;
  int yao_gan_dian_ji_wei_zi_ID = 0;
  int dang_qian_chu_dian_su = 0;
  float kai_shi_ting_yi_xia_ji_shi_qi = 0.0f;

  // Firing and ammunition.
  int dang_qian_zi_dan_shu_liang = 0;
  int zui_da_dan_rong = 0;
  engine::obj_ref wen_zi_xian_shi_zi_dan;
  float kai_huo_jian_ge = 1.0f;
  float kai_huo_shi_jian = 0.0f;
  bool kai_huo_K_G = false;
  bool kai_huo_ji_shi_qi_K = false;
  bool kai_huo_shi_jian_dao_le = true;
  engine::comp_ref<engine::ui_image> kai_huo;
  bool huan_dan_jia_K = false;
  float huan_dan_jia_ji_shi_qi = 0.0f;
  bool huan_dan_dong_hua_yi_ci_K = true;
  float shang_dan_kai_jing_jian_ge = 3.65f;

  // Effects and sounds.
  std::vector<engine::obj_ref> li_zi_di_mian_0_5;
  int li_zi_di_mian_S = 0;
  std::vector<engine::obj_ref> li_zi_ren_0_5;
  int li_zi_ren_S = 0;
  int li_zi_ren_S_shang_yi_ci = 0;
  std::vector<engine::obj_ref> li_zi_tie_0_5;
  int li_zi_tie_S = 0;
  engine::comp_ref<engine::particle_emitter> _ParticleSystem;
  std::vector<engine::comp_ref<engine::particle_emitter>> zi_dan_ke;
  int dan_qian_dan_ke = 0;
  std::vector<engine::comp_ref<engine::audio_source>> _AudioSource;
  int sheng_yin_wei_zi = 0;
  engine::comp_ref<engine::audio_source> SY_ju_ji_qiang_shang_tang;
  engine::comp_ref<engine::audio_source> SY_mei_you_zi_dan;
  engine::comp_ref<engine::audio_source> _AudioSource_;
  /// Sound asset paths: 0 the bullet camera's impact, 1 its start.
  std::vector<std::string> yin_yue_ZU;
  engine::obj_ref ji_zhong_mu_biao;
  bool ji_zhong_mu_biao_K = false;
  float ji_zhong_mu_biao_shi_jian = 0.0f;

  // Bullet camera.
  engine::obj_ref ju_ji_dong_hua;
  engine::obj_ref guan_zi_zi_dan;
  engine::obj_ref guan_zi;
  engine::vec3 guan_zi_wei_zi{0.0f};
  engine::obj_ref zi_dan;
  engine::vec3 zi_dan_wei_zi{0.0f};
  engine::obj_ref _Canvas;
  float SJ = 63.0f;
  float ZD_zeng_jia_shu_du = 1.0f;
  float dang_qian_bei_shu = 63.0f;
  bool dang_qian_bei_shu_K = true;
  bool ji_sha_dong_hua_bo_yi_ci = true;
  float JSQ = 0.0f;
  bool JSQ_K = false;

  // Alarm indicator.
  engine::obj_ref bao_jing_tu;
  engine::obj_ref jie_chu_bao_jing;
  bool guan_bi_bao_jing_K = false;
  float guan_bi_bao_jing_dao_ji_shi = 0.0f;

  /// The level's start: the rifle from the catalogue, its attributes, the view tables and start view.
  void setup() override;
  /// One frame: the twelve steps in their fixed order.
  void step() override;

  /// Writes the ammunition text: rounds left, "/", magazine size.
  void shua_xin_zi_dan_han_shu();
  /// A scene control's request to raise or lower the scope; refused while a panel is open or a reload runs.
  void miao_zhun_dong_hua();
  /// The shot: one ray through the level, every collider on it told by its tag.
  void ju_ji_qiang_she_xian();
  /// The same shot, for scene controls.
  void she_xian() { ju_ji_qiang_she_xian(); }
  /// The shot's rifle animation, muzzle flash, sound and casing.
  void kai_huo_jia_dong_hua();
  /// One step of raising or lowering the scope.
  void miao_zhun();
  /// One step of the zoom dial under the finger that holds it.
  void duo_bei_jin_kong_zi_bei_shu();
  /// Recoil kick, look rotation and breathing sway.
  void BreathingAnimation();
  /// One joystick step for the finger at that screen point (z = 0).
  void yao_gan_yi_dong_han_shu(engine::vec3 shu_biao_wei_zi);
  /// Angle in degrees (0 to 180) between first - cen and second - cen; 0 when either has no length.
  static float Angle(engine::vec3 cen, engine::vec3 first, engine::vec3 second);

  /// The rifle row and upgrade level this level is played with (a lent rifle's, else the equipped one's).
  static void rifle_row_and_level(int& row, float& level);
  /// The shot damage of the current rifle row and level.
  static int shot_damage();
  /// The view the mission table gives this scene's level code: where the view starts, the touch look's
  /// yaw and pitch bounds and the rifle's model set.
  const view_set& level_view() const;
  /// The scope's field of view for a zoom fraction.
  float scope_field_of_view(float zoom) const;
  /// The magnification of the scope at a zoom fraction: the hip's view over the scope's.
  float magnification(float zoom) const;
  /// The zoom fraction `share` of the whole range away from `zoom` (negative: wider), with the range
  /// measured in magnification ratios: the same share multiplies the magnification alike anywhere.
  /// Clamped to 0 and 1.
  float zoom_moved_by(float zoom, float share) const;
  /// The dial's label for a zoom fraction: the hip's view over the scope's, "3.5x" to "21x".
  std::string magnification_label(float zoom) const;
  /// An explosion at `where` shakes the player's view for a moment, less the farther off it is.
  static void shake_view(engine::vec3 where, float strength);
  /// Turns the view so that the screen centre points at `target`, outside the limits if need be.
  bool aim_at(engine::vec3 target);
  /// A panel over play (the briefing, the pause, a failure, the settlement) is up or gone: while it
  /// is up the scope is down and the rig's HUD hidden behind it. The level's manager says so.
  void cover_play(bool covered);
  /// The breath left to hold, 1 (a full breath) to 0, and the share of the harder sway after it
  /// still to come, 0 when the breath is back (UI_wan_jia_breath.cpp).
  float breath_left() const;
  float breath_recovery_left() const;

 private:
  // The frame's steps, in their order.
  void bullet_camera_step();
  void touch_buttons_step();
  void desktop_step();
  void joystick_step();
  void reload_step();
  void fire_interval_step();
  void shot_step();
  void hit_marker_step();
  void alarm_step();
  void right_button_scope(const engine::input_state& in, bool play_open);
  void publish_look_scale();

  void make_rifle();
  void read_rifle_attributes();
  void build_view_tables();
  /// Moves the zoom by a share of its range (zoom_moved_by) and shows it on the view and the dial.
  void zoom_keys(float share);
  /// Q and E: a press steps the zoom once; held, the key keeps zooming at a steady ratio.
  void zoom_keys_step(const engine::input_state& in);
  /// Turns the dial's rotor to the current zoom and puts its knob where that zoom is read.
  void show_zoom_on_dial();
  void place_dial_knob();
  void play_impact(const std::vector<engine::obj_ref>& pool, int slot, engine::vec3 point, engine::vec3 normal);
  void alert_near(engine::vec3 point, bool guards, bool main_targets);
  float frame_time() const;
  /// The frame's time for the rifle's own timers: 0 while a panel holds play.
  float play_time() const;
  engine::camera* view_camera() const;

  /// Shows the on-screen controls of the scheme in play only: touch buttons, or the desktop's key legend.
  void show_scheme_controls();
  /// Shows or hides what the scope puts on the screen (its overlay and lens picture, the touch dial)
  /// and the rifle it hides, and gives the camera that view's field of view and near clip.
  void show_scope_view(bool up);
  /// Brings the scope down in this frame, without the rifle's slide back to the hip.
  void lower_scope_at_once();
  /// The scope's readouts beside the lens (the desktop's magnification, the breath meter) and the
  /// HUD pieces that give way to the scope or to a panel over play (UI_wan_jia_hud.cpp).
  void find_hud_parts();
  void hud_step();
  /// The breathing sway's amplitude this frame as a share of the usual one: 0 while the breath is
  /// held, more than 1 while it comes back (UI_wan_jia_breath.cpp).
  float sway_scale();
  /// The player holds the breath key, or a finger is on the hold-breath button.
  bool breath_held_by_player() const;
  /// Finds the notices and the reload ring in the HUD; all start hidden.
  void find_feedback_parts();
  /// The shot's feedback: headshot and kill notices, the call to reload, the reload's progress.
  void feedback_step();
  /// Works out the replay's way, from the muzzle to where the deciding shot struck, and the view of
  /// the fall; hands the picture to the replay's lens.
  void plan_the_replay();
  /// Puts the round `share` of its way to the strike (0 to 1), the replay's lens riding behind it.
  void place_flight(float share);
  /// This frame's shake of the view after a blast, in degrees of pitch and yaw.
  engine::vec3 view_shake();

  engine::comp_ref<engine::animator> rifle_animator_;
  // The desktop's legend of keys, shown and hidden with F1 (and out of the way while scoped).
  engine::obj_ref key_legend_;
  bool legend_wanted_ = false;
  // The scope's readouts, and whether a panel covers play.
  engine::obj_ref zoom_readout_, breath_meter_, breath_fill_, breath_label_;
  bool play_covered_ = false;
  // A blast's shake of the view: where it went off, how hard, how long it still runs, and its own
  // clock (the shake must not draw on the game's random numbers).
  static inline engine::vec3 shake_at_{0.0f};
  static inline float shake_strength_ = 0.0f;
  static inline float shake_left_ = 0.0f;
  float shake_clock_ = 0.0f;
  // Holding the breath: its button, how long it has been held and the recovery still to run.
  engine::obj_ref breath_button_;
  float breath_held_for_ = 0.0f;
  float breath_recovery_ = 0.0f;
  // The shot's feedback (UI_wan_jia_feedback.cpp).
  engine::obj_ref shot_notice_, reload_call_, reload_ring_;
  int seen_headshots_ = 0, seen_kills_ = 0;
  // Rounds fired since the level's set-up: the number each shot's hits are reported with.
  int shots_fired_ = 0;
  bool notice_headshot_ = false, notice_kill_ = false;
  float notice_time_ = 0.0f;
  bool rifle_lowered_ = false;
  // The replay's way (the muzzle, the strike) and its view of the fall (what it looks at, from where).
  engine::vec3 replay_from_{0.0f};
  engine::vec3 replay_to_{0.0f};
  engine::vec3 fall_focus_{0.0f};
  engine::vec3 fall_lens_at_{0.0f};
  engine::comp_ref<engine::animator> opening_animator_;
  // The desktop's right button holds the scope: what its last edges asked for, until the scope is
  // there (-1 nothing, 0 down, 1 up), and a lowering still owed by a click shorter than a frame.
  int scope_wish_ = -1;
  bool lower_after_raise_ = false;
  // How long the zoom key in use has been held since it went down.
  float zoom_key_held_for_ = 0.0f;
};

}  // namespace game
