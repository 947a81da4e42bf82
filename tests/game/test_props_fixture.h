#pragma once
// A world holding one of the props' fixtures, with helpers to move the characters about and read
// what the props did to them. The characters' own behaviour is held still: it is not under test
// here, and a lured guard walking off would move it across the very radius a case measures.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/components/animator.h"
#include "engine/scene/collider.h"
#include "engine/components/particle_emitter.h"
#include "engine/core/messages.h"
#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "game/characters/TU_guai_wu__zhu_yao_mu_biao.h"
#include "game/characters/jing_wei.h"
#include "game/mission/GM_HB.h"
#include "game/mission/GM_YS.h"
#include "game/state/dan_li.h"
#include "game_world_fixture.h"

namespace prop_test {

inline std::string fixture_text(const std::string& name) {
  std::ifstream in(std::string(SNIPER_TEST_DATA_DIR) + "/content/scenes/" + name + ".json");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct prop_world {
  game_test::game_world gw;

  /// The fixture `name` loaded on level `level` and set up (one frame run).
  explicit prop_world(const std::string& name, int level = 0) {
    game::dan_li::dang_qian_guan_ka = level;
    const std::string text = fixture_text(name);
    EXPECT_FALSE(text.empty()) << name;
    EXPECT_EQ(gw.add(text), "");
    gw.frames(1);
    for (const auto& o : gw.scene().objects()) {
      if (auto* g = o->get<game::jing_wei>()) g->enabled = false;
      if (auto* t = o->get<game::TU_guai_wu__zhu_yao_mu_biao>()) t->enabled = false;
    }
  }

  engine::object& at(const std::string& path) {
    engine::object* o = gw.scene().find_path(path);
    EXPECT_NE(o, nullptr) << path;
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  bool exists(const std::string& path) { return gw.scene().find_path(path) != nullptr; }
  template <class T>
  T& get(const std::string& path) {
    T* c = at(path).get<T>();
    if (!c) throw std::runtime_error("no component on " + path);
    return *c;
  }
  game::jing_wei& guard() { return get<game::jing_wei>("g"); }
  game::TU_guai_wu__zhu_yao_mu_biao& target() { return get<game::TU_guai_wu__zhu_yao_mu_biao>("t"); }
  /// Puts the object at `offset` from the object `from`.
  void place(const std::string& path, const std::string& from, engine::vec3 offset) {
    at(path).set_position(at(from).position() + offset);
  }
  void hit(const std::string& path) { engine::deliver(at(path), "ji_zhong"); }
  bool shown(const std::string& path) { return at(path).active_self(); }
  bool collider_on(const std::string& path) { return get<engine::collider>(path).enabled; }
  static int accidents() { return game::GM_HB::yi_wai_ji_sha_shu_liang; }
};

}  // namespace prop_test
