/*
 * Translates SDL events into engine input events and queues them in the sink. handle takes one of
 * two paths by touch_mode_: fingers and the left mouse button become touches with small ids, or
 * the mouse gives buttons, a pointer position and, while relative_ is set, view turns; wheel and
 * keys are the same in both. The finger map and mouse_touching_ pair each touch's move and up with
 * its down, and release_all resets them. apply_cursor_lock keeps relative_ in step with the lock
 * the game asks for.
 */
#include "platform/input_mapper.h"

#include <SDL.h>

#include "engine/scene/ui_rect.h"
#include "engine/services/input_sink.h"

namespace platform {

using engine::vec2;

vec2 window_to_canvas(vec2 p, vec2 size) {
  // A window without area gives the origin instead of a division by zero.
  if (size.x <= 0 || size.y <= 0) return vec2(0);
  const engine::vec4 view = engine::canvas_view_for(size);
  // Y flips because the window counts down and the canvas up: in a 1280x720 window, pixel (640,
  // 180) lands half way across the view and three quarters of the way up.
  return vec2(view.x + p.x / size.x * view.z, view.y + (1.0f - p.y / size.y) * view.w);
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
  // A move or up whose down was never recorded, or was forgotten by release_all, gives -1, and
  // handle drops it.
  if (!create) return -1;
  // The smallest free id, so a game reading touch ids sees small stable numbers.
  int id = 1;
  // With ids 1 and 3 held, 1 is found taken, the loop steps to 2, finds it free and breaks before
  // the next increment, so 2 is handed out.
  for (bool taken = true; taken; ++id) {
    taken = false;
    for (const auto& [k, v] : fingers_) taken |= v == id;
    if (!taken) break;
  }
  fingers_[f] = id;
  return id;
}

namespace {
engine::input_event pointer(engine::input_kind kind, int id, vec2 p) {
  engine::input_event e;
  e.kind = kind;
  e.id = id;
  e.point = p;
  e.taps_buttons = true;
  return e;
}
}  // namespace

vec2 mouse_look(vec2 pixels, const look_tuning& t, float look_scale, bool through_scope) {
  // A narrower view turns less per pixel, so the same hand movement crosses the same share of it.
  float k = degrees_per_pixel * t.look_sensitivity * look_scale;
  if (through_scope) k *= t.scope_sensitivity;
  // At sensitivity and scale 1, 10 pixels right and 5 down give (1, -0.5); invert_y makes that (1,
  // 0.5).
  return vec2(pixels.x * k, -pixels.y * k * (t.invert_y ? -1.0f : 1.0f));
}

void input_mapper::handle(const SDL_Event& e, engine::input_sink& sink, vec2 size) {
  using engine::input_kind;
  switch (e.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (!touch_mode_) return;
      // SDL reports fingers as fractions of the window, so they are scaled to pixels first.
      const vec2 p = window_to_canvas(vec2(e.tfinger.x, e.tfinger.y) * size, size);
      const int id = finger_id(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) return;
      const input_kind k = e.type == SDL_FINGERDOWN     ? input_kind::touch_down
                           : e.type == SDL_FINGERMOTION ? input_kind::touch_move
                                                        : input_kind::touch_up;
      sink.queue_input(pointer(k, id, p));
      // Forgotten only after its up is queued with the right id; the id is then free for the next
      // finger.
      if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return;  // already seen as a finger
      const vec2 p = window_to_canvas(vec2(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), size);
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      if (touch_mode_) {
        // In touch mode the left button plays finger 0, and the others have no meaning.
        if (e.button.button != SDL_BUTTON_LEFT) return;
        // The flag drops an up without a matching down, such as one arriving after release_all
        // already ended the touch.
        if (down) sink.queue_input(pointer(input_kind::touch_down, 0, p)), mouse_touching_ = true;
        else if (mouse_touching_) sink.queue_input(pointer(input_kind::touch_up, 0, p)), mouse_touching_ = false;
        return;
      }
      // SDL numbers the middle button before the right one, so the numbers are mapped by name to 0
      // left, 1 right, 2 middle; extra buttons are ignored.
      const int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
                  : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
      if (b < 0) return;
      sink.queue_input(pointer(down ? input_kind::mouse_down : input_kind::mouse_up, b, p));
      return;
    }
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      const vec2 p = window_to_canvas(vec2(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), size);
      if (touch_mode_) {
        if (mouse_touching_) sink.queue_input(pointer(input_kind::touch_move, 0, p));
        return;
      }
      sink.queue_input(pointer(input_kind::mouse_at, 0, p));
      // A free cursor moves the pointer, not the view: the way to a panel's button must not turn the
      // view when the click on it closes the panel in the same frame.
      if (!relative_) return;
      engine::input_event m;
      m.kind = input_kind::mouse_move;
      // Scale and scope flag are read from the sink at this moment, so a zoom change affects the
      // next motion handled after it.
      m.point = mouse_look(vec2(static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel)), tuning_,
                           sink.input_now().look_scale, sink.input_now().look_through_scope);
      sink.queue_input(m);
      return;
    }
    case SDL_MOUSEWHEEL: {
      engine::input_event s;
      s.kind = input_kind::scroll;
      s.amount = e.wheel.preciseY;
      sink.queue_input(s);
      return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Auto-repeat is dropped, so a held key yields one down and one up.
      if (e.key.repeat) return;
      engine::input_event k;
      k.kind = e.type == SDL_KEYDOWN ? input_kind::key_down : input_kind::key_up;
      k.name = key_name(e.key.keysym.sym);
      if (!k.name.empty()) sink.queue_input(k);
      return;
    }
    default:
      return;
  }
}

void input_mapper::release_all(engine::input_sink& sink) {
  // Motion from fingers still on the glass is ignored afterwards, until they are lifted and
  // pressed again.
  fingers_.clear();
  mouse_touching_ = false;
  engine::input_event e;
  e.kind = engine::input_kind::release_all;
  sink.queue_input(e);
}

void input_mapper::apply_cursor_lock(const engine::input_sink& sink) {
  // Touch mode overrides the game's wish, so the cursor stays free there. SDL is called only when
  // the answer changes.
  const bool want = sink.input_now().cursor_locked && !touch_mode_;
  if (want != relative_) {
    SDL_SetRelativeMouseMode(want ? SDL_TRUE : SDL_FALSE);
    relative_ = want;
  }
}

}  // namespace platform
