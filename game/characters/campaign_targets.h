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

/// Still there, still tagged as living and with health above 0.
bool alive(const engine::obj_ref& character);
/// The character's position (the origin when it is gone).
engine::vec3 position(const engine::obj_ref& character);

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
