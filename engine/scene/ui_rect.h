#pragma once
// A rectangle on the 1920x1080 reference canvas (origin bottom-left), anchored inside its parent's
// rectangle (or the canvas): anchors and pivot are fractions, position and size in canvas pixels.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

inline constexpr vec2 canvas_size{1920.0f, 1080.0f};

/// The part of the canvas a screen of `screen_size` shows: the 1920x1080 reference area, centred and
/// widened (a wider screen) or heightened (a squarer one) to the screen's shape, so the UI keeps its
/// proportions on every phone. Layout stays in the reference area; what covers all of it is drawn
/// out to the screen's edges. x, y (bottom-left), width, height.
vec4 canvas_view_for(vec2 screen_size);

class ui_rect : public component_of<ui_rect> {
 public:
  static void describe(class_builder<ui_rect>& b);

  vec2 anchor_min{0.5f, 0.5f};
  vec2 anchor_max{0.5f, 0.5f};
  vec2 pivot{0.5f, 0.5f};
  vec2 anchored_position{0.0f};  // pivot's offset from the anchor point
  vec2 size{100.0f, 100.0f};     // added to the anchors' span
  /// An on-screen touch control. It is laid out where the thumbs rest on any screen shape: its
  /// anchors are fractions of the screen's safe area (touch_area_of), not of its parent's rectangle,
  /// so a control anchored to the right edge keeps its distance to that edge on a wide phone. The
  /// player's layout settings apply to it ("left_handed" mirrors its place across the safe area,
  /// "controls_size" scales it about its pivot, children with it).
  bool touch_control = false;

  /// The rectangle on the canvas: x, y (bottom-left corner), width, height.
  vec4 canvas_rect() const;
  /// The rectangle's centre on the canvas.
  vec2 canvas_center() const;
  /// The pivot's point on the canvas (where the rectangle "is").
  vec2 canvas_position() const;
  bool contains(vec2 canvas_point) const;
  /// Moves the rectangle (by its anchored position) so that its pivot lands on `canvas_point`.
  void set_canvas_position(vec2 canvas_point);
  /// How much the player's layout scales this rectangle and its children: "controls_size" for a
  /// touch control, else 1.
  float layout_scale() const;

 private:
  bool mirrored() const;
};

/// The screen's safe area on the canvas: the part the screen shows (world::canvas_view) less the
/// platform's insets (world::safe_insets). x, y (bottom-left), width, height.
vec4 touch_area_of(const world& w);

/// Whether `o` is a touch control or lies inside one (laid out on the touch area, not the reference area).
bool on_touch_area(const object& o);

/// The canvas rectangle of the nearest ui_rect on `o` or its parents; the whole canvas if none.
vec4 canvas_rect_of(const object& o);

}  // namespace engine
