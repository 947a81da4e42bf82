#pragma once
// One character with one hit zone, built in-process, and what a hit changed in the process-wide
// statics, so the hit-zone suites can state each rule as a row of a table.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/messages.h"
#include "game/state/dan_li.h"
#include "game_world_fixture.h"

namespace hitzone_test {

using json = nlohmann::json;

/// Every static, flattened to "class.field" -> value.
inline std::map<std::string, json> statics_now() {
  std::map<std::string, json> out;
  const auto all = game_test::registries().statics.dump();
  for (auto c = all.begin(); c != all.end(); ++c)
    for (auto f = c.value().begin(); f != c.value().end(); ++f) out[c.key() + "." + f.key()] = f.value();
  return out;
}

/// What changed between two snapshots, sorted: "GM_HB.bao_tou_shu_liang+1", "dan_li.bao_jing_K=true".
inline std::string changes(const std::map<std::string, json>& before, const std::map<std::string, json>& after) {
  std::ostringstream s;
  for (const auto& [name, v] : after) {
    const auto b = before.find(name);
    if (b != before.end() && b->second == v) continue;
    if (s.tellp() > 0) s << ' ';
    if (v.is_number_integer() && b != before.end() && b->second.is_number_integer())
      s << name << (v.get<long long>() >= b->second.get<long long>() ? "+" : "")
        << v.get<long long>() - b->second.get<long long>();
    else
      s << name << '=' << v.dump();
  }
  return s.str();
}

/// A character object "owner" of class `owner_class` with an animator, and below it a body part
/// "part" (and a second one "part_2") carrying `zone_class` with bone type `bone`.
struct one_character {
  game_test::game_world gw;
  engine::object* owner = nullptr;
  engine::object* part = nullptr;
  engine::object* part_2 = nullptr;

  /// Set up on level `level`, so the characters take their health by level.
  one_character(const std::string& owner_class, const std::string& zone_class, int bone,
                std::optional<int> armour = std::nullopt, int bone_2 = 1, int level = 0) {
    game::dan_li::dang_qian_guan_ka = level;
    json zone = {{"gu_ge_lei_xing", bone}};
    json zone_2 = {{"gu_ge_lei_xing", bone_2}};
    if (armour) zone["fang_yu"] = zone_2["fang_yu"] = *armour;
    const json doc = {{"objects", json::array({{{"name", "owner"},
                                                {"components", {{owner_class, json::object()}, {"animator", json::object()}}},
                                                {"children", json::array({
                                                    {{"name", "part"}, {"tag", "ren"}, {"components", {{zone_class, zone}}}},
                                                    {{"name", "part_2"}, {"tag", "ren"}, {"components", {{zone_class, zone_2}}}},
                                                })}}})}};
    const std::string err = gw.add(doc.dump());
    EXPECT_EQ(err, "");
    owner = gw.scene().find("owner");
    part = owner ? owner->child("part") : nullptr;
    part_2 = owner ? owner->child("part_2") : nullptr;
    gw.frames(1);  // set-ups: the characters take their health by level, the zones find them
    character = owner ? owner->get(owner_class) : nullptr;
  }

  engine::component* character = nullptr;

  json get(const std::string& field) const {
    const auto* f = character->info().field(field);
    EXPECT_NE(f, nullptr) << field;
    return f ? f->read(character) : json();
  }
  void set(const std::string& field, const json& value) {
    const auto* f = character->info().field(field);
    ASSERT_NE(f, nullptr) << field;
    ASSERT_EQ(f->write(character, value, [](const std::string&) -> engine::object* { return nullptr; }), "");
  }
  int hp() const { return get("sheng_ming").get<int>(); }
  void set_hp(int v) { set("sheng_ming", v); }

  /// Delivers the hit `message` with `damage` to part (or part_2) and returns what it changed.
  std::string hit(int damage, const std::string& message = "ji_zhong", bool second_part = false) {
    const auto before = statics_now();
    engine::deliver(second_part ? *part_2 : *part, message, damage);
    return changes(before, statics_now());
  }
};

/// The same words in the order changes() lists them, so a table can write them in any order.
inline std::string sorted(const std::string& words) {
  std::istringstream in(words);
  std::map<std::string, int> seen;
  for (std::string w; in >> w;) ++seen[w];
  std::string out;
  for (const auto& [w, n] : seen)
    for (int i = 0; i < n; ++i) out += (out.empty() ? "" : " ") + w;
  return out;
}

/// The two statics the bullet camera's start raises.
inline const std::string camera = "UI_wan_jia.ji_sha_shi_ke_K=true dan_li.kai_qi_jie_mian_cao_zuo=true";

}  // namespace hitzone_test
