#include "platform/ui_renderer.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/gl_api.h"

#include "engine/scene/ui_rect.h"
#include "engine/picture/frame_picture.h"
#include "platform/menu_pictures.h"
#include "platform/utf8.h"

namespace platform {

using engine::vec2;
using engine::vec4;

namespace {
// Maps the visible canvas rectangle u_view to clip space: with a view of (0, 0, 1920, 1080), x =
// 960 lands at 0. The locations must match the attribute order in init. v_canvas carries the point
// before its transform, so fills follow a turned widget.
const char* const ui_vertex_source = R"(#version 330 core
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_fill_rect;
layout(location = 4) in vec2 a_fill;
layout(location = 5) in vec2 a_layout;
uniform vec4 u_view;
out vec2 v_uv;
out vec4 v_color;
out vec2 v_canvas;
flat out vec4 v_fill_rect;
flat out vec2 v_fill;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  v_canvas = a_layout;
  v_fill_rect = a_fill_rect;
  v_fill = a_fill;
  gl_Position = vec4((a_position - u_view.xy) / u_view.zw * 2.0 - 1.0, 0.0, 1.0);
}
)";

// local runs from 0 to 1 across the fill rectangle; the max avoids dividing by zero when no fill
// is set. The kinds are the fill_mode values as floats, so a new mode needs a case here too. A
// horizontal fill of 0.25 on a bar 200 wide keeps its left 50 units.
const char* const ui_fragment_source = R"(#version 330 core
in vec2 v_uv;
in vec4 v_color;
in vec2 v_canvas;
flat in vec4 v_fill_rect;
flat in vec2 v_fill;
uniform sampler2D u_atlas;
out vec4 o_color;
void main() {
  vec2 local = (v_canvas - v_fill_rect.xy) / max(v_fill_rect.zw, vec2(1e-3));
  if (v_fill.x == 1.0 && local.x > v_fill.y) discard;
  if (v_fill.x == 2.0 && local.y > v_fill.y) discard;
  if (v_fill.x == 3.0) {
    // Clockwise from twelve o'clock, as a timer ring empties.
    vec2 d = local - 0.5;
    float turn = atan(d.x, d.y) / 6.2831853;
    if (turn < 0.0) turn += 1.0;
    if (turn > v_fill.y) discard;
  }
  o_color = vec4(v_color.rgb, v_color.a * texture(u_atlas, v_uv).r);
}
)";

// Solid pieces: the same placement, only the colour per pixel.
const char* const solid_vertex_source = R"(#version 330 core
layout(location = 0) in vec2 a_position;
layout(location = 2) in vec4 a_color;
uniform vec4 u_view;
out vec4 v_color;
void main() {
  v_color = a_color;
  gl_Position = vec4((a_position - u_view.xy) / u_view.zw * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const solid_fragment_source = R"(#version 330 core
in vec4 v_color;
out vec4 o_color;
void main() {
  o_color = v_color;
}
)";

// Opaque pieces written into the depth buffer at the near plane before the 3D view, which then
// skips the pixels they will cover. The placement is computed exactly as when they are drawn, so
// both cover the same pixels.
const char* const occluder_vertex_source = R"(#version 330 core
layout(location = 0) in vec2 a_position;
uniform vec4 u_view;
void main() {
  gl_Position = vec4((a_position - u_view.xy) / u_view.zw * 2.0 - 1.0, -1.0, 1.0);
}
)";

const char* const occluder_fragment_source = R"(#version 330 core
out vec4 o_color;
void main() {
  o_color = vec4(0.0);
}
)";
}  // namespace

ui_renderer::~ui_renderer() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
}

