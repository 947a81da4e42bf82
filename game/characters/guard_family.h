#pragma once
// The rules the campaign guard and the main target live by alike: the main target is a guard in a
// different uniform, so its frame, its stimuli, its route, its suspicion, its run to cover and its
// fall are the guard's. Both carry the family's fields (guard_fields, by the names the levels, the
// state dump and the hit zones know); what differs in number sits in each class's `guard_rules`, what
// differs in steps stays in the class or comes in as a small hook. A fix to the common rules goes
// here, once.
#include <string>

#include "engine/components/animator.h"
#include "engine/components/audio_source.h"
#include "engine/components/nav_agent.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/object_ref.h"
#include "engine/scene/world.h"
#include "game/characters/character_motion.h"
#include "game/characters/health_by_level.h"
#include "game/mission/mission_events.h"
#include "game/state/dan_li.h"

namespace game {

/// What one member of the family does differently, in numbers.
template <class G>
struct guard_rules {
  /// The state a sparking power box sends it to, while no corpse is known.
  int power_box_state;
  /// Suspicion time from which it gives up looking and runs for cover.
  float suspicion_for_cover;
  /// Seconds on the radio in cover before the global alarm goes up.
  float radio_time;
  /// "yi_dong" while walking its route and while running to cover.
  float patrol_pose;
  float cover_run_pose;
  /// "dang_qian_duo_bi_dian_ID" after an accident, and whether the accident itself ends the health.
  int accident_pose;
  bool accident_ends_health;
};

/// The shared steps; each class is its friend, so they work on its own fields and components.
struct guard_family {
  static constexpr float walk_speed = 0.8f;
  // How close counts as "there": a route point or cover point, and a point of interest.
  static constexpr float at_point = 1.0f;
  static constexpr float near_point = 2.0f;
  static constexpr float corpse_look_time = 6.0f;
  static constexpr float hurt_time = 2.0f;

  /// A marker's emitter speeds up as the timer behind it grows.
  static float marker_rate(float seconds);
  /// Reports what happened to a member of the family (`target`, its kind), caused by `by`.
  static void report(mission_event_kind kind, mission_target target, shot_mark by = {}, bool moving = false);
  /// One alarm sign fewer on the rifle's display.
  static void drop_alarm_sign();
  /// One alarm sign more on the rifle's display.
  static void raise_alarm_sign();

  /// Health by level, timers and markers back to the start, the own components fetched. What the
  /// level leaves in a character's mind (a known corpse, a sparking box) is the class's to clear.
  template <class G>
  static void setup(G& g) {
    g.zhuan_xiang_shu_du = 0.1f;
    g.pao_bu_shu_du = 3.5f;
    g.sheng_ming = g.zui_da_sheng_ming = g.shang_yi_ci_sheng_ming = health_by_level::guard(dan_li::dang_qian_guan_ka);
    g.bao_jing_ci_shu_K = 0;
    g.zi_sheng_bao_jing = g.jin_ru_yan_ti = false;
    g.zi_dan_da_dao_fu_jin_ji_shi = g.cha_kan_shi_ti_dao_ji_shi = g.shou_shang_dao_ji_shi = g.bao_jing_ji_shi_qi = 0.0f;
    g.fa_shi_ti_ci_shu = 0;
    g.cha_kan_shi_ti_dao_ji_shi_K = g.bao_jing_ji_shi_qi_K = true;
    character_motion::show(g.gan_tan_hao, false);
    character_motion::show(g.wen_hao, false);
    character_motion::show(g.dui_jiang_ji, false);
    g.huo_de_dang_qian_yan_ti = engine::obj_ref();
    g.dang_qian_duo_bi_dian_ID = 2;
    g.huo_zhe = true;
    g.zheng_fan_K = true;
    g.animator_ = g.owner().template get<engine::animator>();
    g.agent_ = g.owner().template get<engine::nav_agent>();
    g.audio_ = g.owner().template get<engine::audio_source>();
    // It turns itself, at its own pace.
    if (g.agent_) g.agent_->update_rotation = false;
    g.frozen_last_frame_ = g.accident_taken_ = g.accident_uncounted_ = false;
    g.agent_was_on_ = g.agent_ && g.agent_->enabled;
    g.hit_by = shot_mark{};
  }

