// The seal of the saved balances: a store edited with a database tool is found out at the load and
// both balances go, said once on the screen and in the log; a sealed balance is never touched; a
// store never sealed, or one whose key file is lost, is judged once by the old rule and sealed.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include "engine/storage/kv_store.h"
#include "game/state/balance_seal.h"
#include "game/state/dan_li.h"
#include "game/state/seal_key_file.h"
#include "game_world_fixture.h"

using game::balance_seal;
using game::dan_li;
using game_test::game_world;
namespace fs = std::filesystem;

namespace {

// Puts the balances into the game's statics and saves them the game's own way, which also writes
// the seal. It needs a live game_world, whose store receives them.
void save(int jin_bi, int zhuan_shi, int plays) {
  dan_li::jin_bi = jin_bi;
  dan_li::zhuan_shi = zhuan_shi;
  dan_li::you_xi_ci_shu = plays;
  dan_li::bao_cun_shu_ju();
}

/// The load of a run: progress read back, then judged.
bool load_and_check() {
  // The order matters: the check judges the values in the statics, so they must have been read
  // from the store first.
  dan_li::jia_zai_shu_ju();
  return balance_seal::check_loaded_progress();
}

/// The lines of the seal's verdicts in the log.
std::vector<std::string> seal_lines(game_world& gw) {
  std::vector<std::string> out;
  for (const std::string& line : gw.w->log.lines())
    if (line.find("seal") != std::string::npos || line.find("failed its check") != std::string::npos) out.push_back(line);
  return out;
}

// Matches the whole text against the notices on screen at this moment, without running a frame.
bool on_screen(game_world& gw, const std::string& line) {
  const auto& up = gw.w->notices.shown();
  return std::any_of(up.begin(), up.end(), [&](const engine::notice& n) { return n.text == line; });
}

// What a player with a database tool does to the file while the game is closed.
void run_sql(const fs::path& store, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  const std::string message = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(code, SQLITE_OK) << message;
}

// Uses lstat, so a symbolic link would be judged itself and not its target. The mask drops the
// file type bits, and a missing file gives all ones, which can never equal 0600.
unsigned mode_of(const fs::path& p) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0xFFFFFFFFu;
}

// Saves in one world, closes it, and opens a second on the same folder, once for each row. The row
// with 40 diamonds and no plays would lose them under the old rule, so its survival shows that a
// valid seal is trusted over that rule. Zero and negative balances have to survive too.
TEST(BalanceSeal, ASealedBalanceIsNeverTouchedByAnyRunOnTheFolder) {
  struct row {
    int jin_bi, zhuan_shi, plays;
  };
  // 40 diamonds on a play counter of 0: a player who skipped the guide and claimed directly.
  const row rows[] = {{0, 0, 0}, {90, 5, 0}, {0, 40, 0}, {123456, 999, 12}, {-50, -3, 2}};
  for (const row& r : rows) {
    SCOPED_TRACE(std::to_string(r.jin_bi) + " gold, " + std::to_string(r.zhuan_shi) + " diamonds, " +
                 std::to_string(r.plays) + " plays");
    fs::path data;
    {
      game_world gw;
      data = gw.data_dir;
      save(r.jin_bi, r.zhuan_shi, r.plays);
      EXPECT_TRUE(gw.w->store().has(balance_seal::store_key)) << "the seal is saved with the balances";
      EXPECT_EQ(mode_of(data / game::seal_key_file), 0600u) << "the key is a file of the player's alone";
    }
    // Every later run on the folder, whatever its settings, finds the same key.
    const std::string key = game::read_seal_key(data.string());
    // A folder passed in is kept, while a default one is emptied first. The constructor also
    // resets the statics, so the balances checked below can only have come from the store.
    game_world again(game_test::content_dir(), data);
    EXPECT_FALSE(load_and_check());
    EXPECT_EQ(dan_li::zhuan_shi, r.zhuan_shi);
    EXPECT_EQ(dan_li::jin_bi, r.jin_bi);
    EXPECT_TRUE(seal_lines(again).empty());
    // A changed balance needs a new seal but must reuse the old key.
    save(r.jin_bi + 1, r.zhuan_shi, r.plays);
    EXPECT_EQ(game::read_seal_key(data.string()), key) << "the key is made once";
  }
}

// What the load makes of the store: kept leaves everything and logs nothing; broken zeroes both
// balances and tells the log and the screen; key_lost falls back to the old rule and tells the log
// alone.
enum class verdict { kept, broken, key_lost };

