// Every scripted player of a stand-alone mission (content/walkthroughs/<scene>/level_NN.jsonl, where
// the mission table puts them) plays its code headless as a player who has just opened it and
// upgraded rifle 0 once (or as often as the folder's player.json says), on a fresh data directory, and must win it: the kill goal met, the ten score
// lines adding up, the reward paid once and saved, the next code of the band opened. A full mission
// is won with all three medals; the set-up-only code earns none and opens nothing. The dump and the
// store alone say whether it did.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/kv_store.h"
#include "game/mission/mission_table.h"
#include "game/mission/stand_alone_progress.h"
#include "walkthrough_run.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
namespace progress = game::stand_alone_progress;
using walkthrough_run::number_after;
using walkthrough_run::run_result;
using walkthrough_run::ui_text;

struct walkthrough {
  const game::mission_band* band = nullptr;
  int code = 0;
  fs::path file;
};

void PrintTo(const walkthrough& w, std::ostream* os) { *os << w.band->scene << "/" << w.file.filename().string(); }

/// The place of the code in its band (the set-up-only code is the last place).
int place_of(const walkthrough& w) {
  for (int place = 0; place < progress::places; ++place)
    if (progress::code_at(*w.band, place) == w.code) return place;
  return -1;
}

bool full_mission(const walkthrough& w) { return w.band->codes.holds(w.code); }

/// Every stand-alone code with a walkthrough where the mission table says it is.
std::vector<walkthrough> walkthroughs() {
  std::vector<walkthrough> out;
  for (const game::mission_band& b : game::mission_bands) {
    if (b.kind != game::mission_kind::stand_alone) continue;
    for (int place = 0; place < progress::places; ++place) {
      const int code = progress::code_at(b, place);
      const fs::path file = fs::path(SNIPER_CONTENT_DIR) / game::walkthrough_file(b, code);
      if (code >= 0 && fs::is_regular_file(file)) out.push_back({&b, code, file});
    }
  }
  return out;
}

/// The code played headless for `frames` frames as a player who has just opened it, with rifle 0
/// at upgrade level 1, on a fresh data directory under `dir`.
/// The upgrade of rifle 0 the code's player brings: 1, unless the folder's player.json says more.
int rifle_upgrade(const walkthrough& w) {
  std::ifstream in(w.file.parent_path() / "player.json");
  if (!in) return 1;
  const json player = json::parse(in, nullptr, false);
  const std::string code = std::to_string(w.code);
  EXPECT_TRUE(player.is_object()) << "player.json of " << w.band->scene << " is no JSON object";
  if (!player.is_object() || !player.contains("rifle_0_upgrade") || !player["rifle_0_upgrade"].contains(code)) return 1;
  return player["rifle_0_upgrade"][code].get<int>();
}

// The player is well into the campaign too, with the medals of one of its levels: a stand-alone code is
// no campaign level, whatever its number, and leaves the campaign's unlock and medals (level 35's first) as
// they were.
constexpr int campaign_unlocked = 35;
constexpr int campaign_medal = 3 * 35;

run_result play(const walkthrough& w, int frames, const fs::path& dir) {
  const std::string slot = std::to_string(progress::slot_of(*w.band));
  return walkthrough_run::play(std::string("--scene ") + w.band->scene + " --level " + std::to_string(w.code) +
                                   " --set 'dan_li.te_bie_xing_dong_tong_guo[" + slot + "]=" + std::to_string(place_of(w)) +
                                   "' --set 'dan_li.ju_ji_qiang_shu_xing[0][6]=" + std::to_string(rifle_upgrade(w)) + "'" +
                                   " --set dan_li.tong_guo_guan_ka=" + std::to_string(campaign_unlocked) +
                                   " --set 'dan_li.guan_ka_xun_zhang_shu_liang[" + std::to_string(campaign_medal) + "]=1'",
                               w.file, frames, dir);
}

// The settlement's ten score lines, top to bottom, with their labels.
const std::vector<std::pair<std::string, std::string>> score_lines = {
    {"ming_zhong_lv_de_fen", "命中率得分："},       {"bao_tou_de_fen", "爆炸击杀数得分："},
    {"qiang_xie_de_fen", "枪械得分："},             {"sha_di_shu_de_fen", "杀敌数得分："},
    {"yi_dong_ji_sha", "移动击杀数得分："},         {"bao_zha_ji_sha", "爆头得分："},
    {"wei_bei_fa_xian_de_fen", "未被发现得分："},   {"wei_bao_jing_de_fen", "未报警得分："},
    {"yi_qiang_shuang_sha_de_fen", "一枪双杀得分："}, {"yi_qiang_san_sha_de_fen", "一枪三杀得分："},
};

class StandAloneWalkthrough : public ::testing::TestWithParam<walkthrough> {};

