/*
 * Keeps the tree of scene objects and their transforms. Only local position, rotation and scale
 * are stored; world values are worked out on demand by walking the parent links, and world setters
 * convert back through the parent into the local setters. Those setters and reparenting stamp the
 * object, which lets readers notice movement anywhere up the chain.
 */
#include "engine/core/object.h"

#include <algorithm>

namespace engine {

obj_ref::obj_ref(object* o) {
  // Until a shared_ptr owns the object, weak_from_this gives an empty pointer, so a reference
  // taken that early stays empty.
  if (o) ptr_ = o->weak_from_this();
}

object* obj_ref::get() const {
  object* o = ptr_.lock().get();
  // The shared_ptr keeps living until the end-of-frame sweep; a destroyed object reads as gone at once.
  return (o && !o->destroyed()) ? o : nullptr;
}

std::string object_path(const object* o) { return o ? o->path() : std::string(); }

// Matches the exact type only, unlike get<T>(), which also accepts derived classes; components
// whose info carries no type are skipped.
component* find_component(object* o, const std::type_info& type) {
  if (!o) return nullptr;
  for (const auto& c : o->components())
    if (c->info().type && *c->info().type == type) return c.get();
  return nullptr;
}

scene& component::owner_scene() const { return owner_->owner_scene(); }
engine::world& component::world() const { return *owner_->world_; }

object::object(object_host& host, std::uint64_t id, std::string name)
    : host_(&host), scene_(&host.host_scene()), world_(&host.host_world()), id_(id), name_(std::move(name)) {}

object::~object() = default;

bool object::active() const {
  for (const object* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

std::string object::path() const {
  if (!parent_) return name_;
  return parent_->path() + "/" + name_;
}

object* object::child(std::string_view child_name) const {
  for (object* c : children_)
    if (c->name_ == child_name) return c;
  return nullptr;
}

void object::set_parent(object* new_parent, bool keep_world_pose) {
  if (new_parent == parent_) return;
  for (object* p = new_parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // Read the world pose before relinking, because these getters go through `parent_`.
  const vec3 pos = position();
  const quat rot = rotation();
  const vec3 scl = lossy_scale();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = new_parent;
  if (parent_) parent_->children_.push_back(this);
  if (keep_world_pose) {
    set_position(pos);
    set_rotation(rot);
    const vec3 ps = parent_ ? parent_->lossy_scale() : vec3(1.0f);
    // World scale 6 under a parent scale of -2 gives 6 / 2 * -1 = -3, and -3 * -2 is 6 again. The
    // 1e-6 floor prevents division by zero; a zero parent scale yields a local scale of 0.
    set_local_scale(scl / glm::max(glm::abs(ps), vec3(1e-6f)) * glm::sign(ps));
  }
  // Needed even when the pose is not kept: the local values stay the same, but the world pose may
  // change with the parent.
  touch();
}

glm::mat4 object::world_matrix() const {
  glm::mat4 local = glm::translate(glm::mat4(1.0f), local_position_) * glm::mat4_cast(local_rotation_) *
                    glm::scale(glm::mat4(1.0f), local_scale_);
  return parent_ ? parent_->world_matrix() * local : local;
}

vec3 object::position() const {
  if (!parent_) return local_position_;
  // The object's own rotation and scale cannot move its origin, so the parent's matrix is enough.
  return vec3(parent_->world_matrix() * glm::vec4(local_position_, 1.0f));
}

quat object::rotation() const {
  quat r = local_rotation_;
  for (const object* p = parent_; p; p = p->parent_) r = p->local_rotation_ * r;
  return r;
}

vec3 object::lossy_scale() const {
  vec3 s = local_scale_;
  for (const object* p = parent_; p; p = p->parent_) s *= p->local_scale_;
  return s;
}

void object::set_position(vec3 p) {
  if (!parent_) {
    set_local_position(p);
    return;
  }
  set_local_position(vec3(glm::inverse(parent_->world_matrix()) * glm::vec4(p, 1.0f)));
}

void object::set_rotation(quat r) {
  // Solves parent * local = r for the local rotation.
  set_local_rotation(parent_ ? glm::inverse(parent_->rotation()) * r : r);
}

namespace {
// Stamps from one increasing counter: the newest stamp on the chain to the root changes whenever
// anything on that chain moves, which a sum of per-object counters would not guarantee.
std::uint64_t next_transform_stamp = 0;
}  // namespace

void object::touch() { transform_serial_ = ++next_transform_stamp; }

std::uint64_t object::world_serial() const {
  std::uint64_t s = 0;
  // With stamps 5 on the parent and 3 on the child this gives 5; if the child then moves and gets
  // 6, it gives 6.
  for (const object* o = this; o; o = o->parent_) s = std::max(s, o->transform_serial_);
  return s;
}

void object::add_component(std::unique_ptr<component> c) {
  // The owner must be set before the host is told, since the component reaches its scene and world
  // through it.
  c->owner_ = this;
  component* raw = c.get();
  components_.push_back(std::move(c));
  host_->on_component_added(*raw);
}

component* object::get(std::string_view class_name) const {
  for (const auto& c : components_)
    if (c->info().name == class_name) return c.get();
  return nullptr;
}

}  // namespace engine