TEST(BalanceSeal, EveryEditIsJudgedOnceAndTheStoreSealedAgain) {
  struct row {
    const char* what;
    std::string sql;
    // What becomes of the key file: kept, removed, or damaged.
    enum { keep, remove, damage } key;
    verdict expected;
    int jin_bi, zhuan_shi;
  };
  const std::string seal = balance_seal::store_key, mark = balance_seal::mark_key;
  // The value is pasted in as raw SQL, so a row chooses its type by how it writes it: 1000000 is
  // an integer, 1.0 a real, '1234' with its quotes a text.
  const auto set = [](const std::string& key, const std::string& value) {
    return "UPDATE kv SET value = " + value + " WHERE key = '" + key + "'";
  };
  // A correct seal for exactly the balances its row ends up with, 1000000 gold and 15 diamonds,
  // but made with another key. Only the key can give it away.
  const std::string copied = std::to_string(balance_seal::seal("another folder's key", 1000000, 15));
  // Each row starts from a sealed store of 256 gold, 15 diamonds and 1 play. Deleting both seal
  // and mark still counts as broken, because the key file left behind shows the store was sealed
  // once. With the key itself gone or unreadable the seal proves nothing, so the balances stay
  // unless the old rule objects, as it does to 40 diamonds on 0 plays, where the gold is still
  // left alone.
  const row rows[] = {
      {"nothing", "", row::keep, verdict::kept, 256, 15},
      {"gold raised", set("Jin_Bi", "1000000"), row::keep, verdict::broken, 0, 0},
      {"diamonds raised", set("Zhuan_Shi", "9999"), row::keep, verdict::broken, 0, 0},
      {"seal deleted", "DELETE FROM kv WHERE key = '" + seal + "'", row::keep, verdict::broken, 0, 0},
      {"seal and mark deleted", "DELETE FROM kv WHERE key IN ('" + seal + "', '" + mark + "')", row::keep, verdict::broken, 0, 0},
      {"mark deleted", "DELETE FROM kv WHERE key = '" + mark + "'", row::keep, verdict::broken, 0, 0},
      {"mark changed", set(mark, "2"), row::keep, verdict::broken, 0, 0},
      {"seal as text", set(seal, "'1234'"), row::keep, verdict::broken, 0, 0},
      {"seal as a real", set(seal, "1.0"), row::keep, verdict::broken, 0, 0},
      {"seal of 41 bits", set(seal, "1099511627775"), row::keep, verdict::broken, 0, 0},
      {"seal copied from another folder", set("Jin_Bi", "1000000") + "; " + set(seal, copied), row::keep, verdict::broken, 0, 0},
      {"key file lost", "", row::remove, verdict::key_lost, 256, 15},
      {"key file damaged", "", row::damage, verdict::key_lost, 256, 15},
      {"key file lost on a first launch with 40 diamonds", set("Zhuan_Shi", "40") + "; " + set("You_Xi_Ci_Shu", "0"),
       row::remove, verdict::key_lost, 256, 0},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    fs::path data;
    {
      // The inner scope closes this world before the files are changed, as a player would edit
      // them between two runs.
      game_world earn;
      data = earn.data_dir;
      save(256, 15, 1);
    }
    if (!r.sql.empty()) run_sql(data / "progress.db", r.sql);
    if (r.key == row::remove) fs::remove(data / game::seal_key_file);
    if (r.key == row::damage) std::ofstream(data / game::seal_key_file) << "not a key\n";

    game_world gw(game_test::content_dir(), data);
    // Read after the edit and before the check, since the last row sets the counter to 0 itself
    // and that 0 must be left as it is.
    const int plays_before = gw.w->store().get("You_Xi_Ci_Shu");
    load_and_check();
    EXPECT_EQ(dan_li::jin_bi, r.jin_bi);
    EXPECT_EQ(dan_li::zhuan_shi, r.zhuan_shi);
    const std::vector<std::string> lines = seal_lines(gw);
    switch (r.expected) {
      case verdict::kept:
        EXPECT_TRUE(lines.empty());
        break;
      case verdict::broken:
        ASSERT_EQ(lines.size(), 1u);
        // Finding the phrase at position 0 makes this a test of how the line starts; the numbers
        // after it vary by row.
        EXPECT_EQ(lines[0].rfind("the balance seal is broken: found ", 0), 0u) << lines[0];
        EXPECT_TRUE(lines[0].ends_with("; both set to 0")) << lines[0];
        EXPECT_TRUE(on_screen(gw, lines[0])) << "the player is told";
        break;
      case verdict::key_lost:
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("key is missing"), std::string::npos) << lines[0];
        // The two sides must agree: the old rule is mentioned exactly when it took the diamonds.
        // Rows that keep 15 must not mention it, and the row that ends with 0 must.
        EXPECT_EQ(lines[0].find("diamonds on a play counter of 0") != std::string::npos, r.zhuan_shi == 0) << lines[0];
        EXPECT_FALSE(on_screen(gw, lines[0])) << "a lost key is no proof of an edit";
        EXPECT_EQ(mode_of(data / game::seal_key_file), 0600u) << "a new key is kept";
        break;
    }
    EXPECT_EQ(gw.w->store().get("You_Xi_Ci_Shu"), plays_before) << "only the balances and the seal are written";
    // Said once: the store was sealed again, so the next run takes it as it is.
    gw.w.reset();
    game_world next(game_test::content_dir(), data);
    EXPECT_FALSE(load_and_check());
    EXPECT_EQ(dan_li::jin_bi, r.jin_bi);
    EXPECT_EQ(dan_li::zhuan_shi, r.zhuan_shi);
    EXPECT_TRUE(seal_lines(next).empty());
  }
}

