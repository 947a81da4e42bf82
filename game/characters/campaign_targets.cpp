/*
 * Lets the rest of the game find, kill and distract guards and main targets without knowing which
 * of the two a reference holds. `with_character` picks the component, and the other calls work
 * through it on fields both types have. Kills and distractions only set state and flags here; the
 * character acts on them in its own step.
 */
#include "game/characters/campaign_targets.h"

#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "game/characters/TU_guai_wu__zhu_yao_mu_biao.h"
#include "game/characters/jing_wei.h"
#include "game/state/dan_li.h"

namespace game::campaign_targets {

namespace {

constexpr const char* guard_tag = "jin_wei";
constexpr const char* main_target_tag = "te_shu_ren";

// Needs both the tag and the component, so another kind of object under the same tag is left out.
template <class Character>
std::vector<engine::obj_ref> tagged(const engine::scene& s, const char* tag) {
  std::vector<engine::obj_ref> out;
  for (engine::object* o : s.find_by_tag(tag))
    if (o->get<Character>()) out.emplace_back(o);
  return out;
}

/// Runs `fn` on the character's component (guard or main target), if it has one.
template <class Fn>
void with_character(const engine::obj_ref& character, Fn&& fn) {
  // Empty or destroyed references skip `fn` altogether, so callers must start from a result that
  // suits that case.
  engine::object* o = character.get();
  if (!o || o->destroyed()) return;
  if (auto* g = o->get<jing_wei>()) fn(*g, guard_tag);
  else if (auto* t = o->get<TU_guai_wu__zhu_yao_mu_biao>()) fn(*t, main_target_tag);
}

// Health goes to 0 before the call, the order `za_si_ren` expects; the death itself follows in the
// character's next frame.
template <class Character>
void die_by_accident(Character& c) {
  c.sheng_ming = 0;
  c.za_si_ren();
}

}  // namespace

std::vector<engine::obj_ref> living_guards(const engine::scene& s) { return tagged<jing_wei>(s, guard_tag); }

std::vector<engine::obj_ref> living_main_targets(const engine::scene& s) {
  return tagged<TU_guai_wu__zhu_yao_mu_biao>(s, main_target_tag);
}

bool alive(const engine::obj_ref& character) {
  bool living = false;
  with_character(character, [&](auto& c, const char* tag) {
    // A character that died takes the corpse tag; until it has, its health already says so.
    living = character->tag() == tag && !c.yi_si_wang();
  });
  return living;
}

engine::vec3 position(const engine::obj_ref& character) {
  engine::object* o = character.get();
  return o ? o->position() : engine::vec3(0.0f);
}

// Refused while `kai_qi_jie_mian_cao_zuo` is set; `crush` itself ignores that flag.
bool accident_kill(const engine::obj_ref& character) { return !dan_li::kai_qi_jie_mian_cao_zuo && crush(character); }

bool crush(const engine::obj_ref& character) {
  if (!alive(character)) return false;
  with_character(character, [](auto& c, const char*) { die_by_accident(c); });
  return true;
}

// Shares its destination field with `noise`: if both are called before the character steps, the
// later point replaces the earlier one.
void lure(const engine::obj_ref& character, engine::vec3 point) {
  with_character(character, [&](auto& c, const char*) {
    c.dian_xiang_ji_zhong_K = true;
    c.dang_qian_mu_biao = point;
  });
}

void noise(const engine::obj_ref& character, engine::vec3 point) {
  with_character(character, [&](auto& c, const char*) {
    c.zi_dan_da_dao_fu_jin_K = true;
    c.dang_qian_mu_biao = point;
  });
}

}  // namespace game::campaign_targets