// Returns "" on success. A shader failure ends init with its message, but a font failure is only
// printed, and lay_out_text then adds no glyphs.
std::string ui_renderer::init(const std::string& font_file) {
  if (auto e = program_.build(ui_vertex_source, ui_fragment_source); !e.empty()) return "ui program: " + e;
  if (auto e = solid_program_.build(solid_vertex_source, solid_fragment_source); !e.empty())
    return "ui solid program: " + e;
  if (auto e = occluder_program_.build(occluder_vertex_source, occluder_fragment_source); !e.empty())
    return "ui occluder program: " + e;
  atlas_.init_texture();
  // Solid vertices copy these coordinates and runs() compares against them, so they must be set
  // before geometry is added.
  geometry_.set_white(atlas_.white_u(), atlas_.white_v());
  if (!font_file.empty()) {
    if (auto e = atlas_.load(font_file); !e.empty()) std::fprintf(stderr, "sniper: font: %s; texts are not drawn\n", e.c_str());
  }
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const GLsizei stride = sizeof(ui_vertex);
  // In floats, in the order of ui_vertex: position, uv, colour, fill rectangle, fill kind with
  // amount, layout point. The offsets come out as 0, 2, 4, 8, 12 and 14. The assert below catches
  // a changed size, but not swapped fields.
  const int sizes[6] = {2, 2, 4, 4, 2, 2};
  static_assert(sizeof(ui_vertex) == 16 * sizeof(float), "the attribute sizes must cover the vertex");
  std::size_t offset = 0;
  for (int i = 0; i < 6; ++i) {
    glEnableVertexAttribArray(static_cast<GLuint>(i));
    glVertexAttribPointer(static_cast<GLuint>(i), sizes[i], GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset * sizeof(float)));
    offset += static_cast<std::size_t>(sizes[i]);
  }
  glBindVertexArray(0);
  return "";
}

// Sets no transform, fill or clipping, so the text takes whatever geometry_ holds at the time.
void ui_renderer::add_text(const std::string& text, vec4 rect, int font_size, const std::string& align, bool top,
                           vec4 color) {
  lay_out_text(text, rect, static_cast<float>(font_size), align, top, color);
}

// With a plain doubling about a pivot that stays at (200, 125), the rectangle (100, 100, 200, 50)
// becomes (0, 75, 400, 100), the font size doubles and no transform is left over.
void ui_renderer::add_placed_text(const std::string& text, vec4 rect, vec2 pivot, const ui_transform& t,
                                  float font_size, const std::string& align, bool top, vec4 color) {
  if (t.is_identity()) {
    lay_out_text(text, rect, font_size, align, top, color);
    return;
  }
  // The object's overall scale goes into the glyph size and the rectangle, so scaled text is
  // rasterised at the size it shows at rather than stretched; only what remains (a turn, a mirror
  // or an uneven stretch) is applied to the glyph quads, about where the pivot lands.
  const float s = std::sqrt(std::abs(t.determinant()));
  // Written as a negated comparison so that NaN is dropped as well; s is a divisor below.
  if (!(s > 1e-4f) || !std::isfinite(s)) return;  // flattened to nothing
  const vec2 to = t.apply(pivot);
  const vec4 placed(to + (vec2(rect.x, rect.y) - pivot) * s, vec2(rect.z, rect.w) * s);
  ui_transform rest;
  rest.x_axis = t.x_axis / s, rest.y_axis = t.y_axis / s;
  // The root and the divisions can leave tiny rounding errors, which must not make upright text
  // count as turned.
  const float tolerance = 1e-5f;
  const bool turned = glm::any(glm::greaterThan(glm::abs(rest.x_axis - vec2(1, 0)), vec2(tolerance))) ||
                      glm::any(glm::greaterThan(glm::abs(rest.y_axis - vec2(0, 1)), vec2(tolerance)));
  if (turned) {
    // Chosen so that rest maps the point to onto itself, which makes it the centre of the turn.
    rest.origin = to - rest.apply_direction(to);
    geometry_.set_transform(rest);
  }
  // Upright text keeps its pixel-aligned pens: the whole placement went into the rectangle.
  lay_out_text(text, placed, font_size * s, align, top, color);
  geometry_.clear_transform();
}