// The old rule takes the diamonds, never the gold, at 40 or more on a play counter of 0. The rows
// sit on both edges: 39 with no plays stays, and so does 40 after a single play.
TEST(BalanceSeal, AStoreNeverSealedIsJudgedOnceByTheOldRuleAndSealed) {
  struct row {
    int zhuan_shi, plays;
    bool taken;
  };
  const row rows[] = {{40, 0, true}, {500, 0, true}, {39, 0, false}, {40, 1, false}, {0, 0, false}};
  for (const row& r : rows) {
    SCOPED_TRACE(std::to_string(r.zhuan_shi) + " diamonds, " + std::to_string(r.plays) + " plays");
    game_world gw;
    engine::kv_store& store = gw.w->store();
    // Written straight to the store, past the game's own save, so that no seal goes with the
    // balances.
    ASSERT_TRUE(store.set("Jin_Bi", 1000));
    ASSERT_TRUE(store.set("Zhuan_Shi", r.zhuan_shi));
    ASSERT_TRUE(store.set("You_Xi_Ci_Shu", r.plays));
    EXPECT_EQ(load_and_check(), r.taken);
    EXPECT_EQ(dan_li::zhuan_shi, r.taken ? 0 : r.zhuan_shi);
    EXPECT_EQ(dan_li::jin_bi, 1000);
    const std::vector<std::string> lines = seal_lines(gw);
    if (r.taken) {
      EXPECT_EQ(lines, std::vector<std::string>{"diamond balance failed its check: found " + std::to_string(r.zhuan_shi) +
                                                "; set to 0"});
    } else {
      EXPECT_TRUE(lines.empty());
    }
    // Holds for the rows that kept their diamonds too: being judged is what gets a store sealed,
    // whatever the verdict.
    EXPECT_TRUE(store.has(balance_seal::store_key)) << "sealed at once";
    // From now on the seal speaks: even 40 diamonds on a play counter of 0 stay.
    save(0, 40, 0);
    EXPECT_FALSE(load_and_check());
    EXPECT_EQ(dan_li::zhuan_shi, 40);
  }
}

// With no balances saved, the load must neither report anything nor create a key file. That
// matters because a key file beside an unsealed store is read as a sign of tampering.
TEST(BalanceSeal, AFreshStoreHasNothingToJudge) {
  game_world gw;
  EXPECT_FALSE(load_and_check());
  EXPECT_TRUE(seal_lines(gw).empty());
  EXPECT_FALSE(fs::exists(gw.data_dir / game::seal_key_file)) << "a key is made with the first seal";
}

// Equal input must give an equal seal, or a saved one would not match on the next run. The other
// three lines change one argument at a time, diamonds, gold and key, to show that each one counts.
TEST(BalanceSeal, TheSealIsAKeyedChecksum) {
  EXPECT_EQ(balance_seal::seal("k", 100, 5), balance_seal::seal("k", 100, 5));
  EXPECT_NE(balance_seal::seal("k", 100, 5), balance_seal::seal("k", 100, 6));
  EXPECT_NE(balance_seal::seal("k", 100, 5), balance_seal::seal("k", 101, 5));
  EXPECT_NE(balance_seal::seal("k", 100, 5), balance_seal::seal("other key", 100, 5));
}

}  // namespace
