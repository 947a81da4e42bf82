/*
 * Works on a level's JSON tree before objects are built from it. One walk gathers the paths of the
 * cover points, and a second writes them and the route settings into the guards that lack them.
 * The gathering has to finish first, because a guard may stand earlier in the tree than a cover
 * point. Reading a level as a document and spawning it go through the same defaults.
 */
#include "game/mission/level_group.h"

#include <vector>

#include "engine/scene/world.h"

namespace game {

using ojson = nlohmann::ordered_json;

namespace {

// The classes of the guard family that a level places; each has a cover list and a route.
constexpr const char* guard_classes[] = {"jing_wei", "TU_guai_wu__zhu_yao_mu_biao"};
constexpr const char* cover_marker = "zhan_dou_dian_shu_xing";

// Every object of the level carrying the cover-point marker, by its path from the scene root.
void collect_cover_points(const ojson& o, const std::string& path, std::vector<std::string>& out) {
  if (o.contains("components") && o["components"].is_object() && o["components"].contains(cover_marker))
    out.push_back(path);
  if (!o.contains("children") || !o["children"].is_array()) return;
  // A child without a string name has no path, so it is skipped with everything below it; a marked
  // child "B" of the root "A" is listed as "A/B".
  for (const auto& c : o["children"])
    if (c.is_object() && c.contains("name") && c["name"].is_string())
      collect_cover_points(c, path + "/" + c["name"].get<std::string>(), out);
}

void fill_guards(ojson& o, const ojson& cover) {
  if (o.contains("components") && o["components"].is_object()) {
    for (const char* cls : guard_classes) {
      if (!o["components"].contains(cls) || !o["components"][cls].is_object()) continue;
      ojson& fields = o["components"][cls];
      if (!fields.contains("duo_bi_dian_zhan")) fields["duo_bi_dian_zhan"] = cover;
      // An empty route, or one that is not an array, does not count as a route, so that guard gets
      // neither setting.
      const bool walks = fields.contains("xun_luo_lu_xian") && fields["xun_luo_lu_xian"].is_array() &&
                         !fields["xun_luo_lu_xian"].empty();
      if (walks && !fields.contains("xun_luo_zhan_gang")) fields["xun_luo_zhan_gang"] = true;
      if (walks && !fields.contains("zhuang_tai")) fields["zhuang_tai"] = 1;
    }
  }
  if (!o.contains("children") || !o["children"].is_array()) return;
  for (auto& c : o["children"])
    if (c.is_object()) fill_guards(c, cover);
}

}  // namespace

std::string level_file(const std::string& template_name) { return "templates/" + template_name + ".json"; }

void apply_level_defaults(ojson& level) {
  if (!level.is_object() || !level.contains("name") || !level["name"].is_string()) return;
  std::vector<std::string> cover;
  collect_cover_points(level, level["name"].get<std::string>(), cover);
  // In a level with no marker this is an empty array, and guards without the key still receive it.
  fill_guards(level, ojson(cover));
}

std::string read_level_document(const std::string& content_dir, const std::string& template_name,
                                engine::scene_document& out) {
  std::string err = engine::read_template_instance(content_dir, template_name, out);
  // The defaults wait for a successful read, since objects[0] cannot be relied on after an error.
  if (!err.empty()) return err;
  apply_level_defaults(out.root["objects"][0]);
  return "";
}

engine::object* make_level_group(engine::world& w, const std::string& template_name, std::string& error) {
  return w.spawn(template_name, nullptr, error, apply_level_defaults).get();
}

}  // namespace game