// Works in two passes: the first splits the text into lines and measures them, the second places
// the glyphs. Each line is a half-open range of indices into cps, and its width sits at the same
// index in widths.
void ui_renderer::lay_out_text(const std::string& text, vec4 rect, float font_size, const std::string& align,
                               bool top, vec4 color) {
  if (!atlas_.has_font() || text.empty() || !(font_size > 0)) return;
  // Glyphs are rasterised at the window's pixel size, so text stays sharp at any resolution.
  const int px = std::max(4, static_cast<int>(std::lround(font_size * pixels_per_unit_)));
  const float unit = 1.0f / pixels_per_unit_;  // canvas units per pixel
  const std::vector<char32_t> cps = decode_utf8(text);
  // Break into lines at newlines and wherever the next character would leave the rectangle.
  std::vector<std::pair<std::size_t, std::size_t>> lines;
  std::vector<float> widths;
  std::size_t start = 0;
  float width = 0;
  for (std::size_t i = 0; i < cps.size(); ++i) {
    if (cps[i] == U'\n') {
      lines.emplace_back(start, i), widths.push_back(width);
      start = i + 1, width = 0;
      continue;
    }
    const glyph* g = atlas_.find(cps[i], px);
    const float adv = g ? g->advance * unit : 0;
    // Breaks fall between characters, not words. Testing i > start lets a character wider than the
    // rectangle stay on its line instead of adding an empty line before it. A rectangle of zero
    // width never wraps.
    if (width + adv > rect.z && i > start && rect.z > 0) {
      lines.emplace_back(start, i), widths.push_back(width);
      start = i, width = 0;
    }
    width += adv;
  }
  lines.emplace_back(start, cps.size()), widths.push_back(width);
  const float ascent = atlas_.ascent(px) * unit, descent = atlas_.descent(px) * unit;
  const float line_height = (ascent - descent) * 1.15f;
  const float block = line_height * static_cast<float>(lines.size());
  // The canvas's y axis points up, so the first baseline lies one ascent below the top of the
  // block and later ones step down. Centring uses the height of all lines together.
  float baseline = top ? rect.y + rect.w - ascent : rect.y + rect.w * 0.5f + block * 0.5f - ascent;
  for (std::size_t l = 0; l < lines.size(); ++l, baseline -= line_height) {
    float x = rect.x;
    if (align == "center") x = rect.x + (rect.z - widths[l]) * 0.5f;
    else if (align == "right") x = rect.x + rect.z - widths[l];
    // Pixel-aligned pens keep glyph edges crisp.
    float pen = std::round(x * pixels_per_unit_);
    const float base_px = std::round(baseline * pixels_per_unit_);
    for (std::size_t i = lines[l].first; i < lines[l].second; ++i) {
      const glyph* g = atlas_.find(cps[i], px);
      if (!g) continue;
      // A glyph without pixels adds no quad but still moves the pen.
      if (g->width > 0) {
        const float gx = (pen + static_cast<float>(g->x_offset)) * unit;
        // y_offset counts downwards from the baseline to the glyph's top: with an offset of -10
        // and a height of 12, the bottom edge is 2 pixels below the baseline.
        const float gy = (base_px - static_cast<float>(g->y_offset + g->height)) * unit;
        geometry_.textured_quad(vec4(gx, gy, static_cast<float>(g->width) * unit, static_cast<float>(g->height) * unit),
                                vec4(g->u0, g->v0, g->u1, g->v1), color);
      }
      pen += std::round(g->advance);
    }
  }
}

void ui_renderer::collect_widgets(const engine::frame_picture& picture, const engine::asset_library& assets) {
  // What the window shows of the reference area: a widget cut at its edges that lies wholly outside
  // is never seen, so its quads and glyphs are not built.
  const float x0 = std::max(view_.x, 0.0f), y0 = std::max(view_.y, 0.0f);
  const float x1 = std::min(view_.x + view_.z, engine::canvas_size.x), y1 = std::min(view_.y + view_.w, engine::canvas_size.y);
  const vec4 seen(x0, y0, x1 - x0, y1 - y0);
  for (const engine::ui_item& u : picture.ui) {
    if (!u.to_screen_edges) {
      // Text may spill out of its rectangle: by a glyph sideways, and by its lines (no more than
      // its bytes) up and down.
      const bool text = u.what == engine::ui_item::kind::text;
      const float margin = text ? u.font_size * (1.0f + 1.2f * static_cast<float>(u.text.size())) : 0.0f;
      if (!may_show(u.rect, u.placement, margin, seen)) continue;
    }
    geometry_.set_clipped(!u.to_screen_edges);
    if (u.what == engine::ui_item::kind::text) {
      add_placed_text(u.text, u.rect, u.pivot, u.placement, u.font_size, u.align, u.top, u.color);
      continue;
    }
    geometry_.set_transform(u.placement);
    geometry_.set_fill(u.rect, fill_mode_of(u.fill), u.fill_amount);
    if (u.picture.empty()) {
      geometry_.quad(u.rect, u.color);
    } else if (!geometry_.picture(u.picture, u.rect, u.color) &&
               !draw_menu_picture(geometry_, assets, u.picture, u.rect, u.color)) {
      if (reported_.insert(u.picture).second)
        std::fprintf(stderr, "sniper: no picture \"%s\" (drawn as a flat colour)\n", u.picture.c_str());
      geometry_.quad(u.rect, u.color);
    }
    geometry_.clear_fill();
    geometry_.clear_transform();
  }
}

