// Holding the breath: with the scope up, Shift (or the touch button beside the scope button) stills
// the breathing sway for up to three seconds; then the breath comes back harder and the sway is
// stronger for two seconds before it settles. Without it the sway is exactly the Part's.
#include <algorithm>

#include "engine/core/object.h"
#include "engine/scene/world.h"
#include "game/player/UI_wan_jia.h"
#include "game/player/rig_parts.h"
#include "game/state/dan_li.h"

namespace game {

namespace {
constexpr float longest_hold = 3.0f;
constexpr float recovery_seconds = 2.0f;
constexpr float recovery_sway = 1.8f;  // times the usual amplitude
constexpr float button_reach = 80.0f;  // canvas pixels round the button's point
}  // namespace

bool UI_wan_jia::breath_held_by_player() const {
  const engine::input_state& in = world().input;
  if (!dan_li::shou_ji_dian_nao) return in.key_held("LeftShift");
  const engine::object* button = breath_button_.get();
  if (!button) return false;
  const engine::vec2 at = rig::screen_point(*button);
  for (const auto& t : in.touches())
    if (glm::length(t.position - at) < button_reach) return true;
  return false;
}

float UI_wan_jia::breath_left() const { return std::clamp(1.0f - breath_held_for_ / longest_hold, 0.0f, 1.0f); }

float UI_wan_jia::breath_recovery_left() const { return std::clamp(breath_recovery_ / recovery_seconds, 0.0f, 1.0f); }

float UI_wan_jia::sway_scale() {
  const float dt = frame_time();
  rig::show(breath_button_, dan_li::shou_ji_dian_nao && M_Z_zhuang_tao && !miao_zhun_K);
  const bool wants = M_Z_zhuang_tao && !dan_li::kai_qi_jie_mian_cao_zuo && breath_held_by_player();
  if (breath_recovery_ > 0.0f) {
    breath_recovery_ = std::max(0.0f, breath_recovery_ - dt);
    if (breath_recovery_ == 0.0f) breath_held_for_ = 0.0f;
    return recovery_sway;
  }
  if (wants && breath_held_for_ < longest_hold) {
    breath_held_for_ += dt;
    return 0.0f;
  }
  // Let go, or out of breath: the sway comes back stronger for a while.
  if (breath_held_for_ > 0.0f) {
    breath_recovery_ = recovery_seconds;
    return recovery_sway;
  }
  return 1.0f;
}

}  // namespace game