  /// One frame: freeze, death, stimuli, hit, then the class's current state.
  template <class G>
  static void step(G& g) {
    // An open panel or the kill sequence holds every one of them where it is.
    if (dan_li::kai_qi_jie_mian_cao_zuo) {
      if (!g.frozen_last_frame_ && g.agent_) g.agent_was_on_ = g.agent_->enabled;
      character_motion::agent_on(g.agent_, false);
      g.frozen_last_frame_ = true;
      return;
    }
    if (!g.huo_zhe) return;
    // The freeze only held the agent: it walks on as it did, and a kill right after the freeze is
    // judged by what it was doing before it.
    if (g.frozen_last_frame_) {
      g.frozen_last_frame_ = false;
      character_motion::agent_on(g.agent_, g.agent_was_on_);
    }
    if (g.agent_) {
      g.yi_dong_zhong = g.agent_->speed;
      g.shi_fou_yi_dong = g.agent_->enabled;
    } else {
      g.yi_dong_zhong = 0.0f;
      g.shi_fou_yi_dong = false;
    }
    if (g.sheng_ming <= 0) {
      g.die();
      return;
    }
    // A wounded one has only cover on its mind.
    if (g.sheng_ming == g.zui_da_sheng_ming) stimuli(g);
    hit_check(g);
    g.run_state(g.world().time.delta);
  }

  template <class G>
  static void stimuli(G& g) {
    int next = g.zhuang_tai;
    if (g.fa_shi_ti_K) next = g.zi_sheng_bao_jing || g.fa_shi_ti_ci_shu > 1 ? 3 : 5;
    else if (g.dian_xiang_ji_zhong_K) next = G::rules_.power_box_state;
    if (g.zi_dan_da_dao_fu_jin_K) {
      if (g.fa_shi_ti_K) {
        // A noise by a known corpse only hurries the inspection along.
        g.cha_kan_shi_ti_dao_ji_shi += 2.0f;
      } else {
        next = 2;
        g.zi_dan_da_dao_fu_jin_ji_shi += 3.0f;
      }
      g.zi_dan_da_dao_fu_jin_K = false;
    }
    // Once gone for cover it stays there until it dies, whatever it hears or sees.
    if (g.zhuang_tai != 3) g.zhuang_tai = next;
  }

  template <class G>
  static void hit_check(G& g) {
    if (g.sheng_ming == g.shang_yi_ci_sheng_ming) return;
    // Badly hurt, it limps to cover.
    if (g.sheng_ming < g.sheng_ming / 2 + 10) g.pao_bu_shu_du = 2.8f;
    g.zhuang_tai = 4;
    g.shang_yi_ci_sheng_ming = g.sheng_ming;
    character_motion::show(g.wen_hao, false);
  }

  /// Accident kill, called by a prop right after it set `sheng_ming` to 0: only a living one, and only
  /// once however many props reach it. Nothing is counted while play is frozen; it is counted at the
  /// fall, after the freeze.
  template <class G>
  static void za_si_ren(G& g) {
    if (!g.huo_zhe || g.accident_taken_ || g.sheng_ming > 1) return;
    g.accident_taken_ = true;
    // The prop's blast runs inside the shot that set it off, when it does.
    g.hit_by = mission_events::current_shot();
    if (G::rules_.accident_ends_health) g.sheng_ming = 0;
    g.dang_qian_duo_bi_dian_ID = G::rules_.accident_pose;
    if (dan_li::kai_qi_jie_mian_cao_zuo) g.accident_uncounted_ = true;
    else count_accident(g);
  }

  template <class G>
  static void count_accident(G& g) {
    report(mission_event_kind::accident, g.mission_kind(), g.hit_by);
    g.accident_uncounted_ = false;
  }

