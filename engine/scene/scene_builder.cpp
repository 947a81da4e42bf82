/*
 * Turns a scene document, its templates already expanded, into live objects of a scene. A builder
 * first walks the object tree and creates each object with its components still unwritten, noting
 * where their field blocks and wiring sit in the JSON. Those blocks are written only once the
 * whole tree exists, since a reference may name an object that comes later in the document. The
 * first error ends the build, and the objects made so far are handed to the scene for removal. On
 * success the scene attaches the waiting components, either all of them or only up to a given
 * attach order.
 */
#include "engine/scene/scene_builder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/class_info.h"
#include "engine/core/object.h"
#include "engine/scene/collider.h"
#include "engine/scene/scene.h"

namespace engine {

using ojson = nlohmann::ordered_json;

namespace {

// The component blocks of one object, kept until all objects exist. `components` points into the
// document's JSON, so the document must stay alive and unchanged while the builder works.
struct pending_fields {
  object* target;
  object* instance_root;
  const ojson* components;
  std::string path;
};

// An object's "wiring": fields it writes into a component elsewhere in the scene.
struct pending_wiring {
  // References in the wired fields resolve from this object, not from the component they are
  // written into.
  object* from;
  object* instance_root;
  const ojson* classes;
  std::string path;
};

// One class's block of a wiring, and the component it goes into.
struct wired_block {
  // Points into the builder's wiring_ list, which must not grow once the first of these is made.
  // It doesn't: only make_object adds to it, and that pass is over by then.
  const pending_wiring* wiring;
  std::string class_name;
  const ojson* fields;
  component* target;
};

// nlohmann's ordered_json and json are different types; field writers take json. The copy is made
// value by value, as a dump and a parse would give it (integers stay integers, a number that is no
// number becomes null) without printing and reading back every number of the scene.
json to_plain(const ojson& j) {
  switch (j.type()) {
    case ojson::value_t::object: {
      json out = json::object();
      // Plain json sorts its keys, so the document's field order is lost below this point;
      // write_block walks the ordered original for that reason.
      for (auto it = j.begin(); it != j.end(); ++it) out[it.key()] = to_plain(*it);
      return out;
    }
    case ojson::value_t::array: {
      json out = json::array();
      for (const auto& e : j) out.push_back(to_plain(e));
      return out;
    }
    case ojson::value_t::string:
      return j.get_ref<const std::string&>();
    case ojson::value_t::boolean:
      return j.get<bool>();
    case ojson::value_t::number_integer:
      return j.get<std::int64_t>();
    case ojson::value_t::number_unsigned:
      return j.get<std::uint64_t>();
    case ojson::value_t::number_float: {
      const double d = j.get<double>();
      return std::isfinite(d) ? json(d) : json(nullptr);
    }
    case ojson::value_t::binary:
      return json::parse(j.dump());  // never read from a file; only the printed form is known
    case ojson::value_t::null:
    case ojson::value_t::discarded:
      break;
  }
  return nullptr;
}

// Positions, angles and scales beyond this are no place in a level, and their squares would
// overflow a float in the physics and drawing.
constexpr double max_coordinate = 1e9;

// Used for one build: build() runs the passes in order, and all_made() then tells what to take
// back if it failed.
class builder {
 public:
  builder(scene& s, const scene_document& doc, const class_registry& classes)
      : scene_(s), doc_(doc), classes_(classes) {}

