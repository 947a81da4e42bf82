// The seal of the saved balances: a balance edited by hand in the store is found out at the menu's
// load and the diamonds go; a sealed balance is never touched; a store saved before balances were
// sealed is judged once by the old rule and sealed at the next save.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/storage/kv_store.h"
#include "game/state/balance_seal.h"
#include "game/state/dan_li.h"
#include "game_world_fixture.h"

using game::balance_seal;
using game::dan_li;
using game_test::game_world;

namespace {

void save(int jin_bi, int zhuan_shi, int plays) {
  dan_li::jin_bi = jin_bi;
  dan_li::zhuan_shi = zhuan_shi;
  dan_li::you_xi_ci_shu = plays;
  dan_li::bao_cun_shu_ju();
}

/// The menu's load: progress read back, then judged.
bool load_and_check(game_world&) {
  dan_li::jia_zai_shu_ju();
  return balance_seal::check_loaded_progress();
}

bool logged(game_world& gw, const std::string& line) {
  const auto& lines = gw.w->log.lines();
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(BalanceSeal, ASealedBalanceIsNeverTouched) {
  struct row {
    int jin_bi, zhuan_shi, plays;
  };
  // 40 diamonds on a play counter of 0: a player who skipped the guide and claimed directly.
  const row rows[] = {{0, 0, 0}, {90, 5, 0}, {0, 40, 0}, {123456, 999, 12}, {-50, -3, 2}};
  for (const row& r : rows) {
    SCOPED_TRACE(std::to_string(r.jin_bi) + " gold, " + std::to_string(r.zhuan_shi) + " diamonds, " +
                 std::to_string(r.plays) + " plays");
    game_world gw;
    save(r.jin_bi, r.zhuan_shi, r.plays);
    EXPECT_TRUE(gw.w->store().has(balance_seal::store_key)) << "the seal is saved with the balances";
    EXPECT_FALSE(load_and_check(gw));
    EXPECT_EQ(dan_li::zhuan_shi, r.zhuan_shi);
    EXPECT_EQ(dan_li::jin_bi, r.jin_bi);
  }
}

TEST(BalanceSeal, ABalanceEditedInTheStoreLosesTheDiamonds) {
  struct row {
    const char* key;
    int value;
  };
  const row rows[] = {{"Zhuan_Shi", 9999}, {"Zhuan_Shi", 6}, {"Jin_Bi", 1000000}, {"Zhuan_Shi_Jiao_Yan", 12345}};
  for (const row& r : rows) {
    SCOPED_TRACE(std::string(r.key) + " = " + std::to_string(r.value));
    game_world gw;
    save(500, 5, 3);
    ASSERT_TRUE(gw.w->store().set(r.key, r.value));
    EXPECT_TRUE(load_and_check(gw));
    EXPECT_EQ(dan_li::zhuan_shi, 0);
    const int found = std::string(r.key) == "Zhuan_Shi" ? r.value : 5;
    EXPECT_TRUE(logged(gw, "diamond balance failed its check: found " + std::to_string(found) + "; set to 0"));
  }
}

TEST(BalanceSeal, AStoreFromBeforeTheSealIsJudgedOnceByTheOldRuleAndSealedAtTheNextSave) {
  struct row {
    int zhuan_shi, plays;
    bool taken;
  };
  const row rows[] = {{40, 0, true}, {500, 0, true}, {39, 0, false}, {40, 1, false}, {0, 0, false}};
  for (const row& r : rows) {
    SCOPED_TRACE(std::to_string(r.zhuan_shi) + " diamonds, " + std::to_string(r.plays) + " plays");
    game_world gw;
    engine::kv_store& store = gw.w->store();
    ASSERT_TRUE(store.set("Zhuan_Shi", r.zhuan_shi));
    ASSERT_TRUE(store.set("You_Xi_Ci_Shu", r.plays));
    EXPECT_EQ(load_and_check(gw), r.taken);
    EXPECT_EQ(dan_li::zhuan_shi, r.taken ? 0 : r.zhuan_shi);
    dan_li::bao_cun_shu_ju();
    EXPECT_TRUE(store.has(balance_seal::store_key));
    // From now on the seal speaks: even 40 diamonds on a play counter of 0 stay.
    save(0, 40, 0);
    EXPECT_FALSE(load_and_check(gw));
    EXPECT_EQ(dan_li::zhuan_shi, 40);
  }
}

TEST(BalanceSeal, LostSettingsAreNotTakenForAForgedBalance) {
  game_world first;
  save(100, 60, 4);
  const std::filesystem::path data = first.data_dir;
  first.w.reset();
  // The same progress under a new settings file: the key is made anew and cannot match.
  game_world again(game_test::content_dir(), data);
  EXPECT_FALSE(load_and_check(again));
  EXPECT_EQ(dan_li::zhuan_shi, 60);
  // The old rule still holds for such a store.
  again.w->store().set("You_Xi_Ci_Shu", 0);
  again.w.reset();
  game_world third(game_test::content_dir(), data);
  EXPECT_TRUE(load_and_check(third));
  EXPECT_EQ(dan_li::zhuan_shi, 0);
}

TEST(BalanceSeal, TheSealIsAKeyedChecksum) {
  EXPECT_EQ(balance_seal::seal("k", 100, 5), balance_seal::seal("k", 100, 5));
  EXPECT_NE(balance_seal::seal("k", 100, 5), balance_seal::seal("k", 100, 6));
  EXPECT_NE(balance_seal::seal("k", 100, 5), balance_seal::seal("k", 101, 5));
  EXPECT_NE(balance_seal::seal("k", 100, 5), balance_seal::seal("other key", 100, 5));
}

}  // namespace
