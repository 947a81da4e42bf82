/*
 * Builds an ordered JSON snapshot of a world. One pass over the live objects fills two arrays side
 * by side: the full component dump, driven by each class's field table, and a shorter UI list for
 * objects with a rect or text. The log lines and the shown notices are added last.
 */
#include "engine/runner/state_dump.h"

#include "engine/scene/ui_rect.h"
#include "engine/scene/ui_widgets.h"
#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {

using ojson = nlohmann::ordered_json;

namespace {
ojson vec(vec3 v) { return ojson::array({v.x, v.y, v.z}); }
ojson vec(vec4 v) { return ojson::array({v.x, v.y, v.z, v.w}); }
}  // namespace

ojson dump_state(world& w) {
  ojson out = ojson::object();
  out["frame"] = w.time.frame_count;
  scene& s = w.current_scene();
  out["scene"] = s.name();
  out["statics"] = w.statics().dump();
  ojson objects = ojson::array();
  ojson ui = ojson::array();
  for (const auto& o : s.objects()) {
    if (o->destroyed()) continue;
    ojson e = ojson::object();
    e["name"] = o->name();
    e["path"] = o->path();
    e["tag"] = o->tag();
    // This is the object's own flag; the UI entry below asks active() instead, so the two values
    // can differ.
    e["active"] = o->active_self();
    e["position"] = vec(o->position());
    e["rotation"] = vec(o->euler_angles());
    ojson comps = ojson::object();
    for (const auto& c : o->components()) {
      ojson fields = ojson::object();
      fields["enabled"] = c->enabled;
      // The field's value goes through text and back so that it becomes the ordered JSON type used
      // here, whatever JSON type the reader returns.
      for (const auto& f : c->info().fields) fields[f.name] = ojson::parse(f.read(c.get()).dump());
      comps[c->info().name] = std::move(fields);
    }
    e["components"] = std::move(comps);
    objects.push_back(std::move(e));
    if (o->get<ui_rect>() || o->get<ui_text>()) {
      ojson u = ojson::object();
      u["path"] = o->path();
      if (const auto* t = o->get<ui_text>()) {
        u["text"] = t->text;
        u["color"] = vec(t->color);
      }
      if (const auto* img = o->get<ui_image>()) u["fill_amount"] = img->fill_amount;
      u["visible"] = o->active();
      ui.push_back(std::move(u));
    }
  }
  out["objects"] = std::move(objects);
  out["ui"] = std::move(ui);
  out["log"] = w.log.lines();
  ojson notices = ojson::array();
  for (const notice& n : w.notices.shown()) notices.push_back(n.text);
  out["notices"] = std::move(notices);
  return out;
}

}  // namespace engine
