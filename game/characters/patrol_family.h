#pragma once
// The rules the stand-alone missions' soldiers live by alike: the patrol enemy and the armoured
// soldier wait at a post or walk a route, react to what the manager tells them they saw (the heroine
// or a corpse), count down an alarm, run for cover and fire bursts toward the player, or advance on
// the heroine firing. Their shots are sound and flash only. Both carry patrol_fields; what differs in
// number sits in each class's `patrol_rules`, what differs in steps is a small hook of the class.
#include <cstddef>

#include "engine/components/animator.h"
#include "engine/components/nav_agent.h"
#include "engine/components/particle_emitter.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/characters/character_motion.h"
#include "game/characters/guard_family.h"
#include "game/mission/mission_events.h"
#include "game/props/zhan_dou_dian_shu_xing.h"
#include "game/state/dan_li.h"

namespace game {

/// What one member of the family does differently, in numbers.
struct patrol_rules {
  /// By a corpse it holds the countdown at its start every frame instead of letting it run.
  bool corpse_holds_countdown;
  /// Seconds of the hurt pose, while the alarm is up, after a head hit and after any other.
  float hurt_time_head;
  float hurt_time_body;
};

/// The shared steps; each class is its friend, so they work on its own fields and components.
struct patrol_family {
  static constexpr float at_post = 0.5f;
  static constexpr float at_cover = 0.5f;
  static constexpr float alarm_time = 3.0f;
  static constexpr float pause_time = 1.5f;
  static constexpr float heroine_reach = 5.0f;
  static constexpr float corpse_reach = 1.8f;
  static constexpr float corpse_give_up = 8.0f;
  static constexpr float advance_reach = 3.0f;
  static constexpr float rise_time = 1.0f;
  static constexpr float shot_interval = 0.2f;
  static constexpr float reload_time = 2.0f;

  /// A new burst's length in whole seconds, 2 to 5.
  template <class G>
  static int burst_length(G& g) {
    return g.world().random.range(2, 6);
  }

  /// Timers, markers and perception back to the start, the player's model found, the own components
  /// fetched. Health is the class's to set before.
  template <class G>
  static void setup(G& g) {
    g.kai_huo_mu_biao = engine::obj_ref(g.owner_scene().find("wan_jia_mo_xing"));
    character_motion::show(g.miao_zhun_te_xiao, g.mu_biao_K);
    g.nv_jiao_shi_ti_mu_biao_K = g.nv_jiao_shi_ti_mu_biao_K_zeng_zhang = 0;
    g.wei_xian_mu_biao_deng_dai_ji_shi_qi = 0.0f;
    g.shang_yi_ci_sheng_ming = g.sheng_ming;
    character_motion::show(g.gan_tan_hao, false);
    character_motion::show(g.wem_hao, false);
    g.zhan_qi_dong_hua_ji_si_qi = g.kai_huo_ji_shi_qi = g.mei_yi_qiang_ji_shi_qi = g.shou_shang_dao_ji_shi = 0.0f;
    g.shang_dan_ji_shi_qi = g.bao_jing_ji_shi_qi = 0.0f;
    g.dang_qian_duo_bi_dian_ID = 0;
    g.bao_jing_ji_shi_qi_K = false;
    g.sui_ji_kai_huo_shi_jian = burst_length(g);
    g.huo_de_dang_qian_yan_ti = engine::obj_ref();
    g.huo_zhe = g.zheng_fan_K = true;
    g.animator_ = g.owner().template get<engine::animator>();
    g.agent_ = g.owner().template get<engine::nav_agent>();
    g._AudioSource_ID = 0;
    g.hit_by = shot_mark{};
  }

  /// One frame: freeze, death, perception, hit, alarm, countdown, then the current state.
  template <class G>
  static void step(G& g) {
    if (dan_li::kai_qi_jie_mian_cao_zuo) {
      character_motion::agent_on(g.agent_, false);
      return;
    }
    if (!g.huo_zhe) return;
    if (g.dao_xia()) {
      die(g);
      return;
    }
    if (g.nv_jiao_shi_ti_mu_biao_K > g.nv_jiao_shi_ti_mu_biao_K_zeng_zhang) perceive(g);
    if (g.sheng_ming != g.shang_yi_ci_sheng_ming) {
      g.shang_yi_ci_sheng_ming = g.sheng_ming;
      g.shang_yi_ci_zhuang_tai = g.zhuang_tai;
      g.zhuang_tai = 4;
      character_motion::show(g.wem_hao, false);
    }
    if (dan_li::bao_jing_K && g.zhuang_tai <= 2) g.zhuang_tai = 3;
    const float dt = g.world().time.delta;
    countdown(g, dt);
    switch (g.zhuang_tai) {
      case 0: post(g); break;
      case 1: patrol(g); break;
      case 2: alerted(g, dt); break;
      case 3: take_cover(g); break;
      case 4: hurt(g, dt); break;
      case 5: fire_from_cover(g, dt); break;
      case 6: advance(g, dt); break;
      default: break;
    }
  }

