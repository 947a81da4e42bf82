#pragma once
// A yard (tests/data/content/scenes/char_yard.json) with navigation, into which a case places the
// characters it needs from their real templates, plus the small verbs the character suites share:
// a noise, a frozen stretch of play, frames until something holds.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/components/animator.h"
#include "engine/components/audio_source.h"
#include "engine/components/nav_agent.h"
#include "engine/components/particle_emitter.h"
#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "game/characters/TU_guai_wu__zhu_yao_mu_biao.h"
#include "game/characters/jin_wei_GAO_KONG.h"
#include "game/characters/jing_wei.h"
#include "game/characters/ju_ji_shou.h"
#include "game/characters/zhu_yao_mu_biao_guai.h"
#include "game/mission/GM_HB.h"
#include "game/mission/GM_YS.h"
#include "game/mission/GM_he_bian.h"
#include "game/player/UI_wan_jia.h"
#include "game/state/dan_li.h"
#include "game_world_fixture.h"

namespace char_test {

using json = nlohmann::json;

constexpr int fps = 60;

inline std::string yard_text() {
  std::ifstream in(std::string(SNIPER_TEST_DATA_DIR) + "/content/scenes/char_yard.json");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

/// One character object from a template: {"name", "template", "position", "components": {class: fields}}.
inline json character(const std::string& name, const std::string& templ, engine::vec3 at, json fields = json::object()) {
  json o = {{"name", name}, {"template", templ}, {"position", {at.x, at.y, at.z}}};
  if (!fields.empty()) o["components"] = {{templ, fields}};
  return o;
}

struct yard {
  game_test::game_world gw;

  /// The yard on `level` with `cast` in it, navigation built and everything set up (one frame run).
  explicit yard(const json& cast, int level = 0) {
    game::dan_li::dang_qian_guan_ka = level;
    EXPECT_EQ(gw.add(yard_text()), "");
    EXPECT_EQ(gw.add(json({{"objects", cast}}).dump()), "");
    gw.scene().build_navigation();
    gw.frames(1);
  }

  /// The object of that name, or at that path ("g/wen_hao").
  engine::object& at(const std::string& name) {
    engine::object* o = name.find('/') == std::string::npos ? gw.scene().find(name) : gw.scene().find_path(name);
    EXPECT_NE(o, nullptr) << name;
    if (!o) throw std::runtime_error("no object " + name);
    return *o;
  }
  template <class C>
  C& get(const std::string& name) {
    C* c = at(name).get<C>();
    if (!c) throw std::runtime_error("no component on " + name);
    return *c;
  }
  engine::animator& anim(const std::string& name) { return get<engine::animator>(name); }
  int dong_hua(const std::string& name) { return anim(name).get_int("dong_hua"); }
  bool shown(const std::string& path) {
    engine::object* o = gw.scene().find_path(path);
    return o && o->active();
  }
  void frames(int n) { gw.frames(n); }
  void seconds(float s) { gw.frames(static_cast<int>(s * fps + 0.5f)); }
  /// Frames until `done` holds (at most `limit`); the count, or limit + 1 if it never did.
  template <class F>
  int frames_until(F done, int limit = 60 * 60) {
    for (int i = 1; i <= limit; ++i) {
      gw.frames(1);
      if (done()) return i;
    }
    return limit + 1;
  }
  /// Play frozen for `n` frames, as an open panel or the kill sequence holds it.
  void frozen(int n) {
    game::dan_li::kai_qi_jie_mian_cao_zuo = true;
    gw.frames(n);
    game::dan_li::kai_qi_jie_mian_cao_zuo = false;
  }
};

/// A bullet lands by the character, as the rifle reports it.
template <class C>
void noise(C& c, engine::vec3 where) {
  c.zi_dan_da_dao_fu_jin_K = true;
  c.dang_qian_mu_biao = where;
}

}  // namespace char_test