void ui_renderer::prepare(const engine::frame_picture& picture, const engine::asset_library& assets, int width,
                          int height) {
  view_ = picture.canvas_view;
  // The reference area in window pixels: what the screen would cut at 16:9 is cut there too.
  const float sx = static_cast<float>(width) / view_.z, sy = static_cast<float>(height) / view_.w;
  reference_pixels_ = {static_cast<int>(std::floor(-view_.x * sx)), static_cast<int>(std::floor(-view_.y * sy)),
                       static_cast<int>(std::ceil(engine::canvas_size.x * sx)),
                       static_cast<int>(std::ceil(engine::canvas_size.y * sy))};
  pixels_per_unit_ = std::max(0.05f, static_cast<float>(height) / view_.w);
  geometry_.clear();
  geometry_.set_screen(view_);
  collect_widgets(picture, assets);
  if (atlas_.take_cleared()) {
    // The atlas filled up mid-frame: earlier quads point at glyphs that are gone; lay out again.
    geometry_.clear();
    collect_widgets(picture, assets);
  }
  runs_ = geometry_.runs();
  const auto& v = geometry_.vertices();
  uploaded_ = false;
  if (v.empty()) return;
  uploaded_ = true;
  // A UI that did not move since the last frame is in the buffer already.
  if (v.size() == shown_.size() && std::memcmp(v.data(), shown_.data(), v.size() * sizeof(ui_vertex)) == 0) return;
  shown_ = v;
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(ui_vertex)), v.data(), GL_STREAM_DRAW);
}

void ui_renderer::clip(const ui_run& r, float scale) const {
  if (!r.clipped) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  glEnable(GL_SCISSOR_TEST);
  const auto px = [scale](int v) { return static_cast<GLint>(std::lround(static_cast<float>(v) * scale)); };
  glScissor(px(reference_pixels_[0]), px(reference_pixels_[1]), px(reference_pixels_[2]), px(reference_pixels_[3]));
}

void ui_renderer::draw_occluders(float scale) {
  if (!uploaded_) return;
  occluder_program_.use();
  occluder_program_.set("u_view", view_);
  glBindVertexArray(vao_);
  for (const ui_run& r : runs_)
    if (r.opaque) {
      clip(r, scale);
      glDrawArrays(GL_TRIANGLES, static_cast<GLint>(r.first), static_cast<GLsizei>(r.count));
    }
  glDisable(GL_SCISSOR_TEST);
}

void ui_renderer::draw(int width, int height) {
  if (!uploaded_) return;
  glViewport(0, 0, width, height);
  // The occluders left near-plane depth under the opaque pieces, which would make the usual depth
  // test reject them here.
  glDisable(GL_DEPTH_TEST);
  // A mirrored placement reverses the winding of its triangles.
  glDisable(GL_CULL_FACE);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  program_.use();
  program_.set("u_view", view_);
  program_.set("u_atlas", 0);
  solid_program_.use();
  solid_program_.set("u_view", view_);
  atlas_.bind();
  glBindVertexArray(vao_);
  // Runs keep the widgets' order; each takes the cheapest way that gives the same pixels.
  for (const ui_run& r : runs_) {
    (r.solid ? solid_program_ : program_).use();
    // runs() marks only solid pieces as opaque, so glyphs and fills are blended even at full
    // alpha.
    if (r.opaque) glDisable(GL_BLEND);
    else glEnable(GL_BLEND);
    clip(r);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(r.first), static_cast<GLsizei>(r.count));
  }
  glDisable(GL_SCISSOR_TEST);
  // Depth test and culling stay off, so 3D drawing after this must enable what it needs.
  glDisable(GL_BLEND);
}

// Does both steps at once, leaving no place for draw_occluders before the 3D view.
void ui_renderer::draw(const engine::frame_picture& picture, const engine::asset_library& assets, int width,
                       int height) {
  prepare(picture, assets, width, height);
  draw(width, height);
}

}  // namespace platform
