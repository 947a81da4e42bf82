// The bullet camera: the replay of a deciding kill, from the opening animation to the closing shot.
// The replay has a lens of its own: it rides behind the round from the muzzle to the target in slow
// motion, then stands back along the line of fire and frames the body as it falls. The rifle's own
// camera keeps the player's aim meanwhile, so a shot fired during the closing view goes where the
// player looks.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/components/animator.h"
#include "engine/components/audio_source.h"
#include "engine/scene/camera.h"
#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "game/player/UI_wan_jia.h"
#include "game/player/ju_ji_dong_hua_jie_shu.h"
#include "game/player/rig_parts.h"
#include "game/state/dan_li.h"

namespace game {

namespace {

using engine::vec3;

constexpr float closing_seconds = 2.0f;
constexpr float narrowest_view = 1.5f;
constexpr float narrowing_per_frame = 0.6f;

// The flight: the round leaves this far ahead of the eye; the lens rides a little behind it and to
// its right, so the round is seen from the side, slim, beside the line it flies along, and looks a
// little ahead of it, at the target; it stops short of the target to watch the round strike.
constexpr float muzzle_ahead = 1.2f;
constexpr float lens_behind = 0.3f;
constexpr float lens_aside = 0.18f;
constexpr float lens_above = 0.07f;
constexpr float lens_looks_ahead = 0.45f;
constexpr float lens_stops_short = 2.5f;
// A strike closer than this (or none at all) is replayed as if it lay this far down the aim.
constexpr float shortest_flight = 3.0f;
constexpr float stand_in_flight = 40.0f;

// The fall: the lens stands back along the line of fire, turned a little to one side and at least a
// little above, and looks at the middle of where the body comes to lie.
constexpr float fall_view_distance = 6.5f;
constexpr float fall_view_turn = 20.0f;  // degrees off the line of fire
constexpr float fall_view_lowest = 12.0f;  // degrees above the body, at first
constexpr float fall_view_highest = 38.0f;
constexpr float body_middle = 0.55f;  // above the ground: a fallen body, and a falling one's hips
constexpr float ground_search = 8.0f;
constexpr float clear_of_walls = 0.3f;

// The first scenery collider on a ray, skipping bodies and props.
bool first_scenery(const engine::scene& s, vec3 from, vec3 direction, float length, float& distance) {
  std::vector<engine::scene_hit> hits;
  s.ray_all(from, direction, length, hits);
  for (const engine::scene_hit& h : hits)
    if (h.hit_object && !h.hit_object->destroyed() && h.hit_object->tag() == "di_mian") {
      distance = h.distance;
      return true;
    }
  return false;
}

// Where the lens stands to watch a body fall at `focus`: back along the line of fire `along`, a
// little to one side, looking down on it from some height, `wanted` away; where a wall, a house or a
// slope stands in the way, from higher up or from another side, or nearer.
vec3 fall_view_from(const engine::scene& s, vec3 focus, vec3 along, float wanted) {
  const vec3 up(0.0f, 1.0f, 0.0f);
  vec3 back(-along.x, 0.0f, -along.z);
  back = glm::length(back) > 1e-4f ? glm::normalize(back) : vec3(0.0f, 0.0f, -1.0f);
  const float line_rise = glm::degrees(std::asin(std::clamp(-along.y, -1.0f, 1.0f)));
  // Where the body may come to lie: its middle, and rings at half and most of a body's length round it.
  std::vector<vec3> body_spots{focus};
  for (int i = 0; i < 8; ++i) {
    const float a = glm::radians(45.0f * static_cast<float>(i));
    for (const float reach : {0.7f, 1.4f})
      body_spots.push_back(focus + vec3(reach * std::cos(a), -0.25f, reach * std::sin(a)));
  }
  const auto spots_seen_from = [&](vec3 lens) {
    int seen = 0;
    for (const vec3& spot : body_spots) {
      const vec3 to_spot = spot - lens;
      const float length = glm::length(to_spot);
      float wall = 0.0f;
      if (length < 1e-3f || !first_scenery(s, lens, to_spot / length, length, wall) || wall > length - clear_of_walls)
        ++seen;
    }
    return seen;
  };
  vec3 best = focus + up * wanted;
  float best_score = -1.0f;
  for (const float rise : {std::clamp(line_rise, fall_view_lowest, fall_view_highest), 40.0f, 60.0f}) {
    for (const float turn : {fall_view_turn, -fall_view_turn, 60.0f, -60.0f, 110.0f, -110.0f, 180.0f}) {
      const float t = glm::radians(turn);
      const vec3 side_back(back.x * std::cos(t) - back.z * std::sin(t), 0.0f, back.x * std::sin(t) + back.z * std::cos(t));
      const vec3 way = side_back * std::cos(glm::radians(rise)) + up * std::sin(glm::radians(rise));
      float wall = 0.0f;
      const float clear = std::max(first_scenery(s, focus, way, wanted, wall) ? wall - clear_of_walls : wanted, 1.0f);
      const vec3 lens = focus + way * clear;
      // The whole body in sight and well back is the view; short of it, the whole body in sight is
      // worth ten metres of standing back (a lens at the body's feet sees all of it and shows nothing).
      const int seen = spots_seen_from(lens);
      if (seen == static_cast<int>(body_spots.size()) && clear >= wanted) return lens;
      const float score = 10.0f * static_cast<float>(seen) / static_cast<float>(body_spots.size()) + clear;
      if (score > best_score) {
        best_score = score;
        best = lens;
      }
    }
  }
  return best;
}

void place(engine::object* o, vec3 at, vec3 facing) {
  if (!o) return;
  o->set_position(at);
  if (glm::length(facing) > 1e-6f) o->set_rotation(engine::look_rotation(glm::normalize(facing)));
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
    plan_the_replay();
    // The opening's round spins up where the flight will start, before the lens.
    place_flight(0.0f);
    place(ju_ji_dong_hua.get(), replay_from_, replay_to_ - replay_from_);
  }
  if (!ju_ji_dong_hua_jie_shu::dong_hua_jie_shu) return;