  std::string build(object* parent, std::vector<object*>& created) {
    // Needs "objects" to be there, because operator[] on a const JSON object doesn't add a missing
    // key. parse_scene_document refuses a document without it.
    const ojson& list = doc_.root["objects"];
    for (const auto& o : list) {
      object* made = nullptr;
      std::string err = make_object(o, parent, nullptr, made);
      if (!err.empty()) return err;
      created.push_back(made);
    }
    // Wiring into a component of this document goes first, so that the component's own fields
    // override it and its check sees both. Wiring into a component the scene already had goes last,
    // so that a document failing on its own fields leaves that component as it was.
    std::vector<wired_block> later;
    // Runs in creation order, so when two objects wire the same field of one component, the later
    // object's value stays.
    for (const auto& w : wiring_) {
      std::string err = write_wiring(w, later);
      if (!err.empty()) return err;
    }
    for (const auto& p : pending_) {
      std::string err = write_fields(p);
      if (!err.empty()) return err;
    }
    for (const auto& wb : later) {
      std::string err = write_wired(wb);
      if (!err.empty()) return err;
    }
    return "";
  }

  // Parents come before their children, and an object whose own fields were refused is included.
  const std::vector<object*>& all_made() const { return all_; }

 private:
  // The start of each message, for example: levels/yard.json: object "yard/door".
  std::string at(const std::string& path) const { return doc_.file + ": object \"" + path + "\""; }

  static bool read_vec3(const ojson& j, vec3& out) {
    // `out` is written only after all three numbers pass. Integers count as numbers, and exactly
    // 1e9 is still accepted.
    if (!j.is_array() || j.size() != 3) return false;
    for (const auto& e : j)
      if (!e.is_number() || !std::isfinite(e.get<double>()) || std::fabs(e.get<double>()) > max_coordinate) return false;
    out = vec3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
    return true;
  }

  // Makes one object, then its children by calling itself. Name and keys are checked before the
  // object is created; whatever fails later finds it already in all_, so it can be taken back.
  std::string make_object(const ojson& j, object* parent, object* instance_root, object*& made) {
    const std::string parent_path = parent ? parent->path() : std::string();
    if (!j.is_object()) return at(parent_path + "/?") + ": expected an object";
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
      return at(parent_path.empty() ? "?" : parent_path + "/?") + ": field \"name\": expected a non-empty string";
    const std::string name = j["name"].get<std::string>();
    // '/' separates the steps of a path, so a name holding one could not be reached by resolve().
    if (name.find('/') != std::string::npos) return at(name) + ": field \"name\": a name cannot contain '/'";
    const std::string path = parent_path.empty() ? name : parent_path + "/" + name;
    for (auto it = j.begin(); it != j.end(); ++it) {
      const std::string& k = it.key();
      // A misspelt key such as "postion" stops the build instead of being ignored. "note" is
      // accepted but not read; "$instance" is the mark template expansion leaves on the root of
      // each instance.
      if (k != "name" && k != "tag" && k != "active" && k != "position" && k != "rotation" && k != "scale" &&
          k != "components" && k != "children" && k != "wiring" && k != "note" && k != "$instance")
        return at(path) + ": unknown field \"" + k + "\"";
    }
    object& o = scene_.create(name, parent);
    all_.push_back(&o);
    made = &o;
    // What "~" means from here down. A top-level object is its own root, and a nested instance
    // starts anew: with a plain "yard" holding an instance "door", "~" is yard for yard's other
    // plain children but door for everything plain under door.
    if (!instance_root || j.contains("$instance")) instance_root = &o;
    if (j.contains("tag")) {
      if (!j["tag"].is_string()) return at(path) + ": field \"tag\": expected a string";
      o.set_tag(j["tag"].get<std::string>());
    }
    if (j.contains("active")) {
      if (!j["active"].is_boolean()) return at(path) + ": field \"active\": expected bool";
      o.set_active(j["active"].get<bool>());
    }
    vec3 v;
    if (j.contains("position")) {
      if (!read_vec3(j["position"], v)) return at(path) + ": field \"position\": expected [x, y, z] of numbers within ±1e9";
      o.set_local_position(v);
    }
    if (j.contains("rotation")) {
      if (!read_vec3(j["rotation"], v)) return at(path) + ": field \"rotation\": expected Euler degrees [x, y, z] of numbers within ±1e9";
      o.set_local_euler_angles(v);
    }
    if (j.contains("scale")) {
      if (!read_vec3(j["scale"], v)) return at(path) + ": field \"scale\": expected [x, y, z] of numbers within ±1e9";
      o.set_local_scale(v);
    }
    if (j.contains("components")) {
      const ojson& comps = j["components"];
      if (!comps.is_object()) return at(path) + ": field \"components\": expected an object of classes";
      for (auto it = comps.begin(); it != comps.end(); ++it) {
        const class_info* info = classes_.find(it.key());
        if (!info) return at(path) + ": unknown component \"" + it.key() + "\"";
        if (!it->is_object()) return at(path) + ": component \"" + it.key() + "\": expected an object of fields";
        // Added with its default values; the block is written by write_fields, when references can
        // resolve.
        o.add_component(info->make());
      }
      pending_.push_back({&o, instance_root, &comps, path});
    }
    if (j.contains("wiring")) {
      const ojson& wires = j["wiring"];
      if (!wires.is_object()) return at(path) + ": field \"wiring\": expected an object of classes";
      for (auto it = wires.begin(); it != wires.end(); ++it) {
        // Only the class name is checked here. The component itself may belong to an object not
        // made yet, so write_wiring looks for it.
        if (!classes_.find(it.key())) return at(path) + ": field \"wiring\": unknown component \"" + it.key() + "\"";
        if (!it->is_object()) return at(path) + ": field \"wiring\": \"" + it.key() + "\": expected an object of fields";
      }
      wiring_.push_back({&o, instance_root, &wires, path});
    }
    if (j.contains("children")) {
      if (!j["children"].is_array()) return at(path) + ": field \"children\": expected an array";
      for (const auto& c : j["children"]) {
        object* child = nullptr;
        std::string err = make_object(c, &o, instance_root, child);
        if (!err.empty()) return err;
      }
    }
    return "";
  }

