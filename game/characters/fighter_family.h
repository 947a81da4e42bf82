#pragma once
// The combat cycle the stand-alone missions' fighters share: the allies, the fighting heroine, the
// airfield's enemies and the heroine's attackers. Each runs to its firing position, then waits in the
// ready pose, aims for a second and fires a burst of shots a fifth of a second apart, and a hit sends
// a burst back to the ready pose. What differs is in numbers (`fighter_rules`) or a small hook of the
// class: whom it shoots at, what its bullet does to a body, how it falls.
//
// Hooks each class gives (the family is its friend):
//   engine::object* target();                    whom it aims at now, nullptr for nobody
//   void hit_body(engine::object& part, const engine::scene_hit& hit);  its bullet struck a body "ren"
//   void shot_sound();                            the sound of one shot
//   void die();                                   the fall, once, when its health has run out
#include "engine/components/animator.h"
#include "engine/components/audio_source.h"
#include "engine/components/nav_agent.h"
#include "engine/core/math.h"
#include "engine/core/messages.h"
#include "engine/core/object.h"
#include "engine/core/object_ref.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/characters/character_motion.h"
#include "game/mission/mission_events.h"
#include "game/props/prop_effects.h"
#include "game/state/dan_li.h"

namespace game {

/// The waits and bursts of one member of the family, as whole seconds drawn from [min, max].
struct fighter_rules {
  struct span {
    int min;
    int max;
  };
  span arrival_wait;
  /// The burst length set on arrival; an empty span sets none, so the first burst ends at once.
  span arrival_burst;
  span wait_after_aim;
  span burst_after_burst;
  /// Whether arriving arms the burst sound (else only the start of a burst does).
  bool arms_sound_on_arrival;
  /// Whether the burst sound is paused when a burst ends.
  bool pauses_sound;
  /// Whether its muzzle wanders off the target (else every shot goes straight at it).
  bool spreads;
};

struct fighter_family {
  static constexpr float run_speed = 3.5f;
  static constexpr float at_position = 0.5f;
  static constexpr float aim_time = 1.0f;
  static constexpr float shot_interval = 0.2f;
  static constexpr float shot_range = 50.0f;
  static constexpr float spread_degrees = 3.0f;
  // The muzzle pulls a little to the left of the target.
  static constexpr float yaw_pull_degrees = 2.0f;

  static bool empty(fighter_rules::span s) { return s.max < s.min; }
  /// A whole number of seconds from the span, inclusive at both ends.
  static float draw(engine::world& w, fighter_rules::span s) {
    return static_cast<float>(w.random.range(s.min, s.max + 1));
  }

  /// Timers back to the start and the own components fetched; the level's health is kept.
  template <class G>
  static void setup(G& g) {
    g.zhan_dou_bu_zhou = 0;
    g.deng_dai_ji_shi_qi = g.deng_dai_jian_ge = 0.0f;
    g.mei_yi_qiang_kai_qiang_jian_ge = g.kai_qiang_ji_shi_qi = g.kai_huo_jian_ge = 0.0f;
    g._AudioSource_K = true;
    g.huo_zhe = true;
    g.dao_da_kai_qiang_dian = false;
    g.shang_yi_ci_sheng_ming = g.sheng_ming;
    g.hit_by = shot_mark{};
    g.animator_ = g.owner().template get<engine::animator>();
    g.agent_ = g.owner().template get<engine::nav_agent>();
    if (g.agent_) g.agent_->update_rotation = false;
  }

