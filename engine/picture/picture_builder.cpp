#include "engine/picture/picture_builder.h"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/components/animator.h"
#include "engine/components/audio_source.h"
#include "engine/scene/camera.h"
#include "engine/scene/collider.h"
#include "engine/components/particle_emitter.h"
#include "engine/scene/ui_rect.h"
#include "engine/scene/ui_widgets.h"
#include "engine/components/visual.h"
#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
// Takes x, y, width, height. The comparisons are inclusive, so a rectangle lying exactly on the
// canvas counts, while one starting at x = 1 does not, however wide it is.
bool covers_canvas(vec4 r) {
  return r.x <= 0.0f && r.y <= 0.0f && r.x + r.z >= canvas_size.x && r.y + r.w >= canvas_size.y;
}
// The smallest rectangle holding both arguments, so r is never shrunk. For r = (0, 0, 1920, 1080)
// and view = (-240, 0, 2400, 1080) the corners are (-240, 0) and (2160, 1080), giving (-240, 0,
// 2400, 1080).
vec4 cover(vec4 r, vec4 view) {
  const vec2 lo = glm::min(vec2(r.x, r.y), vec2(view.x, view.y));
  const vec2 hi = glm::max(vec2(r.x + r.z, r.y + r.w), vec2(view.x + view.z, view.y + view.w));
  return vec4(lo, hi - lo);
}

// A figure that names no pose set of its own is posed by the common one.
constexpr const char* default_pose_set = "poses/figure";
}  // namespace

const pose_rules* picture_builder::rules_of(world& w, const std::string& model) {
  if (auto it = figure_rules_.find(model); it != figure_rules_.end()) return it->second;
  const pose_rules* found = nullptr;
  const nlohmann::json* desc = w.assets.find(model);
  const auto figure = desc && desc->is_object() ? desc->find("figure") : nlohmann::json::const_iterator{};
  if (desc && desc->is_object() && figure != desc->end() && figure->is_object()) {
    const auto named = figure->find("poses");
    const std::string set = named != figure->end() && named->is_string() ? named->get<std::string>() : default_pose_set;
    auto r = rules_.find(set);
    if (r == rules_.end()) {
      auto rules = std::make_unique<pose_rules>();
      // One line for the set, here, where it is read first: a set that cannot be read leaves the
      // presenter without its poses too, and it draws the figures standing, unposed.
      std::string err, instead = "its figures stand idle";
      if (const nlohmann::json* j = w.assets.find(set)) {
        err = rules->parse(*j);
      } else {
        err = w.assets.problem(set);
        instead = "its figures are drawn standing, unposed";
      }
      if (!err.empty() && reported_.insert(set).second)
        std::fprintf(stderr, "sniper: pose set \"%s\" (%s): %s; %s\n", set.c_str(), asset_library::file_of(set).c_str(),
                     one_line(err).c_str(), instead.c_str());
      r = rules_.emplace(set, std::move(rules)).first;
    }
    found = r->second.get();
  }
  figure_rules_.emplace(model, found);
  return found;
}

