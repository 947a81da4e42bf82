/*
 * Turns shape names and JSON model descriptions into lists of coloured unit primitives.
 * parse_model checks the fields in order and returns at the first error. A figure only has its
 * look recorded here, while a parts list is expanded at once, each entry going through
 * primitive_parts with its own placement matrix.
 */
#include "platform/draw_parts.h"

namespace platform {

using engine::vec3;
using engine::vec4;

void primitive_parts(const std::string& shape, vec3 size, const glm::mat4& placement, vec4 color,
                     std::vector<draw_part>& out) {
  // The position is applied before the scale, so `at` is in object units and turns with the
  // placement.
  const auto scaled = [&](primitive p, vec3 at, vec3 s) {
    out.push_back({p, glm::scale(glm::translate(placement, at), s), color});
  };
  if (shape == "box") scaled(primitive::box, vec3(0), size);
  else if (shape == "sphere") scaled(primitive::sphere, vec3(0), size);
  else if (shape == "cylinder") scaled(primitive::cylinder, vec3(0), size);
  else if (shape == "plane") scaled(primitive::plane, vec3(0), vec3(size.x, 1.0f, size.z));
  else if (shape == "capsule") {
    const float radius_y = std::min(size.x, size.z) * 0.5f;
    // Size (1, 2, 1) gives a body 1 high with caps centred at y = 0.5 and -0.5. If the height is
    // below the smaller width, the clamp makes the body 0 and the caps meet at the centre.
    const float body = std::max(size.y - 2 * radius_y, 0.0f);
    const vec3 cap(size.x, 2 * radius_y, size.z);
    scaled(primitive::cylinder, vec3(0), vec3(size.x, body, size.z));
    scaled(primitive::upper_half_sphere, vec3(0, body * 0.5f, 0), cap);
    scaled(primitive::lower_half_sphere, vec3(0, -body * 0.5f, 0), cap);
  }
}

namespace {
// A missing key counts as success and leaves the caller's default in `out`. Elements beyond `n`
// are ignored.
bool read_vec(const nlohmann::json& j, const char* key, int n, vec4& out) {
  auto it = j.find(key);
  if (it == j.end()) return true;
  if (!it->is_array() || static_cast<int>(it->size()) < n) return false;
  for (int i = 0; i < n; ++i) {
    if (!(*it)[i].is_number()) return false;
    out[i] = (*it)[i].get<float>();
  }
  return true;
}
}  // namespace

// After an error `out` can still hold the parts read before it, so the returned string decides.
std::string parse_model(const nlohmann::json& j, vec4 default_color, model_description& out) {
  out = model_description{};
  if (j.value("kind", "") != "model") return "kind is not \"model\"";
  if (auto f = j.find("figure"); f != j.end()) {
    if (!f->is_object()) return "figure: expected an object";
    out.is_figure = true;
    if (!read_vec(*f, "skin", 4, out.figure.skin) || !read_vec(*f, "shirt", 4, out.figure.shirt) ||
        !read_vec(*f, "trousers", 4, out.figure.trousers))
      return "figure: a colour is not [r, g, b, a]";
    // Any string but "none" gives a rifle, and so does a missing key.
    out.figure.rifle = f->value("weapon", "rifle") != "none";
    if (auto poses = f->find("poses"); poses != f->end()) {
      if (!poses->is_string() || poses->get<std::string>().empty()) return "figure: poses is a pose set's asset path";
      out.figure.poses = poses->get<std::string>();
    }
    return "";
  }
  auto parts = j.find("parts");
  if (parts == j.end() || !parts->is_array()) return "parts: expected a list";
  for (std::size_t i = 0; i < parts->size(); ++i) {
    const auto& p = (*parts)[i];
    const std::string at = "parts[" + std::to_string(i) + "]: ";
    if (!p.is_object()) return at + "expected an object";
    vec4 size(1), offset(0), rotation(0), color = default_color;
    if (!read_vec(p, "size", 3, size) || !read_vec(p, "offset", 3, offset) || !read_vec(p, "rotation", 3, rotation))
      return at + "size, offset and rotation are [x, y, z]";
    if (!read_vec(p, "color", 4, color)) return at + "color is [r, g, b, a]";
    const std::string shape = p.value("shape", "box");
    const glm::mat4 placement = glm::translate(glm::mat4(1.0f), vec3(offset)) *
                                glm::mat4_cast(engine::euler_to_quat(vec3(rotation)));
    // primitive_parts reports no error, so an unchanged count reveals an unknown shape. Each known
    // shape must therefore push at least one part.
    const std::size_t before = out.parts.size();
    primitive_parts(shape, vec3(size), placement, color, out.parts);
    if (out.parts.size() == before) return at + "unknown shape \"" + shape + "\"";
  }
  return "";
}

}  // namespace platform
