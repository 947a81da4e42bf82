#pragma once
// The content check: every scene, template and level of a content folder built headless, without a
// set-up or a frame, and held to what play needs of it. Building finds what the loader refuses (an
// unknown field or component, a value of the wrong kind, a reference that resolves to nothing); on
// top of that the check asks
//   - names: no two objects of one level under one parent share a name, since a path could not tell
//     them apart; each character and prop of a level has a name found nowhere else in its scene, so
//     scripts and the dump find it;
//   - ground: every walker (an object with a navigation agent), cover point and route point stands
//     on the navigation mesh of its scene, within 0.6 m across and 1 m up or down;
//   - view: every character and prop of a level lies inside the rifle's view limits of its level
//     code (the mission table's view set), so the crosshair can reach it from the post;
//   - places: every level file is played by one band of the mission table, and the band's manager
//     lists it in its slot.
// Each fault is one line naming the file, the object and what is wrong.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/components/nav_agent.h"
#include "engine/core/object.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scene_document.h"
#include "engine/scene/screen_point.h"
#include "engine/scene/world.h"
#include "game/mission/level_group.h"
#include "game/mission/mission_table.h"
#include "game/player/UI_wan_jia.h"
#include "game_world_fixture.h"

namespace content_check {

namespace fs = std::filesystem;
using engine::vec3;

/// A level as the check is given it: its file under content/, the scene and the code it is played
/// with, and its text (the file's own, or a test's fixture).
struct level_input {
  std::string file;
  std::string scene;
  int code = 0;
  std::string text;
};

inline std::string read_text(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline std::string at(const std::string& file, const engine::object& o) {
  return file + ": object \"" + o.path() + "\"";
}

// The tags of the characters and props a level puts before the player.
inline bool is_target(const engine::object& o) {
  static const std::set<std::string> tags = {"jin_wei", "te_shu_ren", "ren_G", "yi_wai_wu", "guai_wu", "you_jun"};
  return tags.count(o.tag()) != 0;
}

inline void each_in(engine::object& root, const std::function<void(engine::object&)>& visit) {
  visit(root);
  for (engine::object* c : root.children()) each_in(*c, visit);
}

/// Two objects of one parent (or two top-level objects) by one name.
inline void check_sibling_names(const std::vector<engine::object*>& roots, const std::string& file,
                                std::vector<std::string>& faults) {
  const auto siblings = [&](const std::vector<engine::object*>& list, const std::string& where) {
    std::map<std::string, int> seen;
    for (const engine::object* o : list)
      if (++seen[o->name()] == 2) faults.push_back(where + ": two objects named \"" + o->name() + "\"");
  };
  siblings(roots, file);
  for (engine::object* r : roots)
    each_in(*r, [&](engine::object& o) { siblings(o.children(), at(file, o) + ": children"); });
}

/// The objects a field of the walkers names as cover or route points.
inline std::vector<engine::object*> spots_named_by(engine::object& o, const engine::scene& s) {
  std::vector<engine::object*> out;
  for (const auto& c : o.components())
    for (const char* field : {"duo_bi_dian_zhan", "xun_luo_lu_xian"}) {
      const engine::field_info* fi = c->info().field(field);
      if (!fi) continue;
      const engine::json list = fi->read(c.get());
      if (!list.is_array()) continue;
      for (const auto& p : list)
        if (p.is_string())
          if (engine::object* spot = s.find_path(p.get<std::string>())) out.push_back(spot);
    }
  return out;
}

/// Walkers, cover points and route points under `root` on the scene's walkable ground.
inline void check_ground(engine::scene& s, engine::object& root, const std::string& file,
                         std::vector<std::string>& faults) {
  const engine::nav_mesh& nav = s.navigation();
  std::vector<engine::object*> spots;
  each_in(root, [&](engine::object& o) {
    if (o.get<engine::nav_agent>() || o.get("zhan_dou_dian_shu_xing")) spots.push_back(&o);
    for (engine::object* p : spots_named_by(o, s)) spots.push_back(p);
  });
  std::set<const engine::object*> done;
  for (engine::object* o : spots) {
    if (!done.insert(o).second) continue;
    const vec3 p = o->position();
    const auto on = nav.nearest_point(p);
    const bool fits = on && glm::length(glm::vec2(on->x - p.x, on->z - p.z)) < 0.6f && std::abs(on->y - p.y) < 1.0f;
    if (fits) continue;
    const std::string nearest = on ? fmt::format(" (the nearest is at {:.1f}, {:.1f}, {:.1f})", on->x, on->y, on->z) : "";
    faults.push_back(at(file, *o) + fmt::format(" at {:.1f}, {:.1f}, {:.1f} is not on walkable ground{}", p.x, p.y, p.z, nearest));
  }
}

/// Every character and prop under `level` inside the view limits of `view` from the scene's rifle.
inline void check_view(engine::scene& s, engine::object& level, const game::view_set& view, const std::string& file,
                       std::vector<std::string>& faults) {
  const game::UI_wan_jia* rig = s.find_component<game::UI_wan_jia>();
  if (!rig || !rig->wan_jia_mo_xing) {
    faults.push_back(file + ": the scene has no rifle to see the level from");
    return;
  }
  const engine::object* body = rig->wan_jia_mo_xing.get();
  const engine::object* eye = rig->she_ying_ji ? rig->she_ying_ji.get() : body;
  const engine::quat to_parent = glm::inverse(body->parent() ? body->parent()->rotation() : engine::quat(1, 0, 0, 0));
  for (engine::object* o : level.children()) {
    if (!is_target(*o)) continue;
    const vec3 d = to_parent * glm::normalize(engine::aim_point_of(*o) - eye->position());
    // Pitch is down positive, as the rifle turns.
    const float pitch = -glm::degrees(std::asin(std::clamp(d.y, -1.0f, 1.0f)));
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    if (pitch >= view.pitch_min && pitch <= view.pitch_max && yaw >= static_cast<float>(view.yaw_min) &&
        yaw <= static_cast<float>(view.yaw_max))
      continue;
    faults.push_back(at(file, *o) + fmt::format(" lies at pitch {:.1f}, yaw {:.1f}, outside the view from the {} "
                                                "(pitch {} to {}, yaw {} to {})",
                                                pitch, yaw, view.place, view.pitch_min, view.pitch_max, view.yaw_min,
                                                view.yaw_max));
  }
}

/// A scene built as its file says, without its set-ups, with its navigation.
struct built_scene {
  game_test::game_world w;
  std::unique_ptr<engine::scene> s;
  std::vector<engine::object*> roots;
  std::string error;

  built_scene(const std::string& content, const std::string& name) : w(content) {
    s = std::make_unique<engine::scene>(*w.w, name);
    engine::scene_document doc;
    error = engine::read_scene_document(content, "scenes/" + name + ".json", doc);
    if (error.empty()) error = engine::build_scene_objects(*s, doc, w.w->classes(), &roots);
    if (error.empty()) s->build_navigation();
  }
};

/// One level built into its scene and checked; the level goes again after.
inline void check_level(built_scene& b, const level_input& level, std::vector<std::string>& faults) {
  engine::scene_document doc;
  std::string err = engine::parse_scene_document(b.w.w->config().content_dir, level.file,
                                                 "{\"objects\": [" + level.text + "]}", doc);
  if (err.empty()) {
    game::apply_level_defaults(doc.root["objects"][0]);
    std::vector<engine::object*> made;
    err = engine::build_scene_objects(*b.s, doc, b.w.w->classes(), &made);
    if (err.empty()) {
      engine::object& root = *made.front();
      check_sibling_names({&root}, level.file, faults);
      for (engine::object* o : root.children()) {
        if (!is_target(*o)) continue;
        // Twins inside the level are told above, as siblings.
        const std::string inside = root.path() + "/";
        bool elsewhere = false;
        for (const auto& other : b.s->objects())
          elsewhere |= other->name() == o->name() && !other->destroyed() && other->path().rfind(inside, 0) != 0;
        if (elsewhere) faults.push_back(at(level.file, *o) + ": its name is not the only one in scene \"" + level.scene + "\"");
      }
      check_ground(*b.s, root, level.file, faults);
      check_view(*b.s, root, game::view_for(level.scene, level.code), level.file, faults);
      b.s->destroy(root);
      b.s->sweep_destroyed();
    }
  }
  if (!err.empty()) faults.push_back(err);
}

/// A scene's own objects checked: names and ground.
inline void check_scene(built_scene& b, const std::string& name, std::vector<std::string>& faults) {
  if (!b.error.empty()) {
    faults.push_back(b.error);
    return;
  }
  // The worlds' scenery repeats names among siblings (a jetty's piles, a wall's windows) that nothing
  // finds by path; a scene is held to its ground only.
  const std::string file = "scenes/" + name + ".json";
  if (b.s->navigation().empty()) return;
  for (engine::object* r : b.roots) check_ground(*b.s, *r, file, faults);
}

/// Every level file of the content folder with the band, scene and code that play it.
inline std::vector<level_input> shipped_levels(const std::string& content, std::vector<std::string>& faults) {
  std::vector<level_input> out;
  const fs::path dir = fs::path(content) / "templates" / "levels";
  std::set<std::string> claimed;
  for (const game::mission_band& b : game::mission_bands) {
    std::vector<int> codes;
    for (int c = b.codes.first; c <= b.codes.last; ++c) codes.push_back(c);
    if (b.set_up_only) codes.push_back(*b.set_up_only);
    for (int code : codes) {
      const std::string name = game::level_template(b, code);
      const fs::path p = fs::path(content) / game::level_file(name);
      if (!fs::is_regular_file(p)) continue;
      claimed.insert(p.filename().string());
      out.push_back({game::level_file(name), b.scene, code, read_text(p)});
    }
  }
  if (fs::is_directory(dir))
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().extension() == ".json" && !claimed.count(e.path().filename().string()))
        faults.push_back("templates/levels/" + e.path().filename().string() +
                         ": no band of the mission table plays this level");
  return out;
}

/// The band's manager in the scene lists the level's template in the level's slot.
inline void check_manager_lists(built_scene& b, const level_input& level, std::vector<std::string>& faults) {
  const game::mission_band* band = game::band_at(level.scene, level.code);
  if (!band) return;
  engine::component* manager = b.s->find_component_of_class(band->manager);
  const engine::field_info* slots = manager ? manager->info().field("guan_ka") : nullptr;
  if (!slots) return;
  const engine::json list = slots->read(manager);
  const int slot = game::template_index(*band, level.code);
  const std::string want = game::level_template(*band, level.code);
  if (!list.is_array() || slot < 0 || static_cast<std::size_t>(slot) >= list.size() || list[static_cast<std::size_t>(slot)] != want)
    faults.push_back("scenes/" + level.scene + ".json: " + band->manager + ".guan_ka[" + std::to_string(slot) +
                     "] does not name \"" + want + "\", the template of level " + std::to_string(level.code));
}

inline nlohmann::json read_json(const fs::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, false);
}

