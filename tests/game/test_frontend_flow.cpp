// A player's evening through the real game, headless, starting in the menu: level 0 won with its
// walkthrough and claimed, the new gold and medals in the menu, rifle 1 bought and equipped, level 1
// started with it; then the game is closed and started again, and all of it is still there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/storage/kv_store.h"
#include "runner_fixture.h"

using nlohmann::json;

namespace {

namespace fs = std::filesystem;

// The level's own frame 0 is the runner's frame 3: the start is pressed in frame 2 and the level's
// scene replaces the menu at the start of the next frame.
constexpr int level_starts_at = 3;

struct evening {
  fs::path dir = fs::temp_directory_path() / ("sniper-flow-" + std::to_string(::getpid()));
  evening() { fresh_store(); }
  /// A store as a player's earlier evenings left it: gold enough for rifle 1 after level 0's payout.
  void fresh_store() {
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::kv_store store;
    EXPECT_TRUE(store.open((dir / "data" / "progress.db").string()));
    store.set("Jin_Bi", 3000);
  }
  ~evening() { fs::remove_all(dir); }

  /// Runs the game from the menu with `script` for `frames` frames on this evening's data.
  json run(const std::string& script, int frames) {
    std::ofstream(dir / "script.jsonl") << script;
    const std::string cmd = "'" + std::string(SNIPER_BINARY_DIR) + "/app/sniper' --headless --scene UI_jie_miao --frames " +
                            std::to_string(frames) + " --script '" + (dir / "script.jsonl").string() + "' --data-dir '" +
                            (dir / "data").string() + "' --dump-state '" + (dir / "dump.json").string() + "' 2>'" +
                            (dir / "err.txt").string() + "'";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream err(dir / "err.txt");
    // Nothing on standard error but the game's report of a level whose content is not made yet.
    std::string other, line;
    while (std::getline(err, line))
      if (line.find("the level could not be made") == std::string::npos || line.find("no template \"levels/") == std::string::npos)
        other += line + "\n";
    EXPECT_EQ(other, "");
    std::ifstream in(dir / "dump.json");
    return json::parse(in, nullptr, false);
  }
};

std::string level_0_from_the_menu(int& last_frame) {
  std::ifstream in(std::string(SNIPER_CONTENT_DIR) + "/walkthroughs/level_00.jsonl");
  std::stringstream out;
  out << R"({"frame": 1, "press": "guan_ka_0"})" "\n"
      << R"({"frame": 2, "press": "kai_shi_an_niu"})" "\n"
      << R"({"frame": 2, "press": "kai_shi_an_niu"})" "\n";  // a double tap
  std::string line;
  while (std::getline(in, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    json a = json::parse(line);
    a["frame"] = a["frame"].get<int>() + level_starts_at;
    last_frame = a["frame"].get<int>();
    out << a.dump() << "\n";
  }
  return out.str();
}

std::string text_at(const json& dump, const std::string& path) {
  for (const auto& u : dump["ui"])
    if (u["path"] == path) return u.value("text", "");
  return "<none>";
}

int sparkles(const json& dump) {
  for (const auto& o : dump["objects"])
    if (o["name"] == "kai_chang_te_xiao") return o["components"]["particle_emitter"]["play_count"].get<int>();
  return -1;
}

const json* component(const json& dump, const std::string& cls) {
  for (const auto& o : dump["objects"])
    if (o["components"].contains(cls)) return &o["components"][cls];
  return nullptr;
}

TEST(PlayerEvening, WinClaimBuyEquipPlayOnAndFindItAllAgainAfterARestart) {
  evening e;
  int claim = 0;
  std::string script = level_0_from_the_menu(claim);
  const int back = claim + 1;  // the claim saves and loads the menu
  const json won = e.run(script, back + 5);
  ASSERT_EQ(won["scene"], "UI_jie_miao");
  const json& s = won["statics"]["dan_li"];
  const int gold = s["jin_bi"].get<int>();
  EXPECT_GT(gold, 3000);
  EXPECT_EQ(s["tong_guo_guan_ka"], 1);
  EXPECT_EQ(s["xun_zhang"], 3);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(s["guan_ka_xun_zhang_shu_liang"][k], 1) << k;
  EXPECT_EQ(text_at(won, "Canvas/ding_lan/jin_bi_shu"), std::to_string(gold));
  EXPECT_EQ(text_at(won, "Canvas/ding_lan/jiang_bei_shu"), "3");
  EXPECT_EQ(text_at(won, "Canvas/ding_lan/zhuan_shi_shu"), std::to_string(s["zhuan_shi"].get<int>()));
  EXPECT_EQ(sparkles(won), 1);  // the menu celebrates the win

  // The same evening played again from the same store, and on: the shop, rifle 1 bought (and so
  // equipped), level 1 started. Runs replay exactly, so this is the evening seen at a later frame.
  e.fresh_store();
  std::stringstream more;
  int f = back + 6;
  for (const char* button : {"qiang_xie_an_niu", "xuan_qiang_1", "gou_mai_zhuang_bei", "fan_hui_an_niu", "guan_ka_1",
                             "kai_shi_an_niu"})
    more << R"({"frame": )" << (f += 2) << R"(, "press": ")" << button << "\"}\n";
  const json level_1 = e.run(script + more.str(), f + 30);
  ASSERT_EQ(level_1["scene"], "he_bian");
  const json& t = level_1["statics"]["dan_li"];
  EXPECT_EQ(t["dang_qian_guan_ka"], 1);
  EXPECT_EQ(t["wu_qi"], 1);
  EXPECT_EQ(t["zi_ji_wu_qi"], 1);
  EXPECT_EQ(t["jin_bi"], gold - 3000);
  const json* rig = component(level_1, "UI_wan_jia");
  ASSERT_NE(rig, nullptr);
  EXPECT_EQ((*rig)["zui_da_dan_rong"], 5);  // rifle 1's magazine; rifle 0 holds 2
  EXPECT_NEAR((*rig)["kai_huo_jian_ge"].get<float>(), 1.5f, 1e-5);

  // Closed and started again: the menu has all of it.
  const json again = e.run("", 2);
  const json& u = again["statics"]["dan_li"];
  EXPECT_EQ(u["jin_bi"], gold - 3000);
  EXPECT_EQ(u["zi_ji_wu_qi"], 1);
  EXPECT_EQ(u["_ju_ji_qiang_huo_de"][1], 1);
  EXPECT_EQ(u["tong_guo_guan_ka"], 1);
  EXPECT_EQ(u["xun_zhang"], 3);
  EXPECT_EQ(u["dang_qian_guan_ka"], 1);
  EXPECT_EQ(text_at(again, "Canvas/ding_lan/jin_bi_shu"), std::to_string(gold - 3000));
  EXPECT_EQ(text_at(again, "Canvas/ding_lan/jiang_bei_shu"), "3");
  EXPECT_EQ(sparkles(again), 0);  // an ordinary start is quiet
}

TEST(PlayerEvening, AHouseVideoWatchedToTheEndLendsTheRifleForTheChosenLevel) {
  evening e;
  const json d = e.run(R"({"frame": 3, "press": "shi_yong_an_niu"})" "\n"
                       R"({"frame": 12, "press": "kan_guang_gao_an_niu"})" "\n",
                       1500);
  ASSERT_EQ(d["scene"], "he_bian");
  const json& s = d["statics"]["dan_li"];
  EXPECT_EQ(s["shi_fou_shi_yong_wu_qi"], 1);
  const int lent = s["shi_yong_wu_qi"].get<int>();
  EXPECT_GE(lent, 0);
  EXPECT_LE(lent, 2);
  EXPECT_EQ(s["shi_yong_qian_xie_deng_ji"], 2);  // level 0's upgrade
  const json* rig = component(d, "UI_wan_jia");
  ASSERT_NE(rig, nullptr);
  const int magazines[3] = {2, 6, 7};  // rifles 0 to 2 at upgrade 2
  EXPECT_EQ((*rig)["zui_da_dan_rong"], magazines[lent]);
  // The reward was paid once: the level started once and the menu's flag is down.
  EXPECT_EQ(d["statics"]["jie_mian_UI"]["kan_wan_guang_gao_huo_de_jiang_li"], false);
}

}  // namespace