  /// Running to the position; true once it is there (the arrival is handled in that frame).
  template <class G>
  static bool reach_position(G& g) {
    if (g.dao_da_kai_qiang_dian) return true;
    engine::object* spot = g.zhan_dou_wei_zi.get();
    if (!spot) return false;
    character_motion::walk(g.agent_, run_speed, spot->position());
    character_motion::face(g.owner(), spot->position(), true);
    character_motion::set_int(g.animator_, "dong_hua", 1);
    character_motion::set_float(g.animator_, "yi_dong", 3.0f);
    if (character_motion::distance(g.owner(), spot->position()) >= at_position) return false;
    g.dao_da_kai_qiang_dian = true;
    g.owner().set_rotation(spot->rotation());
    engine::world& w = g.world();
    g.deng_dai_jian_ge = draw(w, G::rules_.arrival_wait);
    if (!empty(G::rules_.arrival_burst)) g.kai_huo_jian_ge = draw(w, G::rules_.arrival_burst);
    character_motion::agent_on(g.agent_, false);
    if (G::rules_.arms_sound_on_arrival) g._AudioSource_K = true;
    return true;
  }

  /// One frame at the position: a hit breaks off the burst, then the burst or the ready pose.
  template <class G>
  static void fight(G& g, float dt) {
    if (g.sheng_ming != g.shang_yi_ci_sheng_ming) {
      g.zhan_dou_bu_zhou = 0;
      g.shang_yi_ci_sheng_ming = g.sheng_ming;
    } else if (g.zhan_dou_bu_zhou == 1) {
      burst(g, dt);
      return;
    }
    ready(g, dt);
  }

  template <class G>
  static void burst(G& g, float dt) {
    engine::object* t = g.target();
    if (!t) {
      g.zhan_dou_bu_zhou = 0;
      return;
    }
    g.mei_yi_qiang_kai_qiang_jian_ge += dt;
    if (g.mei_yi_qiang_kai_qiang_jian_ge >= shot_interval) shoot(g, *t, G::rules_.spreads);
    g.kai_qiang_ji_shi_qi += dt;
    if (g.kai_qiang_ji_shi_qi < g.kai_huo_jian_ge) return;
    if constexpr (G::rules_.pauses_sound)
      if (auto* a = g._AudioSource.get()) a->pause();
    g.kai_huo_jian_ge = draw(g.world(), G::rules_.burst_after_burst);
    g.kai_qiang_ji_shi_qi = 0.0f;
    g.zhan_dou_bu_zhou = 0;
    // Ducks for this one frame; the next shows the ready pose again.
    pose(g, 5);
  }

  template <class G>
  static void ready(G& g, float dt) {
    pose(g, 3);
    engine::object* t = g.target();
    if (t) character_motion::face(g.owner(), t->position(), true);
    g.deng_dai_ji_shi_qi += dt;
    if (g.deng_dai_ji_shi_qi < g.deng_dai_jian_ge || !t) return;
    pose(g, 4);
    g.mei_yi_qiang_kai_qiang_jian_ge += dt;
    if (g.mei_yi_qiang_kai_qiang_jian_ge < aim_time) return;
    g.deng_dai_jian_ge = draw(g.world(), G::rules_.wait_after_aim);
    g.deng_dai_ji_shi_qi = 0.0f;
    g.zhan_dou_bu_zhou = 1;
    g.mei_yi_qiang_kai_qiang_jian_ge = 0.0f;
    g._AudioSource_K = true;
  }

  template <class G>
  static void pose(G& g, int dong_hua) {
    character_motion::set_int(g.animator_, "dong_hua", dong_hua);
    character_motion::set_float(g.animator_, "zhan_dou_duo_bi", static_cast<float>(g.zhan_dou_dong_zuo));
  }

