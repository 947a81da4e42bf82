#include "platform/game_window.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <SDL.h>
#include "platform/gl_api.h"

namespace platform {

namespace {

// A window larger than the display would hang off its edges, its buttons out of reach: it shrinks
// to the display's usable area, keeping its shape.
void fit_to_display(int& width, int& height) {
#ifdef __EMSCRIPTEN__
  // The page's canvas follows the browser's window; the size asked for is only its first.
  (void)width, (void)height;
  return;
#endif
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  if (width <= usable.w && height <= usable.h) return;
  const double scale = std::min(static_cast<double>(usable.w) / width, static_cast<double>(usable.h) / height);
  const int w = std::max(1, static_cast<int>(width * scale)), h = std::max(1, static_cast<int>(height * scale));
  std::fprintf(stderr, "sniper: resolution %dx%d is larger than the display (%dx%d); using %dx%d\n", width, height,
               usable.w, usable.h, w, h);
  width = w, height = h;
}

constexpr const char* no_display =
    "no display found (DISPLAY and WAYLAND_DISPLAY are not set): run it headless with --headless --scene NAME, "
    "or in a virtual display with xvfb-run -a";

bool set(const char* variable) {
  const char* v = std::getenv(variable);
  return v && *v;
}

}  // namespace

game_window::~game_window() {
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
  if (sdl_video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string game_window::open(const window_options& o) {
  // Without a display SDL falls back to an off-screen driver: an invisible window at full speed that
  // nobody can see or close. A driver asked for by name is the caller's choice.
#ifndef __EMSCRIPTEN__
  if (!set("SDL_VIDEODRIVER") && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) return no_display;
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::string("cannot start SDL video: ") + SDL_GetError();
  sdl_video_ = true;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!set("SDL_VIDEODRIVER") && driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0))
    return no_display;
#ifdef __EMSCRIPTEN__
  // WebGL 2.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // 24 bits keep distant terrain apart from what stands on it, even through a 3 degree scope.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
#ifdef __EMSCRIPTEN__
  // Resizable is what makes SDL follow the canvas's size in the page; a browser enters full screen
  // only from the player's own touch or click, which the page asks for.
  flags |= SDL_WINDOW_RESIZABLE;
#else
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  else flags |= SDL_WINDOW_RESIZABLE;
#endif
#ifdef __EMSCRIPTEN__
  fullscreen_ = false;
#else
  fullscreen_ = o.fullscreen;
#endif
  int width = o.width, height = o.height;
  if (!o.fullscreen) fit_to_display(width, height);
  SDL_Window* w = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   flags);
  if (!w) return std::string("cannot open the window: ") + SDL_GetError();
  window_ = w;
  SDL_GLContext c = SDL_GL_CreateContext(w);
  if (!c) return std::string("cannot create an OpenGL context: ") + SDL_GetError();
  context_ = c;
#ifndef __EMSCRIPTEN__
  if (epoxy_gl_version() < 33) return "OpenGL 3.3 is needed, the driver gives " + std::to_string(epoxy_gl_version());
  // Xvfb refuses to change the swap interval; frames then simply come as fast as they are drawn.
  if (SDL_GL_SetSwapInterval(o.vsync ? 1 : 0) != 0 && o.vsync) SDL_GL_SetSwapInterval(-1);
#endif
  return "";
}

void game_window::change(int width, int height, bool fullscreen) {
  SDL_Window* w = static_cast<SDL_Window*>(window_);
  if (!w) return;
  if (fullscreen != fullscreen_) {
    SDL_SetWindowFullscreen(w, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_SetWindowResizable(w, fullscreen ? SDL_FALSE : SDL_TRUE);
    fullscreen_ = fullscreen;
  }
  if (fullscreen_) return;
#ifdef __EMSCRIPTEN__
  return;  // the canvas keeps the page's size
#endif
  fit_to_display(width, height);
  SDL_SetWindowSize(w, width, height);
}

void game_window::present() { SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_)); }

int game_window::width() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &w, &h);
  return w;
}

int game_window::height() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &w, &h);
  return h;
}

}  // namespace platform
