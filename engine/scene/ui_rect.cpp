/*
 * Works out where UI rectangles lie on the canvas. canvas_rect starts from the parent's rectangle,
 * found by walking up the objects, or from the safe area for a touch control, then applies
 * anchors, size, pivot and offset. The position, centre and hit test all derive from it, and
 * nothing is cached, so a changed field, setting or canvas view shows in the next call.
 */
#include "engine/scene/ui_rect.h"

#include "engine/core/object.h"
#include "engine/scene/world.h"

namespace engine {

void ui_rect::describe(class_builder<ui_rect>& b) {
  b.field("anchor_min", &ui_rect::anchor_min)
      .field("anchor_max", &ui_rect::anchor_max)
      .field("pivot", &ui_rect::pivot)
      .field("anchored_position", &ui_rect::anchored_position)
      .field("size", &ui_rect::size)
      .field("touch_control", &ui_rect::touch_control);
}

bool ui_rect::mirrored() const { return touch_control && world().settings().flag("left_handed"); }

float ui_rect::layout_scale() const {
  if (!touch_control) return 1.0f;
  const float s = world().settings().number("controls_size");
  return s > 0.0f ? s : 1.0f;
}

void ui_rect::set_canvas_position(vec2 p) {
  const vec2 now = canvas_position();
  // A mirrored rectangle moves against its anchored position across the screen.
  anchored_position += vec2(mirrored() ? now.x - p.x : p.x - now.x, p.y - now.y);
}

vec4 canvas_view_for(vec2 screen_size) {
  if (screen_size.x <= 0.0f || screen_size.y <= 0.0f) return vec4(0.0f, 0.0f, canvas_size.x, canvas_size.y);
  const float aspect = screen_size.x / screen_size.y, reference = canvas_size.x / canvas_size.y;
  // One side always keeps its reference length. A 2400x1080 screen shows 2400x1080 from x = -240;
  // a 4:3 screen shows 1920x1440 from y = -180.
  const vec2 shown = aspect >= reference ? vec2(canvas_size.y * aspect, canvas_size.y)
                                         : vec2(canvas_size.x, canvas_size.x / aspect);
  return vec4((canvas_size - shown) * 0.5f, shown);
}

vec4 touch_area_of(const world& w) { return w.safe_insets.inside(w.canvas_view); }

bool on_touch_area(const object& o) {
  for (const object* p = &o; p; p = p->parent())
    if (const auto* r = p->get<ui_rect>(); r && r->touch_control) return true;
  return false;
}

vec4 canvas_rect_of(const object& o) {
  for (const object* p = &o; p; p = p->parent())
    if (const auto* r = p->get<ui_rect>()) return r->canvas_rect();
  return vec4(0.0f, 0.0f, canvas_size.x, canvas_size.y);
}

vec4 ui_rect::canvas_rect() const {
  const object* parent = owner().parent();
  const vec4 pr = touch_control ? touch_area_of(world())
                  : parent      ? canvas_rect_of(*parent)
                                : vec4(0.0f, 0.0f, canvas_size.x, canvas_size.y);
  const vec2 porigin(pr.x, pr.y);
  const vec2 psize(pr.z, pr.w);
  const vec2 amin = porigin + psize * anchor_min;
  const vec2 amax = porigin + psize * anchor_max;
  // With equal anchors the span is zero and `size` is the whole size; with anchors 0 and 1 across
  // 1920, a size of -40 gives 1880.
  const vec2 s = (amax - amin) + size;
  const vec2 anchor_point = amin + (amax - amin) * pivot;
  const vec2 pivot_point = anchor_point + anchored_position;
  // Mirroring keeps the edge gap: in an area from x 100, 1000 wide, a 200-wide control at 150
  // moves to 850, leaving 50 on the right instead of the left.
  const vec2 corner = pivot_point - s * pivot;
  // The left-handed layout puts the control where its mirror image across the safe area would be.
  if (mirrored()) return vec4(2.0f * pr.x + pr.z - corner.x - s.x, corner.y, s.x, s.y);
  return vec4(corner.x, corner.y, s.x, s.y);
}

vec2 ui_rect::canvas_center() const {
  const vec4 r = canvas_rect();
  return vec2(r.x + r.z * 0.5f, r.y + r.w * 0.5f);
}

vec2 ui_rect::canvas_position() const {
  const vec4 r = canvas_rect();
  // The pivot flips with the rectangle: a pivot.x of 0 lies on the right edge once mirrored.
  // set_canvas_position relies on this to measure its move.
  return vec2(r.x + r.z * (mirrored() ? 1.0f - pivot.x : pivot.x), r.y + r.w * pivot.y);
}

bool ui_rect::contains(vec2 p) const {
  const vec4 r = canvas_rect();
  return p.x >= r.x && p.y >= r.y && p.x <= r.x + r.z && p.y <= r.y + r.w;
}

}  // namespace engine
