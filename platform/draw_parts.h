#pragma once
// What one visual draws: a list of unit primitives, each with a matrix in the object's space and a
// colour. Primitive shapes, composite models and posed figures all come down to such a list.
//
// Composite model descriptions live under content/assets/<path>.json:
//
//   {"kind": "model",
//    "parts": [{"shape": "box", "size": [1, 2, 1], "offset": [0, 1, 0], "rotation": [0, 30, 0],
//               "color": [0.5, 0.4, 0.3, 1]}, ...]}
//
// shape is box, sphere, capsule, cylinder or plane; size is the full size in the object's space;
// rotation is Euler degrees like the content's transforms; colour defaults to the visual's colour.
// A character is a figure, drawn in the pose its picture item names (see figure_pose.h):
//
//   {"kind": "model", "figure": {"skin": [..], "shirt": [..], "trousers": [..], "weapon": "rifle",
//                                "poses": "poses/figure"}}
//
// weapon is "rifle" or "none"; every colour is optional; poses is the pose set that both chooses
// the pose from the animator and holds the poses' tables (default "poses/figure"). A missing asset
// draws nothing.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"

namespace platform {

enum class primitive { box, sphere, cylinder, plane, upper_half_sphere, lower_half_sphere };

struct draw_part {
  primitive shape = primitive::box;
  glm::mat4 local{1.0f};  // unit primitive -> object space
  engine::vec4 color{1.0f};
};

/// The parts of one primitive shape ("box", "sphere", "capsule", "cylinder", "plane"); a capsule is a
/// cylinder between two half spheres so its ends stay round under any size. Unknown shapes give none.
void primitive_parts(const std::string& shape, engine::vec3 size, const glm::mat4& placement, engine::vec4 color,
                     std::vector<draw_part>& out);

struct figure_look {
  engine::vec4 skin{0.85f, 0.68f, 0.55f, 1.0f};
  engine::vec4 shirt{0.3f, 0.35f, 0.25f, 1.0f};
  engine::vec4 trousers{0.25f, 0.25f, 0.22f, 1.0f};
  bool rifle = true;
  std::string poses = "poses/figure";  // the pose set's asset path
};

/// A parsed model description: fixed parts, or a figure.
struct model_description {
  std::vector<draw_part> parts;
  bool is_figure = false;
  figure_look figure;
};

/// Reads a model description; "" or what is wrong with it (the model then draws nothing).
std::string parse_model(const nlohmann::json& j, engine::vec4 default_color, model_description& out);

}  // namespace platform