  // Finds the object a reference names, or nullptr. From "yard/guard", "../door/panel" steps up to
  // yard, then down to door and panel.
  object* resolve(const std::string& ref, object* self, object* instance_root) const {
    auto walk = [](object* from, std::string_view rest) -> object* {
      // A step that finds nothing makes `from` null and ends the walk, so the rest of the path is
      // not tried.
      while (from && !rest.empty()) {
        const auto s = rest.find('/');
        const std::string_view part = rest.substr(0, s);
        if (part == "..") from = from->parent();
        else if (part != ".") from = from->child(part);
        rest = s == std::string_view::npos ? std::string_view() : rest.substr(s + 1);
      }
      return from;
    };
    if (ref == ".") return self;
    if (ref.rfind("./", 0) == 0 || ref.rfind("../", 0) == 0) return walk(self, ref);
    if (ref == "~") return instance_root;
    if (ref.rfind("~/", 0) == 0) return walk(instance_root, std::string_view(ref).substr(2));
    // Any other reference starts at the scene's root, even when the document is built under a
    // parent. It can therefore reach objects the scene already had.
    return scene_.find_path(ref);
  }

  // Writes one component's block of field values; references resolve from `self`. "" or what is
  // wrong, `label` leading the field's name in the message.
  std::string write_block(component& c, const ojson& block, object* self, object* instance_root,
                          const std::string& path, const std::string& label) {
    const class_info& info = c.info();
    for (auto f = block.begin(); f != block.end(); ++f) {
      const std::string field_label = label + "." + f.key();
      // Handled before the class's own fields are looked up, because it is a member of the
      // component base and can be set on every class.
      if (f.key() == "enabled") {
        if (!f->is_boolean()) return at(path) + ": field \"" + field_label + "\": expected bool";
        c.enabled = f->get<bool>();
        continue;
      }
      const field_info* fi = info.field(f.key());
      if (!fi) return at(path) + ": unknown field \"" + field_label + "\"";
      const ref_resolver r = [&](const std::string& ref) { return resolve(ref, self, instance_root); };
      // Fields written before a failing one keep their new values; undoing them is left to the
      // removal of the whole object.
      const std::string err = fi->write(&c, to_plain(*f), r);
      if (!err.empty()) return at(path) + ": field \"" + field_label + "\": " + err;
    }
    return "";
  }

