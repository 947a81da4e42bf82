// Stepping and trigger detection.

#include <algorithm>

#include "engine/physics/physics_state.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace detail {
namespace {

constexpr float substep = 1.0f / 60.0f;
// A long hitch drops time rather than running an ever longer catch-up.
constexpr int max_substeps = 8;

// A pair enters when the shapes touch (distance <= 0) but only leaves once they are this far
// apart, so a collider grazing a trigger's face does not fire it every other frame.
constexpr float leave_distance = 0.01f;

// Collects every collider within leave_distance of one trigger. Bullet may report several
// points per pair; the nearest decides.
struct overlap_callback final : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* trigger;
  std::vector<trigger_contact>& out;

  overlap_callback(const btCollisionObject* trigger_object, std::vector<trigger_contact>& contacts)
      : trigger(trigger_object), out(contacts) {
    m_collisionFilterGroup = query_group;
    m_collisionFilterMask = query_mask;
    m_closestDistanceThreshold = leave_distance;
  }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    const float distance = point.getDistance();
    if (distance > leave_distance) return 0.0f;
    const btCollisionObject* other = a->getCollisionObject() == trigger ? b->getCollisionObject()
                                                                       : a->getCollisionObject();
    const trigger_pair pair{static_cast<collider_id>(trigger->getUserIndex()),
                            static_cast<collider_id>(other->getUserIndex())};
    if (!out.empty() && out.back().pair == pair)
      out.back().distance = std::min(out.back().distance, distance);
    else
      out.push_back({pair, distance});
    return 0.0f;
  }
};

}  // namespace

void physics_state::find_trigger_entries() {
  contacts.clear();
  for (collider_record* record : triggers) {
    if (!record->enabled) continue;
    overlap_callback callback(record->object.get(), contacts);
    world.contactTest(record->object.get(), callback);
  }
  // Triggers are visited in id order, so sorting by pair groups each pair's reports together.
  std::sort(contacts.begin(), contacts.end(),
            [](const trigger_contact& x, const trigger_contact& y) { return x.pair < y.pair; });
  scratch_overlaps.clear();
  entries.clear();
  for (std::size_t i = 0; i < contacts.size();) {
    const trigger_pair pair = contacts[i].pair;
    float distance = contacts[i].distance;
    for (++i; i < contacts.size() && contacts[i].pair == pair; ++i) distance = std::min(distance, contacts[i].distance);
    const bool was_overlapping = std::binary_search(overlaps.begin(), overlaps.end(), pair);
    if (distance <= 0.0f || was_overlapping) scratch_overlaps.push_back(pair);
    if (distance <= 0.0f && !was_overlapping) entries.push_back(pair);
  }
  overlaps.swap(scratch_overlaps);
}

}  // namespace detail

void physics_world::step(float dt) {
  if (dt > 0.0f) state_->world.stepSimulation(dt, detail::max_substeps, detail::substep);
  state_->find_trigger_entries();
}

const std::vector<trigger_pair>& physics_world::trigger_entries() const { return state_->entries; }

}  // namespace engine
