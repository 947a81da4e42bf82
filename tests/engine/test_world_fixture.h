#pragma once
// A world over the test content (tests/data/content) with the engine's classes and a few test
// components, and a fresh data directory per test.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/components/engine_classes.h"
#include "engine/core/messages.h"
#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scene_document.h"

namespace test_support {

/// Counts its lifecycle calls and the messages it hears; references another object and a sibling.
class probe : public engine::component_of<probe> {
 public:
  static void describe(engine::class_builder<probe>& b) {
    b.field("hits", &probe::hits)
        .field("last_damage", &probe::last_damage)
        .field("setups", &probe::setups)
        .field("steps", &probe::steps)
        .field("contacts", &probe::contacts)
        .field("events", &probe::events)
        .field("buddy", &probe::buddy)
        .field("route", &probe::route)
        .field("speed", &probe::speed)
        .op("ji_zhong", &probe::ji_zhong)
        .op_int("ji_zhong", &probe::ji_zhong_damage)
        .op("ping", &probe::ping);
  }
  void setup() override { ++setups; }
  void step() override { ++steps; }
  void on_contact(engine::object&) override { ++contacts; }
  void ji_zhong() { ++hits; }
  void ji_zhong_damage(int d) {
    ++hits;
    last_damage = d;
  }
  void ping() { events.push_back("ping@" + std::to_string(steps)); }
  int hits = 0;
  int last_damage = 0;
  int setups = 0;
  int steps = 0;
  int contacts = 0;
  std::vector<std::string> events;
  engine::obj_ref buddy;
  std::vector<engine::vec3> route;
  float speed = 1.0f;
};

/// A second class with a handler of the same name, to show a message reaching both.
class echo : public engine::component_of<echo> {
 public:
  static void describe(engine::class_builder<echo>& b) { b.field("heard", &echo::heard).op_int("ji_zhong", &echo::ji_zhong); }
  void ji_zhong(int d) { heard += d; }
  int heard = 0;
};

inline std::string content_dir() { return std::string(SNIPER_TEST_DATA_DIR) + "/content"; }

inline engine::class_registry& registry() {
  static engine::class_registry r = [] {
    engine::class_registry reg;
    engine::register_engine_classes(reg);
    reg.add<probe>("probe");
    reg.add<echo>("echo");
    return reg;
  }();
  return r;
}

struct world_fixture {
  engine::statics_registry statics;
  std::unique_ptr<engine::world> w;

  explicit world_fixture(bool deterministic = true) {
    engine::world_config cfg;
    cfg.content_dir = content_dir();
    cfg.open_store = false;
    cfg.deterministic = deterministic;
    w = std::make_unique<engine::world>(registry(), statics, cfg);
  }
  engine::scene& scene() { return w->current_scene(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) w->frame(1.0f / 60.0f);
  }
  /// Builds objects from JSON text ({"objects": [...]}) into the current scene; "" or the error.
  std::string add(const std::string& text) {
    engine::scene_document doc;
    std::string err = engine::parse_scene_document(content_dir(), "test.json", text, doc);
    if (err.empty()) err = engine::build_scene_objects(scene(), doc, registry());
    return err;
  }
};

}  // namespace test_support
