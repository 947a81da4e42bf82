// Rewarded videos end to end through the house-ad service and the real runner: the settlement's video
// claim after level 0's walkthrough, a skipped video followed by the direct claim, and the menu's
// lent-rifle offer.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "runner_fixture.h"

using runner_test::json;
using runner_test::run_scene;

namespace {

// The other frames in the settlement tests are offsets from this one, so it has to follow if the
// walkthrough's timing changes.
constexpr int claim_frame = 1340;  // level 0's walkthrough presses the direct claim here

/// Level 0's walkthrough up to its claim, with `tail` in place of the direct claim.
std::string level_0_then(const std::string& tail) {
  // Every line naming the direct claim's button is dropped and the rest is kept in order, so the
  // replay reaches the settlement with nothing claimed. The tail must bring its own line ends, as
  // press() does.
  std::ifstream in(std::string(SNIPER_CONTENT_DIR) + "/walkthroughs/level_00.jsonl");
  std::string line, out;
  while (std::getline(in, line))
    if (line.find("zhi_jie_ling_qu_an_niu") == std::string::npos) out += line + "\n";
  return out + tail;
}

// Builds one script line: press(10, "skip") gives {"frame": 10, "press": "skip"} and a line end.
// The name is not escaped, so it must not hold quotes.
std::string press(int frame, const std::string& name) {
  return R"({"frame": )" + std::to_string(frame) + R"(, "press": ")" + name + "\"}\n";
}

// Whole lines are compared, so the thread part of a callback's log line has to match too.
int count_lines(const json& dump, const std::string& line) {
  int n = 0;
  for (const auto& l : dump["log"]) n += l == line;
  return n;
}

int final_score(const json& dump) {
  for (const auto& u : dump["ui"])
    if (u["path"] == "ren_wu_ui/jie_suan_jie_mian/zui_zhong_de_fen") {
      const std::string t = u.value("text", "");
      // Cuts off the label by its length in bytes and reads the number behind it: "最终得分:6000"
      // gives 6000.
      return std::stoi(t.substr(std::string("最终得分:").size()));
    }
  ADD_FAILURE() << "no settlement score";
  return 0;
}

const char* level_0 = "--level 0 --set dan_li.tong_guo_guan_ka=0";

TEST(AdClaims, TheSettlementsVideoClaimPaysEightTimesThePanelOnce) {
  // A run that stops at the settlement gives the balances before the claim. The second run replays
  // the same script up to that frame, so the difference between the two is what the claim paid.
  const auto settled = run_scene("he_bian", level_0_then(""), std::string(level_0) + " --frames " + std::to_string(claim_frame));
  ASSERT_EQ(settled.code, 0);
  const int score = final_score(settled.dump);
  ASSERT_GT(score, 0);
  const json& before = settled.dump["statics"]["dan_li"];

  // The watch button twice, as an impatient thumb would; the clip plays out and the game goes on.
  const auto run = run_scene("he_bian", level_0_then(press(claim_frame, "kan_guang_gao_an_niu") +
                                                    press(claim_frame + 1, "kan_guang_gao_an_niu")),
                             std::string(level_0) + " --frames " + std::to_string(claim_frame + 420));
  ASSERT_EQ(run.code, 0);
  // The script presses no close button, so the scene change shows that the claim goes through when
  // the clip completes.
  EXPECT_EQ(run.dump["scene"], "UI_jie_miao");
  const json& after = run.dump["statics"]["dan_li"];
  // The division rounds down before the multiplication by 8. A score of 5999 pays 8 * 99 = 792
  // coins and 8 * 1 = 8 diamonds, where 6000 pays 800 and 16.
  EXPECT_EQ(after["jin_bi"].get<int>() - before["jin_bi"].get<int>(), 8 * (score / 60));
  EXPECT_EQ(after["zhuan_shi"].get<int>() - before["zhuan_shi"].get<int>(), 8 * (score / 3000));
  EXPECT_EQ(after["you_xi_ci_shu"].get<int>(), before["you_xi_ci_shu"].get<int>() + 1);
  // Two taps one frame apart give one show and one completion, so the second tap neither started
  // another clip nor paid again.
  EXPECT_EQ(count_lines(run.dump, "rewardVideoAd show  on main thread: true"), 1);
  EXPECT_EQ(count_lines(run.dump, "rewardVideoAd complete  on main thread: true"), 1);
  for (const auto& l : run.dump["log"]) EXPECT_EQ(l.get<std::string>().rfind("diamond balance", 0), std::string::npos) << l;
}

