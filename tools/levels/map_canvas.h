#pragma once
// A picture to draw a map on: RGB pixels, shapes blended in with an alpha, small ASCII text, and a
// PNG file at the end. Coordinates are pixels, x to the right and y down.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace tools {

using vec2 = glm::vec2;

struct rgba {
  float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;
};

/// The colour from 0-255 channels and an opacity of 0 to 1.
constexpr rgba rgb255(int r, int g, int b, float a = 1.0f) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, a};
}

class map_canvas {
 public:
  map_canvas(int width, int height, rgba background);

  int width() const { return width_; }
  int height() const { return height_; }

  /// Sets one pixel, no blending (the ground is painted this way).
  void put(int x, int y, rgba c);
  /// Blends `c` over one pixel by its alpha.
  void blend(int x, int y, rgba c);
  /// Fills a polygon (any shape; crossing edges fill by the even-odd rule), blending once per pixel.
  void fill_polygon(const std::vector<vec2>& points, rgba c);
  void fill_rect(vec2 min, vec2 max, rgba c);
  void fill_disc(vec2 centre, float radius, rgba c);
  /// A circle's outline `width` pixels wide; with `dash` above 0, dashes of about that many pixels.
  void ring(vec2 centre, float radius, float width, rgba c, float dash = 0.0f);
  /// A straight line `width` pixels wide with square ends; with `dash` above 0, dashed.
  void line(vec2 a, vec2 b, float width, rgba c, float dash = 0.0f);
  /// ASCII text with its top-left corner at `at`, each font pixel `scale` pixels big.
  void text(vec2 at, const std::string& s, float scale, rgba c);
  /// The size in pixels that text() gives the string.
  static vec2 text_size(const std::string& s, float scale);

  /// Writes the picture as a PNG; "" or why not.
  std::string write_png(const std::string& path) const;

 private:
  int width_, height_;
  std::vector<float> rgb_;
};

}  // namespace tools
