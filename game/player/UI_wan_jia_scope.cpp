// Raising and lowering the scope, the zoom dial and keys, the recoil kick, the look and the breathing sway.
#include <algorithm>
#include <cmath>

#include "engine/scene/camera.h"
#include "engine/core/object.h"
#include "engine/scene/world.h"
#include "game/player/UI_wan_jia.h"
#include "game/player/rig_parts.h"
#include "game/state/dan_li.h"

namespace game {

namespace {

using engine::vec3;

// The rotor turns between these angles; the low end is zoom 0, the high end zoom 1.
constexpr float dial_low = 101.0f;
constexpr float dial_high = 167.0f;
constexpr float dial_span = dial_high - dial_low;
// Quaternion round trips move an angle by a few millionths of a degree; a rotor placed exactly at an
// end must still count as on the dial.
constexpr float dial_slack = 1e-3f;
constexpr float two_pi = 6.2831855f;
constexpr float hip_near_clip = 0.01f;
constexpr float scope_near_clip = 3.0f;

}  // namespace

float UI_wan_jia::scope_field_of_view(float zoom) const {
  return (static_cast<float>(mo_ren_bei_shu) - 45.0f) - 15.0f * zoom;
}

float UI_wan_jia::magnification(float zoom) const {
  return static_cast<float>(mo_ren_bei_shu) / scope_field_of_view(zoom);
}

float UI_wan_jia::zoom_moved_by(float zoom, float share) const {
  // The eye judges a zoom by ratios: a share of the range is a share of the way from the lowest to
  // the highest magnification on a logarithmic scale, so every equal step multiplies the
  // magnification alike (a notch near 3.5x changes the picture as much as one near 21x).
  const float low = magnification(0.0f);
  const float high = magnification(1.0f);
  zoom = std::isfinite(zoom) ? std::clamp(zoom, 0.0f, 1.0f) : 0.0f;
  if (!std::isfinite(share)) return zoom;
  if (!(low > 0.0f && high > low && std::isfinite(high))) return std::clamp(zoom + share, 0.0f, 1.0f);
  const float span = std::log(high / low);
  const float at = std::log(magnification(zoom) / low) / span + share;
  // The ends are exact, so a run of steps lands on them and stops there.
  if (at <= 0.0f) return 0.0f;
  if (at >= 1.0f) return 1.0f;
  const float field = static_cast<float>(mo_ren_bei_shu) / (low * std::exp(span * at));
  return std::clamp(((static_cast<float>(mo_ren_bei_shu) - 45.0f) - field) / 15.0f, 0.0f, 1.0f);
}

float UI_wan_jia::Angle(vec3 cen, vec3 first, vec3 second) {
  const vec3 a = first - cen;
  const vec3 b = second - cen;
  const float lengths = glm::length(a) * glm::length(b);
  if (!(lengths > 1e-6f)) return 0.0f;
  // Rounding can carry the cosine a hair past ±1, where arccos has no value.
  const float c = std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f);
  return std::acos(c) * 180.0f / 3.1415927f;
}

void UI_wan_jia::show_scope_view(bool up) {
  rig::show(hu_bian_tu_mo_xingXX, up);
  rig::show(bei_jing_tu, up);
  // The dial is a touch control; the desktop's wheel and keys are read out beside the lens instead.
  rig::show(bei_shu_tiao_jie, up && dan_li::shou_ji_dian_nao);
  rig::show(qiang, !up);
  if (up) show_zoom_on_dial();
  if (engine::camera* cam = view_camera()) {
    cam->field_of_view = up ? scope_field_of_view(bei_jin_xuan_zhuan) : static_cast<float>(mo_ren_bei_shu);
    cam->near_clip = up ? scope_near_clip : hip_near_clip;
  }
}

void UI_wan_jia::lower_scope_at_once() {
  show_scope_view(false);
  guan_bi_hu_xi = false;
  miao_zhun_K = false;
  M_Z_zhuang_tao = false;
  // What the right button last asked is spent: the scope waits for a new press once play is back.
  scope_wish_ = -1;
  lower_after_raise_ = false;
  engine::object* rifle = qiang.get();
  if (engine::object* hip = qiang_wei_zi.get(); rifle && hip) {
    rifle->set_local_position(hip->local_position());
    rifle->set_local_rotation(hip->local_rotation());
  }
}