  engine::camera* cam = view_camera();
  if (dang_qian_bei_shu_K) {
    rig::show(ju_ji_dong_hua, false);
    rig::show(zi_dan, true);
    dang_qian_bei_shu = cam ? cam->field_of_view : static_cast<float>(mo_ren_bei_shu);
    dang_qian_bei_shu_K = false;
  }
  kai_qiang_tai_tou = false;
  const float dt = frame_time();
  ZD_zeng_jia_shu_du += 0.1f;
  // SJ keeps the replay's clock: the round's way from the muzzle to the strike is the share of the
  // view's closing run that has gone by, so the flight lasts exactly as long as the view takes to close.
  const float closing_run = static_cast<float>(mo_ren_bei_shu) - narrowest_view;
  if (!JSQ_K) place_flight(closing_run > 0.0f ? (static_cast<float>(mo_ren_bei_shu) - SJ) / closing_run : 1.0f);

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
    if (cam) {
      cam->field_of_view = dang_qian_bei_shu;
      cam->enabled = true;
    }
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
    // The strike: cut to the view of the fall, at the speed of play.
    place(guan_zi.get(), fall_lens_at_, fall_focus_ - fall_lens_at_);
  } else {
    SJ -= narrowing_per_frame;
  }
}

void UI_wan_jia::plan_the_replay() {
  engine::object* eye = she_ying_ji.get();
  if (!eye) return;
  const vec3 aim = eye->forward();
  // The round flies from the muzzle to where the deciding shot struck a body.
  replay_from_ = eye->position() + aim * muzzle_ahead;
  replay_to_ = eye->position() + aim * stand_in_flight;
  const int slot = li_zi_ren_S_shang_yi_ci;
  if (slot >= 0 && slot < static_cast<int>(li_zi_ren_0_5.size()))
    if (const engine::object* strike = li_zi_ren_0_5[static_cast<std::size_t>(slot)].get()) {
      const vec3 to = strike->position();
      if (std::isfinite(glm::length(to)) && glm::length(to - eye->position()) > shortest_flight) replay_to_ = to;
    }
  const vec3 line = replay_to_ - replay_from_;
  const vec3 along = glm::length(line) > 1e-4f ? glm::normalize(line) : aim;

  // The middle of where the body comes to lie: on the ground under the strike.
  const engine::scene& s = owner_scene();
  float below = 0.0f;
  const vec3 up(0.0f, 1.0f, 0.0f);
  const vec3 above_strike = replay_to_ + up * 0.3f;
  const float ground = first_scenery(s, above_strike, -up, ground_search, below) ? above_strike.y - below : replay_to_.y - 1.2f;
  fall_focus_ = vec3(replay_to_.x, ground + body_middle, replay_to_.z);

  // Never farther back than most of the way to the rifle.
  const float wanted = std::min(fall_view_distance, 0.7f * glm::length(replay_to_ - eye->position()));
  fall_lens_at_ = fall_view_from(s, fall_focus_, along, wanted);

  // The picture is the replay's lens from now on; the rifle's camera goes on aiming unseen.
  engine::camera* lens = guan_zi ? guan_zi->get_in_children<engine::camera>() : nullptr;
  engine::camera* own = view_camera();
  if (lens && own && lens != own) {
    lens->clear_color = own->clear_color;
    lens->far_clip = own->far_clip;
    own->enabled = false;
  }
}

void UI_wan_jia::place_flight(float share) {
  share = std::clamp(share, 0.0f, 1.0f);
  const vec3 line = replay_to_ - replay_from_;
  const float length = glm::length(line);
  if (!(length > 1e-4f)) return;
  const vec3 along = line / length;
  const vec3 round = replay_from_ + line * share;
  place(zi_dan.get(), round, along);
  // The lens's side and up, square to the line of fire.
  vec3 side = glm::cross(vec3(0.0f, 1.0f, 0.0f), along);
  side = glm::length(side) > 1e-4f ? glm::normalize(side) : vec3(1.0f, 0.0f, 0.0f);
  const vec3 up = glm::cross(along, side);
  const float ridden = std::min(share * length - lens_behind, length - std::min(lens_stops_short, 0.5f * length));
  const vec3 lens = replay_from_ + along * ridden + side * lens_aside + up * lens_above;
  place(guan_zi.get(), lens, round + along * lens_looks_ahead - lens);
}

}  // namespace game
