// Every run starts from the player's saved progress, whatever scene it opens on: a level played
// straight from the command line keeps what the player had and adds what it earns, and the start
// flags still set what they name over the saved values.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/storage/kv_store.h"
#include "runner_fixture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A player some way into the campaign: money, an upgraded and a bought rifle, levels 0 and 5 won
// (level 5 with one medal), levels up to 6 open, the guide seen.
const std::map<std::string, int> saved_player = {
    {"You_Xi_Ci_Shu", 3},
    {"Tong_Guo_Guan_Ka", 6},
    {"Jin_Bi", 364},
    {"Zhuan_Shi", 24},
    {"Zi_ji_wu_qi", 0},
    {"ju_ji_qiang_deng_ji0", 1},
    {"ju_ji_qiang_deng_ji3", 4},
    {"ju_ji_qiang_huo_de0", 1},
    {"ju_ji_qiang_huo_de3", 1},
    {"guan_ka_xun_zhang_shu_liang_huo_de0", 1},
    {"guan_ka_xun_zhang_shu_liang_huo_de1", 1},
    {"guan_ka_xun_zhang_shu_liang_huo_de2", 1},
    {"guan_ka_xun_zhang_shu_liang_huo_de15", 1},
};

struct played {
  json dump;
  std::map<std::string, int> store;  // every key of saved_player and of level 1, as saved at the end
};

/// Runs the game headless over a data directory holding `saved` (nothing when empty) and reads the
/// store back afterwards.
played run_over(const std::map<std::string, int>& saved, const std::string& args) {
  static int serial = 0;
  const fs::path dir =
      fs::temp_directory_path() / ("sniper-progress-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
  fs::remove_all(dir);
  const std::string db = (dir / "data" / "progress.db").string();
  {
    engine::kv_store store;
    EXPECT_TRUE(store.open(db));
    for (const auto& [key, value] : saved) EXPECT_TRUE(store.set(key, value));
  }
  const std::string cmd = "'" + std::string(SNIPER_BINARY_DIR) + "/app/sniper' --headless " + args + " --data-dir '" +
                          (dir / "data").string() + "' --dump-state '" + (dir / "dump.json").string() + "' 2>'" +
                          (dir / "err.txt").string() + "'";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::ifstream err(dir / "err.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(err), {}), "");
  played out;
  std::ifstream in(dir / "dump.json");
  out.dump = json::parse(in, nullptr, false);
  engine::kv_store store;
  EXPECT_TRUE(store.open(db));
  for (const auto& [key, value] : saved_player) out.store[key] = store.get(key, -1);
  for (int k = 3; k < 6; ++k) {
    const std::string key = "guan_ka_xun_zhang_shu_liang_huo_de" + std::to_string(k);
    out.store[key] = store.get(key, -1);
  }
  fs::remove_all(dir);
  return out;
}

std::string ui_text(const json& dump, const std::string& path) {
  for (const auto& u : dump["ui"])
    if (u["path"] == path) return u.value("text", "");
  ADD_FAILURE() << "no UI object " << path;
  return "";
}

std::string level_1_won() {
  return "--scene he_bian --level 1 --script '" + std::string(SNIPER_CONTENT_DIR) +
         "/walkthroughs/level_01.jsonl' --frames 1350";
}

TEST(ProgressOnStart, ALevelStartedDirectlyKeepsEverySavedValueAndAddsItsPayout) {
  // What the level pays on its own: the walkthrough won from nothing saved, with the same rifle.
  const played alone =
      run_over({}, level_1_won() + " --set dan_li.tong_guo_guan_ka=1 --set 'dan_li.ju_ji_qiang_shu_xing[0][6]=1'");
  const int gold = alone.store.at("Jin_Bi");
  const int diamonds = alone.store.at("Zhuan_Shi");
  ASSERT_GT(gold, 0);
  ASSERT_EQ(alone.store.at("guan_ka_xun_zhang_shu_liang_huo_de3"), 1) << "the walkthrough did not win level 1";

  const played kept = run_over(saved_player, level_1_won());
  ASSERT_EQ(kept.dump["scene"], "UI_jie_miao") << "the claim did not go back to the menu";
  std::map<std::string, int> want = saved_player;
  want["Jin_Bi"] += gold;
  want["Zhuan_Shi"] += diamonds;
  for (int k = 3; k < 6; ++k) want["guan_ka_xun_zhang_shu_liang_huo_de" + std::to_string(k)] = 1;
  EXPECT_EQ(kept.store, want);
  // The menu the claim went back to shows what was saved.
  const json& state = kept.dump["statics"]["dan_li"];
  EXPECT_EQ(state["jin_bi"], want["Jin_Bi"]);
  EXPECT_EQ(state["zhuan_shi"], want["Zhuan_Shi"]);
  EXPECT_EQ(state["xun_zhang"], 7);
}

struct first_scene {
  const char* name;
  const char* args;
};

void PrintTo(const first_scene& s, std::ostream* os) { *os << s.args; }

class ProgressBeforeTheFirstScene : public ::testing::TestWithParam<first_scene> {};

// The first scene's own set-up already sees the saved progress (the rifle rig takes its upgrades,
// the menu shows its balances), with the flags' values over it.
TEST_P(ProgressBeforeTheFirstScene, IsLoadedAndTheFlagsGoOverIt) {
  const played run = run_over(saved_player, std::string(GetParam().args) + " --frames 5 --set dan_li.jin_bi=5000");
  const json& state = run.dump["statics"]["dan_li"];
  EXPECT_EQ(state["jin_bi"], 5000);
  EXPECT_EQ(state["zhuan_shi"], 24);
  EXPECT_EQ(state["tong_guo_guan_ka"], 6);
  EXPECT_EQ(state["ju_ji_qiang_shu_xing"][3][6], 4.0);
  EXPECT_EQ(state["guan_ka_xun_zhang_shu_liang"][15], 1);
  EXPECT_EQ(state["_ju_ji_qiang_huo_de"][3], 1);
  // Nothing was earned, so nothing was written.
  EXPECT_EQ(run.store.at("Jin_Bi"), 364);
  if (run.dump["scene"] == "UI_jie_miao") {
    EXPECT_EQ(ui_text(run.dump, "Canvas/ding_lan/jin_bi_shu"), "5000");
    EXPECT_EQ(ui_text(run.dump, "Canvas/ding_lan/zhuan_shi_shu"), "24");
    return;
  }
  const json* rig = runner_test::object_named(run.dump, "wan_jia");
  ASSERT_NE(rig, nullptr);
  // Rifle 3 at upgrade 4 fires every 1.5 - 0.5 x 1.5 x 0.1 x 4 = 1.2 s.
  EXPECT_NEAR((*rig)["components"]["UI_wan_jia"]["kai_huo_jian_ge"].get<double>(), 1.2, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ProgressBeforeTheFirstScene,
                         ::testing::Values(first_scene{"menu", "--scene UI_jie_miao"},
                                           first_scene{"level", "--scene he_bian --level 2 --set dan_li.wu_qi=3"},
                                           first_scene{"range", "--scene range --set dan_li.wu_qi=3"}),
                         [](const auto& scene) { return std::string(scene.param.name); });

}  // namespace
