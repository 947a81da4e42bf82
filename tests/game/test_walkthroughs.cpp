// Every scripted player under content/walkthroughs/ plays its level headless as a player who has just
// unlocked it and upgraded rifle 0 once, on a fresh data directory, and must win it with all three
// medals: the main target down, the settlement's lines filled and adding up, the direct claim paid
// once and saved, the next level unlocked. The dump and the store alone say whether it did.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/kv_store.h"
#include "game/mission/mission_table.h"
#include "walkthrough_run.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using walkthrough_run::number_after;
using walkthrough_run::run_result;
using walkthrough_run::ui_text;

struct walkthrough {
  int level = 0;
  fs::path file;
};

void PrintTo(const walkthrough& w, std::ostream* os) { *os << w.file.filename().string(); }

// The campaign's walkthroughs share one folder.
std::vector<walkthrough> walkthroughs() {
  std::vector<walkthrough> out;
  const fs::path dir = fs::path(SNIPER_CONTENT_DIR) / game::campaign_band(game::campaign_codes().first)->walkthrough_folder;
  if (!fs::is_directory(dir)) return out;
  // level_NN.jsonl, NN two digits.
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string n = e.path().filename().string();
    const bool named = n.size() == 14 && n.rfind("level_", 0) == 0 && n.substr(8) == ".jsonl" &&
                       std::isdigit(static_cast<unsigned char>(n[6])) && std::isdigit(static_cast<unsigned char>(n[7]));
    if (named) out.push_back({std::stoi(n.substr(6, 2)), e.path()});
  }
  std::sort(out.begin(), out.end(), [](const walkthrough& a, const walkthrough& b) { return a.level < b.level; });
  return out;
}

/// The level played headless for `frames` frames as a player who has just unlocked it, with rifle 0
/// at upgrade level 1, on a fresh data directory under `dir`.
run_result play(const walkthrough& w, int frames, const fs::path& dir) {
  const game::mission_band* band = game::campaign_band(w.level);
  EXPECT_NE(band, nullptr) << "level " << w.level << " is in no campaign";
  const std::string scene = band ? band->scene : "";
  return walkthrough_run::play("--scene " + scene + " --level " + std::to_string(w.level) +
                                   " --set dan_li.tong_guo_guan_ka=" + std::to_string(w.level) +
                                   " --set 'dan_li.ju_ji_qiang_shu_xing[0][6]=1'",
                               w.file, frames, dir);
}

class Walkthrough : public ::testing::TestWithParam<walkthrough> {};

// The settlement's sixteen lines, top to bottom, with their labels.
const std::vector<std::pair<std::string, std::string>> score_lines = {
    {"yi_wai_ji_sha_de_fen", "意外击倒得分:"},
    {"yi_dong_ji_sha_de_fen", "移动击倒得分:"},
    {"yi_dong_bao_tou_de_fen", "移动击中头部得分:"},
    {"bao_tou_de_fen", "击中头部得分:"},
    {"you_xi_nei_de_feng", "游戏内得分:"},
    {"po_huai_mu_biao_de_feng", "破坏目标得分:"},
    {"yi_qiang_shuang_sha_de_fen", "一枪击倒2个敌人得分:"},
    {"ji_sha_shou_wei_de_fen", "击倒守卫得分:"},
    {"kuai_shu_ji_sha_de_fen", "快速击倒得分:"},
    {"gao_jia_zi_mu_biao_de_feng", "高价值得分:"},
    {"mei_you_bei_fa_xian_de_feng", "没有被发现得分:"},
    {"jie_shu_shi_jian_nei_wan_cheng_ji_sha_de_fen", "结束时间内完成击倒得分:"},
    {"kuai_shu_bao_tou_de_feng", "快速击中头部得分:"},
    {"yi_fen_zhong_nei_ji_sha_zhu_yao_mu_biao_de_fen", "一分钟内击倒主要目标得分:"},
    {"zhi_kai_ji_qiang_de_fen", "开枪数量得分:"},
    {"wan_cheng_ren_wu_shu_de_fen", "完成任务数量得分:"},
};

