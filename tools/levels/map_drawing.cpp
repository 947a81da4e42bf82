/*
 * Paints a level map in layers onto one canvas, then a key strip beneath it. The helpers draw over
 * what earlier ones left, so the call order in draw_level_map decides what stays visible. World
 * positions pass through the grid's to_pixel, while ground, water and view are read one grid cell
 * per pixel. style_of colours the walkers on the map and in the key, and key_rows serves both the
 * strip's height and its text, so the two agree.
 */
#include "tools/levels/map_drawing.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace tools {

namespace {

using engine::vec3;

struct walker_style {
  rgba color;
  const char* label;
};

// A value that no case handles falls out of the switch and gets white and a question mark, so it
// still draws.
walker_style style_of(walker_kind k) {
  switch (k) {
    case walker_kind::guard: return {rgb255(255, 140, 20), "guard"};
    case walker_kind::main_target: return {rgb255(235, 30, 210), "main target"};
    case walker_kind::high_value: return {rgb255(160, 70, 235), "other target"};
    case walker_kind::enemy: return {rgb255(225, 35, 35), "enemy"};
    case walker_kind::high_guard: return {rgb255(150, 20, 20), "high guard"};
    case walker_kind::sniper: return {rgb255(120, 0, 40), "enemy sniper"};
    case walker_kind::ally: return {rgb255(40, 120, 255), "ally"};
    case walker_kind::heroine: return {rgb255(20, 220, 230), "heroine"};
    case walker_kind::helicopter: return {rgb255(250, 230, 40), "helicopter"};
  }
  return {rgb255(255, 255, 255), "?"};
}

constexpr rgba black = rgb255(0, 0, 0);
constexpr rgba white = rgb255(255, 255, 255);
constexpr rgba cover_color = rgb255(40, 200, 90);
constexpr rgba prop_color = rgb255(255, 220, 60);
// Both tints share one colour and differ in opacity. The hatching in draw_view lays one over the
// other, and 0.32 with 0.16 covers about 0.43 of the ground.
constexpr rgba seen_tint = rgb255(255, 240, 120, 0.32f);
constexpr rgba hidden_tint = rgb255(255, 240, 120, 0.16f);
constexpr rgba shot_ring = rgb255(255, 60, 40, 0.75f);
constexpr rgba corpse_ring = rgb255(255, 200, 40, 0.75f);

rgba mix(rgba a, rgba b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

rgba scaled(rgba c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

/// Text that stays readable on any ground: a dark edge under light letters.
void label(map_canvas& c, vec2 at, const std::string& s, float scale, rgba color = white) {
  // The black copies must come first, or they would bury the coloured one. Their shift is one
  // pixel whatever the scale.
  for (const vec2 d : {vec2(-1, 0), vec2(1, 0), vec2(0, -1), vec2(0, 1), vec2(1, 1)}) c.text(at + d, s, scale, black);
  c.text(at, s, scale, color);
}

void draw_ground(map_canvas& c, const map_grid& g) {
  // The range starts inverted so that the first finite height sets both ends. Other heights are
  // skipped, since a single infinite one would make the span infinite.
  float lo = 1e9f, hi = -1e9f;
  for (float h : g.ground)
    if (std::isfinite(h)) {
      lo = std::min(lo, h);
      hi = std::max(hi, h);
    }
  // At least one metre, so flat ground does not divide by zero and bumps of a few centimetres do
  // not stretch over the whole colour range.
  const float span = std::max(1.0f, hi - lo);
  const rgba low = rgb255(92, 118, 70), high = rgb255(176, 160, 120);
  const rgba water = rgb255(52, 98, 135);
  // Reads a neighbour's height for the slopes. Positions past the edge repeat the border cell, and
  // a cell with no finite height counts as the lowest ground, so ground beside a hole shades as if
  // it dropped to that level.
  const auto at = [&](int x, int y) {
    x = std::clamp(x, 0, g.width - 1);
    y = std::clamp(y, 0, g.height - 1);
    const float h = g.ground[g.index(x, y)];
    return std::isfinite(h) ? h : lo;
  };
  for (int y = 0; y < g.height; ++y)
    for (int x = 0; x < g.width; ++x) {
      const float h = g.ground[g.index(x, y)];
      const float w = g.water[g.index(x, y)];
      // Written as "not above", so a NaN ground height still counts as water and gets the full
      // depth of 1. With ground at 3 and water at 5, the depth is 0.5 and the colour factor 1.1 -
      // 0.15 = 0.95.
      if (std::isfinite(w) && !(h > w)) {
        // Deeper water is darker.
        const float depth = std::isfinite(h) ? std::clamp((w - h) / 4.0f, 0.0f, 1.0f) : 1.0f;
        c.put(x, y, scaled(water, 1.1f - 0.3f * depth));
        continue;
      }
      if (!std::isfinite(h)) {
        c.put(x, y, rgb255(60, 60, 60));
        continue;
      }
      // Light from the upper left of the picture, so slopes read as relief.
      const float dx = (at(x + 1, y) - at(x - 1, y)) / (2.0f * g.metres_per_pixel);
      // Rows run down while z grows upward, so the row above is the +z side.
      const float dz = (at(x, y - 1) - at(x, y + 1)) / (2.0f * g.metres_per_pixel);
      const vec3 n = glm::normalize(vec3(-dx, 1.0f, -dz));
      // Flat ground gets 1.6 / 2.14, about 0.75, and so a brightness of 0.62 + 0.45 * 0.75 = 0.96.
      // Slopes turned far from the light clamp at 0 and keep 0.62.
      const float light = std::clamp(glm::dot(n, glm::normalize(vec3(-1.0f, 1.6f, 1.0f))), 0.0f, 1.0f);
      c.put(x, y, scaled(mix(low, high, (h - lo) / span), 0.62f + 0.45f * light));
    }
}

void draw_markings(map_canvas& c, const level_map& m) {
  for (const map_marking& mark : m.markings) {
    std::vector<vec2> outline;
    // Outlines are flat: the second component is the world's z, not a height.
    for (vec2 p : mark.outline) outline.push_back(m.grid.to_pixel(vec3(p.x, 0.0f, p.y)));
    c.fill_polygon(outline, rgba{mark.color.x, mark.color.y, mark.color.z, 0.85f});
  }
}

void draw_view(map_canvas& c, const map_grid& g) {
  for (int y = 0; y < g.height; ++y)
    for (int x = 0; x < g.width; ++x) {
      const std::uint8_t v = g.view[g.index(x, y)];
      if (v == 2) c.blend(x, y, seen_tint);
      // Aimable but behind something: hatched.
      if (v == 1 && ((x + y) / 3) % 3 == 0) c.blend(x, y, seen_tint);
      // The faint tint covers the gaps between the stripes too. Stripes are 3 wide in each 9 along
      // x + y: sums 0 to 2 are hatched, 3 to 8 are not, and 9 starts again.
      if (v == 1) c.blend(x, y, hidden_tint);
    }
}

void draw_grid(map_canvas& c, const map_grid& g) {
  const float step = 10.0f;
  const float x_max = g.x_min + static_cast<float>(g.width) * g.metres_per_pixel;
  const float z_min = g.z_max - static_cast<float>(g.height) * g.metres_per_pixel;
  // Starts at the first multiple of ten inside the map: an x_min of -37 gives ceil(-3.7) * 10 =
  // -30.
  for (float x = std::ceil(g.x_min / step) * step; x <= x_max; x += step) {
    // Without abs, fmod would give negative remainders for negative x, such as -30, and those
    // lines would pass as major.
    const bool major = std::fmod(std::abs(x), 50.0f) < 0.01f;
    const float px = g.to_pixel(vec3(x, 0, 0)).x;
    c.line({px, 0.0f}, {px, static_cast<float>(g.height)}, major ? 1.5f : 1.0f, rgb255(0, 0, 0, major ? 0.28f : 0.12f));
    if (major) label(c, {px + 3.0f, static_cast<float>(g.height) - 16.0f}, fmt::format("x {:.0f}", x), 1.5f);
  }
  for (float z = std::ceil(z_min / step) * step; z <= g.z_max; z += step) {
    const bool major = std::fmod(std::abs(z), 50.0f) < 0.01f;
    const float py = g.to_pixel(vec3(0, 0, z)).y;
    c.line({0.0f, py}, {static_cast<float>(c.width()), py}, major ? 1.5f : 1.0f, rgb255(0, 0, 0, major ? 0.28f : 0.12f));
    if (major) label(c, {static_cast<float>(c.width()) - 62.0f, py + 3.0f}, fmt::format("z {:.0f}", z), 1.5f);
  }
}

void draw_solids(map_canvas& c, const level_map& m) {
  const map_grid& g = m.grid;
  for (const map_solid& s : m.solids) {
    std::vector<vec2> outline;
    for (vec2 p : s.outline) outline.push_back(g.to_pixel(vec3(p.x, 0.0f, p.y)));
    const rgba own{s.color.x, s.color.y, s.color.z, 1.0f};
    if (s.round) {
      // Tree crowns and posts: an outline, so what stands under them still shows.
      vec2 centre(0.0f);
      for (vec2 p : outline) centre += p;
      centre /= static_cast<float>(outline.size());
      float radius = 0.0f;
      // The ring reaches three quarters of the way from the corners' mean to the farthest corner.
      for (vec2 p : outline) radius = std::max(radius, glm::length(p - centre) * 0.75f);
      c.ring(centre, radius, 1.5f, scaled(own, 0.6f));
      continue;
    }
    // The taller, the lighter; a piece one can walk through is only half there.
    const float height = s.top - s.bottom;
    // Whitening grows with height and stops at 0.35, reached at 10.5 m; a 6 m piece gets 0.2.
    rgba fill = mix(scaled(own, 0.75f), white, std::clamp(height / 30.0f, 0.0f, 0.35f));
    fill.a = s.blocks ? 0.92f : 0.45f;
    c.fill_polygon(outline, fill);
    for (std::size_t i = 0; i < outline.size(); ++i)
      c.line(outline[i], outline[(i + 1) % outline.size()], 1.0f, rgb255(20, 20, 20, s.blocks ? 0.8f : 0.4f));
  }
}

void draw_view_edges(map_canvas& c, const level_map& m) {
  const map_grid& g = m.grid;
  const vec2 eye = g.to_pixel(m.eye);
  // Longer than the picture's diagonal, so a ray from an eye inside the picture runs past its
  // edge. Whatever enters the key strip is painted over by draw_key.
  const float reach = static_cast<float>(c.width() + c.height());
  // A yaw of 0 degrees gives (0, -1), straight up, and 90 gives (1, 0), to the right.
  const auto ray = [&](float yaw_degrees, float width, rgba color, float dash) {
    const float a = glm::radians(yaw_degrees);
    // Yaw turns from +z toward +x; the picture has +z up and +x right.
    c.line(eye, eye + vec2(std::sin(a), -std::cos(a)) * reach, width, color, dash);
  };
  ray(m.view.yaw_min, 2.0f, rgb255(255, 255, 255, 0.85f), 10.0f);
  ray(m.view.yaw_max, 2.0f, rgb255(255, 255, 255, 0.85f), 10.0f);
  ray(m.view.start_yaw, 1.5f, rgb255(255, 255, 255, 0.55f), 4.0f);
}

/// Where the names go: beside their mark, in the first of a few places that no name took yet and
/// that the picture's edges do not cut.
class name_places {
 public:
  explicit name_places(const map_canvas& c) : width_(static_cast<float>(c.width())), height_(static_cast<float>(c.height())) {}
  // Returns the top-left corner for a name of `size` beside a mark of radius `r`, and remembers
  // the box it found free. Earlier calls therefore get first pick.
  vec2 place(vec2 mark, float r, vec2 size) {
    // Right, left, below and above the mark, then further off in rows, nearest first.
    std::vector<vec2> tries = {{r + 4.0f, -r - size.y}, {r + 4.0f, r}, {-r - 4.0f - size.x, -r - size.y},
                               {-r - 4.0f - size.x, r}, {-size.x * 0.5f, r + 4.0f}, {-size.x * 0.5f, -r - 4.0f - size.y}};
    for (int row = 1; row <= 4; ++row) {
      // With r = 6 and a name 14 high, row 1 starts 22 below the mark or 38 above it. The upward
      // offset counts one height more because it locates the text's top edge.
      const float down = r + static_cast<float>(row) * (size.y + 2.0f), up = -r - static_cast<float>(row + 1) * (size.y + 2.0f);
      for (const float y : {down, up})
        for (const float x : {r + 4.0f, -r - 4.0f - size.x}) tries.push_back({x, y});
    }
    for (const vec2 t : tries) {
      const vec2 lo = mark + t, hi = lo + size;
      if (lo.x < 0.0f || hi.x > width_ || lo.y < 0.0f || hi.y > height_) continue;
      bool free = true;
      // Two boxes are apart when one ends before the other begins on either axis; boxes that just
      // touch count as overlapping.
      for (const auto& [a, b] : taken_) free = free && (hi.x < a.x || lo.x > b.x || hi.y < a.y || lo.y > b.y);
      if (!free) continue;
      taken_.push_back({lo, hi});
      return lo;
    }
    // With no place free, the name goes to the upper right regardless of overlaps and edges, so it
    // is not lost. This box is not remembered.
    return mark + tries[0];
  }

 private:
  float width_, height_;
  std::vector<std::pair<vec2, vec2>> taken_;
};

void draw_walkers(map_canvas& c, const level_map& m) {
  const map_grid& g = m.grid;
  const float ppm = 1.0f / g.metres_per_pixel;
  // Shared by props and characters, so their names avoid each other. The numbers at route stops
  // are drawn without reserving a place.
  name_places names(c);
  // Rings first, so no ring covers a figure.
  for (const map_walker& w : m.walkers) {
    if (!w.watcher) continue;
    const vec2 p = g.to_pixel(w.position);
    c.ring(p, shot_watch_radius * ppm, 1.5f, shot_ring);
    c.ring(p, corpse_watch_radius * ppm, 1.5f, corpse_ring, 6.0f);
  }
  for (const map_walker& w : m.walkers) {
    const rgba col = style_of(w.kind).color;
    vec2 from = g.to_pixel(w.position);
    // The path runs from the character's position through the stops in order and is not closed.
    // The stops follow in a second pass, so their own route's lines do not cover them.
    for (std::size_t i = 0; i < w.route.size(); ++i) {
      const vec2 to = g.to_pixel(w.route[i]);
      c.line(from, to, 2.5f, rgba{col.r, col.g, col.b, 0.85f});
      from = to;
    }
    for (std::size_t i = 0; i < w.route.size(); ++i) {
      const vec2 p = g.to_pixel(w.route[i]);
      c.fill_disc(p, 4.0f, col);
      c.ring(p, 4.0f, 1.0f, black);
      label(c, p + vec2(5.0f, -5.0f), std::to_string(i), 1.8f, col);
    }
    for (const vec3 q : w.cover) c.line(g.to_pixel(w.position), g.to_pixel(q), 1.5f, rgba{cover_color.r, cover_color.g, cover_color.b, 0.8f}, 5.0f);
    for (const vec3 q : w.post) {
      c.line(g.to_pixel(w.position), g.to_pixel(q), 2.0f, rgba{col.r, col.g, col.b, 0.8f}, 7.0f);
      c.ring(g.to_pixel(q), 6.0f, 2.0f, col);
    }
  }
  for (const vec3 q : m.cover_points) {
    const vec2 p = g.to_pixel(q);
    // A point is used when some walker's cover lies within a centimetre of it, which tolerates
    // rounding where an exact comparison would not.
    bool used = false;
    for (const map_walker& w : m.walkers)
      for (const vec3 u : w.cover) used = used || glm::length(u - q) < 0.01f;
    c.fill_rect(p - vec2(5.0f), p + vec2(5.0f), black);
    c.fill_rect(p - vec2(4.0f), p + vec2(4.0f), used ? cover_color : scaled(cover_color, 0.45f));
  }
  for (const map_prop& prop : m.props) {
    const vec2 p = g.to_pixel(prop.position);
    c.fill_polygon({p + vec2(0, -7), p + vec2(7, 0), p + vec2(0, 7), p + vec2(-7, 0)}, black);
    c.fill_polygon({p + vec2(0, -5), p + vec2(5, 0), p + vec2(0, 5), p + vec2(-5, 0)}, prop_color);
    label(c, names.place(p, 7.0f, map_canvas::text_size(prop.name, 1.8f)), prop.name, 1.8f, prop_color);
  }
  for (const map_walker& w : m.walkers) {
    const walker_style st = style_of(w.kind);
    const vec2 p = g.to_pixel(w.position);
    // Drawn to scale at 0.6 m, but at least 6 pixels so a figure stays visible on a coarse map. At
    // 0.05 m per pixel that is 12 pixels, and 16.8 for the main target.
    const float r = std::max(6.0f, 0.6f * ppm) * (w.kind == walker_kind::main_target ? 1.4f : 1.0f);
    // z is negated because y runs down. A character with no horizontal facing points up the
    // picture, since normalizing a zero vector would give NaN.
    const vec2 ahead = glm::length(vec2(w.forward.x, w.forward.z)) > 1e-3f ? glm::normalize(vec2(w.forward.x, -w.forward.z)) : vec2(0, -1);
    // The discs cover the inner part of this line, leaving 5.5 pixels beyond the dark rim to show
    // the facing.
    c.line(p, p + ahead * (r + 7.0f), 3.0f, black);
    c.fill_disc(p, r + 1.5f, black);
    c.fill_disc(p, r, st.color);
    label(c, names.place(p, r, map_canvas::text_size(w.name, 2.0f)), w.name, 2.0f, mix(st.color, white, 0.5f));
  }
}

void draw_post(map_canvas& c, const level_map& m) {
  const vec2 p = m.grid.to_pixel(m.eye);
  const float a = glm::radians(m.view.start_yaw);
  const vec2 ahead(std::sin(a), -std::cos(a));
  const vec2 side(-ahead.y, ahead.x);
  // The tip lies 1.6 s ahead of the post, the base s behind it and 2 s wide.
  const auto triangle = [&](float s) { return std::vector<vec2>{p + ahead * (1.6f * s), p - ahead * s + side * s, p - ahead * s - side * s}; };
  c.fill_polygon(triangle(13.0f), black);
  c.fill_polygon(triangle(10.0f), white);
  label(c, p + vec2(14.0f, 6.0f), fmt::format("post (eye {:.1f} up)", m.eye.y), 1.5f);
}

struct key_row {
  rgba color;
  std::string text;
};

std::vector<key_row> key_rows(const level_map& m) {
  std::vector<key_row> rows;
  // Indexed by the kind's numeric value, which must therefore stay below 16.
  bool seen[16] = {};
  for (const map_walker& w : m.walkers) {
    const auto k = static_cast<std::size_t>(w.kind);
    if (seen[k]) continue;
    seen[k] = true;
    rows.push_back({style_of(w.kind).color, style_of(w.kind).label + std::string(": line to its route's stops, numbered")});
  }
  rows.push_back({cover_color, "cover point; dashed: whose it is (dim: no one's)"});
  if (!m.props.empty()) rows.push_back({prop_color, "prop"});
  rows.push_back({shot_ring, fmt::format("{:.0f} m round a watcher: a shot landing inside alerts it", shot_watch_radius)});
  rows.push_back({corpse_ring, fmt::format("{:.0f} m round a watcher (dashed): it notices a corpse inside", corpse_watch_radius)});
  rows.push_back({rgb255(255, 240, 120), fmt::format("where the crosshair may go: yaw {:.0f} to {:.0f}, pitch {:.0f} to {:.0f} "
                                                     "down; hatched: hidden from the post",
                                                     m.view.yaw_min, m.view.yaw_max, m.view.pitch_min, m.view.pitch_max)});
  rows.push_back({white, "white dashed: the yaw limits; dotted: the start view"});
  return rows;
}

constexpr float key_scale = 1.8f, key_line = 20.0f, title_scale = 2.4f;

// Eight rows need 56 + 160 + 16 = 232 pixels. These numbers must leave room for the offsets in
// draw_key, so change them together.
float key_height(const level_map& m) { return 56.0f + key_line * static_cast<float>(key_rows(m).size()) + 16.0f; }

/// The key below the map: the title, what each mark means and a scale bar.
void draw_key(map_canvas& c, const level_map& m, const std::string& title) {
  const float top = static_cast<float>(m.grid.height);
  c.fill_rect({0.0f, top}, {static_cast<float>(c.width()), static_cast<float>(c.height())}, rgb255(28, 28, 30));
  c.text({12.0f, top + 10.0f}, title, title_scale, white);
  // Scale bar in five parts, as long as fits at the title's right.
  const float ppm = 1.0f / m.grid.metres_per_pixel;
  // Halved until it takes at most 30% of the width or is down to 10 m or less. On a canvas 800
  // wide at 0.2 m per pixel, 100 m takes 500 pixels and 50 m takes 250, both over 240, so the bar
  // shows 25 m.
  float metres = 100.0f;
  while (metres > 10.0f && metres * ppm > static_cast<float>(c.width()) * 0.3f) metres *= 0.5f;
  const float length = metres * ppm;
  const vec2 bar(static_cast<float>(c.width()) - length - 16.0f, top + 14.0f);
  for (int i = 0; i < 5; ++i)
    c.fill_rect(bar + vec2(static_cast<float>(i) * length / 5.0f, 0.0f), bar + vec2(static_cast<float>(i + 1) * length / 5.0f, 6.0f),
                i % 2 ? rgb255(120, 120, 120) : white);
  c.text(bar + vec2(0.0f, 10.0f), "0", 1.5f, white);
  const std::string end = fmt::format("{:.0f} m", metres);
  c.text(bar + vec2(length - map_canvas::text_size(end, 1.5f).x, 10.0f), end, 1.5f, white);
  float y = top + 50.0f;
  for (const key_row& r : key_rows(m)) {
    // The swatch is opaque, or the translucent ring colours would mix with the strip's dark
    // background.
    c.fill_rect({12.0f, y}, {26.0f, y + 13.0f}, rgba{r.color.r, r.color.g, r.color.b, 1.0f});
    c.text({34.0f, y + 1.0f}, r.text, key_scale, white);
    y += key_line;
  }
}

}  // namespace

// The view tint goes on before the solids, so it colours the ground and not their tops. The grid
// lies over both, and the characters and the post stay above the grid. The key comes last to cover
// what ran below the map.
map_canvas draw_level_map(const level_map& m, const std::string& title) {
  map_canvas c(m.grid.width, m.grid.height + static_cast<int>(key_height(m)), rgb255(60, 60, 60));
  draw_ground(c, m.grid);
  draw_markings(c, m);
  draw_view(c, m.grid);
  draw_solids(c, m);
  draw_grid(c, m.grid);
  draw_view_edges(c, m);
  draw_walkers(c, m);
  draw_post(c, m);
  draw_key(c, m, title);
  return c;
}

}  // namespace tools
