#include "platform/window_session.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cmath>
#include <cstdio>
#include <thread>

#include <SDL.h>

#include "engine/scene/ui_rect.h"
#include "engine/services/input_sink.h"
#include "engine/services/settings_store.h"
#include "platform/audio_output.h"
#include "platform/font_atlas.h"
#include "platform/safe_area.h"
#include "platform/offscreen_view.h"
#include "platform/render_scale.h"
#include "platform/scene_renderer.h"
#include "platform/screenshot.h"
#include "platform/ui_renderer.h"

namespace platform {

struct window_session::parts {
  game_window window;
  scene_renderer scene;
  ui_renderer ui;
  input_mapper input;
  audio_output audio;
  // The 3D view at fewer pixels when frames run late; the UI stays at the window's.
  render_scale_governor render_scale;
  offscreen_view scaled_view;
  double frame_start = 0.0;
  bool scoped = false;
  // The settings as last applied; the options of open() (and the command line) hold until they change.
  bool settings_seen = false;
  std::uint64_t settings_revision = 0;
  engine::screen_size window_size;
  std::string window_mode;
  window_insets safe_area;  // as the platform reports it, in window pixels
};

window_session::window_session() : p_(std::make_unique<parts>()) {}
window_session::~window_session() = default;

std::string window_session::open(const session_options& o) {
  // The platform turns the mouse into finger 0 itself, and fingers must not arrive twice as clicks.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (auto e = p_->window.open(o.window); !e.empty()) return e;
  if (auto e = p_->scene.init(); !e.empty()) return e;
  const std::string font = find_font_file(o.font_file);
  if (font.empty())
    std::fprintf(stderr, "sniper: no CJK font found (%s); texts are not drawn\n",
                 o.font_file.empty() ? "install fonts-wqy-microhei or pass --font FILE" : o.font_file.c_str());
  if (auto e = p_->ui.init(font); !e.empty()) return e;
  const char* reported = std::getenv(safe_area_variable);
  if (auto e = parse_window_insets(reported ? reported : "", p_->safe_area); !e.empty())
    std::fprintf(stderr, "sniper: %s: %s; the whole screen is used\n", safe_area_variable, e.c_str());
  p_->input.set_touch_mode(o.touch_controls);
  p_->input.set_tuning(o.tuning);
  if (o.sound) p_->audio.open();
  p_->audio.set_volume(o.volume);
  return "";
}

// A change made in the game's settings panel takes effect at once: sound, look speeds and the window
// (the control scheme comes with the world's input).
void window_session::apply_settings(const engine::settings_store& s) {
  const engine::screen_size size = s.resolution("resolution");
  const std::string mode = s.text("window_mode");
  const bool first = !p_->settings_seen;
  if (!first && s.revision() == p_->settings_revision) return;
  p_->settings_seen = true;
  p_->settings_revision = s.revision();
  const bool window_changed = size.width != p_->window_size.width || size.height != p_->window_size.height ||
                              mode != p_->window_mode;
  p_->window_size = size;
  p_->window_mode = mode;
  if (!p_->render_scale.set_mode(s.text("render_scale"))) p_->render_scale.set_mode("auto");
  if (first) return;
  p_->audio.set_volume(s.number("volume"));
  p_->input.set_tuning({s.number("look_sensitivity"), s.number("scope_sensitivity"), s.flag("invert_y")});
  if (window_changed) p_->window.change(size.width, size.height, mode == "fullscreen");
}

bool window_session::pump(engine::input_sink& sink, const engine::settings_store& settings) {
  p_->frame_start = seconds_now();
  SDL_Window* win = static_cast<SDL_Window*>(p_->window.handle());
  const auto window_size = [win] {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(win, &ww, &wh);
    return engine::vec2(static_cast<float>(ww), static_cast<float>(wh));
  };
  // The UI keeps its shape on any screen: the canvas shows as much as the window's shape allows, and
  // the touch controls keep inside the part a notch or rounded corners leave.
  const auto fit_canvas = [&sink, this](engine::vec2 size) {
    const engine::vec4 view = engine::canvas_view_for(size);
    sink.show_canvas(view, canvas_insets(p_->safe_area, size, view));
  };
  engine::vec2 size = window_size();
  fit_canvas(size);
  // The scheme is the game's (a command-line flag, then the player's pick in the settings panel).
  p_->input.set_touch_mode(sink.input_now().touch_scheme);
  bool focused = true;
  SDL_Event e;
  for (;;) {
#ifdef __EMSCRIPTEN__
    // A page must not block: the browser stops calling back while its tab is hidden.
    const bool got = SDL_PollEvent(&e) != 0;
#else
    const bool got = focused ? SDL_PollEvent(&e) != 0 : SDL_WaitEvent(&e) != 0;
#endif
    if (!got) break;
    if (e.type == SDL_QUIT) return false;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
      focused = false;
      p_->input.release_all(sink);
      p_->audio.pause(true);
      continue;
    }
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
      if (!focused) p_->audio.pause(false);
      focused = true;
      continue;
    }
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      // Later events of this pump are in the new size's coordinates.
      size = window_size();
      fit_canvas(size);
      continue;
    }
    if (!focused) continue;
    p_->input.handle(e, sink, size);
  }
  p_->input.apply_cursor_lock(sink);
  apply_settings(settings);
  return true;
}

void window_session::draw(const engine::frame_picture& picture, const engine::asset_library& assets, float dt) {
  const int wd = p_->window.width(), ht = p_->window.height();
  // The UI is laid out first so that its opaque parts can spare the 3D view the pixels they hide.
  p_->ui.prepare(picture, assets, wd, ht);
  // The scope's narrow view is where the player looks hardest: its floor is higher.
  constexpr float scope_view_degrees = 20.0f;
  p_->scoped = picture.camera.present && picture.camera.field_of_view < scope_view_degrees;
  const float scale = p_->render_scale.scale();
  const int sw = std::max(1, static_cast<int>(std::lround(static_cast<float>(wd) * scale)));
  const int sh = std::max(1, static_cast<int>(std::lround(static_cast<float>(ht) * scale)));
  if (sw < wd || sh < ht) {
    p_->scaled_view.bind(sw, sh);
    p_->scene.draw(picture, assets, sw, sh, dt, [this, scale] { p_->ui.draw_occluders(scale); });
    p_->scaled_view.show(wd, ht);
  } else {
    p_->scene.draw(picture, assets, wd, ht, dt, [this] { p_->ui.draw_occluders(); });
  }
  p_->ui.draw(wd, ht);
  p_->audio.sync(picture, assets);
}

void window_session::present() {
  p_->window.present();
  // The frame's own time, from its input to its picture shown (the wait before the next is not in it).
  if (p_->frame_start > 0.0) p_->render_scale.next((seconds_now() - p_->frame_start) * 1000.0, p_->scoped);
}

std::string window_session::screenshot(const std::string& path, shot_file where) {
  const int wd = p_->window.width(), ht = p_->window.height();
  return write_png(path, wd, ht, read_framebuffer(wd, ht), where);
}

int window_session::width() const { return p_->window.width(); }
int window_session::height() const { return p_->window.height(); }

double seconds_now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void sleep_seconds(double s) {
#ifdef __EMSCRIPTEN__
  // The browser's frame callback paces the frames; a sleep would only stall the page.
  (void)s;
#else
  if (s > 0) std::this_thread::sleep_for(std::chrono::duration<double>(s));
#endif
}

}  // namespace platform
