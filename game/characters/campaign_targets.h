#pragma once
// The campaign characters that props and the rifle's stray shots act on: living guards ("jin_wei",
// jing_wei) and living main targets ("te_shu_ren", TU_guai_wu__zhu_yao_mu_biao), and the three things
// done to them.
//
// A list kept from an earlier frame may hold characters that have died since (shot, or killed by
// a prop), so every entry is checked again when it is used: an accident kill counts once, for a
// living victim only, and never while a panel or the kill sequence has play frozen.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object_ref.h"

namespace engine {
class object;
class scene;
}  // namespace engine

namespace game::campaign_targets {

/// Every shown object tagged "jin_wei" that carries a guard.
std::vector<engine::obj_ref> living_guards(const engine::scene& s);
/// Every shown object tagged "te_shu_ren" that carries a main target.
std::vector<engine::obj_ref> living_main_targets(const engine::scene& s);

/// How far a prop or a shot reaches: "within r" takes a character at r, "closer than r" does not.
struct reach {
  float radius = 0.0f;
  bool takes_the_edge = true;
  bool takes(float distance) const { return takes_the_edge ? distance <= radius : distance < radius; }
};
inline reach within(float radius) { return {radius, true}; }
inline reach closer_than(float radius) { return {radius, false}; }

/// The character's position (the origin when it is gone).
engine::vec3 position(const engine::obj_ref& character);

/// Runs fn(character, distance) for every character of `guards`, then of `main_targets`, that
/// `r` takes from `point`, in the lists' order. The lists are those of one search (living_guards,
/// living_main_targets), kept or fresh; a character that died since is still in them, so `fn`
/// checks alive() where it matters.
template <class Fn>
void for_each_near(const std::vector<engine::obj_ref>& guards, const std::vector<engine::obj_ref>& main_targets,
                   engine::vec3 point, reach r, Fn&& fn) {
  for (const auto* list : {&guards, &main_targets})
    for (const engine::obj_ref& c : *list)
      if (const float d = glm::distance(position(c), point); r.takes(d)) fn(c, d);
}

/// Still there, still tagged as living and with health above 0.
bool alive(const engine::obj_ref& character);

/// Health to 0 and the character's accident death, if it is alive and play is not frozen;
/// true when the kill happened.
bool accident_kill(const engine::obj_ref& character);
/// The same for a falling body, which no frozen moment holds: a living character dies at once and
/// its death counts when play resumes; true when the kill happened.
bool crush(const engine::obj_ref& character);
/// Draws the character over to look at `point`, as a sparking power box does.
void lure(const engine::obj_ref& character, engine::vec3 point);
/// Makes the character suspicious of `point`, as a shot landing near it does.
void noise(const engine::obj_ref& character, engine::vec3 point);

}  // namespace game::campaign_targets
