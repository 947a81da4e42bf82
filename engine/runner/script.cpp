#include "engine/runner/script.h"

#include <algorithm>
#include <sstream>

#include "engine/components/camera.h"
#include "engine/components/collider.h"
#include "engine/components/ui_rect.h"
#include "engine/components/ui_widgets.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace engine {

namespace {
const char* const action_names[] = {"touch_down", "touch_move", "touch_up", "press", "key_down",
                                    "key_up", "mouse_move", "mouse_down", "mouse_up", "look_at"};

bool is_point(const nlohmann::json& j, std::size_t n) {
  if (!j.is_array() || j.size() != n) return false;
  return std::all_of(j.begin(), j.end(), [](const nlohmann::json& e) { return e.is_number(); });
}

std::string check_action(const std::string& name, const nlohmann::json& v, const nlohmann::json& line) {
  if (name == "touch_down" || name == "touch_move") {
    if (!is_point(v, 2) && !(name == "touch_down" && v.is_string()))
      return name + ": expected [x, y]" + std::string(name == "touch_down" ? " or an object name" : "");
    if (line.contains("id") && !line["id"].is_number_integer()) return "id: expected a whole number";
  } else if (name == "touch_up" || name == "mouse_down" || name == "mouse_up") {
    if (!v.is_number_integer()) return name + ": expected a whole number";
    if (name != "touch_up" && (v.get<int>() < 0 || v.get<int>() > 2)) return name + ": button must be 0, 1 or 2";
  } else if (name == "press" || name == "key_down" || name == "key_up") {
    if (!v.is_string() || v.get<std::string>().empty()) return name + ": expected a name";
  } else if (name == "mouse_move") {
    if (!is_point(v, 2)) return name + ": expected [x, y]";
  } else if (name == "look_at") {
    if (!is_point(v, 3) && !v.is_string()) return name + ": expected [x, y, z] or an object name";
  }
  return "";
}
}  // namespace

std::string script::parse(const std::string& text, const std::string& file_label) {
  file_ = file_label;
  actions_.clear();
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    const std::string at = file_label + ":" + std::to_string(number) + ": ";
    auto j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return at + "expected one JSON object on the line";
    if (!j.contains("frame") || !j["frame"].is_number_integer() || j["frame"].get<long long>() < 0)
      return at + "\"frame\": expected a whole number from 0";
    std::string found;
    for (auto it = j.begin(); it != j.end(); ++it) {
      const std::string& k = it.key();
      if (k == "frame" || k == "id") continue;
      if (std::find(std::begin(action_names), std::end(action_names), k) == std::end(action_names))
        return at + "unknown action \"" + k + "\"";
      if (!found.empty()) return at + "one action per line (found \"" + found + "\" and \"" + k + "\")";
      found = k;
    }
    if (found.empty()) return at + "no action on the line";
    const std::string err = check_action(found, j[found], j);
    if (!err.empty()) return at + err;
    actions_.push_back({j["frame"].get<long long>(), number, j});
  }
  std::stable_sort(actions_.begin(), actions_.end(),
                   [](const script_action& a, const script_action& b) { return a.frame < b.frame; });
  return "";
}

vec3 aim_point_of(const object& o) {
  if (const auto* c = o.get<collider>(); c && c->id() != 0) {
    const auto [lo, hi] = c->world_bounds();
    return (lo + hi) * 0.5f;
  }
  if (const auto* c = o.get_in_children<collider>(); c && c->id() != 0) {
    const auto [lo, hi] = c->world_bounds();
    return (lo + hi) * 0.5f;
  }
  return o.position();
}

bool screen_point_of(world& w, const std::string& name, vec2& out) {
  object* o = w.current_scene().find(name);
  if (!o) return false;
  if (const auto* r = o->get<ui_rect>()) {
    out = r->canvas_position();
    return true;
  }
  const camera* cam = camera::main_of(w.current_scene());
  if (!cam) return false;
  const glm::vec4 clip = cam->projection(canvas_size.x / canvas_size.y) * cam->view_matrix() *
                         glm::vec4(aim_point_of(*o), 1.0f);
  if (clip.w <= 0) return false;
  out = vec2((clip.x / clip.w * 0.5f + 0.5f) * canvas_size.x, (clip.y / clip.w * 0.5f + 0.5f) * canvas_size.y);
  return true;
}

std::string script::apply(world& w, long long frame, const look_at_hook& look_at) const {
  auto first = std::lower_bound(actions_.begin(), actions_.end(), frame,
                                [](const script_action& a, long long f) { return a.frame < f; });
  for (auto it = first; it != actions_.end() && it->frame == frame; ++it) {
    const auto& j = it->action;
    const std::string at = file_ + ":" + std::to_string(it->line) + ": ";
    const int id = j.contains("id") ? j["id"].get<int>() : 0;
    if (j.contains("touch_down")) {
      vec2 p;
      if (j["touch_down"].is_string()) {
        if (!screen_point_of(w, j["touch_down"].get<std::string>(), p))
          return at + "touch_down: no object \"" + j["touch_down"].get<std::string>() + "\" on screen";
      } else {
        p = vec2(j["touch_down"][0].get<float>(), j["touch_down"][1].get<float>());
      }
      w.input.touch_down(id, p);
    } else if (j.contains("touch_move")) {
      w.input.touch_move(id, vec2(j["touch_move"][0].get<float>(), j["touch_move"][1].get<float>()));
    } else if (j.contains("touch_up")) {
      w.input.touch_up(j["touch_up"].get<int>());
    } else if (j.contains("press")) {
      const std::string name = j["press"].get<std::string>();
      object* o = w.current_scene().find(name);
      auto* b = o ? o->get<ui_button>() : nullptr;
      if (!b) return at + "press: no button \"" + name + "\" in the scene";
      if (o->active()) b->press();
    } else if (j.contains("key_down")) {
      w.input.key_down(j["key_down"].get<std::string>());
    } else if (j.contains("key_up")) {
      w.input.key_up(j["key_up"].get<std::string>());
    } else if (j.contains("mouse_move")) {
      w.input.add_mouse_motion(vec2(j["mouse_move"][0].get<float>(), j["mouse_move"][1].get<float>()));
    } else if (j.contains("mouse_down")) {
      w.input.mouse_down(j["mouse_down"].get<int>());
    } else if (j.contains("mouse_up")) {
      w.input.mouse_up(j["mouse_up"].get<int>());
    } else if (j.contains("look_at")) {
      vec3 target;
      if (j["look_at"].is_string()) {
        object* o = w.current_scene().find(j["look_at"].get<std::string>());
        if (!o) return at + "look_at: no object \"" + j["look_at"].get<std::string>() + "\"";
        target = aim_point_of(*o);
      } else {
        target = vec3(j["look_at"][0].get<float>(), j["look_at"][1].get<float>(), j["look_at"][2].get<float>());
      }
      if (!look_at || !look_at(w, target)) return at + "look_at: nothing in this scene turns the view";
    }
  }
  return "";
}

}  // namespace engine
