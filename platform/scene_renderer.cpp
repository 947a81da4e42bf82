#include "platform/scene_renderer.h"

#include <algorithm>
#include <cstdio>

#include <epoxy/gl.h>

#include "engine/components/animator.h"
#include "engine/components/camera.h"
#include "engine/components/collider.h"
#include "engine/components/particle_emitter.h"
#include "engine/components/visual.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "platform/figure_pose.h"
#include "platform/shader_sources.h"

namespace platform {

using engine::vec3;
using engine::vec4;

namespace {
// The look of the outdoors: one sun high in the south-west, sky and ground bounce light.
const vec3 sun_direction = glm::normalize(vec3(-0.45f, 0.75f, -0.35f));
const vec3 sun_color(1.0f, 0.95f, 0.85f);
const vec3 sky_ambient(0.42f, 0.47f, 0.55f);
const vec3 ground_ambient(0.25f, 0.23f, 0.2f);
constexpr float fog_density = 0.0016f;
}  // namespace

scene_renderer::~scene_renderer() {
  if (sky_vao_) glDeleteVertexArrays(1, &sky_vao_);
  if (particle_vao_) glDeleteVertexArrays(1, &particle_vao_);
  if (particle_vbo_) glDeleteBuffers(1, &particle_vbo_);
}

std::string scene_renderer::init() {
  if (auto e = lit_.build(shaders::lit_vertex, shaders::lit_fragment); !e.empty()) return "lit program: " + e;
  if (auto e = sky_.build(shaders::sky_vertex, shaders::sky_fragment); !e.empty()) return "sky program: " + e;
  if (auto e = sun_.build(shaders::sun_vertex, shaders::sun_fragment); !e.empty()) return "sun program: " + e;
  sky_dome_ = gl_mesh(sky_dome_mesh(48));
  if (auto e = particle_.build(shaders::particle_vertex, shaders::particle_fragment); !e.empty())
    return "particle program: " + e;
  if (auto e = water_.init(); !e.empty()) return e;
  meshes_.emplace(primitive::box, gl_mesh(box_mesh()));
  meshes_.emplace(primitive::sphere, gl_mesh(sphere_mesh(24, 14)));
  meshes_.emplace(primitive::cylinder, gl_mesh(cylinder_mesh(24)));
  meshes_.emplace(primitive::plane, gl_mesh(plane_mesh()));
  meshes_.emplace(primitive::upper_half_sphere, gl_mesh(hemisphere_mesh(24, 7, true)));
  meshes_.emplace(primitive::lower_half_sphere, gl_mesh(hemisphere_mesh(24, 7, false)));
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

const model_description* scene_renderer::model_of(engine::world& w, const std::string& path, vec4 color) {
  const std::string key = path + "#" + std::to_string(color.x) + std::to_string(color.y) + std::to_string(color.z) +
                          std::to_string(color.w);
  auto it = models_.find(key);
  if (it != models_.end()) return it->second.get();
  auto desc = std::make_unique<model_description>();
  const auto* j = w.assets.find(path);
  if (j) {
    const std::string err = parse_model(*j, color, *desc);
    if (!err.empty()) {
      std::fprintf(stderr, "sniper: model \"%s\": %s\n", path.c_str(), err.c_str());
      desc->parts.clear();
      desc->is_figure = false;
    }
  }
  return models_.emplace(key, std::move(desc)).first->second.get();
}

void scene_renderer::collect(engine::world& w, vec3 eye) {
  parts_.clear();
  opaque_.clear();
  blended_.clear();
  water_sheets_.clear();
  struct pending {
    std::size_t first, count;
    glm::mat4 world;
    bool unlit, transparent;
  };
  std::vector<pending> spans;
  for (const auto& o : w.current_scene().objects()) {
    if (o->destroyed() || !o->active()) continue;
    const auto* v = o->get<engine::visual>();
    if (!v || !v->enabled || v->shape == "terrain") continue;
    const std::size_t first = parts_.size();
    const glm::mat4 placement = glm::translate(glm::mat4(1.0f), v->offset);
    if (v->shape == "water") {
      water_sheets_.push_back({o->world_matrix() * glm::scale(placement, vec3(v->size.x, 1.0f, v->size.z)), v->color});
      continue;
    }
    if (v->shape == "model") {
      const model_description* m = model_of(w, v->model, v->color);
      if (m && m->is_figure) {
        const auto* anim = o->get<engine::animator>();
        const int state = anim ? anim->get_int("dong_hua") : 0;
        const char* variant_name = figure_variant_parameter(state);
        const float variant = anim && *variant_name ? anim->get_float(variant_name) : 0.0f;
        const float t = static_cast<float>(w.time.real_time) + static_cast<float>(o->id() % 17) * 0.37f;
        const std::size_t before = parts_.size();
        figure_parts(m->figure, state, t, parts_, variant);
        // A figure's size is its scale relative to the standard 1.8 high figure.
        const vec3 s = v->size;
        for (std::size_t i = before; i < parts_.size(); ++i)
          parts_[i].local = placement * glm::scale(glm::mat4(1.0f), s) * parts_[i].local;
      } else if (m) {
        for (const draw_part& p : m->parts) parts_.push_back({p.shape, placement * p.local, p.color});
      }
    } else {
      primitive_parts(v->shape, v->size, placement, v->color, parts_);
    }
    spans.push_back({first, parts_.size() - first, o->world_matrix(), v->unlit, v->transparent || v->color.w < 0.999f});
  }
  // Pointers into parts_ are taken only now that it has stopped growing.
  for (const pending& s : spans)
    for (std::size_t i = s.first; i < s.first + s.count; ++i) {
      const glm::mat4 model = s.world * parts_[i].local;
      const float d = glm::length(vec3(model[3]) - eye);
      (s.transparent || parts_[i].color.w < 0.999f ? blended_ : opaque_).push_back({&parts_[i], model, s.unlit, d});
    }
}

void scene_renderer::draw_items(std::vector<item>& items, bool blended) {
  if (blended) std::sort(items.begin(), items.end(), [](const item& a, const item& b) { return a.distance > b.distance; });
  lit_.set("u_terrain", 0);
  for (const item& it : items) {
    const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(it.model)));
    lit_.set("u_model", it.model);
    lit_.set("u_normal_matrix", normal_matrix);
    lit_.set("u_color", it.part->color);
    lit_.set("u_unlit", it.unlit ? 1 : 0);
    // Planes are seen from both sides; closed shapes only from outside.
    if (it.part->shape == primitive::plane) glDisable(GL_CULL_FACE);
    meshes_.at(it.part->shape).draw();
    if (it.part->shape == primitive::plane) glEnable(GL_CULL_FACE);
  }
}

