#include "engine/scene/scene_document.h"

#include "engine/core/json_depth.h"
#include "engine/services/content_files.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>


namespace engine {

using ojson = nlohmann::ordered_json;

namespace {

constexpr int max_template_depth = 8;
// Small enough that a hostile or mistaken file cannot exhaust memory and minutes while templates
// multiply, or the stack while objects nest.
constexpr int max_object_depth = 64;
constexpr long max_objects = 20000;

// Parses one file's text; "" or one line saying why it is not a usable JSON document.
std::string parse_json(const std::string& file_label, const std::string& text, ojson& out) {
  out = ojson::parse(text, nullptr, false);
  if (out.is_discarded()) {
    // Parse again with exceptions for the position of the fault (a number out of range included).
    try {
      const ojson again = ojson::parse(text);
      (void)again;
    } catch (const ojson::exception& e) {
      return file_label + ": not valid JSON: " + e.what();
    }
    return file_label + ": not valid JSON";
  }
  if (nests_deeper_than(out, max_json_depth))
    return file_label + ": nested more than " + std::to_string(max_json_depth) + " levels deep";
  return "";
}

// Callers append the field and the reason, giving lines such as: scenes/a.json: object
// "hud/panel": field "children": ...
std::string where(const std::string& file, const std::string& object_path) {
  return file + ": object \"" + object_path + "\"";
}

// Merges `over` into `base`: scalars and arrays replace, "components" merge per class and field,
// "children" append.
void merge_object(ojson& base, const ojson& over) {
  for (auto it = over.begin(); it != over.end(); ++it) {
    const std::string& key = it.key();
    if (key == "components" && it->is_object() && base.contains("components") && base["components"].is_object()) {
      for (auto c = it->begin(); c != it->end(); ++c) {
        ojson& target = base["components"][c.key()];
        if (target.is_object() && c->is_object()) {
          for (auto f = c->begin(); f != c->end(); ++f) target[f.key()] = *f;
        } else {
          target = *c;
        }
      }
    } else if (key == "children" && it->is_array() && base.contains("children") && base["children"].is_array()) {
      for (const auto& child : *it) base["children"].push_back(child);
    } else if (key != "template" && key != "child_overrides" && key != "parameters") {
      base[key] = *it;
    }
  }
}

// "{name}" in a string, for every parameter the template declares, becomes the parameter's value.
std::string substitute(std::string text, const std::vector<std::pair<std::string, std::string>>& values) {
  for (const auto& [name, value] : values) {
    const std::string mark = "{" + name + "}";
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
      text.replace(at, mark.size(), value);
  }
  return text;
}

// Every string of the tree, keys included (a wiring block names its class by a parameter).
void substitute_all(ojson& j, const std::vector<std::pair<std::string, std::string>>& values) {
  if (j.is_string()) {
    j = substitute(j.get<std::string>(), values);
  } else if (j.is_array()) {
    for (auto& e : j) substitute_all(e, values);
  } else if (j.is_object()) {
    ojson out = ojson::object();
    for (auto it = j.begin(); it != j.end(); ++it) {
      ojson v = *it;
      substitute_all(v, values);
      out[substitute(it.key(), values)] = std::move(v);
    }
    j = std::move(out);
  }
}

// The last part of a template name: an instance the file and the scene leave unnamed is called so.
std::string leaf_name(const std::string& template_name) {
  const std::size_t slash = template_name.rfind('/');
  return slash == std::string::npos ? template_name : template_name.substr(slash + 1);
}

// The template files one document has read, parsed once however many instances it makes of them
// (a level's guards share one file).
using template_files = std::map<std::string, ojson, std::less<>>;

// Counts every object it expands, across the templates of one document.
class expander {
 public:
  expander(const std::string& content_dir, const std::string& file, long& objects, template_files& templates)
      : content_dir_(content_dir), file_(file), objects_(objects), templates_(templates) {}

