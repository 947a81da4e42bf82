// What the rig tells the player about each shot beyond the Parts' own indicators: a headshot or a
// kill notice, an empty magazine's call for a reload, the reload's progress on its button, and the
// rifle lowered and brought back up while it is reloaded. Nothing here changes play.
#include <algorithm>
#include <cmath>

#include "engine/scene/ui_widgets.h"
#include "engine/core/object.h"
#include "game/mission/mission_answers.h"
#include "game/player/UI_wan_jia.h"
#include "game/player/rig_parts.h"
#include "game/state/dan_li.h"

namespace game {

namespace {
constexpr float notice_seconds = 1.2f;
constexpr float pi = 3.14159265f;
// How far the rifle drops and tips at the middle of a reload, in its parent's space.
const engine::vec3 reload_drop{0.0f, -0.14f, -0.06f};
constexpr float reload_tip_degrees = 25.0f;
constexpr float shake_seconds = 0.45f;
constexpr float shake_degrees = 1.6f;     // at the blast's foot; half of it 15 units away
constexpr float shake_falloff = 15.0f;
}  // namespace

void UI_wan_jia::shake_view(engine::vec3 where, float strength) {
  shake_at_ = where;
  shake_strength_ = strength;
  shake_left_ = shake_seconds;
}

engine::vec3 UI_wan_jia::view_shake() {
  if (shake_left_ <= 0.0f) return engine::vec3(0.0f);
  const float dt = frame_time();
  shake_left_ = std::max(0.0f, shake_left_ - dt);
  shake_clock_ += dt;
  const engine::object* eye = she_ying_ji.get();
  const float d = eye ? glm::distance(eye->position(), shake_at_) : 0.0f;
  const float a = shake_degrees * shake_strength_ / (1.0f + d / shake_falloff) * (shake_left_ / shake_seconds);
  return engine::vec3(std::sin(shake_clock_ * 47.0f) * a, std::sin(shake_clock_ * 59.0f + 1.0f) * a * 0.7f, 0.0f);
}

void UI_wan_jia::find_feedback_parts() {
  engine::object* hud = _Canvas.get();
  shot_notice_ = hud ? hud->child("ji_sha_ti_shi") : nullptr;
  reload_call_ = hud ? hud->child("huan_dan_ti_shi") : nullptr;
  engine::object* button = huan_dan_jia_diab_ji_wei_zi.get();
  reload_ring_ = button ? button->child("huan_dan_jin_du") : nullptr;
  breath_button_ = hud ? hud->child("ping_xi_an_niu") : nullptr;
  rig::show(breath_button_, false);
  rig::show(shot_notice_, false);
  rig::show(reload_call_, false);
  rig::show(reload_ring_, false);
  seen_headshots_ = mission_answers::campaign_headshot_kills();
  seen_kills_ = mission_answers::campaign_kills();
}

void UI_wan_jia::feedback_step() {
  // A headshot is counted by the hit zone at the shot, the kill by the character a frame later: a
  // headshot that kills reads as both.
  const int headshots = mission_answers::campaign_headshot_kills();
  const int kills = mission_answers::campaign_kills();
  const bool headshot = headshots > seen_headshots_;
  const bool kill = kills > seen_kills_;
  seen_headshots_ = headshots;
  seen_kills_ = kills;
  if (headshot || kill) {
    notice_headshot_ = notice_headshot_ || headshot;
    notice_kill_ = notice_kill_ || kill;
    notice_time_ = notice_seconds;
    if (engine::object* n = shot_notice_.get()) {
      if (auto* t = n->get<engine::ui_text>())
        t->text = notice_headshot_ ? (notice_kill_ ? "爆头击杀" : "爆头") : "击杀";
      n->set_active(true);
    }
  } else if (notice_time_ > 0.0f) {
    notice_time_ -= frame_time();
    if (notice_time_ <= 0.0f) {
      notice_headshot_ = notice_kill_ = false;
      rig::show(shot_notice_, false);
    }
  }

  // The call waits while a panel covers the level: it would show through the settlement.
  rig::show(reload_call_, dang_qian_zi_dan_shu_liang <= 0 && !huan_dan_jia_K && !ji_sha_shi_ke_K &&
                              !dan_li::kai_qi_jie_mian_cao_zuo);

  // The reload shows on its button and on the rifle once the scope is down and the reload runs.
  const bool reloading = huan_dan_jia_K && !M_Z_zhuang_tao && !miao_zhun_K;
  const float progress = std::clamp(huan_dan_jia_ji_shi_qi / std::max(shang_dan_kai_jing_jian_ge, 1e-3f), 0.0f, 1.0f);
  if (engine::object* ring = reload_ring_.get()) {
    ring->set_active(reloading);
    if (auto* img = ring->get<engine::ui_image>()) img->fill_amount = reloading ? progress : 0.0f;
  }
  engine::object* rifle = qiang.get();
  engine::object* hip = qiang_wei_zi.get();
  if (!rifle || !hip) return;
  if (reloading) {
    const float s = std::sin(pi * progress);
    rifle->set_local_position(hip->local_position() + reload_drop * s);
    rifle->set_local_rotation(hip->local_rotation() *
                              engine::euler_to_quat(engine::vec3(reload_tip_degrees * s, 0.0f, -reload_tip_degrees * s)));
    rifle_lowered_ = true;
  } else if (rifle_lowered_) {
    rifle->set_local_position(hip->local_position());
    rifle->set_local_rotation(hip->local_rotation());
    rifle_lowered_ = false;
  }
}

}  // namespace game
