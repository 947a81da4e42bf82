#pragma once
// Draws the UI of a frame picture (images, texts, labels) in its order over the 3D view, as one
// batch of small triangles on the reference canvas. Each piece is scaled and turned (about its
// pivot) by the placement the picture gives it; hit-testing is not this file's and stays on the
// upright rectangles.
#include <array>
#include <set>
#include <string>
#include <vector>

#include "platform/font_atlas.h"
#include "platform/gl_program.h"
#include "platform/ui_geometry.h"

namespace engine {
class asset_library;
struct frame_picture;
}  // namespace engine

namespace platform {

class ui_renderer {
 public:
  ui_renderer() = default;
  ui_renderer(const ui_renderer&) = delete;
  ui_renderer& operator=(const ui_renderer&) = delete;
  ~ui_renderer();

  /// Builds the program and the atlas; loads the font file if one is given ("" skips text).
  /// Returns "" or why drawing cannot work at all.
  std::string init(const std::string& font_file);
  /// Lays out the picture's UI for a window `height` pixels high and uploads it; pictures of models
  /// are read from `assets`.
  void prepare(const engine::frame_picture& picture, const engine::asset_library& assets, int width, int height);
  /// Writes the near plane into the depth buffer wherever an opaque piece of the prepared UI will
  /// cover the picture (colour writes are the caller's to switch off), so the 3D view skips those
  /// pixels. `scale` is the 3D view's pixels per window pixel when it is drawn at fewer.
  void draw_occluders(float scale = 1.0f);
  /// Draws the prepared UI over a window of `width` x `height` pixels.
  void draw(int width, int height);
  /// Lays out and draws the UI in one go.
  void draw(const engine::frame_picture& picture, const engine::asset_library& assets, int width, int height);
  /// Adds the glyph quads of `text` laid out in `rect` (canvas units, bottom-left origin).
  /// `align` is "left", "center" or "right"; `top` aligns to the rectangle's top instead of its middle.
  void add_text(const std::string& text, engine::vec4 rect, int font_size, const std::string& align, bool top,
                engine::vec4 color);

 private:
  void collect_widgets(const engine::frame_picture& picture, const engine::asset_library& assets);
  /// Lays out text placed by its object's scale and turn `t` (`pivot`: the rectangle's pivot point).
  void add_placed_text(const std::string& text, engine::vec4 rect, engine::vec2 pivot, const ui_transform& t,
                       float font_size, const std::string& align, bool top, engine::vec4 color);
  /// add_text with a glyph size that need not be whole canvas units.
  void lay_out_text(const std::string& text, engine::vec4 rect, float font_size, const std::string& align, bool top,
                    engine::vec4 color);
  gl_program program_, solid_program_, occluder_program_;
  std::vector<ui_run> runs_;
  bool uploaded_ = false;
  std::vector<ui_vertex> shown_;  // what the buffer holds
  font_atlas atlas_;
  ui_geometry geometry_;
  unsigned vao_ = 0, vbo_ = 0;
  float pixels_per_unit_ = 1.0f;  // window pixels per canvas unit (vertically)
  engine::vec4 view_{0.0f, 0.0f, 1920.0f, 1080.0f};  // the part of the canvas the window shows
  std::array<int, 4> reference_pixels_{0, 0, 1, 1};  // the reference area in window pixels: x, y, w, h
  void clip(const ui_run& r, float scale = 1.0f) const;
  std::set<std::string> reported_;
};

}  // namespace platform