  // `level` is how deep in the object tree the list's objects sit (1 for the top level).
  std::string expand_list(ojson& list, const std::string& parent_path, int depth, int level) {
    if (!list.is_array()) return where(file_, parent_path) + ": field \"children\": expected an array of objects";
    for (auto& o : list) {
      std::string err = expand(o, parent_path, depth, level);
      if (!err.empty()) return err;
    }
    return "";
  }

  std::string expand(ojson& o, const std::string& parent_path, int depth, int level) {
    if (!o.is_object()) return where(file_, parent_path + "/?") + ": expected an object";
    const std::string name = o.contains("name") && o["name"].is_string() ? o["name"].get<std::string>() : "?";
    const std::string path = parent_path.empty() ? name : parent_path + "/" + name;
    if (level > max_object_depth)
      return where(file_, path) + ": field \"children\": objects nest more than " + std::to_string(max_object_depth) +
             " levels deep";
    if (++objects_ > max_objects)
      return where(file_, path) + ": the scene expands to more than " + std::to_string(max_objects) +
             " objects (templates that multiply?)";
    if (o.contains("template")) {
      if (!o["template"].is_string()) return where(file_, path) + ": field \"template\": expected a template name";
      const std::string tname = o["template"].get<std::string>();
      if (o.contains("children")) {
        std::string err = expand_list(o["children"], path, depth, level + 1);
        if (!err.empty()) return err;
      }
      if (depth >= max_template_depth)
        return where(file_, path) + ": field \"template\": templates nest too deep (a template that uses itself?)";
      if (!is_safe_content_path(tname)) return where(file_, path) + ": field \"template\": not a template name: \"" + tname + "\"";
      const std::string tfile = "templates/" + tname + ".json";
      auto known = templates_.find(tfile);
      if (known == templates_.end()) {
        std::string text;
        if (!read_text_file(content_dir_ + "/" + tfile, text))
          return where(file_, path) + ": field \"template\": no template \"" + tname + "\" (" + tfile + ")";
        ojson parsed;
        if (std::string err = parse_json(tfile, text, parsed); !err.empty()) return err;
        if (!parsed.is_object()) return tfile + ": not a JSON object";
        known = templates_.emplace(tfile, std::move(parsed)).first;
      }
      ojson base = known->second;
      if (std::string err = apply_parameters(base, o, tfile, where(file_, path)); !err.empty()) return err;
      // The template's own inner templates first, with messages naming its file; its root stands
      // where the instance stands.
      expander inner(content_dir_, tfile, objects_, templates_);
      std::string err = inner.expand(base, "", depth + 1, level);
      if (!err.empty()) return err;
      if (o.contains("child_overrides")) {
        const ojson& overrides = o["child_overrides"];
        if (!overrides.is_object()) return where(file_, path) + ": field \"child_overrides\": expected an object";
        for (auto it = overrides.begin(); it != overrides.end(); ++it) {
          ojson* target = find_child(base, it.key());
          if (!target) return where(file_, path) + ": field \"child_overrides\": template \"" + tname + "\" has no child \"" + it.key() + "\"";
          if (!it->is_object()) return where(file_, path) + ": field \"child_overrides\": expected an object for \"" + it.key() + "\"";
          merge_object(*target, *it);
        }
      }
      merge_object(base, o);
      base["$instance"] = true;  // references with "~/" resolve from here
      o = std::move(base);
      if (!o.contains("name")) o["name"] = leaf_name(tname);
      return "";
    }
    if (o.contains("children")) return expand_list(o["children"], path, depth, level + 1);
    return "";
  }

