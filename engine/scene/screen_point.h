#pragma once
// Where an object is on the screen and where a shot at it should aim.
#include <string>

#include "engine/core/math.h"

namespace engine {

class world;
class object;

/// The canvas point of a named object: its UI rectangle's centre, or its position seen by the main camera.
bool screen_point_of(world& w, const std::string& name, vec2& out);
/// Where a world point shows on the canvas through the main camera, in the part of the canvas the
/// screen shows; false when there is no camera or the point is behind it.
bool canvas_point_of(world& w, vec3 point, vec2& out);
/// The centre of an object's collider bounds (or its position if it has no collider).
vec3 aim_point_of(const object& o);

}  // namespace engine
