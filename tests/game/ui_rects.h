#pragma once
// Canvas rectangles in the tests that check what lies on what.
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace game_test {

/// Two canvas rectangles (x, y, width, height) share some area.
inline bool rects_overlap(engine::vec4 a, engine::vec4 b) {
  return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

/// `o` is `root` or lies somewhere under it.
inline bool within(const engine::object* o, const engine::object* root) {
  for (; o; o = o->parent())
    if (o == root) return true;
  return false;
}

}  // namespace game_test
