// Touch buttons, the joystick and the desktop scheme: input becomes the rig's requests and look angles.
#include <algorithm>

#include "engine/components/camera.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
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

bool on(const engine::obj_ref& control, vec2 finger, float radius) {
  const engine::object* o = control.get();
  return o && glm::distance(rig::screen_point(*o), finger) < radius;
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
  if (in.key_pressed("S")) dan_li::jia_zai_chuang_jing("UI_jie_miao");
  // A panel freezes the desktop scheme as it freezes the touch controls: the mouse, the trigger and
  // the keys wait until it closes.
  const bool play_open = !dan_li::kai_qi_jie_mian_cao_zuo;
  if (play_open) {
    camAng.y += in.axis("Mouse X");
    camAng.x -= in.axis("Mouse Y");
    if (in.mouse_held(0) && !huan_dan_jia_K && kai_huo_shi_jian_dao_le) {
      kai_huo_K_G = true;
      kai_huo_ji_shi_qi_K = true;
    }
    if (in.mouse_held(1) && !huan_dan_jia_K) miao_zhun_K = true;
    if (in.key_pressed("R")) huan_dan_jia_K = true;
    if (in.key_pressed("Q")) zoom_keys(-3.0f * frame_time());
    if (in.key_pressed("E")) zoom_keys(3.0f * frame_time());
  }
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
  const bool second = second_campaign(dan_li::dang_qian_guan_ka);
  const float low = second ? 7.0f : -8.0f;
  const float high = second ? 44.0f : 27.0f;
  const auto& yaw = Z_Y_zui_da[static_cast<std::size_t>(view_row(dan_li::dang_qian_guan_ka))];
  X_xuan_zhuan = std::clamp(X_xuan_zhuan - s.y * xuan_zhuan_shu_du, low, high);
  Y_xuan_zhuan = std::clamp(Y_xuan_zhuan + s.x * xuan_zhuan_shu_du, static_cast<float>(yaw[0]), static_cast<float>(yaw[1]));
}

}  // namespace game