  /// The fall: the accident still to report, the death, then the corpse. The class picks the
  /// "si_wang" pose after it.
  template <class G>
  static void die(G& g) {
    if (g.accident_uncounted_) count_accident(g);
    if (g.bao_jing_ci_shu_K != 0) drop_alarm_sign();
    // Whatever the speed, one whose agent was on falls on the move.
    report(mission_event_kind::death, g.mission_kind(), g.hit_by, g.shi_fou_yi_dong);
    character_motion::show(g.ying_zi, false);
    if (g.audio_) g.audio_->play();
    character_motion::agent_on(g.agent_, false);
    g.huo_zhe = false;
    g.owner().set_tag("guai_wu_si_wang");
    character_motion::show(g.gan_tan_hao, false);
    character_motion::show(g.wen_hao, false);
    character_motion::show(g.dui_jiang_ji, false);
    character_motion::set_int(g.animator_, "dong_hua", 10);
  }

  template <class G>
  static void face_target(G& g, engine::vec3 point, bool upright) {
    character_motion::turn_toward(g.owner(), point, g.zhuan_xiang_shu_du, upright);
  }

  /// Ping-pong along the route. At either end `may_turn()` is asked every frame it stands there; the
  /// guard turns at once, the main target first waits out its time.
  template <class G, class MayTurn>
  static void route_step(G& g, MayTurn may_turn) {
    const int n = static_cast<int>(g.xun_luo_lu_xian.size());
    engine::object* p = g.xun_luo_lu_xian[static_cast<std::size_t>(g.dang_qian_xun_lu_dian)].get();
    if (!p || character_motion::distance(g.owner(), p->position()) >= at_point) return;
    if (g.zheng_fan_K) {
      if (g.dang_qian_xun_lu_dian + 1 >= n) {
        g.dang_qian_xun_lu_dian = n - 1;
        if (may_turn()) g.zheng_fan_K = false;
      } else {
        ++g.dang_qian_xun_lu_dian;
      }
    } else if (--g.dang_qian_xun_lu_dian <= 0) {
      g.dang_qian_xun_lu_dian = 0;
      if (may_turn()) g.zheng_fan_K = true;
    }
  }

  template <class G, class MayTurn>
  static void patrol(G& g, MayTurn may_turn) {
    if (g.xun_luo_lu_xian.empty()) return;
    const int n = static_cast<int>(g.xun_luo_lu_xian.size());
    if (g.dang_qian_xun_lu_dian < 0 || g.dang_qian_xun_lu_dian >= n) g.dang_qian_xun_lu_dian = 0;
    route_step(g, may_turn);
    engine::object* p = g.xun_luo_lu_xian[static_cast<std::size_t>(g.dang_qian_xun_lu_dian)].get();
    if (!p) return;
    character_motion::walk(g.agent_, walk_speed, p->position());
    face_target(g, p->position(), false);
    character_motion::set_int(g.animator_, "dong_hua", 1);
    character_motion::set_float(g.animator_, "yi_dong", G::rules_.patrol_pose);
  }

  /// Stops and stares at the noise while the suspicion time runs down; `idle_pose` is its "dai_ji".
  template <class G>
  static void suspicious(G& g, float dt, float idle_pose) {
    character_motion::set_int(g.animator_, "dong_hua", 0);
    character_motion::set_float(g.animator_, "dai_ji", idle_pose);
    character_motion::walk(g.agent_, 0.0f, g.dang_qian_mu_biao);
    face_target(g, g.dang_qian_mu_biao, true);
    character_motion::show_marker(g.wen_hao, marker_rate(g.zi_dan_da_dao_fu_jin_ji_shi));
    g.zi_dan_da_dao_fu_jin_ji_shi -= dt;
    if (g.zi_dan_da_dao_fu_jin_ji_shi <= 0.0f) {
      g.zi_dan_da_dao_fu_jin_ji_shi = 0.0f;
      character_motion::show(g.wen_hao, false);
      g.zhuang_tai = g.xun_luo_zhan_gang ? 1 : 0;
    }
    if (g.zi_dan_da_dao_fu_jin_ji_shi >= G::rules_.suspicion_for_cover) g.zhuang_tai = 3;
  }

