#pragma once
// Draws the scene's UI widgets (images, texts) in creation order and the world's immediate-mode
// labels over the 3D view, as one batch of small triangles on the reference canvas.
#include <set>
#include <string>

#include "platform/font_atlas.h"
#include "platform/gl_program.h"
#include "platform/ui_geometry.h"

namespace engine {
class world;
}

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
  /// Draws the UI over a window of `width` x `height` pixels.
  void draw(engine::world& w, int width, int height);
  /// Adds the glyph quads of `text` laid out in `rect` (canvas units, bottom-left origin).
  /// `align` is "left", "center" or "right"; `top` aligns to the rectangle's top instead of its middle.
  void add_text(const std::string& text, engine::vec4 rect, int font_size, const std::string& align, bool top,
                engine::vec4 color);

 private:
  void collect_widgets(engine::world& w);
  gl_program program_;
  font_atlas atlas_;
  ui_geometry geometry_;
  unsigned vao_ = 0, vbo_ = 0;
  float pixels_per_unit_ = 1.0f;  // window pixels per canvas unit (vertically)
  std::set<std::string> reported_;
};

}  // namespace platform
