#pragma once
// UI drawn as small triangles on the 1920x1080 canvas (origin bottom-left): solid quads, lines, discs
// and rings, glyph quads, and the named pictures drawn from such pieces. Every vertex carries its
// widget's fill (horizontal, vertical or radial cut-off), applied per pixel when drawn. A widget's
// object may scale and turn it on the canvas; its fill is measured where it was laid out, so a
// turned bar still empties along its own length.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/picture/canvas_transform.h"

namespace platform {

enum class fill_mode { none = 0, horizontal = 1, vertical = 2, radial = 3 };

/// The fill named in a ui_image ("none", "horizontal", "vertical", "radial").
fill_mode fill_mode_of(const std::string& name);

/// Whether any of `rect` (x, y, w, h on the canvas), grown by `margin` on every side and placed by
/// `t`, can land inside `area` (x, y, w, h). A widget that cannot is not built at all: a long menu
/// list scrolled far off the screen costs nothing.
bool may_show(engine::vec4 rect, const engine::canvas_transform& t, float margin, engine::vec4 area);

struct ui_vertex {
  float x, y, u, v;
  float r, g, b, a;
  float fill_x, fill_y, fill_w, fill_h;  // the widget's rectangle the fill is measured in
  float fill_kind, fill_amount;
  float layout_x, layout_y;  // the point before its object's scale and turn (where fills are measured)
};

/// The canvas map a picture's UI item is placed by.
using ui_transform = engine::canvas_transform;

/// A stretch of consecutive triangles that can be drawn the same way. Solid pieces sample only the
/// atlas's white block and have no fill, so they need neither texture nor fill test; opaque ones
/// are solid and fully opaque, so they replace what is under them and need no blending (and hide
/// it: the 3D view need not be shaded there).
struct ui_run {
  std::size_t first = 0, count = 0;  // vertices
  bool solid = false, opaque = false;
  /// Cut at the reference area's edges (everything but what reaches the screen's edges).
  bool clipped = true;
};

class ui_geometry {
 public:
  /// Where solid pieces sample the atlas (its white block).
  void set_white(float u, float v) { white_u_ = u, white_v_ = v; }
  /// The fill applied to the pieces added after this call.
  void set_fill(engine::vec4 rect, fill_mode mode, float amount);
  void clear_fill() { set_fill(engine::vec4(0), fill_mode::none, 1.0f); }
  /// The placement applied to the pieces added after this call (an identity one leaves points exactly as given).
  void set_transform(const ui_transform& t);
  void clear_transform() { set_transform(ui_transform{}); }
  /// The part of the canvas the screen shows: what must reach "the screen's edges" reaches these.
  void set_screen(engine::vec4 view) { screen_ = view; }
  /// Whether the pieces that follow are cut at the reference area's edges.
  void set_clipped(bool clipped) { clipped_ = clipped; }

  /// A solid axis-aligned rectangle (x, y, w, h).
  void quad(engine::vec4 rect, engine::vec4 color);
  /// A textured rectangle (glyphs): rect in canvas units, uv rectangle in the atlas.
  void textured_quad(engine::vec4 rect, engine::vec4 uv, engine::vec4 color);
  /// A solid triangle.
  void triangle(engine::vec2 a, engine::vec2 b, engine::vec2 c, engine::vec4 color);
  /// A line segment `thickness` wide.
  void line(engine::vec2 a, engine::vec2 b, float thickness, engine::vec4 color);
  /// A ring between two radii (inner 0: a disc), as an ellipse when radii differ per axis.
  void ring(engine::vec2 centre, engine::vec2 inner, engine::vec2 outer, engine::vec4 color, int segments = 48);
  /// Everything in `rect` outside the circle (the scope's black surround); the centre lies inside rect.
  void outside_circle(engine::vec4 rect, engine::vec2 centre, float radius, engine::vec4 color, int segments = 64);

  /// Draws a named picture into `rect` ("circle", "crosshair", "scope", "scope_icon", "reload_icon",
  /// "hit_marker", "alarm"); false when the name is unknown (nothing drawn).
  bool picture(const std::string& name, engine::vec4 rect, engine::vec4 color);

  const std::vector<ui_vertex>& vertices() const { return vertices_; }
  /// The vertices in drawing order as runs of like triangles (adjacent like triangles merge).
  std::vector<ui_run> runs() const;
  void clear() { vertices_.clear(), clipped_flags_.clear(); }

 private:
  void vertex(engine::vec2 p, engine::vec2 uv, engine::vec4 color);
  std::vector<ui_vertex> vertices_;
  float white_u_ = 0, white_v_ = 0;
  engine::vec4 fill_rect_{0.0f};
  float fill_kind_ = 0, fill_amount_ = 1;
  ui_transform transform_;
  bool transformed_ = false;
  engine::vec4 screen_{0.0f, 0.0f, 1920.0f, 1080.0f};
  bool clipped_ = true;
  std::vector<bool> clipped_flags_;  // one per vertex
};

}  // namespace platform
