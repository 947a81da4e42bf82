/*
 * Paints shapes into an in-memory picture of floating-point colours and saves it as a PNG. Discs,
 * ring pieces, lines and letters are all reduced to polygons, which one scanline fill turns into
 * pixels, each mixed over what is already there. The order of calls is therefore the order of
 * layers. Coordinates are pixels with y downwards, and whatever falls outside the picture is cut
 * off.
 */
#include "tools/levels/map_canvas.h"

#include <algorithm>
#include <cmath>

#include <stb_easy_font.h>
#include <stb_image_write.h>

namespace tools {

map_canvas::map_canvas(int width, int height, rgba background) : width_(width), height_(height) {
  // Three floats a pixel, row after row, with no alpha stored. The size must be set before put is
  // called, as it writes straight into this array.
  rgb_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) put(x, y, background);
}

// Replaces the colour outright and ignores alpha; blend is the one that mixes.
void map_canvas::put(int x, int y, rgba c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  float* p = &rgb_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 3];
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
}

void map_canvas::blend(int x, int y, rgba c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  float* p = &rgb_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 3];
  // Moves the old value towards the new by the alpha: 0.2 under 1.0 at alpha 0.25 becomes 0.4.
  p[0] += (c.r - p[0]) * c.a;
  p[1] += (c.g - p[1]) * c.a;
  p[2] += (c.b - p[2]) * c.a;
}

// For each row, collects where the edges cross the line through the pixel centres, sorts the
// crossings and fills between them in pairs. Concave outlines work too, and the direction of the
// points does not matter.
void map_canvas::fill_polygon(const std::vector<vec2>& points, rgba c) {
  if (points.size() < 3) return;
  float top = points[0].y, bottom = points[0].y;
  for (const vec2& p : points) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  const int y0 = std::max(0, static_cast<int>(std::floor(top)));
  const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(bottom)));
  std::vector<float> crossings;
  for (int y = y0; y <= y1; ++y) {
    // Pixel centres: a row is inside where its centre line is.
    const float cy = static_cast<float>(y) + 0.5f;
    crossings.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
      const vec2 a = points[i];
      const vec2 b = points[(i + 1) % points.size()];
      // Counting a corner on the centre line as above it lets an edge that passes through the
      // corner cross once, not twice. Level edges are skipped, so the division below is never by
      // zero.
      if ((a.y <= cy) == (b.y <= cy)) continue;
      crossings.push_back(a.x + (cy - a.y) / (b.y - a.y) * (b.x - a.x));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // Takes pixels whose centre is at or after the left crossing and before the right one: 2.0
      // to 5.0 fills 2, 3 and 4. Shapes sharing an edge thus do not both colour the same pixel,
      // which would show when alpha is below 1.
      const int x0 = std::max(0, static_cast<int>(std::ceil(crossings[i] - 0.5f)));
      const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(crossings[i + 1] - 0.5f)) - 1);
      for (int x = x0; x <= x1; ++x) blend(x, y, c);
    }
  }
}

void map_canvas::fill_rect(vec2 min, vec2 max, rgba c) {
  fill_polygon({min, {max.x, min.y}, max, {min.x, max.y}}, c);
}

namespace {

std::vector<vec2> circle_points(vec2 centre, float radius) {
  // More sides for larger circles, within limits: a radius of 4 gets 12 sides, one of 100 gets
  // 150.
  const int n = std::clamp(static_cast<int>(radius * 1.5f), 12, 360);
  std::vector<vec2> out;
  out.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
    out.push_back(centre + radius * vec2(std::cos(a), std::sin(a)));
  }
  return out;
}

}  // namespace

void map_canvas::fill_disc(vec2 centre, float radius, rgba c) { fill_polygon(circle_points(centre, radius), c); }

