#pragma once
// A level's group of objects: its file under content/templates/ read and expanded, with what a level
// file may leave unsaid filled in, then built at the scene's root.
//
// What a level file may leave unsaid:
//   - a guard or main target that names no cover points ("duo_bi_dian_zhan") runs for the level's
//     own: every object of the level that carries the cover-point marker, in the file's order.
//     "duo_bi_dian_zhan": [] keeps one with nowhere to run;
//   - a guard given a route ("xun_luo_lu_xian") walks it from the start: "xun_luo_zhan_gang" true and
//     "zhuang_tai" 1, unless he says otherwise.
#include <string>

#include "engine/scene/scene_document.h"

namespace engine {
class object;
class world;
}  // namespace engine

namespace game {

/// The content file of a level template ("levels/he_bian_03" -> "templates/levels/he_bian_03.json").
std::string level_file(const std::string& template_name);

/// Fills in what the level object `level` (expanded, at the scene's root) leaves unsaid.
void apply_level_defaults(nlohmann::ordered_json& level);

/// Reads the level template as one object at the scene's root, named as the file names itself,
/// with its defaults in place; "" or one line naming the file, the object and the field.
std::string read_level_document(const std::string& content_dir, const std::string& template_name,
                                engine::scene_document& out);

/// Makes the level group of the template at the current scene's root (the engine's spawn, with the
/// level's defaults filled in before it is built). nullptr, with `error` one
/// line naming the file, the object and the field, if it cannot be made; the scene is then left as
/// it was.
engine::object* make_level_group(engine::world& w, const std::string& template_name, std::string& error);

}  // namespace game