void UI_wan_jia::miao_zhun() {
  engine::object* rifle = qiang.get();
  const float f = rig::capped(8.0f * frame_time());
  if (M_Z_zhuang_tao) {
    show_scope_view(false);
    guan_bi_hu_xi = false;
    engine::object* hip = qiang_wei_zi.get();
    if (!rifle || !hip) {
      miao_zhun_K = false;
      M_Z_zhuang_tao = false;
      return;
    }
    rifle->set_local_position(engine::lerp_clamped(rifle->local_position(), hip->local_position(), f));
    if (rifle->local_position().z > -0.102f) {
      miao_zhun_K = false;
      M_Z_zhuang_tao = false;
      rifle->set_local_position(hip->local_position());
      rifle->set_local_rotation(hip->local_rotation());
    }
    return;
  }
  guan_bi_hu_xi = true;
  engine::object* scoped = kai_jing_zi_wei.get();
  if (rifle && scoped) rifle->set_local_position(engine::lerp_clamped(rifle->local_position(), scoped->local_position(), f));
  // Without a rifle or a scoped pose there is nothing to bring to the eye: the scope simply comes up.
  if (!rifle || !scoped || rifle->local_position().z < -0.2f) {
    show_scope_view(true);
    miao_zhun_K = false;
    M_Z_zhuang_tao = true;
    if (rifle && scoped) {
      rifle->set_local_position(scoped->local_position());
      rifle->set_local_rotation(scoped->local_rotation());
    }
  }
}

void UI_wan_jia::duo_bei_jin_kong_zi_bei_shu() {
  engine::object* rotor = yuan_xing_wei_zi.get();
  engine::object* reference = xia_dian_wei_zi.get();
  const auto& touches = world().input.touches();
  if (!rotor || !reference || duo_bei_jin_kong_zi_bei_shu_DI < 0 ||
      duo_bei_jin_kong_zi_bei_shu_DI >= static_cast<int>(touches.size()))
    return;
  const float world_angle = rotor->euler_angles().z;
  if (world_angle < dial_low - dial_slack || world_angle > dial_high + dial_slack) return;
  const vec3 centre(rig::screen_point(*rotor), 0.0f);
  const vec3 finger(touches[static_cast<std::size_t>(duo_bei_jin_kong_zi_bei_shu_DI)].position, 0.0f);
  // A finger on the rotor's centre points nowhere: the dial keeps its angle for that frame.
  if (glm::length(finger - centre) < 1.0f) return;
  const float e = Angle(centre, vec3(rig::screen_point(*reference), 0.0f), finger);
  rotor->set_local_euler_angles(vec3(0.0f, 0.0f, 192.0f - e));
  if (rotor->local_euler_angles().z < dial_low) rotor->set_local_euler_angles(vec3(0.0f, 0.0f, dial_low + 0.01f));
  if (rotor->euler_angles().z > dial_high) rotor->set_euler_angles(vec3(0.0f, 0.0f, dial_high - 0.01f));
  bei_jin_xuan_zhuan = std::clamp((rotor->euler_angles().z - dial_low) / dial_span, 0.0f, 1.0f);
  if (engine::camera* cam = view_camera()) cam->field_of_view = scope_field_of_view(bei_jin_xuan_zhuan);
  place_dial_knob();
}

void UI_wan_jia::zoom_keys(float share) {
  bei_jin_xuan_zhuan = zoom_moved_by(bei_jin_xuan_zhuan, share);
  if (engine::camera* cam = view_camera()) cam->field_of_view = scope_field_of_view(bei_jin_xuan_zhuan);
  show_zoom_on_dial();
}

void UI_wan_jia::show_zoom_on_dial() {
  // The dial reads the zoom however it was set (keys, the wheel, an earlier raise); a hair inside
  // its ends, where the finger can still take it.
  if (engine::object* rotor = yuan_xing_wei_zi.get()) {
    const float angle = std::clamp(dial_low + dial_span * bei_jin_xuan_zhuan, dial_low + 0.01f, dial_high - 0.01f);
    rotor->set_euler_angles(vec3(0.0f, 0.0f, angle));
  }
  place_dial_knob();
}

