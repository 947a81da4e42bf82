#pragma once
// Scene data: a scene, a template or a level group, read from JSON under content/.
//
//   scene / group file: {"objects": [OBJECT...], "navigation": {...}}      (navigation: scenes only)
//   template file:      OBJECT                                             (content/templates/NAME.json)
//   OBJECT: {"name": "guard_1", "tag": "jin_wei", "active": true,
//            "position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z],
//            "template": "guard",                     (start from content/templates/guard.json)
//            "components": {"CLASS": {"field": value, ...}, ...},
//            "children": [OBJECT...],
//            "child_overrides": {"child/path": {...}}  (with a template: merged into that child)
//            "parameters": {"manager": "GM_YS"},        (with a template: its parameters' values)
//            "wiring": {"CLASS": {"field": value, ...}} (fields written into the scene's first
//                                                        component of CLASS, references resolved
//                                                        from this object)
//            "note": "..."}                             (ignored; for people)
//   A template file may declare "parameters": {"name": "default", ...}; "{name}" in any of its
//   strings (keys included) then reads the instance's value, or the default.
//   A reference is an object path: "hud/panel/label" from the scene root, "./a/b" below the
//   referring object, "../a" beside it, "~/a" from the root of the template copy or top-level
//   object it belongs to, "." the object itself; null for none.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

struct scene_document {
  std::string file;             // content-relative path, for messages
  nlohmann::ordered_json root;  // templates expanded
};

/// A document of one object, an instance of content/templates/NAME.json, named as the template names
/// itself (or after the name's last part); "" or one line saying why it cannot be made.
std::string read_template_instance(const std::string& content_dir, const std::string& template_name,
                                   scene_document& out);
/// Reads and parses `relative_path` under `content_dir` and expands its templates;
/// "" or one line naming the file, the object and the field.
std::string read_scene_document(const std::string& content_dir, const std::string& relative_path,
                                scene_document& out);
/// The same for text already in memory (templates are still read from `content_dir`).
std::string parse_scene_document(const std::string& content_dir, const std::string& file_label,
                                 const std::string& text, scene_document& out);

}  // namespace engine