void picture_builder::add_items(world& w, frame_picture& out) {
  // Collects the height copies used this frame. Swapping it in at the end drops those of fields
  // that were removed or hidden; a field shown again later is copied afresh.
  std::map<std::uint64_t, heights_entry> seen;
  for (const auto& o : w.current_scene().objects()) {
    if (o->destroyed() || !o->active()) continue;
    const auto* v = o->get<visual>();
    if (!v || !v->enabled) continue;
    if (v->shape == "terrain") {
      const auto* c = o->get<collider>();
      if (!c || c->shape != "height_field") continue;
      // The heights are copied once per field, not every frame; a field that changes size is copied anew.
      heights_entry& e = seen[o->id()];
      if (auto it = heights_.find(o->id()); it != heights_.end() && it->second.samples == c->heights.size()) e = it->second;
      else e = {c->heights.size(), std::make_shared<const std::vector<float>>(c->heights)};
      // Initialised by position, so the order must follow terrain_item's fields. Only the shared
      // pointer is copied, and an earlier picture keeps its heights alive after the cache lets go
      // of them.
      out.terrains.push_back({o->id(), c->columns, c->rows, c->cell_size, e.heights, o->position(), v->color});
      continue;
    }
    draw_item& d = out.items.emplace_back();
    d.key = o->id();
    d.shape = v->shape;
    d.model = v->model;
    d.world = o->world_matrix();
    d.size = v->size;
    d.offset = v->offset;
    d.color = v->color;
    d.transparent = v->transparent;
    d.unlit = v->unlit;
    if (v->shape == "model")
      if (const pose_rules* rules = rules_of(w, v->model)) {
        // The time offset below runs from 0 to 16 * 0.37 = 5.92 s: id 20 leaves 3 and starts 1.11
        // s ahead. Ids 17 apart share an offset.
        d.pose = rules->choose(o->get<animator>());
        // Neighbours are out of step, so a squad does not march in lockstep.
        d.pose_time = static_cast<float>(w.time.real_time) + static_cast<float>(o->id() % 17) * 0.37f;
      }
  }
  heights_.swap(seen);
}

void picture_builder::add_ui(world& w, frame_picture& out) {
  for (const auto& o : w.current_scene().objects()) {
    if (o->destroyed() || !o->active()) continue;
    const auto* rect_c = o->get<ui_rect>();
    if (!rect_c || !rect_c->enabled) continue;
    const vec4 r = rect_c->canvas_rect();
    const canvas_transform placement = placement_of(*o);
    const vec2 pivot = vec2(r.x, r.y) + vec2(r.z, r.w) * rect_c->pivot;
    // The touch controls are laid out on the screen itself, out to its edges on a wide one.
    const bool on_screen = on_touch_area(*o);
    if (const auto* img = o->get<ui_image>(); img && img->enabled && img->color.w > 0) {
      ui_item& u = out.ui.emplace_back();
      u.what = ui_item::kind::image;
      u.rect = r, u.pivot = pivot, u.placement = placement, u.color = img->color;
      // A plain colour over the whole canvas (a backdrop, a dimmed level behind a panel, the loading
      // screen) covers the whole screen, whatever its shape; a picture over it (the scope) draws out
      // to the edges itself.
      const bool backdrop = covers_canvas(r);
      u.to_screen_edges = backdrop || on_screen;
      if (backdrop && img->picture.empty()) u.rect = cover(r, w.canvas_view);
      u.picture = img->picture, u.fill = img->fill, u.fill_amount = img->fill_amount;
    }
    const auto text = [&](const std::string& s, vec4 in, float size, const std::string& align, vec4 color) {
      ui_item& u = out.ui.emplace_back();
      u.what = ui_item::kind::text;
      u.rect = in, u.pivot = pivot, u.placement = placement, u.color = color;
      u.text = s, u.font_size = size, u.align = align;
      u.to_screen_edges = on_screen;
    };
    if (const auto* txt = o->get<ui_text>(); txt && txt->enabled && txt->color.w > 0)
      text(txt->text, r, static_cast<float>(txt->font_size), txt->align, txt->color);
    if (const auto* in = o->get<ui_input>(); in && in->enabled) {
      const bool empty = in->text.empty();
      text(empty ? in->placeholder : in->text, vec4(r.x + 12, r.y, r.z - 24, r.w), 32.0f, "left",
           empty ? vec4(0.6f, 0.6f, 0.6f, 1) : vec4(1));
    }
  }
  // Labels use a top-left origin.
  for (const auto& l : w.labels.labels()) {
    ui_item& u = out.ui.emplace_back();
    u.what = ui_item::kind::text;
    u.rect = vec4(l.rect.x, canvas_size.y - l.rect.y - l.rect.w, l.rect.z, l.rect.w);
    u.color = l.color;
    u.text = l.text, u.font_size = static_cast<float>(l.size), u.align = "left", u.top = true;
  }
  add_notices(w, out);
}