void UI_wan_jia::place_dial_knob() {
  // The knob sits on its arc where a finger turning the dial to this zoom would be, so it reads the
  // zoom against the marks and is grabbed where it shows. The arc runs from the reference point's
  // direction, by the angle the dial's formula inverts (the rotor at 192 less the finger's angle).
  engine::object* rotor = yuan_xing_wei_zi.get();
  engine::object* reference = xia_dian_wei_zi.get();
  engine::object* knob = bei_jing_suo_fang_dian_ji.get();
  if (!rotor || !reference || !knob) return;
  const engine::vec2 centre = rig::screen_point(*rotor);
  const engine::vec2 to_knob = rig::screen_point(*knob) - centre;
  const engine::vec2 to_reference = rig::screen_point(*reference) - centre;
  const float radius = glm::length(to_knob);
  if (radius < 1.0f || glm::length(to_reference) < 1.0f) return;
  const engine::vec2 down = glm::normalize(to_reference);
  // The side of the reference line the knob is on (a left-handed layout mirrors it).
  const float side = down.x * to_knob.y - down.y * to_knob.x < 0.0f ? -1.0f : 1.0f;
  const float r = glm::radians(side * (192.0f - rotor->euler_angles().z));
  const engine::vec2 dir(down.x * std::cos(r) - down.y * std::sin(r), down.x * std::sin(r) + down.y * std::cos(r));
  rig::set_screen_point(*knob, centre + dir * radius);
}

void UI_wan_jia::BreathingAnimation() {
  const float dt = frame_time();
  // The recoil kick: up by the rifle's recoil and a fifth of it sideways, then back down.
  if (kai_qiang_tai_tou) {
    if (huo_xu_kai_qiang_hu_xi_shang_tai_K) {
      huo_xu_kai_qiang_hu_xi_shang_tai = tai_tou_yong_de;
      huo_xu_kai_qiang_hu_xi_shang_tai_K = false;
      hou_zuo_li_SX = tai_tou_yong_de.x - hou_zuo_li_tai_qiang;
      hou_zuo_li_ZY = hou_zuo_li_SX;
      if (world().random.range(1, 3) == 1) hou_zuo_li_ZY = -hou_zuo_li_ZY;
    }
    engine::object* picture = bei_jing_tu.get();
    if (shang_tai_xai_luo_K) {
      if (picture) picture->set_local_scale(engine::lerp_clamped(picture->local_scale(), vec3(2, 2, 0), rig::capped(20 * dt)));
      tai_tou_yong_de = engine::lerp_clamped(tai_tou_yong_de, vec3(hou_zuo_li_SX, hou_zuo_li_ZY / 5.0f, 0.0f), rig::capped(40 * dt));
      if (tai_tou_yong_de.x <= huo_xu_kai_qiang_hu_xi_shang_tai.x - hou_zuo_li_tai_qiang + 0.2f) shang_tai_xai_luo_K = false;
    } else {
      if (picture) picture->set_local_scale(engine::lerp_clamped(picture->local_scale(), vec3(1, 1, 0), rig::capped(10 * dt)));
      tai_tou_yong_de = engine::lerp_clamped(tai_tou_yong_de, vec3(0.0f), rig::capped(10 * dt));
      if (tai_tou_yong_de.x > -0.05f) {
        if (engine::object* pivot = hu_xi_mu_biao.get()) pivot->set_local_euler_angles(vec3(0.0f));
        kai_qiang_tai_tou = false;
        shang_tai_xai_luo_K = true;
        huo_xu_kai_qiang_hu_xi_shang_tai_K = true;
        if (picture) picture->set_local_scale(vec3(1, 1, 0));
      }
    }
  }
  // The look: touch mode keeps its own angles, desktop mode the mouse's.
  if (!dan_li::kai_qi_jie_mian_cao_zuo) {
    if (engine::object* body = wan_jia_mo_xing.get()) {
      const vec3 look = dan_li::shou_ji_dian_nao ? vec3(X_xuan_zhuan, Y_xuan_zhuan, 0.0f) : camAng;
      body->set_local_euler_angles(tai_tou_yong_de + look + view_shake());
    }
  }
  // The breathing sway traces a figure of eight under the camera.
  // A held breath stills it; the breath after it sways harder for a while.
  const float amplitude = m_BreathingAmplitude * sway_scale();
  if (guan_bi_hu_xi) {
    if (m_BreathingProgress1 >= two_pi) m_BreathingProgress1 -= two_pi;
    m_BreathingProgress1 += dt * m_BreathingSpeed;
    const float phase = m_BreathingProgress1;
    const vec3 target(std::sin(phase) * std::cos(phase) * amplitude, std::sin(phase) * amplitude, 0.0f);
    m_BreathingRot = engine::lerp_clamped(m_BreathingRot, target, rig::capped(5.0f * dt * m_BreathingSpeed));
  }
  if (engine::object* pivot = xhuan_zhuan.get()) pivot->set_local_euler_angles(m_BreathingRot);
}

}  // namespace game
