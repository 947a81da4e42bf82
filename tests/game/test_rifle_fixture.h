#pragma once
// Worlds for the rifle rig's tests: the real content (the rig template, the range scene, the character
// templates) plus a probe that records the hits it is sent, and short ways to touch, click and read.
#include <gtest/gtest.h>

#include <string>

#include "engine/components/audio_source.h"
#include "engine/scene/camera.h"
#include "engine/components/particle_emitter.h"
#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/runner/script.h"
#include "game/game_classes.h"
#include "game/player/UI_wan_jia.h"
#include "game_world_fixture.h"

namespace rifle_test {

/// Records the hit messages it hears, as a prop ("yi_wai_wu") or a body part ("ren"...) would get them.
class hit_probe : public engine::component_of<hit_probe> {
 public:
  static void describe(engine::class_builder<hit_probe>& b) {
    b.field("hits", &hit_probe::hits)
        .field("last_damage", &hit_probe::last_damage)
        .op("ji_zhong", &hit_probe::ji_zhong)
        .op_int("ji_zhong", &hit_probe::ji_zhong_damage);
  }
  void ji_zhong() { ++hits; }
  void ji_zhong_damage(int d) {
    ++hits;
    last_damage = d;
  }
  int hits = 0;
  int last_damage = -1;
};

inline engine::class_registry& classes() {
  static const bool added = [] {
    game_test::registries().classes.add<hit_probe>("hit_probe");
    return true;
  }();
  (void)added;
  return game_test::registries().classes;
}

/// A rig on a small stage: ground 10 units below the eye, everything else from the test.
inline std::string rig_scene(const std::string& extra_objects = "", const std::string& rig_fields = "{}") {
  std::string s = R"({"objects": [
    {"name": "floor", "tag": "di_mian", "position": [0, -0.5, 0],
     "components": {"collider": {"shape": "box", "size": [200, 1, 200]}}},
    {"name": "wan_jia", "template": "rig", "position": [0, 10, 0],
     "components": {"UI_wan_jia": )" + rig_fields + R"(}})";
  if (!extra_objects.empty()) s += ",\n" + extra_objects;
  return s + "]}";
}

/// A box collider with a tag and a hit probe, standing on the floor.
inline std::string probe_box(const std::string& name, const std::string& tag, engine::vec3 at, float size = 1.0f) {
  const auto n = [](float v) { return std::to_string(v); };
  return R"({"name": ")" + name + R"(", "tag": ")" + tag + R"(", "position": [)" + n(at.x) + ", " + n(at.y) + ", " +
         n(at.z) + R"(], "components": {"collider": {"shape": "box", "size": [)" + n(size) + ", " + n(size) + ", " + n(size) +
         R"(]}, "hit_probe": {}}})";
}

struct rifle_world : game_test::game_world {
  rifle_world() : game_test::game_world() { classes(); }

  /// Builds the scene text and sets it up (one frame); "" or the loader's error.
  std::string build(const std::string& scene_text) {
    const std::string err = add(scene_text);
    if (err.empty()) frames(1);
    return err;
  }
  std::string load_range() { return w->load_scene_now("range"); }

  game::UI_wan_jia& rig() {
    auto* r = scene().find_component<game::UI_wan_jia>();
    EXPECT_NE(r, nullptr);
    return *r;
  }
  engine::object& obj(const std::string& name) {
    engine::object* o = scene().find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  template <class C>
  C& comp(const std::string& name) {
    C* c = obj(name).get<C>();
    EXPECT_NE(c, nullptr) << name;
    return *c;
  }
  /// The screen point of a control, as the script's touch by name finds it.
  engine::vec2 point_of(const std::string& name) {
    engine::vec2 p{0.0f};
    EXPECT_TRUE(engine::screen_point_of(*w, name, p)) << name;
    return p;
  }
  void touch(int id, engine::vec2 p) { w->input.touch_down(id, p); }
  void move(int id, engine::vec2 p) { w->input.touch_move(id, p); }
  void lift(int id) { w->input.touch_up(id); }
  /// A finger lands on the control, stays a frame and lifts.
  void tap(const std::string& control, int id = 0) {
    touch(id, point_of(control));
    frames(1);
    lift(id);
    frames(2);
  }
  bool aim(engine::vec3 target) { return game::look_at(*w, target); }
  bool aim(const std::string& name) { return game::look_at(*w, engine::aim_point_of(obj(name))); }
  float fov() { return rig()._Camera_->field_of_view; }
  int plays(const std::string& sound_object) { return comp<engine::audio_source>(sound_object).play_count; }
  int bursts(const std::string& effect_object) { return comp<engine::particle_emitter>(effect_object).play_count; }
  /// Frames until `done` holds (at most `limit`); the count, or limit + 1 if it never did.
  template <class F>
  int frames_until(F done, int limit = 2000) {
    for (int i = 1; i <= limit; ++i) {
      frames(1);
      if (done()) return i;
    }
    return limit + 1;
  }
};

}  // namespace rifle_test
