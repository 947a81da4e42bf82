/*
 * Owns a scene's objects and drives their components through attach, set-up, stepping and removal.
 * A new component waits in pending lists: attach_pending() registers it with the services,
 * setup_pending() then sets it up, and only after that do the step passes call it. Destroying an
 * object only marks it; sweep_destroyed() later detaches its components and frees the memory, so
 * raw pointers stay usable in between. Navigation is likewise split, into loading the mesh and
 * then starting agents on it. The lists hold raw pointers into objects_, which is the owner, so
 * they must be cleaned before it.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <atomic>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/scene/collider.h"
#include "engine/scene/world.h"
#include "engine/navigation/nav_agents.h"
#include "engine/navigation/nav_bake.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics_world.h"
#include "engine/services/label_sink.h"

namespace engine {

namespace {
// Atomic, so that scenes constructed on different threads still get distinct serials; the first
// one gets 1.
std::atomic<std::uint64_t> scenes_made{0};
}

scene::scene(engine::world& w, std::string name)
    : world_(&w),
      name_(std::move(name)),
      serial_(++scenes_made),
      physics_(std::make_unique<physics_world>()),
      nav_mesh_(std::make_unique<nav_mesh>()),
      agents_(std::make_unique<nav_agents>(*nav_mesh_)) {}

scene::~scene() {
  // Detach before the services go, newest first, so nothing outlives what it registered with.
  for (auto it = step_order_.rbegin(); it != step_order_.rend(); ++it) (*it)->on_detach();
  // The objects own the components, so the raw pointers to them are dropped before the objects.
  step_order_.clear();
  objects_.clear();
}

object& scene::create(std::string name, object* parent) {
  // Ids only rise, so sorting by id gives creation order; instantiate() depends on that.
  auto o = std::make_shared<object>(*this, next_id_++, std::move(name));
  object& ref = *o;
  objects_.push_back(std::move(o));
  if (parent) ref.set_parent(parent, false);
  return ref;
}

// Marks the object and its whole subtree but frees nothing. Until sweep_destroyed() runs, the
// objects remain in the lists, which is why other methods test destroyed_ before using one.
void scene::destroy(object& o) {
  if (o.destroyed_) return;
  o.destroyed_ = true;
  any_destroyed_ = true;
  for (object* c : o.children_) destroy(*c);
}

object& scene::instantiate(const object& original, object* parent) {
  std::unordered_map<const object*, object*> copies;
  // First the objects, so that references anywhere in the tree can be re-pointed.
  auto copy_tree = [&](auto& self, const object& src, object* dst_parent) -> object& {
    object& dst = create(src.name(), dst_parent);
    copies[&src] = &dst;
    dst.tag_ = src.tag_;
    dst.active_ = src.active_;
    dst.local_position_ = src.local_position_;
    dst.local_rotation_ = src.local_rotation_;
    dst.local_scale_ = src.local_scale_;
    for (const object* c : src.children_) self(self, *c, &dst);
    return dst;
  };
  object& root = copy_tree(copy_tree, original, parent);
  // The copied local pose was relative to the original's parent. A copy without a parent would
  // land elsewhere, so the world position and rotation are set again.
  if (!parent) {
    root.set_position(original.position());
    root.set_rotation(original.rotation());
  }
  // A reference to an object inside the copied tree is turned to its copy; one that points
  // outside, or is null, comes back unchanged.
  const ref_remap remap = [&](object* o) -> object* {
    auto it = copies.find(o);
    return it == copies.end() ? o : it->second;
  };
  for (const auto& [src, dst] : copies) {
    for (const auto& c : src->components_) {
      // Components go straight into the copy's list without being announced, so none can attach
      // before its fields are filled in. Keeping the original's order lets the field loop pair
      // them by index.
      std::unique_ptr<component> copy = c->info().make();
      copy->enabled = c->enabled;
      copy->owner_ = dst;
      dst->components_.push_back(std::move(copy));
    }
  }
  // Fields after every component exists, so component references into the copy resolve.
  for (const auto& [src, dst] : copies)
    for (std::size_t i = 0; i < src->components_.size(); ++i)
      for (const auto& f : src->components_[i]->info().fields)
        f.copy(src->components_[i].get(), dst->components_[i].get(), remap);
  // Register in creation order of the copies (a parent before its children).
  std::vector<object*> order;
  // The map has no useful order, so the copies are sorted by id; copy_tree creates a parent before
  // its children.
  for (const auto& [src, dst] : copies) order.push_back(dst);
  std::sort(order.begin(), order.end(), [](object* a, object* b) { return a->id() < b->id(); });
  for (object* o : order)
    for (const auto& c : o->components_) on_component_added(*c);
  // Only attaching happens here; setup() on the copies waits for setup_pending().
  attach_pending();
  return root;
}

// Returns the earliest created match, and hidden objects count too.
object* scene::find(std::string_view name) const {
  for (const auto& o : objects_)
    if (!o->destroyed_ && o->name_ == name) return o.get();
  return nullptr;
}

// Several roots may share the first name, so when the rest of the path fails under one root the
// search moves to the next. For "a/b/c" the root must be "a", then child "b" is looked up, then
// child "c".
object* scene::find_path(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (const auto& o : objects_) {
    if (o->destroyed_ || o->parent_ || o->name_ != first) continue;
    object* cur = o.get();
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    while (cur && !rest.empty()) {
      const auto s = rest.find('/');
      cur = cur->child(rest.substr(0, s));
      rest = s == std::string_view::npos ? std::string_view() : rest.substr(s + 1);
    }
    if (cur) return cur;
  }
  return nullptr;
}

std::vector<object*> scene::find_by_tag(std::string_view tag) const {
  std::vector<object*> out;
  bool carried = false;
  for (const auto& o : objects_) {
    if (o->tag_ != tag) continue;
    // Noted before the state is checked, so a tag carried only by hidden or destroyed objects
    // gives an empty result without a misspelling warning.
    carried = true;
    if (!o->destroyed_ && o->active()) out.push_back(o.get());
  }
  if (!carried) check_tag(tag);
  return out;
}

object* scene::find_first_by_tag(std::string_view tag) const {
  bool carried = false;
  for (const auto& o : objects_) {
    if (o->tag_ != tag) continue;
    carried = true;
    if (!o->destroyed_ && o->active()) return o.get();
  }
  if (!carried) check_tag(tag);
  return nullptr;
}

void scene::check_tag(std::string_view tag) const {
  // A tag no object carries and the program never declared is most often misspelt.
  if (!tag.empty() && !world_->classes().tag_declared(tag))
    world_->log.warn_once("tag \"" + std::string(tag) + "\": no object carries it and nothing declares it");
}

component* scene::find_component_of_class(std::string_view class_name) const {
  for (const auto& o : objects_)
    if (!o->destroyed_)
      if (component* c = o->get(class_name)) return c;
  return nullptr;
}

void scene::ray_all(vec3 origin, vec3 direction, float max_distance, std::vector<scene_hit>& out) const {
  out.clear();
  // Hits go into a member buffer that is reused to spare allocations, so two calls on one scene
  // must not overlap.
  physics_->ray_all(origin, direction, max_distance, ray_scratch_);
  for (const ray_hit& h : ray_scratch_) {
    // The user data is the collider pointer that collider::on_attach() handed over.
    auto* c = reinterpret_cast<collider*>(physics_->user_data(h.collider));
    out.push_back({c, &c->owner(), h.point, h.normal, h.distance});
  }
}

std::optional<scene_hit> scene::ray_first(vec3 origin, vec3 direction, float max_distance) const {
  auto h = physics_->ray_first(origin, direction, max_distance);
  if (!h) return std::nullopt;
  auto* c = reinterpret_cast<collider*>(physics_->user_data(h->collider));
  return scene_hit{c, &c->owner(), h->point, h->normal, h->distance};
}

std::string scene::navigation_bake_path() const {
  return world_->config().content_dir + "/navigation/" + name_ + ".nav";
}

void scene::build_navigation() {
  load_navigation();
  start_navigation();
}

// Fills the mesh and only collects its warnings; the log, the agents and the services are left to
// start_navigation(), which must run afterwards.
void scene::load_navigation() {
  nav_loaded_ = false;
  nav_warnings_.clear();
  nav_geometry geometry;
  for (collider* col : colliders_) col->add_to_navigation(geometry);
  if (geometry.indices.empty()) return;  // a scene without walkable ground has no navigation
  const nav_settings settings{};
  // The key is computed from the geometry and the settings, so that a mesh baked from a different
  // level layout can be told from a current one.
  nav_key_ = nav_bake_key(geometry, settings);
  std::string error;
  const nav_bake_read read = read_nav_bake(navigation_bake_path(), nav_key_, settings, *nav_mesh_, &error);
  if (read == nav_bake_read::loaded) {
    nav_origin_ = navigation_source::baked;
  } else {
    // A missing bake is normal and is built without a warning; a stale or damaged one is reported
    // first and then built as well.
    if (read != nav_bake_read::missing)
      nav_warnings_.push_back("navigation: scene \"" + name_ + "\": the mesh built ahead is " +
                              (read == nav_bake_read::stale ? "out of date" : "damaged") + " (" + error +
                              "), building it now");
    if (!nav_mesh_->build(geometry, settings, &error))
      nav_warnings_.push_back("navigation: scene \"" + name_ + "\": " + error);
    nav_origin_ = navigation_source::built;
  }
  nav_loaded_ = true;
}

void scene::start_navigation() {
  // Taking the list out empties it, so each warning is logged once.
  for (const std::string& line : std::exchange(nav_warnings_, {})) world_->log.warn(line);
  // Clearing the flag makes a second call do nothing until a mesh has been loaded again.
  if (!std::exchange(nav_loaded_, false)) return;
  agents_ = std::make_unique<nav_agents>(*nav_mesh_);
  // The agents object has just been replaced, so the services are told only now, when the new one
  // is in place.
  for (component* c : services_) c->on_navigation_rebuilt();
}

// The first list keeps the component until it is removed, while the two pending lists hold it only
// until its set-up and attach have been handled.
void scene::on_component_added(component& c) {
  step_order_.push_back(&c);
  pending_setup_.push_back(&c);
  pending_attach_.push_back(&c);
}

void scene::warn_once(const std::string& line) { world_->log.warn_once(line); }

void scene::attach_pending(int up_to) {
  if (pending_attach_.empty()) return;
  std::vector<component*> batch;
  // The list is taken over whole, because on_attach() may add components; those land in
  // pending_attach_ and do not disturb the batch being walked.
  batch.swap(pending_attach_);
  // What waits for later keeps its place; attached now are the early ones, in attach order.
  const auto later = std::stable_partition(batch.begin(), batch.end(), [up_to](component* c) { return c->attach_order() <= up_to; });
  pending_attach_.assign(later, batch.end());
  batch.erase(later, batch.end());
  // A stable sort keeps components of equal order in the sequence they were added. With up_to = 0
  // and orders 5, 0, 5, the middle one attaches now and the other two stay pending.
  std::stable_sort(batch.begin(), batch.end(),
                   [](component* a, component* b) { return a->attach_order() < b->attach_order(); });
  for (component* c : batch)
    if (!c->owner().destroyed()) c->on_attach();
}

// Removes the given objects at once, without marking them destroyed and, unlike sweep_destroyed(),
// without calling on_detach().
void scene::take_back(const std::vector<object*>& made) {
  if (made.empty()) return;
  const std::unordered_set<const object*> gone_objects(made.begin(), made.end());
  auto gone = [&](component* c) { return gone_objects.count(&c->owner()) != 0; };
  step_order_.erase(std::remove_if(step_order_.begin(), step_order_.end(), gone), step_order_.end());
  pending_setup_.erase(std::remove_if(pending_setup_.begin(), pending_setup_.end(), gone), pending_setup_.end());
  pending_attach_.erase(std::remove_if(pending_attach_.begin(), pending_attach_.end(), gone), pending_attach_.end());
  for (object* o : made) {
    // Only a link from a parent that stays has to be cut; where the parent goes too, its child
    // list goes with it.
    if (!o->parent_ || gone_objects.count(o->parent_)) continue;
    auto& sib = o->parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), o), sib.end());
  }
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [&](const auto& o) { return gone_objects.count(o.get()) != 0; }),
                 objects_.end());
}

void scene::setup_pending() {
  attach_pending();
  // Set-up may create objects; those are set up in the same pass, after the ones already waiting.
  for (std::size_t i = 0; i < pending_setup_.size(); ++i) {
    component* c = pending_setup_[i];
    if (c->owner().destroyed() || c->set_up_) continue;
    // Set before the call, so a component cannot be set up a second time if setup() leads back
    // here.
    c->set_up_ = true;
    c->setup();
    // Whatever setup() just created must be attached before the loop reaches it.
    attach_pending();
  }
  pending_setup_.clear();
}

void scene::step_components() {
  // Components added during the pass wait for the next frame (they are not set up yet).
  const std::size_t n = step_order_.size();
  // Indexing is needed because step() may add components and make the vector reallocate, which
  // would break iterators.
  for (std::size_t i = 0; i < n; ++i) {
    component* c = step_order_[i];
    if (!c->set_up_ || !c->enabled) continue;
    const object& o = c->owner();
    if (o.destroyed_ || !o.active()) continue;
    c->step();
  }
}

void scene::draw_labels(label_sink& sink) {
  // As in step_components(), the count is fixed up front, so components added while drawing are
  // left out.
  const std::size_t n = step_order_.size();
  for (std::size_t i = 0; i < n; ++i) {
    component* c = step_order_[i];
    if (c->draws_no_labels_ || !c->set_up_ || !c->enabled || c->owner().destroyed_ || !c->owner().active()) continue;
    c->draw_labels(sink);
  }
}

void scene::add_service(component& c) { services_.push_back(&c); }

void scene::remove_service(component& c) { services_.erase(std::remove(services_.begin(), services_.end(), &c), services_.end()); }

void scene::add_collider(collider& c) { colliders_.push_back(&c); }

void scene::remove_collider(collider& c) {
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &c), colliders_.end());
}

void scene::step_services(float dt) {
  // Animation and agents move transforms, colliders follow, then bodies and triggers. A copy of the
  // list, because an animation event may create or destroy objects; kept as a member so the frame
  // does not allocate.
  services_scratch_ = services_;
  const std::vector<component*>& services = services_scratch_;
  for (component* c : services)
    if (c->set_up_ && !c->owner().destroyed_) c->service_step(dt);
  agents_->step(dt);
  for (component* c : services)
    if (!c->owner().destroyed_) c->after_agents();
  // Must come after the services and agents have moved objects and before the physics step, so
  // that the bodies and triggers are tested against this frame's poses.
  for (collider* col : colliders_) col->sync_pose();
  physics_->step(dt);
  // Runs once the bodies have moved, so a service can read the result of this step.
  for (component* c : services)
    if (!c->owner().destroyed_) c->after_physics();
  for (const auto& [trigger_id, other_id] : physics_->trigger_entries()) {
    auto* trig = reinterpret_cast<collider*>(physics_->user_data(trigger_id));
    auto* other = reinterpret_cast<collider*>(physics_->user_data(other_id));
    if (!trig || !other) continue;
    object& a = trig->owner();
    object& b = other->owner();
    // A handler called for an earlier pair may have destroyed either object; it is only marked, so
    // reading the flag still works.
    if (a.destroyed_ || b.destroyed_) continue;
    // Both sides hear of it, each told who the other was.
    for (std::size_t i = 0; i < a.components_.size(); ++i)
      if (a.active() && a.components_[i]->enabled && a.components_[i]->set_up_) a.components_[i]->on_contact(b);
    // The size and active() are read again on each turn, because a contact handler may add
    // components or hide the object partway through.
    for (std::size_t i = 0; i < b.components_.size(); ++i)
      if (b.active() && b.components_[i]->enabled && b.components_[i]->set_up_) b.components_[i]->on_contact(a);
  }
}

void scene::sweep_destroyed() {
  if (!any_destroyed_) return;
  any_destroyed_ = false;
  // Goes newest first, as the destructor does, while every object still exists and on_detach() can
  // reach its owner.
  for (auto it = step_order_.rbegin(); it != step_order_.rend(); ++it)
    if ((*it)->owner().destroyed_) (*it)->on_detach();
  auto gone = [](component* c) { return c->owner().destroyed_; };
  step_order_.erase(std::remove_if(step_order_.begin(), step_order_.end(), gone), step_order_.end());
  pending_setup_.erase(std::remove_if(pending_setup_.begin(), pending_setup_.end(), gone), pending_setup_.end());
  pending_attach_.erase(std::remove_if(pending_attach_.begin(), pending_attach_.end(), gone), pending_attach_.end());
  for (const auto& o : objects_) {
    // Only the top of a destroyed subtree is unlinked from its parent; deeper objects have a
    // destroyed parent that is freed in the same sweep.
    if (!o->destroyed_ || !o->parent_ || o->parent_->destroyed_) continue;
    auto& sib = o->parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), o.get()), sib.end());
  }
  // Comes last, because the steps above still read owners and parents through raw pointers.
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->destroyed_; }),
                 objects_.end());
}

}  // namespace engine