void scene_renderer::draw_terrain(engine::world& w) {
  lit_.set("u_terrain", 1);
  lit_.set("u_unlit", 0);
  for (const auto& o : w.current_scene().objects()) {
    if (o->destroyed() || !o->active()) continue;
    const auto* v = o->get<engine::visual>();
    const auto* c = o->get<engine::collider>();
    if (!v || !v->enabled || v->shape != "terrain" || !c || c->shape != "height_field") continue;
    terrain_entry& e = terrain_[o.get()];
    if (e.owner.lock() != o || e.samples != c->heights.size()) {
      e.owner = o;
      e.samples = c->heights.size();
      e.mesh.upload(terrain_mesh(c->columns, c->rows, c->cell_size, c->heights));
    }
    // Height fields follow their object's position only, as the collider does.
    const glm::mat4 model = glm::translate(glm::mat4(1.0f), o->position());
    lit_.set("u_model", model);
    lit_.set("u_normal_matrix", glm::mat3(1.0f));
    lit_.set("u_color", v->color);
    e.mesh.draw();
  }
  std::erase_if(terrain_, [](const auto& kv) { return kv.second.owner.expired(); });
}

void scene_renderer::draw_sky(const glm::mat4& view_projection, float radius, vec3 zenith, vec3 horizon) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_DEPTH_CLAMP);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  sky_.use();
  sky_.set("u_view_projection", view_projection);
  sky_.set("u_eye", eye_);
  sky_.set("u_radius", radius);
  sky_.set("u_zenith", zenith);
  sky_.set("u_horizon", horizon);
  // Below the horizon, beyond the terrain, lies hazy distant land rather than more sky.
  sky_.set("u_ground", glm::mix(horizon, vec3(0.4f, 0.52f, 0.32f), 0.55f));
  sky_.set("u_sun_direction", sun_direction);
  sky_dome_.draw();
  sun_.use();
  sun_.set("u_view_projection", view_projection);
  sun_.set("u_eye", eye_);
  sun_.set("u_radius", radius);
  sun_.set("u_sun_direction", sun_direction);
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

