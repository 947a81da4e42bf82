#include "platform/scene_renderer.h"

#include "platform/view_frustum.h"

#include <algorithm>
#include <cstdio>

#include "platform/gl_api.h"

#include "engine/services/asset_library.h"
#include "platform/baked_light.h"
#include "platform/shader_sources.h"

namespace platform {

using engine::vec3;
using engine::vec4;

namespace {
// A scene without a look of its own: one sun high in the south-west, sky and ground bounce light,
// and a sky tinted by the camera's clear colour.
engine::outdoor_look clear_colour_look(vec4 clear) {
  engine::outdoor_look l;
  l.sun_direction = glm::normalize(vec3(-0.45f, 0.75f, -0.35f));
  l.sun_color = vec3(1.0f, 0.95f, 0.85f);
  l.sun_disc = vec3(1.0f, 0.9f, 0.7f);
  l.sky_ambient = vec3(0.42f, 0.47f, 0.55f);
  l.ground_ambient = vec3(0.25f, 0.23f, 0.2f);
  l.sky_zenith = vec3(clear) * vec3(0.62f, 0.75f, 0.95f);
  l.sky_horizon = glm::mix(vec3(clear), vec3(0.92f, 0.93f, 0.95f), 0.45f);
  // Below the horizon, beyond the terrain, lies hazy distant land rather than more sky.
  l.far_ground = glm::mix(l.sky_horizon, vec3(0.4f, 0.52f, 0.32f), 0.55f);
  l.fog_color = l.sky_horizon;
  l.fog_density = 0.0016f;
  return l;
}

const vec4 default_clear(0.55f, 0.7f, 0.9f, 1.0f);

// The light that falls on open water from above, under a look and under the clear afternoon.
vec3 light_from_above(const engine::outdoor_look& l) {
  return l.sky_ambient + l.sun_color * std::max(l.sun_direction.y, 0.0f);
}
}  // namespace

scene_renderer::~scene_renderer() {
  if (sky_vao_) glDeleteVertexArrays(1, &sky_vao_);
  if (particle_vao_) glDeleteVertexArrays(1, &particle_vao_);
  if (particle_vbo_) glDeleteBuffers(1, &particle_vbo_);
}

std::string scene_renderer::init() {
  if (auto e = lit_.build(shaders::lit_vertex, shaders::lit_fragment); !e.empty()) return "lit program: " + e;
  if (auto e = baked_.build(shaders::baked_vertex, shaders::opaque_fragment); !e.empty()) return "baked program: " + e;
  if (auto e = sky_.build(shaders::sky_vertex, shaders::opaque_fragment); !e.empty()) return "sky program: " + e;
  if (auto e = sun_.build(shaders::sun_vertex, shaders::sun_fragment); !e.empty()) return "sun program: " + e;
  sky_dome_ = gl_mesh(sky_dome_mesh(48));
  if (auto e = particle_.build(shaders::particle_vertex, shaders::particle_fragment); !e.empty())
    return "particle program: " + e;
  if (auto e = water_.init(); !e.empty()) return e;
  unit_shapes_ = unit_shapes_by_detail();
  for (int l = 0; l < detail_levels; ++l)
    for (const auto& [shape, mesh] : unit_shapes_[l]) meshes_[l].emplace(shape, gl_mesh(mesh));
  glGenVertexArrays(1, &sky_vao_);
  glGenVertexArrays(1, &particle_vao_);
  glGenBuffers(1, &particle_vbo_);
  glBindVertexArray(particle_vao_);
  glBindBuffer(GL_ARRAY_BUFFER, particle_vbo_);
  const GLsizei stride = 9 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(5 * sizeof(float)));
  glBindVertexArray(0);
  return "";
}

void scene_renderer::forget_scene(std::uint64_t serial) {
  if (serial == scene_serial_) return;
  scene_serial_ = serial;
  terrain_.clear();
  clocks_.clear();
  item_models_.clear();
  still_.clear();
  still_meshes_.clear();
}

