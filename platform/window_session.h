#pragma once
// Everything a windowed run needs from the platform, behind one narrow interface so the app never
// sees SDL or OpenGL: the window, the renderers, input, sound and screenshots.
#include <memory>
#include <string>

#include "platform/game_window.h"
#include "platform/input_mapper.h"
#include "platform/screenshot.h"

namespace engine {
class input_sink;
class settings_store;
class asset_library;
struct frame_picture;
}  // namespace engine

namespace platform {

struct session_options {
  window_options window;
  std::string font_file;  // "" finds the CJK font; a missing font skips text with one message
  bool touch_controls = true;
  look_tuning tuning;
  float volume = 1.0f;
  bool sound = true;
};

class window_session {
 public:
  window_session();
  window_session(const window_session&) = delete;
  window_session& operator=(const window_session&) = delete;
  ~window_session();

  /// Opens the window, GL, renderers, font and sound; "" or why the window cannot run.
  std::string open(const session_options& options);
  /// Handles waiting events into the input for the next frame, tells it the canvas the window
  /// shows, and applies the player's settings if they changed; false once the player closed the
  /// window. Blocks while the window has no focus (sound paused), so no frames are fed meanwhile.
  bool pump(engine::input_sink& sink, const engine::settings_store& settings);
  /// Draws the frame picture (3D view, then UI) and plays its sounds; `dt` is the frame's time.
  /// Models, poses and clips are read from `assets` by the paths the picture names.
  void draw(const engine::frame_picture& picture, const engine::asset_library& assets, float dt);
  /// Shows the drawn frame.
  void present();
  /// Saves what was drawn last as a PNG; "" or the reason.
  std::string screenshot(const std::string& path, shot_file where = shot_file::named);
  int width() const;
  int height() const;

 private:
  struct parts;
  void apply_settings(const engine::settings_store& s);
  std::unique_ptr<parts> p_;
};

/// Seconds on a steady clock.
double seconds_now();
/// Sleeps (roughly) that many seconds.
void sleep_seconds(double s);

}  // namespace platform