  /// The muzzle at the target, spread by `spread` (the heroine's aim is true), one ray, and what the
  /// bullet met: dust on the ground, the class's own hook on a body.
  template <class G>
  static void shoot(G& g, engine::object& t, bool spread) {
    engine::object* muzzle = g.qiang_kou_te_xiao.get();
    if (muzzle) prop_effects::play_all(*muzzle);
    g.shot_sound();
    g.mei_yi_qiang_kai_qiang_jian_ge = 0.0f;
    if (!muzzle) return;
    const engine::vec3 to = t.position() - muzzle->position();
    if (glm::length(to) > 0.0f) muzzle->set_rotation(engine::look_rotation(to, engine::world_up));
    if (spread) {
      engine::random_source& r = g.world().random;
      const float pitch = r.range(-spread_degrees, spread_degrees);
      const float yaw = r.range(-spread_degrees, spread_degrees) - yaw_pull_degrees;
      muzzle->set_local_euler_angles(muzzle->local_euler_angles() + engine::vec3(pitch, yaw, 0.0f));
    }
    const auto hit = g.owner_scene().ray_first(muzzle->position(), muzzle->forward(), shot_range);
    if (!hit || !hit->hit_object) return;
    if (hit->hit_object->tag() == "di_mian") {
      place_effect(g.zi_dan_da_dao_qiang_te_xiao, g.zi_dan_da_dao_qiang_te_xiao_ID, *hit);
    } else if (hit->hit_object->tag() == "ren") {
      g.hit_body(*hit->hit_object, *hit);
    }
  }

  /// The burst sound of a one-source fighter: started once a burst, from its beginning.
  template <class G>
  static void burst_sound(G& g) {
    if (!g._AudioSource_K) return;
    if (auto* a = g._AudioSource.get()) {
      a->rewind();
      a->play();
    }
    g._AudioSource_K = false;
  }

  /// A soldier's bullet in a body: the hit message with its damage, sent as `who`'s shot, then blood.
  template <class G>
  static void wound(G& g, engine::object& part, const engine::scene_hit& hit, const char* message, shooter who,
                    int damage) {
    {
      const mission_events::firing shot({.who = who});
      engine::deliver(part, message, damage);
    }
    place_effect(g.bao_xue_te_xiao, g.bao_xue_te_xiao_ID, hit);
  }

  /// The one burst sound of a soldier, from its own object unless the level named another.
  template <class G>
  static void fetch_sound(G& g) {
    if (!g._AudioSource) g._AudioSource = engine::comp_ref<engine::audio_source>(g.owner().template get<engine::audio_source>());
  }

  /// Puts the next effect of a pool at the hit, facing out of the surface, and plays it.
  static void place_effect(std::vector<engine::obj_ref>& pool, int& index, const engine::scene_hit& hit) {
    if (pool.empty()) return;
    if (index < 0 || index >= static_cast<int>(pool.size())) index = 0;
    if (engine::object* fx = pool[static_cast<std::size_t>(index)].get()) {
      fx->set_position(hit.point);
      fx->set_rotation(engine::look_rotation(hit.normal));
      prop_effects::show_and_play(pool[static_cast<std::size_t>(index)]);
    }
    if (++index >= static_cast<int>(pool.size())) index = 0;
  }

  /// The fall the soldiers share once the class has counted it: no shadow, no agent, a corpse.
  template <class G>
  static void fall(G& g) {
    character_motion::show(g.ying_zi, false);
    character_motion::agent_on(g.agent_, false);
    g.owner().set_tag("guai_wu_si_wang");
    g.huo_zhe = false;
    character_motion::set_int(g.animator_, "dong_hua", 10);
    character_motion::set_float(g.animator_, "yi_dong", g.zhan_dou_dong_zuo > 0 ? 2.0f : 0.0f);
  }

  /// One frame of a soldier: frozen by a panel, dead, running, or fighting.
  template <class G>
  static void step(G& g) {
    if (!g.huo_zhe) return;
    // An open panel or the kill sequence holds it where it is; the run goes on afterwards.
    if (dan_li::kai_qi_jie_mian_cao_zuo) {
      if (!g.dao_da_kai_qiang_dian) character_motion::agent_on(g.agent_, false);
      return;
    }
    if (g.yi_si_wang()) {
      g.die();
      return;
    }
    if (!reach_position(g)) return;
    fight(g, g.world().time.delta);
  }
};

}  // namespace game