const model_description* scene_renderer::model_of(const engine::asset_library& assets, const engine::draw_item& d) {
  model_slot& slot = item_models_[d.key];
  if (slot.model && slot.path == d.model && slot.color == d.color) return slot.model;
  const std::string key = d.model + "#" + std::to_string(d.color.x) + std::to_string(d.color.y) +
                          std::to_string(d.color.z) + std::to_string(d.color.w);
  auto it = models_.find(key);
  if (it == models_.end()) {
    auto desc = std::make_unique<model_description>();
    std::string err;
    if (const auto* j = assets.find(d.model)) {
      err = parse_model(*j, d.color, *desc);
      if (!err.empty()) {
        desc->parts.clear();
        desc->is_figure = false;
      }
    } else if (assets.damaged(d.model)) {
      err = assets.problem(d.model);
    }
    if (!err.empty() && reported_.insert("model:" + d.model).second)
      std::fprintf(stderr, "sniper: model \"%s\" (%s): %s; it is not drawn\n", d.model.c_str(),
                   engine::asset_library::file_of(d.model).c_str(), err.c_str());
    it = models_.emplace(key, std::move(desc)).first;
  }
  slot = {d.model, d.color, it->second.get()};
  return slot.model;
}

const figure_pose* scene_renderer::pose_of(const engine::asset_library& assets, const std::string& set,
                                           const std::string& name) {
  // A figure whose set has no usable poses still stands where it is, so it can be seen and shot.
  static const figure_pose standing;
  auto s = pose_sets_.find(set);
  if (s == pose_sets_.end()) {
    pose_set poses;
    // A set that cannot be read at all has been named by the picture, which reads it first.
    if (const auto* j = assets.find(set)) {
      std::map<std::string, figure_pose> parsed;
      const std::string err = parse_poses(*j, parsed);
      poses.insert(parsed.begin(), parsed.end());
      if (!err.empty() && reported_.insert(set).second)
        std::fprintf(stderr, "sniper: pose set \"%s\" (%s): %s; its figures are drawn standing, unposed\n", set.c_str(),
                     engine::asset_library::file_of(set).c_str(), err.c_str());
    }
    s = pose_sets_.emplace(set, std::move(poses)).first;
  }
  if (s->second.empty()) return &standing;
  if (auto p = s->second.find(name); p != s->second.end()) return &p->second;
  // A pose the set lacks shows the set's idle stance rather than nothing (no name at all: the set's
  // rules are at fault, and the picture has said so).
  if (!name.empty() && reported_.insert(set + "#" + name).second)
    std::fprintf(stderr, "sniper: pose set \"%s\" has no pose \"%s\"; the figure stands idle\n", set.c_str(),
                 name.c_str());
  if (auto idle = s->second.find("idle"); idle != s->second.end()) return &idle->second;
  return &s->second.begin()->second;
}

