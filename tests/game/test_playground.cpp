// The range's playground through the real runner: the props and characters around the post answer
// the rifle as a player finds them.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "runner_fixture.h"

using nlohmann::json;
using runner_test::object_named;

namespace {

std::string shot_at(const std::string& name, int frame) {
  const std::string f = std::to_string(frame);
  return R"({"frame": )" + f + R"(, "look_at": ")" + name + R"("}
{"frame": )" + f + R"(, "touch_down": "kai_qiang_dian_wei_zi", "id": 0}
{"frame": )" + std::to_string(frame + 2) + R"(, "touch_up": 0}
)";
}

TEST(Playground, TheFuelDrumKillsTheTwoGuardsBesideItAndOnlyAlertsTheThird) {
  const auto r = runner_test::run_scene("range", shot_at("play_fuel_drum", 20), "--frames 200");
  ASSERT_EQ(r.code, 0);
  for (const char* manager : {"GM_HB", "GM_YS"}) {
    const json& c = r.dump["statics"][manager];
    EXPECT_EQ(c["yi_wai_ji_sha_shu_liang"], 2) << manager;
    EXPECT_EQ(c["ji_sha_jing_wei_shu_liang"], 2) << manager;
    EXPECT_EQ(c["kai_qiang_shu"], 1) << manager;
  }
  for (const char* name : {"play_drum_guard_a", "play_drum_guard_b"}) {
    const json* g = object_named(r.dump, name);
    ASSERT_TRUE(g) << name;
    EXPECT_EQ((*g)["tag"], "guai_wu_si_wang") << name;
    EXPECT_LE((*g)["components"]["jing_wei"]["sheng_ming"].get<int>(), 0) << name;
  }
  // Nine units out: outside the blast, close enough to come and look.
  const json* c = object_named(r.dump, "play_drum_guard_c");
  ASSERT_TRUE(c);
  EXPECT_EQ((*c)["tag"], "jin_wei");
  EXPECT_EQ((*c)["components"]["jing_wei"]["sheng_ming"], (*c)["components"]["jing_wei"]["zui_da_sheng_ming"]);
  EXPECT_NE((*c)["components"]["jing_wei"]["zhuang_tai"], 0);
}

TEST(Playground, ACoinCountsASpecialDestructionAndThePatrolWalksItsRoute) {
  const auto start = runner_test::run_scene("range", "", "--frames 1");
  const auto r = runner_test::run_scene("range", shot_at("play_coin_1", 20), "--frames 400");
  ASSERT_EQ(r.code, 0);
  EXPECT_EQ(r.dump["statics"]["GM_HB"]["te_shu_po_huai"], 1);
  EXPECT_EQ(r.dump["statics"]["GM_YS"]["te_shu_po_huai"], 1);
  const json* before = object_named(start.dump, "play_patrol_guard");
  const json* after = object_named(r.dump, "play_patrol_guard");
  ASSERT_TRUE(before && after);
  EXPECT_GT((*after)["position"][0].get<float>(), (*before)["position"][0].get<float>() + 2.0f);
  // The gunship has flown in from the far hills.
  const json* heli = object_named(r.dump, "fei_ji");
  ASSERT_TRUE(heli);
  EXPECT_LT((*heli)["position"][2].get<float>(), 80.0f);
}

TEST(Playground, TheSameScriptAndSeedGiveTheSameAfternoon) {
  const std::string script = shot_at("play_fuel_drum", 20) + shot_at("fei_ji", 300);
  const auto a = runner_test::run_scene("range", script, "--frames 900 --seed 7");
  const auto b = runner_test::run_scene("range", script, "--frames 900 --seed 7");
  ASSERT_EQ(a.code, 0);
  ASSERT_EQ(b.code, 0);
  EXPECT_EQ(a.dump, b.dump);
}

// FNV-1a over the dump's bytes: any change to any field of any object changes it.
std::uint64_t fingerprint(const std::string& bytes) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (const unsigned char c : bytes) h = (h ^ c) * 0x100000001b3ULL;
  return h;
}

// The afternoon on the range is pinned: a change to the loop, the input or any rule the playground
// touches shows here first. When a change of behaviour is meant, the new figure is taken on purpose.
TEST(Playground, TheScriptedAfternoonIsPinned) {
  std::ifstream in(std::string(SNIPER_TEST_DATA_DIR) + "/scripts/playground.jsonl");
  std::stringstream script;
  script << in.rdbuf();
  ASSERT_FALSE(script.str().empty());
  const auto r = runner_test::run_scene("range", script.str(), "--frames 900 --seed 7");
  ASSERT_EQ(r.code, 0);
  EXPECT_EQ(fingerprint(r.dump_text), 0x66b488f11506e477ULL) << std::hex << fingerprint(r.dump_text);
}

}  // namespace