  /// The manager says it saw the heroine or a corpse: it stops and stares at the spot.
  template <class G>
  static void perceive(G& g) {
    g.nv_jiao_shi_ti_mu_biao_K_zeng_zhang = g.nv_jiao_shi_ti_mu_biao_K;
    g.shang_yi_ci_zhuang_tai = g.zhuang_tai;
    character_motion::show(g.gan_tan_hao, true);
    g.zhuang_tai = 2;
    character_motion::set_int(g.animator_, "dong_hua", 0);
    character_motion::set_float(g.animator_, "dai_ji", 1.0f);
    if (g.agent_) {
      g.agent_->enabled = true;
      g.agent_->speed = 0.0f;
    }
    character_motion::face(g.owner(), g.nv_jiao_mu_biao, true);
    g.wei_xian_mu_biao_deng_dai_ji_shi_qi = 0.0f;
  }

  /// The alarm countdown: three seconds of the exclamation mark, then the global alarm.
  template <class G>
  static void countdown(G& g, float dt) {
    if (!g.bao_jing_ji_shi_qi_K) return;
    character_motion::show_marker(g.gan_tan_hao);
    g.bao_jing_ji_shi_qi += dt;
    if (g.bao_jing_ji_shi_qi <= alarm_time) return;
    g.zhuang_tai = g.nv_jiao_shi_ti_mu_biao_K == 1 ? 6 : 3;
    character_motion::show(g.gan_tan_hao, false);
    dan_li::bao_jing_K = true;
    g.bao_jing_ji_shi_qi = 0.0f;
    g.bao_jing_ji_shi_qi_K = false;
  }

  template <class G>
  static void post(G& g) {
    engine::object* p = g.dai_ji_dian.get();
    if (!p) {
      g.zhuang_tai = 1;
      return;
    }
    if (character_motion::distance(g.owner(), p->position()) < at_post) {
      character_motion::set_int(g.animator_, "dong_hua", 0);
      character_motion::set_float(g.animator_, "dai_ji", 2.0f);
      character_motion::agent_speed(g.agent_, 0.0f);
      g.owner().set_rotation(engine::slerp(g.owner().rotation(), p->rotation(), 0.1f));
      return;
    }
    character_motion::walk(g.agent_, 1.0f, p->position());
    character_motion::set_int(g.animator_, "dong_hua", 1);
    character_motion::set_float(g.animator_, "yi_dong", 1.0f);
  }

  template <class G>
  static void patrol(G& g) {
    if (g.xun_luo_lu_xian.empty()) return;
    const int n = static_cast<int>(g.xun_luo_lu_xian.size());
    if (g.dang_qian_xun_lu_dian < 0 || g.dang_qian_xun_lu_dian >= n) g.dang_qian_xun_lu_dian = 0;
    guard_family::route_step(g, [] { return true; });
    engine::object* p = g.xun_luo_lu_xian[static_cast<std::size_t>(g.dang_qian_xun_lu_dian)].get();
    if (!p) return;
    // The agent turns the body.
    if (g.agent_) g.agent_->update_rotation = true;
    character_motion::walk(g.agent_, 1.0f, p->position());
    character_motion::set_int(g.animator_, "dong_hua", 1);
    character_motion::set_float(g.animator_, "yi_dong", 1.0f);
  }

