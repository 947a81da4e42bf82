// Touch buttons, the joystick and the desktop scheme: input becomes the rig's requests and look angles.
#include <algorithm>
#include <cmath>

#include "engine/scene/camera.h"
#include "engine/core/messages.h"
#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/player/UI_wan_jia.h"
#include "game/player/rig_parts.h"
#include "game/state/dan_li.h"

namespace game {

namespace {

using engine::vec2;
using engine::vec3;

constexpr float scope_radius = 120.0f;
constexpr float reload_radius = 100.0f;
constexpr float joystick_radius = 600.0f;
constexpr float fire_radius = 120.0f;
constexpr float dial_radius = 100.0f;
// The joystick's base waits off the screen while no finger drives it.
constexpr vec2 joystick_parked{-1200.0f, 0.0f};
// The desktop view never turns past this far up or down, so it can never turn upside down.
constexpr float pitch_limit = 85.0f;
// One notch of the mouse wheel moves the zoom by this share of its range (ten notches end to end).
constexpr float wheel_zoom_step = 0.1f;
// A zoom key held this long keeps zooming, across the whole range in `zoom_hold_seconds`; a tap is one step.
constexpr float zoom_hold_delay = 0.3f;
constexpr float zoom_hold_seconds = 1.5f;

// S leaves for the menu; a level that has its leave question asks it first (one key too near the
// habit of WASD must not lose a level).
void leave_for_menu(engine::scene& s) {
  engine::object* question = s.find("li_kai_que_ren");
  if (question && engine::deliver(*question, "ask") > 0) return;
  dan_li::jia_zai_chuang_jing("UI_jie_miao");
}

bool on(const engine::obj_ref& control, vec2 finger, float radius) {
  const engine::object* o = control.get();
  if (!o) return false;
  // A control drawn larger for the player's hand reaches as far as it is drawn.
  const auto* r = o->get<engine::ui_rect>();
  return glm::distance(rig::screen_point(*o), finger) < radius * (r ? r->layout_scale() : 1.0f);
}

}  // namespace

void UI_wan_jia::touch_buttons_step() {
  if (kai_shi_ting_yi_xia_ji_shi_qi < 0.5f) kai_shi_ting_yi_xia_ji_shi_qi += frame_time();
  const auto& touches = world().input.touches();
  const int count = static_cast<int>(touches.size());
  // The screen is ignored for a moment after the level opens, and the buttons are weighed only when a
  // finger lands or lifts: a finger that stays down keeps the role it got.
  if (kai_shi_ting_yi_xia_ji_shi_qi <= 0.2f || count == dang_qian_chu_dian_su) return;
  kai_huo_K_G = false;
  yao_gan_K = false;
  duo_bei_jin_kong_zi_bei_shu_K = false;
  for (int i = 0; i < count; ++i) {
    const vec2 p = touches[static_cast<std::size_t>(i)].position;
    if (on(miao_zhuan_dian_wei_zi, p, scope_radius) && !huan_dan_jia_K) miao_zhun_K = true;
    if (on(huan_dan_jia_diab_ji_wei_zi, p, reload_radius)) huan_dan_jia_K = true;
    if (on(yao_gan_dian_ji_wei_zi, p, joystick_radius)) {
      yao_gan_K = true;
      yao_gan_dian_ji_wei_zi_ID = i;
    }
    if (on(kai_qiang_dian_wei_zi, p, fire_radius) && !huan_dan_jia_K) {
      if (dang_qian_zi_dan_shu_liang <= 0) {
        rig::play_sound(SY_mei_you_zi_dan);
      } else if (kai_huo_shi_jian_dao_le) {
        kai_huo_K_G = true;
        kai_huo_ji_shi_qi_K = true;
      }
    }
    if (on(bei_jing_suo_fang_dian_ji, p, dial_radius) && M_Z_zhuang_tao && qiang_xie_bei_jing >= 3) {
      duo_bei_jin_kong_zi_bei_shu_K = true;
      duo_bei_jin_kong_zi_bei_shu_DI = i;
    }
  }
  dang_qian_chu_dian_su = count;
}

void UI_wan_jia::desktop_step() {
  const engine::input_state& in = world().input;
  if (in.key_pressed("S")) leave_for_menu(owner_scene());
  if (key_legend_ && in.key_pressed("F1")) legend_wanted_ = !legend_wanted_;
  // A panel freezes the desktop scheme as it freezes the touch controls: the mouse, the trigger and
  // the keys wait until it closes.
  const bool play_open = !dan_li::kai_qi_jie_mian_cao_zuo;
  right_button_scope(in, play_open);
  if (play_open) {
    const float yaw = in.axis("Mouse X");
    const float pitch = in.axis("Mouse Y");
    // One bad axis value would leave the view's angles NaN for good.
    if (std::isfinite(yaw) && std::isfinite(pitch)) {
      camAng.y += yaw;
      camAng.x = std::clamp(camAng.x - pitch, -pitch_limit, pitch_limit);
    }
    // A click that pressed a panel's button (and closed it) is not a trigger pull.
    if (in.mouse_held(0) && !in.left_press_on_button() && !huan_dan_jia_K && kai_huo_shi_jian_dao_le) {
      kai_huo_K_G = true;
      kai_huo_ji_shi_qi_K = true;
    }
    if (in.key_pressed("R")) huan_dan_jia_K = true;
    zoom_keys_step(in);
    if (in.scroll != 0.0f && std::isfinite(in.scroll) && M_Z_zhuang_tao) zoom_keys(in.scroll * wheel_zoom_step);
  } else {
    zoom_key_held_for_ = 0.0f;
  }
}

void UI_wan_jia::zoom_keys_step(const engine::input_state& in) {
  const float dt = frame_time();
  const bool wider = in.key_pressed("Q");
  const bool closer = in.key_pressed("E");
  if (wider) zoom_keys(-3.0f * dt);
  if (closer) zoom_keys(3.0f * dt);
  const int way = (in.key_held("E") ? 1 : 0) - (in.key_held("Q") ? 1 : 0);
  if (wider || closer || way == 0) {
    zoom_key_held_for_ = 0.0f;
    return;
  }
  zoom_key_held_for_ += dt;
  if (zoom_key_held_for_ > zoom_hold_delay) zoom_keys(static_cast<float>(way) * dt / zoom_hold_seconds);
}

void UI_wan_jia::right_button_scope(const engine::input_state& in, bool play_open) {
  // Held, the right button raises the scope once and keeps it up; released, it lowers it. Only its
  // edges ask, so a scope another component raised stays up while the button rests; an edge behind
  // a panel is kept for when the panel closes.
  if (in.mouse_pressed(1)) {
    scope_wish_ = 1;
    lower_after_raise_ = in.mouse_released(1);
  } else if (in.mouse_released(1)) {
    scope_wish_ = 0;
    lower_after_raise_ = false;
  }
  // A change under way finishes first; then the scope goes where the button last asked.
  if (!play_open || scope_wish_ < 0 || miao_zhun_K || huan_dan_jia_K) return;
  if ((scope_wish_ == 1) != M_Z_zhuang_tao) {
    miao_zhun_K = true;
  } else if (lower_after_raise_) {
    scope_wish_ = 0;
    lower_after_raise_ = false;
  } else {
    scope_wish_ = -1;
  }
}

void UI_wan_jia::publish_look_scale() {
  // The platform turns mouse pixels into these angles: a narrower view turns less per pixel, so a
  // pixel crosses the same share of the view through the scope as at the hip.
  engine::input_state& in = world().input;
  const engine::camera* cam = view_camera();
  const float hip = static_cast<float>(mo_ren_bei_shu);
  in.look_scale = cam && hip > 0.0f ? std::clamp(cam->field_of_view / hip, 0.01f, 1.0f) : 1.0f;
  in.look_through_scope = M_Z_zhuang_tao;
}

void UI_wan_jia::joystick_step() {
  const auto& touches = world().input.touches();
  if (yao_gan_K) {
    // The finger's index is refreshed only when the buttons are weighed; a finger lifted meanwhile
    // leaves nothing to follow this frame.
    if (yao_gan_dian_ji_wei_zi_ID >= 0 && yao_gan_dian_ji_wei_zi_ID < static_cast<int>(touches.size()))
      yao_gan_yi_dong_han_shu(vec3(touches[static_cast<std::size_t>(yao_gan_dian_ji_wei_zi_ID)].position, 0.0f));
    return;
  }
  an_xai_wei_zi = true;
  if (engine::object* base = _an_xia_zhong_xin.get()) rig::set_screen_point(*base, joystick_parked);
}

void UI_wan_jia::yao_gan_yi_dong_han_shu(vec3 shu_biao_wei_zi) {
  if (dan_li::kai_qi_jie_mian_cao_zuo) return;
  engine::object* base = _an_xia_zhong_xin.get();
  engine::object* knob = _yao_gan_xin.get();
  const vec2 p(shu_biao_wei_zi);
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
  // The joystick is centred where the finger first lands.
  if (an_xai_wei_zi) {
    if (base) rig::set_screen_point(*base, p);
    if (knob) rig::set_screen_point(*knob, p);
    an_xai_wei_zi = false;
  }
  const vec2 centre = base ? rig::screen_point(*base) : p;
  vec2 offset = p - centre;
  if (glm::length(offset) < zui_da_ju_li) {
    if (knob) rig::set_screen_point(*knob, p);
  } else {
    offset = glm::normalize(offset) * zui_da_ju_li;
    if (knob) rig::set_screen_point(*knob, centre + offset);
  }
  yi_dong_zhu_jiao = vec3(offset, 0.0f);
  // The narrower the view, the slower it turns.
  const engine::camera* cam = view_camera();
  const float fov = cam ? cam->field_of_view : static_cast<float>(mo_ren_bei_shu);
  const vec2 s = offset * ((fov + 0.3f) / static_cast<float>(mo_ren_bei_shu));
  const view_set& view = level_view();
  X_xuan_zhuan = std::clamp(X_xuan_zhuan - s.y * xuan_zhuan_shu_du, view.pitch_min, view.pitch_max);
  Y_xuan_zhuan = std::clamp(Y_xuan_zhuan + s.x * xuan_zhuan_shu_du, static_cast<float>(view.yaw_min),
                            static_cast<float>(view.yaw_max));
}

}  // namespace game
