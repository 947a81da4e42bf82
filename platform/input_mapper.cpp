#include "platform/input_mapper.h"

#include <SDL.h>

#include "engine/components/camera.h"
#include "engine/components/ui_rect.h"
#include "engine/components/ui_widgets.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace platform {

using engine::vec2;

vec2 window_to_canvas(vec2 p, vec2 size) {
  if (size.x <= 0 || size.y <= 0) return vec2(0);
  return vec2(p.x / size.x * engine::canvas_size.x, (1.0f - p.y / size.y) * engine::canvas_size.y);
}

std::string key_name(std::int32_t k) {
  if (k >= SDLK_a && k <= SDLK_z) return std::string(1, static_cast<char>('A' + (k - SDLK_a)));
  if (k >= SDLK_0 && k <= SDLK_9) return std::string(1, static_cast<char>('0' + (k - SDLK_0)));
  if (k >= SDLK_F1 && k <= SDLK_F12) return "F" + std::to_string(k - SDLK_F1 + 1);
  switch (k) {
    case SDLK_SPACE: return "Space";
    case SDLK_ESCAPE: return "Escape";
    case SDLK_RETURN: return "Return";
    case SDLK_TAB: return "Tab";
    case SDLK_LSHIFT: return "LeftShift";
    case SDLK_LCTRL: return "LeftControl";
    case SDLK_UP: return "Up";
    case SDLK_DOWN: return "Down";
    case SDLK_LEFT: return "Left";
    case SDLK_RIGHT: return "Right";
    default: return "";
  }
}

int input_mapper::finger_id(std::int64_t f, bool create) {
  if (auto it = fingers_.find(f); it != fingers_.end()) return it->second;
  if (!create) return -1;
  // The smallest free id, so a game reading touch ids sees small stable numbers.
  int id = 1;
  for (bool taken = true; taken; ++id) {
    taken = false;
    for (const auto& [k, v] : fingers_) taken |= v == id;
    if (!taken) break;
  }
  fingers_[f] = id;
  return id;
}

void input_mapper::pointer_down(engine::world& w, int id, vec2 p) {
  w.input.touch_down(id, p);
  w.input.set_mouse_position(p);
  engine::ui_button* b = engine::button_at(w.current_scene(), p);
  pressed_on_[id] = b;
  pressed_serial_[id] = b ? b->owner().id() : 0;
}

void input_mapper::pointer_move(engine::world& w, int id, vec2 p) {
  w.input.touch_move(id, p);
  w.input.set_mouse_position(p);
}

void input_mapper::pointer_up(engine::world& w, int id, vec2 p) {
  w.input.touch_up(id);
  // A tap presses the button it landed on if it also lifts there, as touch screens do.
  auto it = pressed_on_.find(id);
  if (it == pressed_on_.end()) return;
  engine::ui_button* landed = it->second;
  pressed_on_.erase(it);
  engine::ui_button* now = engine::button_at(w.current_scene(), p);
  if (landed && now == landed && now->owner().id() == pressed_serial_[id]) now->press();
}

void input_mapper::handle(const SDL_Event& e, engine::world& w, vec2 size) {
  switch (e.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (!touch_mode_) return;
      const vec2 p(e.tfinger.x * engine::canvas_size.x, (1.0f - e.tfinger.y) * engine::canvas_size.y);
      const int id = finger_id(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) return;
      if (e.type == SDL_FINGERDOWN) pointer_down(w, id, p);
      else if (e.type == SDL_FINGERMOTION) pointer_move(w, id, p);
      else pointer_up(w, id, p), fingers_.erase(e.tfinger.fingerId);
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return;  // already seen as a finger
      const vec2 p = window_to_canvas(vec2(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), size);
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      if (touch_mode_) {
        if (e.button.button != SDL_BUTTON_LEFT) return;
        if (down) pointer_down(w, 0, p), mouse_touching_ = true;
        else if (mouse_touching_) pointer_up(w, 0, p), mouse_touching_ = false;
        return;
      }
      const int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
                  : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
      if (b < 0) return;
      if (down) w.input.mouse_down(b);
      else w.input.mouse_up(b);
      if (!w.input.cursor_locked && b == 0) {
        if (down) {
          engine::ui_button* hit = engine::button_at(w.current_scene(), p);
          pressed_on_[0] = hit;
          pressed_serial_[0] = hit ? hit->owner().id() : 0;
        } else {
          auto it = pressed_on_.find(0);
          if (it != pressed_on_.end()) {
            engine::ui_button* now = engine::button_at(w.current_scene(), p);
            if (it->second && now == it->second && now->owner().id() == pressed_serial_[0]) now->press();
            pressed_on_.erase(it);
          }
        }
      }
      return;
    }
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      const vec2 p = window_to_canvas(vec2(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), size);
      if (touch_mode_) {
        if (mouse_touching_) pointer_move(w, 0, p);
        return;
      }
      w.input.set_mouse_position(p);
      // Through a scope the same hand movement should turn the view less.
      const engine::camera* cam = engine::camera::main_of(w.current_scene());
      const bool scoped = cam && cam->field_of_view < 20.0f;
      const float k = scoped ? tuning_.scope_sensitivity : tuning_.look_sensitivity;
      const float dy = static_cast<float>(-e.motion.yrel) * (tuning_.invert_y ? -1.0f : 1.0f);
      w.input.add_mouse_motion(vec2(static_cast<float>(e.motion.xrel), dy) * k);
      return;
    }
    case SDL_MOUSEWHEEL:
      w.input.scroll += e.wheel.preciseY;
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) return;
      const std::string name = key_name(e.key.keysym.sym);
      if (name.empty()) return;
      if (e.type == SDL_KEYDOWN) w.input.key_down(name);
      else w.input.key_up(name);
      return;
    }
    default:
      return;
  }
}

void input_mapper::release_all(engine::world& w) {
  for (const auto& [f, id] : fingers_) w.input.touch_up(id);
  fingers_.clear();
  if (mouse_touching_) w.input.touch_up(0);
  mouse_touching_ = false;
  pressed_on_.clear();
  for (int b = 0; b < 3; ++b) w.input.mouse_up(b);
  const char* keys[] = {"Space", "Escape", "Return", "Tab", "LeftShift", "LeftControl", "Up", "Down", "Left", "Right"};
  for (const char* k : keys) w.input.key_up(k);
  for (char c = 'A'; c <= 'Z'; ++c) w.input.key_up(std::string(1, c));
  for (char c = '0'; c <= '9'; ++c) w.input.key_up(std::string(1, c));
  for (int f = 1; f <= 12; ++f) w.input.key_up("F" + std::to_string(f));
}

void input_mapper::apply_cursor_lock(engine::world& w) {
  const bool want = w.input.cursor_locked && !touch_mode_;
  if (want != relative_) {
    SDL_SetRelativeMouseMode(want ? SDL_TRUE : SDL_FALSE);
    relative_ = want;
  }
}

}  // namespace platform