 private:
  // The template's "parameters" are its defaults; the instance's replace them by name. Their values
  // go into the template's strings before anything of it is expanded, so its inner templates can be
  // handed them in turn.
  static std::string apply_parameters(ojson& base, const ojson& instance, const std::string& tfile,
                                      const std::string& at_instance) {
    std::vector<std::pair<std::string, std::string>> values;
    if (base.contains("parameters")) {
      const ojson& defaults = base["parameters"];
      if (!defaults.is_object()) return tfile + ": field \"parameters\": expected an object of strings";
      for (auto it = defaults.begin(); it != defaults.end(); ++it) {
        if (!it->is_string()) return tfile + ": field \"parameters\": \"" + it.key() + "\": expected a string";
        values.emplace_back(it.key(), it->get<std::string>());
      }
    }
    if (instance.contains("parameters")) {
      const ojson& given = instance["parameters"];
      if (!given.is_object()) return at_instance + ": field \"parameters\": expected an object of strings";
      for (auto it = given.begin(); it != given.end(); ++it) {
        auto slot = std::find_if(values.begin(), values.end(), [&](const auto& v) { return v.first == it.key(); });
        if (slot == values.end())
          return at_instance + ": field \"parameters\": the template has no parameter \"" + it.key() + "\" (" + tfile + ")";
        if (!it->is_string()) return at_instance + ": field \"parameters\": \"" + it.key() + "\": expected a string";
        slot->second = it->get<std::string>();
      }
    }
    base.erase("parameters");
    if (!values.empty()) substitute_all(base, values);
    return "";
  }

  // Follows a path such as "body/head" one child list at a time; null as soon as a part has no
  // match.
  static ojson* find_child(ojson& o, const std::string& child_path) {
    ojson* cur = &o;
    std::size_t start = 0;
    while (start <= child_path.size()) {
      // With no further slash the search returns npos, which is cut to the path's length. For
      // "a/b" the parts end at 1 and 3, and start becomes 4, which ends the loop.
      const std::size_t end = std::min(child_path.find('/', start), child_path.size());
      const std::string part = child_path.substr(start, end - start);
      if (!cur->contains("children") || !(*cur)["children"].is_array()) return nullptr;
      ojson* next = nullptr;
      for (auto& c : (*cur)["children"])
        if (c.is_object() && c.contains("name") && c["name"] == part) next = &c;
      if (!next) return nullptr;
      cur = next;
      start = end + 1;
    }
    return cur;
  }

  const std::string& content_dir_;
  const std::string& file_;
  long& objects_;
  template_files& templates_;
};

// Expands the templates of a document's objects; "" and the document in `out`, or why not.
std::string expand_document(const std::string& content_dir, const std::string& file_label, ojson root,
                            scene_document& out) {
  long objects = 0;
  template_files templates;
  expander ex(content_dir, file_label, objects, templates);
  std::string err = ex.expand_list(root["objects"], "", 0, 1);
  if (!err.empty()) return err;
  out.root = std::move(root);
  return "";
}

}  // namespace

std::string parse_scene_document(const std::string& content_dir, const std::string& file_label,
                                 const std::string& text, scene_document& out) {
  out.file = file_label;
  ojson root;
  if (std::string err = parse_json(file_label, text, root); !err.empty()) return err;
  if (!root.is_object()) return file_label + ": expected a JSON object at the top";
  for (auto it = root.begin(); it != root.end(); ++it)
    if (it.key() != "objects" && it.key() != "navigation" && it.key() != "note")
      return file_label + ": unknown top-level field \"" + it.key() + "\"";
  if (!root.contains("objects")) return file_label + ": field \"objects\" is missing";
  return expand_document(content_dir, file_label, std::move(root), out);
}

std::string read_template_instance(const std::string& content_dir, const std::string& template_name,
                                   scene_document& out) {
  if (!is_safe_content_path(template_name)) return "not a template name: \"" + template_name + "\"";
  const std::string tfile = "templates/" + template_name + ".json";
  std::string text;
  if (!read_text_file(content_dir + "/" + tfile, text))
    return "no template \"" + template_name + "\" (" + tfile + ")";
  out.file = tfile;
  return expand_document(content_dir, tfile, {{"objects", ojson::array({{{"template", template_name}}})}}, out);
}

std::string read_scene_document(const std::string& content_dir, const std::string& relative_path,
                                scene_document& out) {
  // Checked before the path is joined to the directory, so a path with ".." never reaches the
  // disk.
  if (!is_safe_content_path(relative_path)) return relative_path + ": not a content path";
  std::string text;
  if (!read_text_file(content_dir + "/" + relative_path, text)) return relative_path + ": no such file in content";
  return parse_scene_document(content_dir, relative_path, text, out);
}

}  // namespace engine