void map_canvas::ring(vec2 centre, float radius, float width, rgba c, float dash) {
  const std::vector<vec2> outer = circle_points(centre, radius + width * 0.5f);
  const std::size_t n = outer.size();
  const float inner_radius = std::max(0.0f, radius - width * 0.5f);
  // Each piece of the ring is its own quad, so that dashes can leave pieces out.
  const float piece = 6.2831853f * radius / static_cast<float>(n);
  // Dashes are counted in whole pieces, and 0 means an unbroken ring. A dash of 10 with pieces 4
  // long draws two pieces and leaves out two. The floor of 0.01 guards the division when the
  // radius is zero.
  const int per_dash = dash > 0.0f ? std::max(1, static_cast<int>(dash / std::max(piece, 0.01f))) : 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (per_dash && (static_cast<int>(i) / per_dash) % 2 == 1) continue;
    const vec2 a = outer[i], b = outer[(i + 1) % n];
    // Pulls the outer corner towards the centre: radius 20 and width 4 scale it by 18/22.
    const vec2 ai = centre + (a - centre) * (inner_radius / (radius + width * 0.5f));
    const vec2 bi = centre + (b - centre) * (inner_radius / (radius + width * 0.5f));
    fill_polygon({a, b, bi, ai}, c);
  }
}

void map_canvas::line(vec2 a, vec2 b, float width, rgba c, float dash) {
  const vec2 d = b - a;
  const float length = std::hypot(d.x, d.y);
  // So short a line has no usable direction, and dividing by its length could divide by zero.
  if (length < 1e-3f) return;
  const vec2 along = d / length;
  const vec2 side = vec2(-along.y, along.x) * (width * 0.5f);
  const auto quad = [&](float from, float to) {
    const vec2 p = a + along * from, q = a + along * to;
    fill_polygon({p + side, q + side, q - side, p - side}, c);
  };
  if (dash <= 0.0f) {
    quad(0.0f, length);
    return;
  }
  // The gap is as long as the dash, and the last dash stops at the end: length 25 with dash 10
  // draws 0 to 10 and 20 to 25.
  for (float t = 0.0f; t < length; t += dash * 2.0f) quad(t, std::min(length, t + dash));
}

void map_canvas::text(vec2 at, const std::string& s, float scale, rgba c) {
  // The font's own units are pixels at scale 1; it draws every stroke as a small quad.
  std::vector<char> buffer(s.size() * 300 + 64);
  // stb_easy_font takes a non-const pointer, hence the copy.
  std::string copy = s;
  const int quads = stb_easy_font_print(0.0f, 0.0f, copy.data(), nullptr, buffer.data(), static_cast<int>(buffer.size()));
  // Must match the 16 bytes stb_easy_font writes for each vertex: three floats and four colour
  // bytes. The colour is ignored in favour of c.
  struct vertex {
    float x, y, z;
    unsigned char colour[4];
  };
  const auto* v = reinterpret_cast<const vertex*>(buffer.data());
  for (int q = 0; q < quads; ++q) {
    const vertex& lo = v[q * 4];
    // Vertices 0 and 2 are opposite corners, enough to describe an upright rectangle.
    const vertex& hi = v[q * 4 + 2];
    fill_rect(at + vec2(lo.x, lo.y) * scale, at + vec2(hi.x, hi.y) * scale, c);
  }
}

vec2 map_canvas::text_size(const std::string& s, float scale) {
  std::string copy = s;
  return vec2(static_cast<float>(stb_easy_font_width(copy.data())), static_cast<float>(stb_easy_font_height(copy.data()))) * scale;
}

std::string map_canvas::write_png(const std::string& path) const {
  std::vector<unsigned char> bytes(rgb_.size());
  for (std::size_t i = 0; i < rgb_.size(); ++i)
    bytes[i] = static_cast<unsigned char>(std::lround(std::clamp(rgb_[i], 0.0f, 1.0f) * 255.0f));
  if (!stbi_write_png(path.c_str(), width_, height_, 3, bytes.data(), width_ * 3)) return "cannot write \"" + path + "\"";
  return "";
}

}  // namespace tools