void scene_renderer::collect(const engine::frame_picture& picture, const engine::asset_library& assets, vec3 eye,
                             const view_frustum& view, const engine::outdoor_look& look, float per_metre) {
  parts_.clear();
  opaque_.clear();
  blended_.clear();
  water_sheets_.clear();
  struct pending {
    std::size_t first, count;
    glm::mat4 world;
    bool unlit, transparent, still;
  };
  std::vector<pending> spans;
  for (const engine::draw_item& d : picture.items) {
    const std::size_t first = parts_.size();
    const glm::mat4 placement = glm::translate(glm::mat4(1.0f), d.offset);
    if (d.shape == "water") {
      const glm::mat4 sheet = d.world * glm::scale(placement, vec3(d.size.x, 1.0f, d.size.z));
      // The unit square lies within 0.71 of its centre along its two sides.
      const float reach = 0.7072f * std::max(glm::length(vec3(sheet[0])), glm::length(vec3(sheet[2])));
      if (!view.outside(vec3(sheet[3]), reach)) water_sheets_.push_back({sheet, d.color});
      continue;
    }
    if (d.shape == "model") {
      const model_description* m = model_of(assets, d);
      if (m && m->is_figure) {
        if (const figure_pose* pose = pose_of(assets, m->figure.poses, d.pose)) {
          const std::size_t before = parts_.size();
          figure_parts(m->figure, *pose, d.pose_time, parts_);
          // A figure's size is its scale relative to the standard 1.8 high figure.
          const vec3 s = d.size;
          for (std::size_t i = before; i < parts_.size(); ++i)
            parts_[i].local = placement * glm::scale(glm::mat4(1.0f), s) * parts_[i].local;
        }
      } else if (m) {
        for (const draw_part& p : m->parts) parts_.push_back({p.shape, placement * p.local, p.color});
      }
    } else {
      primitive_parts(d.shape, d.size, placement, d.color, parts_);
    }
    const std::size_t count = parts_.size() - first;
    const bool still = still_.still(d);
    if (still) still_.keep(d.key, d.world, d.unlit, std::span(parts_).subspan(first, count));
    spans.push_back({first, count, d.world, d.unlit, d.transparent || d.color.w < 0.999f, still});
  }
  still_.finish(look, unit_shapes_, eye);
  // Pointers into parts_ are taken only now that it has stopped growing. A part wholly outside the
  // view is dropped here: every unit primitive lies inside the sphere round the unit cube.
  constexpr float unit_radius = 0.8661f;
  for (const pending& s : spans)
    for (std::size_t i = s.first; i < s.first + s.count; ++i) {
      const bool blended = s.transparent || parts_[i].color.w < 0.999f;
      // A still item's opaque parts are drawn with its cell.
      if (s.still && !blended) continue;
      const glm::mat4 model = s.world * parts_[i].local;
      const float stretch = std::max({glm::length(vec3(model[0])), glm::length(vec3(model[1])), glm::length(vec3(model[2]))});
      const float radius = unit_radius * stretch;
      if (view.outside(vec3(model[3]), radius)) continue;
      const float d = glm::length(vec3(model[3]) - eye);
      const int detail = detail_for(radius, d, per_metre);
      if (detail < 0) continue;
      (blended ? blended_ : opaque_).push_back({&parts_[i], model, s.unlit, d, detail});
    }
}

void scene_renderer::gather_still(vec3 eye, const view_frustum& view, float per_metre) {
  still_shown_.clear();
  std::erase_if(still_meshes_, [&](const auto& kv) { return !still_.cells().contains(kv.first); });
  for (const auto& [at, c] : still_.cells()) {
    if (c.meshes[0].indices.empty()) continue;
    const vec3 centre = (c.low + c.high) * 0.5f;
    if (view.outside(centre, glm::length(c.high - c.low) * 0.5f)) continue;
    // Sorted by the nearest point of the cell's bounds, zero for the cell the eye stands in; its
    // round parts are as fine as its largest needs there.
    const float nearest = glm::length(glm::clamp(eye, c.low, c.high) - eye);
    const int detail = std::max(detail_for(c.round_radius, nearest, per_metre), 0);
    still_mesh& m = still_meshes_[at];
    if (m.revision[detail] != c.revision) {
      m.meshes[detail].upload(c.meshes[detail]);
      m.revision[detail] = c.revision;
    }
    still_shown_.push_back({nearest, &m.meshes[detail]});
  }
  std::sort(still_shown_.begin(), still_shown_.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
}

// Nearest first, the cells of still geometry among the items, so what stands in front hides what
// is behind it before that is shaded.
void scene_renderer::draw_opaque() {
  std::sort(opaque_.begin(), opaque_.end(), [](const item& a, const item& b) { return a.distance < b.distance; });
  const item* next = opaque_.data();
  const item* const end = next + opaque_.size();
  for (const auto& [distance, mesh] : still_shown_) {
    const item* upto = next;
    while (upto != end && upto->distance < distance) ++upto;
    if (upto != next) {
      lit_.use();
      draw_items(next, upto);
      next = upto;
    }
    baked_.use();
    mesh->draw();
  }
  lit_.use();
  draw_items(next, end);
}

void scene_renderer::draw_items(const item* first, const item* last) {
  for (const item* it_ = first; it_ != last; ++it_) {
    const item& it = *it_;
    const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(it.model)));
    lit_.set("u_model", it.model);
    lit_.set("u_normal_matrix", normal_matrix);
    lit_.set("u_color", it.part->color);
    lit_.set("u_unlit", it.unlit ? 1 : 0);
    // Planes are seen from both sides; closed shapes only from outside.
    if (it.part->shape == primitive::plane) glDisable(GL_CULL_FACE);
    meshes_[it.detail].at(it.part->shape).draw();
    if (it.part->shape == primitive::plane) glEnable(GL_CULL_FACE);
  }
}