void scene_renderer::draw_particles(engine::world& w, const glm::mat4& view, const glm::mat4& view_projection,
                                    float dt) {
  particles_.clear();
  for (const auto& o : w.current_scene().objects()) {
    if (o->destroyed()) continue;
    const auto* pe = o->get<engine::particle_emitter>();
    if (!pe) continue;
    clock_entry& ce = clocks_[o.get()];
    if (ce.owner.lock() != o) ce = clock_entry{o, emitter_clock{}};
    ce.clock.advance(pe->play_count, pe->playing, pe->time, dt);
    if (!o->active() || !pe->enabled) continue;
    emitter_view e{o->position(), o->rotation(), pe->emission_rate, pe->burst, pe->lifetime, pe->speed, pe->size,
                   pe->color, static_cast<std::uint32_t>(pe->play_count * 7919 + o->id() * 104729)};
    particles_at(e, ce.clock.clock, ce.clock.emission_end, particles_);
  }
  std::erase_if(clocks_, [](const auto& kv) { return kv.second.owner.expired(); });
  if (particles_.empty()) return;
  // Billboards face the camera: their corners step along the view's right and up axes.
  const glm::mat4 inv = glm::inverse(view);
  const vec3 right = glm::normalize(vec3(inv[0]));
  const vec3 up = glm::normalize(vec3(inv[1]));
  particle_vertices_.clear();
  const float corners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
  for (const particle& p : particles_)
    for (const auto& c : corners) {
      const vec3 q = p.position + (right * c[0] + up * c[1]) * (p.size * 0.5f);
      particle_vertices_.insert(particle_vertices_.end(),
                                {q.x, q.y, q.z, c[0], c[1], p.color.x, p.color.y, p.color.z, p.color.w});
    }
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

void scene_renderer::draw(engine::world& w, int width, int height, float dt, const std::function<void()>& occluders) {
  const engine::camera* cam = engine::camera::main_of(w.current_scene());
  const vec4 clear = cam ? cam->clear_color : vec4(0.55f, 0.7f, 0.9f, 1.0f);
  const vec3 zenith = vec3(clear) * vec3(0.62f, 0.75f, 0.95f);
  const vec3 horizon = glm::mix(vec3(clear), vec3(0.92f, 0.93f, 0.95f), 0.45f);
  glViewport(0, 0, width, height);
  if (!cam) {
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
  const glm::mat4 view = cam->view_matrix();
  const glm::mat4 projection = cam->projection(aspect);
  const glm::mat4 view_projection = projection * view;
  eye_ = cam->owner().position();

  collect(w, eye_);
  // The z mirror in the view matrix turns outward-wound triangles clockwise on screen.
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  glEnable(GL_CULL_FACE);
  lit_.use();
  lit_.set("u_view_projection", view_projection);
  lit_.set("u_sun_direction", sun_direction);
  lit_.set("u_sun_color", sun_color);
  lit_.set("u_sky_ambient", sky_ambient);
  lit_.set("u_ground_ambient", ground_ambient);
  lit_.set("u_camera", eye_);
  lit_.set("u_fog_color", horizon);
  lit_.set("u_fog_density", fog_density);
  // Nearest first: what stands in front (the rifle, a wall) hides what is behind it before that is
  // shaded, and the terrain, behind nearly everything, comes last.
  std::sort(opaque_.begin(), opaque_.end(), [](const item& a, const item& b) { return a.distance < b.distance; });
  draw_items(opaque_, false);
  // Water lies over the river bed, so it goes before the terrain and hides the bed unshaded.
  water_clock_ += dt;
  water_.draw(water_sheets_, {view_projection, eye_, sun_direction, zenith, horizon, fog_density, water_clock_});
  lit_.use();
  draw_terrain(w);
  // Last of the solid world, so only pixels nothing covered are shaded; the dome lies beyond the far
  // plane, and depth clamping keeps it unclipped at the far plane's depth.
  draw_sky(view_projection, 2.0f * cam->far_clip, zenith, horizon);

  lit_.use();
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  draw_items(blended_, true);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  draw_particles(w, view, view_projection, dt);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
}

}  // namespace platform