  /// A pause facing the spot, then the heroine within reach or a corpse underfoot starts the
  /// countdown; farther off it walks there warily.
  template <class G>
  static void alerted(G& g, float dt) {
    g.wei_xian_mu_biao_deng_dai_ji_shi_qi += dt;
    if (g.wei_xian_mu_biao_deng_dai_ji_shi_qi < pause_time) return;
    const float d = character_motion::distance(g.owner(), g.nv_jiao_mu_biao);
    if (g.nv_jiao_shi_ti_mu_biao_K == 1) {
      if (d < heroine_reach) g.bao_jing_ji_shi_qi_K = true;
      else walk_warily(g);
      return;
    }
    if (g.wei_xian_mu_biao_deng_dai_ji_shi_qi >= corpse_give_up) {
      g.bao_jing_ji_shi_qi_K = true;
      g.shang_yi_ci_zhuang_tai = g.zhuang_tai;
    }
    if (d < corpse_reach) {
      if (G::rules_.corpse_holds_countdown) {
        g.bao_jing_ji_shi_qi_K = true;
        g.bao_jing_ji_shi_qi = 1.0f;
      } else if (!g.bao_jing_ji_shi_qi_K) {
        // Two seconds remain.
        g.bao_jing_ji_shi_qi = 1.0f;
        g.bao_jing_ji_shi_qi_K = true;
      }
      return;
    }
    walk_warily(g);
  }

  template <class G>
  static void walk_warily(G& g) {
    character_motion::walk(g.agent_, 0.3f, g.nv_jiao_mu_biao);
    character_motion::set_int(g.animator_, "dong_hua", 1);
    character_motion::set_float(g.animator_, "yi_dong", 2.0f);
  }

  template <class G>
  static void take_cover(G& g) {
    engine::object* spot = g.huo_de_dang_qian_yan_ti.get();
    if (!spot) {
      character_motion::show(g.gan_tan_hao, false);
      character_motion::show(g.wem_hao, false);
      float best = 999999.0f;
      for (const auto& c : g.duo_bi_dian_zhan) {
        engine::object* o = c.get();
        if (!o) continue;
        const float d = character_motion::distance(g.owner(), o->position());
        if (d < best) {
          best = d;
          g.huo_de_dang_qian_yan_ti = c;
          auto* kind = o->get<zhan_dou_dian_shu_xing>();
          g.dang_qian_duo_bi_dian_ID = kind ? kind->_zhan_dou_dian_shu_xing : 0;
        }
      }
      return;
    }
    const engine::vec3 at = spot->position();
    if (g.agent_) g.agent_->update_rotation = true;
    character_motion::walk(g.agent_, 3.5f, at);
    character_motion::set_int(g.animator_, "dong_hua", 1);
    character_motion::set_float(g.animator_, "yi_dong", 3.0f);
    if (character_motion::distance(g.owner(), at) >= at_cover) return;
    // Stopped here, so the agent does not turn it back along its path.
    character_motion::agent_on(g.agent_, false);
    character_motion::set_int(g.animator_, "dong_hua", 3);
    character_motion::set_float(g.animator_, "zhan_dou_duo_bi", static_cast<float>(g.dang_qian_duo_bi_dian_ID));
    face_player(g);
    g.zhuang_tai = 5;
  }

  template <class G>
  static void face_player(G& g) {
    if (engine::object* p = g.kai_huo_mu_biao.get()) character_motion::face(g.owner(), p->position(), true);
  }

  /// Unalarmed, it stands hurt until its own countdown fires; once the alarm is up it goes back to
  /// the fight it was in after its hurt time, which carries over between hits.
  template <class G>
  static void hurt(G& g, float dt) {
    if (!dan_li::bao_jing_K) {
      character_motion::agent_speed(g.agent_, 0.0f);
      character_motion::set_int(g.animator_, "dong_hua", 2);
      character_motion::set_float(g.animator_, "shou_shang", 1.0f);
      g.bao_jing_ji_shi_qi_K = true;
      return;
    }
    const int was = g.shang_yi_ci_zhuang_tai;
    if (was == 3) {
      character_motion::set_int(g.animator_, "dong_hua", 2);
      character_motion::set_float(g.animator_, "shou_shang", 1.0f);
    } else if (was == 5 || was == 6) {
      // Straight back to reloading in cover, also from the advance on the heroine.
      g.kai_huo_ji_shi_qi = 100.0f;
      g.zhuang_tai = 5;
    }
    g.shou_shang_dao_ji_shi += dt;
    const float needed = g.last_hit_on_head() ? G::rules_.hurt_time_head : G::rules_.hurt_time_body;
    if (g.shou_shang_dao_ji_shi < needed) return;
    g.shou_shang_dao_ji_shi = 0.0f;
    if (was == 3) g.zhuang_tai = 3;
    else if (was >= 4 && was <= 6) g.zhuang_tai = 5;
  }

