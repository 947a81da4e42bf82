#pragma once
// Where a UI object lands on the 1920x1080 canvas once its own scale and turn and those of its UI
// parents are applied: an affine map of the canvas, worked out by the engine so the platform only
// applies it.
#include "engine/core/math.h"

namespace engine {

class object;

/// An affine map of the canvas: p -> origin + x_axis * p.x + y_axis * p.y.
struct canvas_transform {
  vec2 x_axis{1.0f, 0.0f}, y_axis{0.0f, 1.0f}, origin{0.0f};

  /// Scales by `scale`, then turns by `degrees` (counter-clockwise, y up), both about `pivot`.
  static canvas_transform about(vec2 pivot, vec2 scale, float degrees);
  /// The map that applies `inner` first and then this one.
  canvas_transform operator*(const canvas_transform& inner) const;
  /// Where the map takes `p`.
  vec2 apply(vec2 p) const { return origin + x_axis * p.x + y_axis * p.y; }
  /// Where the map takes the direction `d` (no translation).
  vec2 apply_direction(vec2 d) const { return x_axis * d.x + y_axis * d.y; }
  /// The determinant of the linear part (negative when mirrored, 0 when flattened).
  float determinant() const { return x_axis.x * y_axis.y - y_axis.x * x_axis.y; }
  /// The inverse map; identity when the map is not invertible.
  canvas_transform inverse() const;
  /// True when the map moves no point.
  bool is_identity() const;
};

/// Where a UI object's scale and turn (local scale x, y and Euler z, counter-clockwise) and those of
/// its UI parents, each about its own rectangle's pivot, take the canvas; identity when none applies.
canvas_transform placement_of(const object& o);

}  // namespace engine
