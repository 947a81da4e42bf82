#include "engine/scene/input_dispatch.h"

#include "engine/scene/ui_widgets.h"
#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen_point.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
// The desktop cursor's clicks on UI buttons, beside the fingers (whose ids start at 0).
constexpr int cursor_pointer = -1;

std::string prefixed(const input_event& e, const std::string& message) {
  return e.origin.empty() ? message : e.origin + ": " + message;
}

// "guard_a" is the first object of that name; "guard_a/tou" walks on from it through its children's
// names, so a script can aim at one part of a character wherever its level put it.
object* aim_object(const scene& s, std::string_view name) {
  size_t slash = name.find('/');
  object* o = s.find(name.substr(0, slash));
  while (o && slash != std::string_view::npos) {
    name.remove_prefix(slash + 1);
    slash = name.find('/');
    const std::string_view part = name.substr(0, slash);
    object* found = nullptr;
    for (object* ch : o->children())
      if (ch->name() == part) {
        found = ch;
        break;
      }
    o = found;
  }
  return o;
}
}  // namespace

bool input_dispatch::land(world& w, int pointer, vec2 point) {
  ui_button* b = button_at(w.current_scene(), point);
  landed_[pointer] = {b, b ? b->owner().id() : 0};
  return b != nullptr;
}

void input_dispatch::lift(world& w, int pointer, vec2 point) {
  // A tap presses the button it landed on if it also lifts there, as touch screens do.
  auto it = landed_.find(pointer);
  if (it == landed_.end()) return;
  const landing was = it->second;
  landed_.erase(it);
  ui_button* now = button_at(w.current_scene(), point);
  if (was.button && now == was.button && now->owner().id() == was.object_id) now->press();
}

std::string input_dispatch::apply(world& w, const input_event& e) {
  input_state& in = w.input;
  switch (e.kind) {
    case input_kind::touch_down: {
      vec2 p = e.point;
      if (!e.name.empty() && !screen_point_of(w, e.name, p))
        return prefixed(e, "touch_down: no object \"" + e.name + "\" on screen");
      in.touch_down(e.id, p);
      if (e.taps_buttons) {
        in.set_mouse_position(p);
        land(w, e.id, p);
      }
      return "";
    }
    case input_kind::touch_move:
      in.touch_move(e.id, e.point);
      if (e.taps_buttons) in.set_mouse_position(e.point);
      return "";
    case input_kind::touch_up:
      in.touch_up(e.id);
      if (e.taps_buttons) lift(w, e.id, e.point);
      return "";
    case input_kind::press: {
      object* o = w.current_scene().find(e.name);
      auto* b = o ? o->get<ui_button>() : nullptr;
      if (!b) return prefixed(e, "press: no button \"" + e.name + "\" in the scene");
      if (o->active()) b->press();
      return "";
    }
    case input_kind::key_down:
      in.key_down(e.name);
      return "";
    case input_kind::key_up:
      in.key_up(e.name);
      return "";
    case input_kind::mouse_move:
      in.add_mouse_motion(e.point);
      return "";
    case input_kind::mouse_at:
      in.set_mouse_position(e.point);
      return "";
    case input_kind::mouse_down:
    case input_kind::mouse_up: {
      const bool down = e.kind == input_kind::mouse_down;
      if (down) in.mouse_down(e.id);
      else in.mouse_up(e.id);
      // While the cursor is free, a left click on a UI button presses it, and that press is the
      // button's: the game does not also take it for its own (a trigger pulled by the click that
      // closed a panel).
      if (e.id == 0 && down) in.set_left_press_on_button(false);
      if (e.taps_buttons && e.id == 0 && !in.cursor_locked) {
        if (down) in.set_left_press_on_button(land(w, cursor_pointer, e.point));
        else lift(w, cursor_pointer, e.point);
      }
      return "";
    }
    case input_kind::scroll:
      in.scroll += e.amount;
      return "";
    case input_kind::release_all:
      in.release_all();
      landed_.clear();
      return "";
    case input_kind::look_at: {
      vec3 target = e.target;
      if (!e.name.empty()) {
        object* o = aim_object(w.current_scene(), e.name);
        if (!o) return prefixed(e, "look_at: no object \"" + e.name + "\"");
        target = aim_point_of(*o);
      }
      if (!look_at || !look_at(w, target)) return prefixed(e, "look_at: nothing in this scene turns the view");
      return "";
    }
  }
  return "";
}

}  // namespace engine