  std::string write_fields(const pending_fields& p) {
    for (auto it = p.components->begin(); it != p.components->end(); ++it) {
      // Used without a null check because make_object added a component for each key of this same
      // block.
      component* c = p.target->get(it.key());
      std::string err = write_block(*c, *it, p.target, p.instance_root, p.path, it.key());
      if (!err.empty()) return err;
      // Checked after the whole block, so that fields which depend on each other can come in any
      // order.
      err = c->validate();
      if (!err.empty()) return at(p.path) + ": component \"" + it.key() + "\": " + err;
    }
    return "";
  }

  // The wired component is the scene's first of its class, as a button without a target finds the
  // component it runs.
  std::string write_wiring(const pending_wiring& w, std::vector<wired_block>& later) {
    for (auto it = w.classes->begin(); it != w.classes->end(); ++it) {
      component* target = scene_.find_component_of_class(it.key());
      if (!target) return at(w.path) + ": field \"wiring\": no component \"" + it.key() + "\" in the scene to wire";
      const wired_block wb{&w, it.key(), &*it, target};
      // A component on an object made here is written now without a check, since write_fields
      // validates it after its own block. One on an object from before this build waits in
      // `later`.
      if (std::find(all_.begin(), all_.end(), &target->owner()) == all_.end()) later.push_back(wb);
      else if (std::string err = write_wired(wb, false); !err.empty()) return err;
    }
    return "";
  }

  // `check` is false when write_fields will validate the component later. The label makes messages
  // name the field as "wiring.door.speed" for the field speed of class door.
  std::string write_wired(const wired_block& wb, bool check = true) {
    const pending_wiring& w = *wb.wiring;
    std::string err = write_block(*wb.target, *wb.fields, w.from, w.instance_root, w.path, "wiring." + wb.class_name);
    if (err.empty() && check) {
      err = wb.target->validate();
      if (!err.empty()) err = at(w.path) + ": field \"wiring\": component \"" + wb.class_name + "\": " + err;
    }
    return err;
  }

  scene& scene_;
  const scene_document& doc_;
  const class_registry& classes_;
  std::vector<pending_fields> pending_;
  std::vector<pending_wiring> wiring_;
  std::vector<object*> all_;
};

}  // namespace

namespace {

// `created` is filled only on success; after a failure the caller's list is untouched.
std::string build_into(scene& target, const scene_document& doc, const class_registry& classes,
                       std::vector<object*>* created, object* parent, int attach_up_to) {
  builder b(target, doc, classes);
  std::vector<object*> roots;
  std::string err = b.build(parent, roots);
  if (!err.empty()) {
    // A failed group leaves the scene as it was.
    target.take_back(b.all_made());
    return err;
  }
  // Attaching comes last, so on_attach runs only on components whose fields are written and
  // checked, and a failed document attaches nothing.
  target.attach_pending(attach_up_to);
  if (created) *created = std::move(roots);
  return "";
}

}  // namespace

std::string build_scene_objects(scene& target, const scene_document& doc, const class_registry& classes,
                                std::vector<object*>* created, object* parent) {
  // The largest int as the limit lets every waiting component attach.
  return build_into(target, doc, classes, created, parent, std::numeric_limits<int>::max());
}

std::string prepare_scene_objects(scene& target, const scene_document& doc, const class_registry& classes) {
  // The limit takes in components whose attach order is no later than the colliders'; the others
  // stay in the scene's waiting list.
  return build_into(target, doc, classes, nullptr, nullptr, collider_attach_order);
}

}  // namespace engine