TEST_P(StandAloneWalkthrough, WinsItsCode) {
  const walkthrough w = GetParam();
  const int slot = progress::slot_of(*w.band), place = place_of(w);
  ASSERT_GE(slot, 0);
  ASSERT_GE(place, 0);
  const auto [last, claim] = walkthrough_run::script_frames(w.file, "jiang_li_an_niu");
  ASSERT_GE(claim, 0) << "the walkthrough never presses jiang_li_an_niu";
  const fs::path dir = fs::temp_directory_path() / ("sniper-stand-alone-" + std::to_string(::getpid()) + "-" +
                                                    w.band->scene + "-" + std::to_string(w.code));

  // Up to the frame before the reward: the mission is won and the settlement is on the panel.
  const run_result settled = play(w, claim, dir / "settled");
  const json& dump = settled.dump;
  ASSERT_TRUE(dump.is_object());
  const json& counters = dump["statics"][w.band->manager];
  const json& state = dump["statics"]["dan_li"];
  EXPECT_LE(counters["ji_sha_jie_shu_shu_liang"].get<int>(), 0) << "the kill goal is not met";
  EXPECT_FALSE(state["you_xi_shi_bai"].get<bool>()) << "the mission was lost";
  const json& medals = state["te_bie_xing_dong_xun_zhang"];
  if (full_mission(w)) {
    for (int task = 1; task <= 3; ++task)
      EXPECT_EQ(medals[progress::medal_flag(slot, place, task)], 1) << "medal " << task;
  } else {
    for (const auto& m : medals) EXPECT_EQ(m, 0) << "the set-up-only code earns no medal";
  }
  const std::string panel = "ren_wu_ui/jie_suan_jie_mian/";
  int sum = 0;
  for (const auto& [field, label] : score_lines) sum += number_after(ui_text(dump, panel + field), label);
  const int final_score = std::stoi(ui_text(dump, panel + "zui_zhong_de_fen"));
  EXPECT_EQ(final_score, sum);
  EXPECT_GT(final_score, 0);
  const int opened = full_mission(w) ? place + 1 : place;
  EXPECT_EQ(state["te_bie_xing_dong_tong_guo"][slot], opened);

  // The whole walkthrough: the reward shows what it pays, pays it once and saves it.
  const run_result done = play(w, last + 10, dir / "done");
  ASSERT_TRUE(done.dump.is_object());
  const std::string gold_text = ui_text(done.dump, "ren_wu_ui/jiang_li_jie_mian/huo_de_jing_bi1");
  const std::string diamond_text = ui_text(done.dump, "ren_wu_ui/jiang_li_jie_mian/huo_de_zhuan_shi1");
  ASSERT_EQ(gold_text.rfind("X", 0), 0u) << gold_text;
  ASSERT_EQ(diamond_text.rfind("X", 0), 0u) << diamond_text;
  const int gold = std::stoi(gold_text.substr(1)), diamonds = std::stoi(diamond_text.substr(1));
  EXPECT_GT(gold, final_score / 10);
  EXPECT_EQ(done.dump["statics"]["dan_li"]["jin_bi"], gold);
  EXPECT_EQ(done.dump["statics"]["dan_li"]["zhuan_shi"], diamonds);
  engine::kv_store store;
  ASSERT_TRUE(store.open((done.data / "progress.db").string()));
  EXPECT_EQ(store.get("Jin_Bi", -1), gold);
  EXPECT_EQ(store.get("Zhuan_Shi", -1), diamonds);
  EXPECT_EQ(store.get("te_bie_xing_dong_tong_guo" + std::to_string(slot), -1), opened);
  for (int task = 1; task <= 3 && full_mission(w); ++task)
    EXPECT_EQ(store.get("te_bie_xing_dong_xun_zhang_huo_de" + std::to_string(progress::medal_flag(slot, place, task)), -1),
              1)
        << "medal " << task;
  EXPECT_EQ(store.get("Tong_Guo_Guan_Ka", -1), campaign_unlocked) << "the campaign's unlock is not the mission's";
  EXPECT_EQ(store.get("guan_ka_xun_zhang_shu_liang_huo_de" + std::to_string(campaign_medal), -1), 1);
  // The campaign level of the same number keeps the medals it had: none.
  for (int task = 0; task < 3 && 3 * w.code + task < game::dan_li::medal_flag_count; ++task)
    EXPECT_EQ(store.get("guan_ka_xun_zhang_shu_liang_huo_de" + std::to_string(3 * w.code + task), -1), 0)
        << "campaign medal " << 3 * w.code + task;
  store.close();
  fs::remove_all(dir);
}

std::string code_name(const ::testing::TestParamInfo<walkthrough>& info) {
  return std::string(info.param.band->scene) + "_" + std::to_string(info.param.code);
}

INSTANTIATE_TEST_SUITE_P(Codes, StandAloneWalkthrough, ::testing::ValuesIn(walkthroughs()), code_name);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(StandAloneWalkthrough);

// Every code a stand-alone mission holds, the set-up-only one included, is played by a script: a
// code nobody has won through the real input path is no code to offer on the menu's page.
TEST(StandAloneWalkthroughs, EveryCodeHasOne) {
  const std::vector<walkthrough> found = walkthroughs();
  for (const game::mission_band& b : game::mission_bands) {
    if (b.kind != game::mission_kind::stand_alone) continue;
    for (int place = 0; place < progress::places; ++place) {
      const int code = progress::code_at(b, place);
      if (code < 0) continue;
      const bool has = std::any_of(found.begin(), found.end(),
                                   [&](const walkthrough& w) { return w.band == &b && w.code == code; });
      EXPECT_TRUE(has) << b.scene << " code " << code << " has no " << game::walkthrough_file(b, code);
    }
  }
}

// A script in a stand-alone mission's folder that no code of its band would play is a mistake.
TEST(StandAloneWalkthroughs, EveryScriptIsACodesOwn) {
  for (const game::mission_band& b : game::mission_bands) {
    if (b.kind != game::mission_kind::stand_alone) continue;
    const fs::path dir = fs::path(SNIPER_CONTENT_DIR) / b.walkthrough_folder;
    if (!fs::is_directory(dir)) continue;
    std::vector<fs::path> known;
    for (const walkthrough& w : walkthroughs())
      if (w.band == &b) known.push_back(w.file);
    for (const auto& e : fs::directory_iterator(dir)) {
      if (e.path().filename() == "player.json") continue;
      EXPECT_NE(std::find(known.begin(), known.end(), e.path()), known.end())
          << e.path().filename().string() << " is no code of " << b.scene;
    }
  }
}

}  // namespace