  /// Picks the nearest cover point, runs there, and radios from it. `on_arrival` runs once it is there,
  /// before the radio; `cover_pose` sets its animation in cover.
  template <class G, class OnArrival, class CoverPose>
  static void cover(G& g, float dt, OnArrival on_arrival, CoverPose cover_pose) {
    engine::object* spot = g.huo_de_dang_qian_yan_ti.get();
    if (!spot) {
      character_motion::show(g.gan_tan_hao, true);
      character_motion::show(g.wen_hao, false);
      // The first of equally near points wins.
      float best = 100000000.0f;
      for (const auto& c : g.duo_bi_dian_zhan) {
        engine::object* o = c.get();
        if (!o) continue;
        const float d = character_motion::distance(g.owner(), o->position());
        if (d < best) {
          best = d;
          g.huo_de_dang_qian_yan_ti = c;
        }
      }
      return;
    }
    const engine::vec3 at = spot->position();
    character_motion::walk(g.agent_, g.pao_bu_shu_du, at);
    face_target(g, at, false);
    character_motion::set_int(g.animator_, "dong_hua", 1);
    character_motion::set_float(g.animator_, "yi_dong", G::rules_.cover_run_pose);
    if (character_motion::distance(g.owner(), at) >= at_point) return;

    character_motion::agent_on(g.agent_, false);
    on_arrival();
    report(mission_event_kind::alerted, g.mission_kind());
    if (g.bao_jing_ji_shi_qi_K) {
      character_motion::show(g.gan_tan_hao, false);
      character_motion::show(g.dui_jiang_ji, true);
      g.bao_jing_ji_shi_qi += dt;
      if (g.bao_jing_ji_shi_qi > G::rules_.radio_time) {
        dan_li::bao_jing_K = true;
        g.bao_jing_ji_shi_qi = 0.0f;
        g.bao_jing_ji_shi_qi_K = false;
      }
    }
    g.dang_qian_duo_bi_dian_ID = 1;
    cover_pose();
    // The sniper sits at the world's origin: it keeps its eyes on that spot.
    g.owner().set_rotation(engine::look_rotation(engine::vec3(0.0f) - g.owner().position(), engine::world_up));
    // Re-armed at once: one left in cover radios the alarm again and again.
    g.bao_jing_ji_shi_qi_K = true;
    g.jin_ru_yan_ti = true;
  }

  template <class G>
  static void hurt(G& g, float dt) {
    character_motion::set_int(g.animator_, "dong_hua", 2);
    character_motion::set_float(g.animator_, "shou_shang", g.jin_ru_yan_ti ? 2.0f : 1.0f);
    character_motion::agent_speed(g.agent_, 0.0f);
    g.shou_shang_dao_ji_shi += dt;
    if (g.shou_shang_dao_ji_shi >= hurt_time) {
      g.zhuang_tai = 3;
      g.shou_shang_dao_ji_shi = 0.0f;
    }
  }

  /// Standing by the corpse: the exclamation mark grows with the time looked, and once it is long
  /// enough it raises the alarm itself and goes for cover. True in the frame that happens.
  template <class G>
  static bool look_at_corpse(G& g, float dt) {
    if (!g.cha_kan_shi_ti_dao_ji_shi_K) return false;
    character_motion::show_marker(g.gan_tan_hao, marker_rate(g.cha_kan_shi_ti_dao_ji_shi));
    g.cha_kan_shi_ti_dao_ji_shi += dt;
    if (g.cha_kan_shi_ti_dao_ji_shi <= corpse_look_time) return false;
    g.cha_kan_shi_ti_dao_ji_shi = 0.0f;
    g.zi_sheng_bao_jing = true;
    g.zhuang_tai = 3;
    g.cha_kan_shi_ti_dao_ji_shi_K = false;
    return true;
  }
};

}  // namespace game