/// The classes a template's "wiring" blocks write into, anywhere in it, each as an empty component.
inline void collect_wired_classes(const nlohmann::json& j, nlohmann::json& classes) {
  if (j.is_object()) {
    if (auto w = j.find("wiring"); w != j.end() && w->is_object())
      for (const auto& [cls, fields] : w->items()) classes[cls] = nlohmann::json::object();
    for (const auto& [key, value] : j.items()) collect_wired_classes(value, classes);
  } else if (j.is_array()) {
    for (const auto& value : j) collect_wired_classes(value, classes);
  }
}

/// Every template outside levels/ built on its own under a host, as a spawn makes it; returns how many.
inline int check_templates(const std::string& content, std::vector<std::string>& faults) {
  game_test::game_world w(content);
  const fs::path root = fs::path(content) / "templates";
  int built = 0;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (!e.is_regular_file() || e.path().extension() != ".json") continue;
    std::string name = fs::relative(e.path(), root).replace_extension().generic_string();
    if (name.rfind("levels/", 0) == 0) continue;
    engine::scene s(*w.w, "template_check");
    engine::scene_document doc;
    // Under a host, as a spawn puts it under a parent ("../" in a missile is its helicopter), beside
    // a bare component of every class the template wires itself into, as its scene would hold.
    const nlohmann::json made = {{"name", "t"}, {"template", name}};
    nlohmann::json objects = nlohmann::json::array({{{"name", "host"}, {"children", {made}}}});
    nlohmann::json wired = nlohmann::json::object();
    const nlohmann::json file = read_json(e.path());
    collect_wired_classes(file, wired);
    // A wired class may be a parameter ("{manager}"): the template's own default names it.
    nlohmann::json named = nlohmann::json::object();
    for (const auto& [cls, none] : wired.items()) {
      std::string c = cls;
      if (file.is_object() && file.contains("parameters") && file["parameters"].is_object())
        for (const auto& [key, value] : file["parameters"].items())
          if (value.is_string() && c == "{" + key + "}") c = value.get<std::string>();
      named[c] = none;
    }
    wired = named;
    if (!wired.empty()) {
      nlohmann::json holder = nlohmann::json::object();
      holder["name"] = "wired";
      holder["components"] = wired;
      objects.insert(objects.begin(), holder);
    }
    const nlohmann::json text = {{"objects", objects}};
    std::string err = engine::parse_scene_document(content, "templates/" + name + ".json", text.dump(), doc);
    if (err.empty()) err = engine::build_scene_objects(s, doc, w.w->classes());
    if (!err.empty()) faults.push_back(err);
    ++built;
  }
  return built;
}

}  // namespace content_check