void scene_renderer::draw_sky(const glm::mat4& view_projection, float radius, const engine::outdoor_look& look) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_DEPTH_CLAMP);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  sky_.use();
  sky_.set("u_view_projection", view_projection);
  sky_.set("u_eye", eye_);
  sky_.set("u_radius", radius);
  sky_.set("u_zenith", look.sky_zenith);
  sky_.set("u_horizon", look.sky_horizon);
  sky_.set("u_ground", look.far_ground);
  sky_.set("u_sun_direction", look.sun_direction);
  sky_.set("u_sun_disc", look.sun_disc);
  sky_dome_.draw();
  sun_.use();
  sun_.set("u_view_projection", view_projection);
  sun_.set("u_eye", eye_);
  sun_.set("u_radius", radius);
  sun_.set("u_sun_direction", look.sun_direction);
  sun_.set("u_sun_disc", look.sun_disc);
  // Eight degrees out the disc has faded below one step of an 8-bit colour.
  sun_.set("u_half_size", 0.14f);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE);
  glBindVertexArray(sky_vao_);
  glDrawArrays(GL_TRIANGLES, 0, 6);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_CLAMP);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
}

void scene_renderer::draw_particles(const engine::frame_picture& picture, const glm::mat4& view,
                                    const glm::mat4& view_projection, float dt, const view_frustum& frustum) {
  particles_.clear();
  for (auto& [key, c] : clocks_) c.seen = false;
  for (const engine::emitter_item& pe : picture.emitters) {
    clock_entry& entry = clocks_[pe.key];
    entry.seen = true;
    emitter_clock& clock = entry.clock;
    clock.advance(pe.play_count, pe.playing, pe.time, dt);
    if (!pe.shown) continue;
    emitter_view e{pe.origin, pe.rotation, pe.emission_rate, pe.burst, pe.lifetime, pe.speed, pe.size,
                   pe.color, pe.seed};
    particles_at(e, clock.clock, clock.emission_end, particles_);
  }
  std::erase_if(clocks_, [](const auto& kv) { return !kv.second.seen; });
  if (particles_.empty()) return;
  // Billboards face the camera: their corners step along the view's right and up axes.
  const glm::mat4 inv = glm::inverse(view);
  const vec3 right = glm::normalize(vec3(inv[0]));
  const vec3 up = glm::normalize(vec3(inv[1]));
  particle_vertices_.clear();
  const float corners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
  for (const particle& p : particles_) {
    // A billboard's corners lie within 0.71 of its size from its centre.
    if (frustum.outside(p.position, 0.7072f * p.size)) continue;
    for (const auto& c : corners) {
      const vec3 q = p.position + (right * c[0] + up * c[1]) * (p.size * 0.5f);
      particle_vertices_.insert(particle_vertices_.end(),
                                {q.x, q.y, q.z, c[0], c[1], p.color.x, p.color.y, p.color.z, p.color.w});
    }
  }
  if (particle_vertices_.empty()) return;
  particle_.use();
  particle_.set("u_view_projection", view_projection);
  glBindVertexArray(particle_vao_);
  glBindBuffer(GL_ARRAY_BUFFER, particle_vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particle_vertices_.size() * sizeof(float)),
               particle_vertices_.data(), GL_STREAM_DRAW);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(particle_vertices_.size() / 9));
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
}