void picture_builder::add_notices(world& w, frame_picture& out) {
  if (w.notices.shown().empty()) return;
  // Over everything, newest lowest, a dark strip each so the words read on the sky and on the menu
  // alike: in the scene's own notice area, else at the top centre of the screen.
  constexpr float height = 84.0f, gap = 10.0f, top = 24.0f, default_width = 1400.0f;
  vec4 column;
  const object* area = nullptr;
  for (const auto& o : w.current_scene().objects())
    if (!o->destroyed() && o->active() && o->get<ui_notice_area>() && o->get<ui_rect>()) {
      area = o.get();
      break;
    }
  if (area) {
    const vec4 r = area->get<ui_rect>()->canvas_rect();
    column = vec4(r.x, r.y + r.w - height, r.z, height);
  } else {
    const vec4 view = w.canvas_view;
    column = vec4(view.x + (view.z - default_width) * 0.5f, view.y + view.w - top - height, default_width, height);
  }
  for (const notice& n : w.notices.shown()) {
    ui_item& back = out.ui.emplace_back();
    back.what = ui_item::kind::image;
    back.rect = column;
    back.color = vec4(0.05f, 0.05f, 0.08f, 0.85f);
    // Never cut at the reference area's edges.
    back.to_screen_edges = true;
    ui_item& words = out.ui.emplace_back();
    words.what = ui_item::kind::text;
    words.rect = vec4(column.x + 24.0f, column.y, column.z - 48.0f, column.w);
    words.color = vec4(1.0f, 0.85f, 0.4f, 1.0f);
    words.text = n.text;
    words.font_size = 28.0f;
    words.align = "center";
    words.to_screen_edges = true;
    column.y -= height + gap;
  }
}

// Unlike the other passes this one keeps inactive objects, marking them as not shown or not
// audible; only destroyed ones are skipped.
void picture_builder::add_sounds_and_emitters(world& w, frame_picture& out) {
  for (const auto& o : w.current_scene().objects()) {
    if (o->destroyed()) continue;
    if (const auto* pe = o->get<particle_emitter>()) {
      emitter_item& e = out.emitters.emplace_back();
      e.key = o->id();
      e.shown = o->active() && pe->enabled;
      e.origin = o->position(), e.rotation = o->rotation();
      e.playing = pe->playing, e.play_count = pe->play_count, e.time = pe->time;
      e.emission_rate = pe->emission_rate, e.burst = pe->burst, e.lifetime = pe->lifetime;
      e.speed = pe->speed, e.size = pe->size, e.color = pe->color;
      e.seed = static_cast<std::uint32_t>(pe->play_count * 7919 + o->id() * 104729);
    }
    if (const auto* src = o->get<audio_source>()) {
      sound_item& s = out.sounds.emplace_back();
      s.key = o->id();
      s.clip = src->clip;
      // Pausing is reported separately, so a paused source can still be audible here.
      s.audible = src->playing && src->enabled && o->active();
      s.paused = src->paused, s.loop = src->loop;
      s.volume = std::clamp(src->volume, 0.0f, 1.0f);
      s.time = src->time, s.play_count = src->play_count;
    }
  }
}

void picture_builder::fill(world& w, frame_picture& out) {
  out.clear();
  const scene& s = w.current_scene();
  out.scene_serial = s.serial();
  out.frame = w.time.frame_count;
  out.canvas_view = w.canvas_view;
  if (scene_serial_ != s.serial()) heights_.clear();
  scene_serial_ = s.serial();
  if (const camera* cam = camera::main_of(s)) {
    out.camera.present = true;
    out.camera.view = cam->view_matrix();
    out.camera.eye = cam->owner().position();
    out.camera.field_of_view = cam->field_of_view;
    out.camera.near_clip = cam->near_clip;
    out.camera.far_clip = cam->far_clip;
    out.camera.clear_color = cam->clear_color;
  }
  out.look = s.look();
  add_items(w, out);
  add_ui(w, out);
  add_sounds_and_emitters(w, out);
}

}  // namespace engine
