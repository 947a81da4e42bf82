#pragma once
// The SDL window with its OpenGL 3.3 core context.
#include <string>

namespace platform {

struct window_options {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  /// Off for benchmarks: frames as fast as the machine draws them.
  bool vsync = true;
  std::string title = "sniper";
};

class game_window {
 public:
  game_window() = default;
  game_window(const game_window&) = delete;
  game_window& operator=(const game_window&) = delete;
  ~game_window();

  /// Opens the window and makes its context current; "" or the reason it could not.
  std::string open(const window_options& options);
  /// Enters or leaves full screen, and gives the windowed window that size (fitted to the display).
  void change(int width, int height, bool fullscreen);
  /// Shows the frame just drawn.
  void present();
  /// The drawable size in pixels.
  int width() const;
  int height() const;
  /// The underlying SDL_Window, for input and relative mouse mode.
  void* handle() const { return window_; }

 private:
  void* window_ = nullptr;   // SDL_Window
  bool fullscreen_ = false;
  void* context_ = nullptr;  // SDL_GLContext
  bool sdl_video_ = false;
};

}  // namespace platform