void scene_renderer::draw(const engine::frame_picture& picture, const engine::asset_library& assets, int width,
                          int height, float dt, const std::function<void()>& occluders) {
  forget_scene(picture.scene_serial);
  const engine::picture_camera& cam = picture.camera;
  const engine::outdoor_look afternoon = clear_colour_look(cam.present ? cam.clear_color : default_clear);
  const engine::outdoor_look& look = picture.look ? *picture.look : afternoon;
  glViewport(0, 0, width, height);
  if (!cam.present) {
    const vec3 horizon = look.sky_horizon;
    glClearColor(horizon.x, horizon.y, horizon.z, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return;
  }
  // Every pixel ends up covered by the world, the sky dome or an opaque piece of UI, so only depth
  // needs clearing.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  if (occluders) {
    glDisable(GL_CULL_FACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    occluders();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  }
  const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
  const glm::mat4 view = cam.view;
  const glm::mat4 projection = cam.projection(aspect);
  const glm::mat4 view_projection = projection * view;
  eye_ = cam.eye;

  const view_frustum frustum(view_projection);
  const float per_metre = pixels_per_metre(static_cast<float>(height), cam.field_of_view);
  collect(picture, assets, eye_, frustum, look, per_metre);
  gather_still(eye_, frustum, per_metre);
  // The z mirror in the view matrix turns outward-wound triangles clockwise on screen.
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  glEnable(GL_CULL_FACE);
  lit_.use();
  lit_.set("u_view_projection", view_projection);
  lit_.set("u_sun_direction", look.sun_direction);
  lit_.set("u_sun_color", look.sun_color);
  lit_.set("u_sky_ambient", look.sky_ambient);
  lit_.set("u_ground_ambient", look.ground_ambient);
  lit_.set("u_camera", eye_);
  lit_.set("u_fog_color", look.fog_color);
  lit_.set("u_fog_density", look.fog_density);
  baked_.use();
  baked_.set("u_view_projection", view_projection);
  baked_.set("u_camera", eye_);
  baked_.set("u_fog_color", look.fog_color);
  baked_.set("u_fog_density", look.fog_density);
  // Nearest first: what stands in front (the rifle, a wall) hides what is behind it before that is
  // shaded, and the terrain, behind nearly everything, comes last.
  draw_opaque();
  // Water lies over the river bed, so it goes before the terrain and hides the bed unshaded.
  water_clock_ += dt;
  water_light light;
  light.view_projection = view_projection;
  light.camera = eye_;
  light.sun_direction = look.sun_direction;
  light.zenith = look.sky_zenith;
  light.horizon = look.sky_horizon;
  light.fog_color = look.fog_color;
  light.fog_density = look.fog_density;
  light.time = water_clock_;
  if (picture.look) {
    light.glint = look.sun_disc;
    light.body_light = light_from_above(look) / light_from_above(afternoon);
  }
  water_.draw(water_sheets_, light);
  baked_.use();
  terrain_.draw(picture.terrains, look, eye_, per_metre);
  // Last of the solid world, so only pixels nothing covered are shaded; the dome lies beyond the far
  // plane, and depth clamping keeps it unclipped at the far plane's depth.
  draw_sky(view_projection, 2.0f * cam.far_clip, look);

  lit_.use();
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  std::sort(blended_.begin(), blended_.end(), [](const item& a, const item& b) { return a.distance > b.distance; });
  draw_items(blended_.data(), blended_.data() + blended_.size());
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  draw_particles(picture, view, view_projection, dt, frustum);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
}

}  // namespace platform