TEST(AdClaims, ASkippedVideoPaysNothingAndTheDirectClaimStillPays) {
  const auto settled = run_scene("he_bian", level_0_then(""), std::string(level_0) + " --frames " + std::to_string(claim_frame));
  ASSERT_EQ(settled.code, 0);
  const int score = final_score(settled.dump);
  // Taken before any claim, so a payment for the skipped video would push the differences below
  // above the direct claim's amount.
  const json& before = settled.dump["statics"]["dan_li"];
  const auto run = run_scene("he_bian",
                             level_0_then(press(claim_frame, "kan_guang_gao_an_niu") + press(claim_frame + 200, "skip") +
                                          press(claim_frame + 220, "zhi_jie_ling_qu_an_niu")),
                             std::string(level_0) + " --frames " + std::to_string(claim_frame + 260));
  ASSERT_EQ(run.code, 0);
  EXPECT_EQ(run.dump["scene"], "UI_jie_miao");
  const json& after = run.dump["statics"]["dan_li"];
  // The direct claim has its own divisors: a score of 6000 pays 200 coins and 12 diamonds, both
  // rounded down.
  EXPECT_EQ(after["jin_bi"].get<int>() - before["jin_bi"].get<int>(), score / 30);
  EXPECT_EQ(after["zhuan_shi"].get<int>() - before["zhuan_shi"].get<int>(), score / 500);
  // Unchanged here, whereas the claim by video adds one.
  EXPECT_EQ(after["you_xi_ci_shu"], before["you_xi_ci_shu"]);
  EXPECT_EQ(count_lines(run.dump, "rewardVideoAd skip  on main thread: true"), 1);
  EXPECT_EQ(count_lines(run.dump, "rewardVideoAd complete  on main thread: true"), 0);
}

TEST(AdClaims, TheMenusOfferLendsARifleForAWatchedVideo) {
  // The first press opens the offer and the second, two frames later, starts the video. Both
  // rounds share this opening and differ in the skip at frame 250.
  const std::string offer = press(10, "shi_yong_an_niu") + press(12, "kan_guang_gao_an_niu");
  {
    const auto run = run_scene("UI_jie_miao", offer, "--frames 460");
    ASSERT_EQ(run.code, 0);
    EXPECT_EQ(run.dump["scene"], "he_bian") << "the level starts with the lent rifle";
    const json& state = run.dump["statics"]["dan_li"];
    EXPECT_EQ(state["shi_fou_shi_yong_wu_qi"], 1);
    // Any of the three rifles 0, 1 and 2 is accepted, as the test does not fix which one is lent.
    EXPECT_GE(state["shi_yong_wu_qi"].get<int>(), 0);
    EXPECT_LE(state["shi_yong_wu_qi"].get<int>(), 2);
    EXPECT_EQ(state["shi_yong_qian_xie_deng_ji"], 2);
  }
  {
    // Skipped: no rifle is lent and the offer stays on screen.
    const auto run = run_scene("UI_jie_miao", offer + press(250, "skip"), "--frames 460");
    ASSERT_EQ(run.code, 0);
    EXPECT_EQ(run.dump["scene"], "UI_jie_miao");
    EXPECT_EQ(run.dump["statics"]["dan_li"]["shi_fou_shi_yong_wu_qi"], 0);
    const auto* panel = runner_test::object_named(run.dump, "guang_gao_tu");
    // object_named() gives nullptr when the dump has no such object, so this has to stop the test
    // before the panel is read.
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->at("active"), true);
  }
}

}  // namespace
