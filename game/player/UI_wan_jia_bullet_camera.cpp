// The bullet camera: the replay of a deciding kill, from the opening animation to the closing shot.
#include <algorithm>
#include <cmath>

#include "engine/components/animator.h"
#include "engine/components/audio_source.h"
#include "engine/components/camera.h"
#include "engine/core/object.h"
#include "game/player/UI_wan_jia.h"
#include "game/player/ju_ji_dong_hua_jie_shu.h"
#include "game/player/rig_parts.h"
#include "game/state/dan_li.h"

namespace game {

namespace {

constexpr float closing_seconds = 2.0f;
constexpr float narrowest_view = 1.5f;
constexpr float narrowing_per_frame = 0.6f;
// The replay keeps the struck figure in the picture through its fall: the view never closes below
// what shows this many figure heights (1.8) at the strike's distance.
constexpr float framed_heights = 2.5f;
constexpr float figure_height = 1.8f;

// Moves an object along its own forward axis, in its parent's space.
void move_forward(engine::object* o, float distance) {
  if (o) o->set_local_position(o->local_position() + o->local_rotation() * engine::vec3(0.0f, 0.0f, distance));
}

void play_clip(engine::comp_ref<engine::audio_source>& source, const std::vector<std::string>& clips, std::size_t i) {
  engine::audio_source* s = source.get();
  if (!s) return;
  s->clip = i < clips.size() ? clips[i] : std::string();
  s->play();
}

}  // namespace

void UI_wan_jia::bullet_camera_step() {
  if (!ji_sha_shi_ke_K) {
    SJ = static_cast<float>(mo_ren_bei_shu);
    return;
  }
  if (ji_sha_dong_hua_bo_yi_ci) {
    rig::show(_Canvas, false);
    rig::show(guan_zi_zi_dan, true);
    if (auto* a = opening_animator_.get()) a->play("ju_sha_shi_ke");
    ji_sha_dong_hua_bo_yi_ci = false;
    if (guan_zi) guan_zi->set_local_position(guan_zi_wei_zi);
    if (zi_dan) zi_dan->set_local_position(zi_dan_wei_zi);
    play_clip(_AudioSource_, yin_yue_ZU, 1);
  }
  if (!ju_ji_dong_hua_jie_shu::dong_hua_jie_shu) return;

  engine::camera* cam = view_camera();
  if (dang_qian_bei_shu_K) {
    rig::show(ju_ji_dong_hua, false);
    rig::show(zi_dan, true);
    dang_qian_bei_shu = cam ? cam->field_of_view : static_cast<float>(mo_ren_bei_shu);
    dang_qian_bei_shu_K = false;
    frame_the_strike();
  }
  kai_qiang_tai_tou = false;
  const float dt = frame_time();
  move_forward(guan_zi.get(), -3.0f * dt);
  ZD_zeng_jia_shu_du += 0.1f;
  move_forward(zi_dan.get(), dt * ZD_zeng_jia_shu_du);
  // The closing view runs its course in SJ; the picture shows it within what keeps the target seen:
  // never wider than the view the kill was made in (no cut out of the scope), never so narrow that
  // the target leaves it.
  if (cam) cam->field_of_view = std::clamp(SJ, replay_narrowest_, replay_widest_);

  if (JSQ_K) {
    // Only the freeze the kill put on is lifted: a panel that opened during the closing shot stays open.
    if (kill_froze_play) {
      dan_li::kai_qi_jie_mian_cao_zuo = false;
      kill_froze_play = false;
    }
    JSQ += dt;
    if (JSQ < closing_seconds) return;
    ji_sha_shi_ke_K = false;
    ji_sha_dong_hua_bo_yi_ci = true;
    ju_ji_dong_hua_jie_shu::dong_hua_jie_shu = false;
    dang_qian_bei_shu_K = true;
    if (cam) cam->field_of_view = dang_qian_bei_shu;
    rig::show(_Canvas, true);
    rig::show(ju_ji_dong_hua, true);
    rig::show(guan_zi_zi_dan, false);
    JSQ = 0.0f;
    JSQ_K = false;
    ZD_zeng_jia_shu_du = 1.0f;
    return;
  }
  if (SJ <= narrowest_view) {
    SJ = narrowest_view;
    JSQ_K = true;
    rig::show(zi_dan, false);
    if (li_zi_ren_S_shang_yi_ci >= 0 && li_zi_ren_S_shang_yi_ci < static_cast<int>(li_zi_ren_0_5.size()))
      rig::play_emitter(li_zi_ren_0_5[static_cast<std::size_t>(li_zi_ren_S_shang_yi_ci)].get());
    play_clip(_AudioSource_, yin_yue_ZU, 0);
  } else {
    SJ -= narrowing_per_frame;
  }
}

void UI_wan_jia::frame_the_strike() {
  replay_widest_ = std::max(dang_qian_bei_shu, narrowest_view);
  replay_narrowest_ = narrowest_view;
  const int slot = li_zi_ren_S_shang_yi_ci;
  engine::object* eye = she_ying_ji.get();
  if (!eye || slot < 0 || slot >= static_cast<int>(li_zi_ren_0_5.size())) return;
  const engine::object* strike = li_zi_ren_0_5[static_cast<std::size_t>(slot)].get();
  if (!strike) return;
  const float distance = glm::length(strike->position() - eye->position());
  if (!(distance > 0.0f) || !std::isfinite(distance)) return;
  const float framing = glm::degrees(2.0f * std::atan(0.5f * framed_heights * figure_height / distance));
  replay_narrowest_ = std::clamp(framing, narrowest_view, replay_widest_);
}

}  // namespace game