  template <class G>
  static void fire_from_cover(G& g, float dt) {
    character_motion::agent_on(g.agent_, false);
    const float kind = static_cast<float>(g.dang_qian_duo_bi_dian_ID);
    g.kai_huo_ji_shi_qi += dt;
    if (g.kai_huo_ji_shi_qi >= static_cast<float>(g.sui_ji_kai_huo_shi_jian)) {
      character_motion::set_int(g.animator_, "dong_hua", 5);
      character_motion::set_float(g.animator_, "zhan_dou_duo_bi", kind);
      g.shang_dan_ji_shi_qi += dt;
      if (g.shang_dan_ji_shi_qi >= reload_time) {
        g.kai_huo_ji_shi_qi = g.shang_dan_ji_shi_qi = 0.0f;
        g.sui_ji_kai_huo_shi_jian = burst_length(g);
        g.zhan_qi_dong_hua_ji_si_qi = 0.0f;
      }
      return;
    }
    character_motion::set_int(g.animator_, "dong_hua", 4);
    character_motion::set_float(g.animator_, "zhan_dou_duo_bi", kind);
    fire(g, dt);
  }

  template <class G>
  static void advance(G& g, float dt) {
    if (character_motion::distance(g.owner(), g.nv_jiao_mu_biao) < advance_reach) {
      character_motion::agent_on(g.agent_, false);
      character_motion::set_int(g.animator_, "dong_hua", 4);
      character_motion::set_float(g.animator_, "zhan_dou_duo_bi", 1.0f);
    } else {
      // It aims as it goes: the body keeps to the heroine, not to the path.
      if (g.agent_) g.agent_->update_rotation = false;
      character_motion::walk(g.agent_, 0.5f, g.nv_jiao_mu_biao);
      character_motion::set_int(g.animator_, "dong_hua", 1);
      character_motion::set_float(g.animator_, "yi_dong", 4.0f);
    }
    character_motion::face(g.owner(), g.nv_jiao_mu_biao, true);
    fire(g, dt);
  }

  /// A second of rising, then a shot every 0.2 s: the next of three gunshot sounds and the flash.
  template <class G>
  static void fire(G& g, float dt) {
    g.zhan_qi_dong_hua_ji_si_qi += dt;
    if (g.zhan_qi_dong_hua_ji_si_qi < rise_time) return;
    g.mei_yi_qiang_ji_shi_qi += dt;
    if (g.mei_yi_qiang_ji_shi_qi <= shot_interval) return;
    const auto i = static_cast<std::size_t>(g._AudioSource_ID);
    if (i < g._AudioSource.size())
      if (auto* s = g._AudioSource[i].get()) s->play();
    g._AudioSource_ID = g._AudioSource_ID >= 2 ? 0 : g._AudioSource_ID + 1;
    if (auto* flash = g.qiang_kou_te_xiao.get()) flash->play();
    g.mei_yi_qiang_ji_shi_qi = 0.0f;
  }

  /// The fall: reported once with the shot that brought it down, then the corpse.
  template <class G>
  static void die(G& g) {
    const bool moving = g.agent_ && g.agent_->enabled && g.agent_->speed > 0.1f;
    character_motion::show(g.ying_zi, false);
    character_motion::agent_on(g.agent_, false);
    g.huo_zhe = false;
    // A target's fall is one of the kills the mission waits for; the tallies lower its goal by it.
    mission_events::report(
        {.kind = mission_event_kind::death, .target = g.mission_kind(), .by = g.hit_by, .moving = moving, .marked = g.mu_biao_K});
    lie_down(g);
  }

  /// The corpse's look and tag, without counting anything: the end of a fall, and a body the level
  /// put there.
  template <class G>
  static void lie_down(G& g) {
    character_motion::show(g.ying_zi, false);
    g.owner().set_tag("guai_wu_si_wang");
    character_motion::show(g.gan_tan_hao, false);
    character_motion::show(g.wem_hao, false);
    if (g.mu_biao_K) character_motion::show(g.miao_zhun_te_xiao, false);
    character_motion::set_int(g.animator_, "dong_hua", 10);
    character_motion::set_float(g.animator_, "yi_dong",
                                g.dang_qian_duo_bi_dian_ID == 1 ? 1.0f : static_cast<float>(g.ji_zhong_bu_wei));
  }
};

}  // namespace game