TEST_P(Walkthrough, WinsItsLevelWithAllThreeMedals) {
  const walkthrough w = GetParam();
  const game::mission_band* band = game::campaign_band(w.level);
  ASSERT_NE(band, nullptr) << "level " << w.level << " is in no campaign";
  const std::string manager = band->manager;
  const bool first = manager == "GM_HB";
  const auto [last, claim] = walkthrough_run::script_frames(w.file, "zhi_jie_ling_qu_an_niu");
  ASSERT_GE(claim, 0) << "the walkthrough never presses zhi_jie_ling_qu_an_niu";
  const fs::path dir = fs::temp_directory_path() /
                       ("sniper-walkthrough-" + std::to_string(::getpid()) + "-" + std::to_string(w.level));

  // Up to the frame before the claim: the level is won and the settlement is on the panel.
  const run_result settled = play(w, claim, dir / "settled");
  const json& dump = settled.dump;
  ASSERT_TRUE(dump.is_object());
  const json& counters = dump["statics"][manager];
  const json& state = dump["statics"]["dan_li"];
  EXPECT_EQ(counters["ji_sha_zhu_yao_mu_biao"], true) << "the main target is still up";
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(state["guan_ka_xun_zhang_shu_liang"][3 * w.level + k], 1) << "medal " << k;
  const std::string panel = "ren_wu_ui/jie_suan_jie_mian/";
  int sum = 0;
  for (const auto& [field, label] : score_lines) sum += number_after(ui_text(dump, panel + field), label);
  const int final_score = number_after(ui_text(dump, panel + "zui_zhong_de_fen"), "最终得分:");
  EXPECT_EQ(final_score, sum);
  EXPECT_GT(final_score, 0);
  // The direct claim's button says what it pays; the video's pays eight sixtieths (and never less).
  const int shown_gold = std::stoi(ui_text(dump, panel + "zhi_jie_ling_qu_an_niu/huo_de_jing_bi1"));
  const int shown_diamonds = std::stoi(ui_text(dump, panel + "zhi_jie_ling_qu_an_niu/huo_de_zhuan_shi1"));
  EXPECT_EQ(std::stoi(ui_text(dump, panel + "kan_guang_gao_an_niu/huo_de_jing_bi2")),
            std::max(8 * (final_score / 60), shown_gold));
  EXPECT_EQ(std::stoi(ui_text(dump, panel + "kan_guang_gao_an_niu/huo_de_zhuan_shi2")),
            std::max(8 * (final_score / 3000), shown_diamonds));
  const int next = std::min(w.level + 1, 39);
  EXPECT_EQ(state["tong_guo_guan_ka"], next);

  // The whole walkthrough: the claim pays once and saves the win.
  const run_result done = play(w, last + 10, dir / "done");
  ASSERT_TRUE(done.dump.is_object());
  const int gold = first ? final_score / 30 : final_score / 60;
  const int diamonds = first ? final_score / 500 : final_score / 3000;
  EXPECT_EQ(done.dump["statics"]["dan_li"]["jin_bi"], gold);
  EXPECT_EQ(done.dump["statics"]["dan_li"]["zhuan_shi"], diamonds);
  EXPECT_EQ(gold, shown_gold);
  EXPECT_EQ(diamonds, shown_diamonds);
  engine::kv_store store;
  ASSERT_TRUE(store.open((done.data / "progress.db").string()));
  EXPECT_EQ(store.get("Jin_Bi", -1), gold);
  EXPECT_EQ(store.get("Zhuan_Shi", -1), diamonds);
  EXPECT_EQ(store.get("Tong_Guo_Guan_Ka", -1), next);
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(store.get("guan_ka_xun_zhang_shu_liang_huo_de" + std::to_string(3 * w.level + k), -1), 1) << "medal " << k;
  store.close();
  fs::remove_all(dir);
}

std::string level_name(const ::testing::TestParamInfo<walkthrough>& info) {
  return "level_" + std::to_string(info.param.level);
}

INSTANTIATE_TEST_SUITE_P(Levels, Walkthrough, ::testing::ValuesIn(walkthroughs()), level_name);

// Every campaign level has its level file and a scripted player that wins it, none missing, where
// the mission table says they are.
TEST(Walkthroughs, EveryCampaignLevelHasOne) {
  std::vector<int> levels;
  for (const walkthrough& w : walkthroughs()) levels.push_back(w.level);
  std::vector<int> all;
  const game::code_range campaign = game::campaign_codes();
  for (int code = campaign.first; code <= campaign.last; ++code) all.push_back(code);
  EXPECT_EQ(all.size(), 40u);
  EXPECT_EQ(levels, all);
  const fs::path content = SNIPER_CONTENT_DIR;
  for (const int code : all) {
    const game::mission_band& band = *game::campaign_band(code);
    const fs::path file = content / "templates" / (game::level_template(band, code) + ".json");
    EXPECT_TRUE(fs::is_regular_file(file)) << file.filename().string();
    EXPECT_TRUE(fs::is_regular_file(content / game::walkthrough_file(band, code))) << game::walkthrough_file(band, code);
  }
}

}  // namespace
