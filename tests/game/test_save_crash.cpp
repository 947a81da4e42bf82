// The game's own save, killed at random moments. Every saved value is a function of one generation
// number, so a save that reached the file in two parts shows as a mix of two generations.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <new>
#include <random>
#include <string>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "game/state/balance_seal.h"
#include "game/state/dan_li.h"
#include "game_world_fixture.h"

using game::dan_li;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kills = 60;
#else
constexpr int kills = 150;
#endif

// Lives in memory shared with the child, so the parent knows what the child had done when it died.
struct save_progress {
  // Set before the first value changes, so it bounds from above what the file can hold after a
  // kill.
  std::atomic<int> begun{0};      // generation of the save being written
  std::atomic<int> committed{0};  // last generation whose save returned
};
// An atomic with a hidden lock could be killed while holding it, or keep it outside the shared
// page, and the parent's load would hang or read garbage.
static_assert(std::atomic<int>::is_always_lock_free, "shared between processes without locks");

// Each value differs between neighbouring generations, so either half of a torn save gives itself away.
void set_generation(int g) {
  // This value is the generation itself: a load reads g back from it and judges every other value
  // against it. Generation 13 gives 39 gold, 27 diamonds, rifle 1 and own rifle 6.
  dan_li::you_xi_ci_shu = g;
  dan_li::tong_guo_guan_ka = g % 40;
  dan_li::jin_bi = 3 * g;
  dan_li::zhuan_shi = 2 * g + 1;
  dan_li::wu_qi = g % 12;
  dan_li::zi_ji_wu_qi = (g + 5) % 12;
  for (int i = 0; i < dan_li::rifle_count; ++i) {
    dan_li::ju_ji_qiang_shu_xing[i][6] = static_cast<float>((g + i) % 11);
    dan_li::_ju_ji_qiang_huo_de[i] = (g + i) % 2;
  }
  // Parity flips at each step, so these flags tell neighbours apart but not generations two apart;
  // the counters above cover that.
  for (int k = 0; k < dan_li::medal_flag_count; ++k) dan_li::guan_ka_xun_zhang_shu_liang[k] = (g + k) % 2;
}

// "" when every loaded static is generation g's, else the first that is not.
std::string mismatch(int g) {
  const auto want = [&](const char* what, long long got, long long expected) {
    return got == expected ? std::string() : fmt::format("{} is {}, generation {} wrote {}", what, got, g, expected);
  };
  // All five comparisons run before the loop starts; the first non-empty text is returned.
  for (const std::string& m : {want("Tong_Guo_Guan_Ka", dan_li::tong_guo_guan_ka, g % 40), want("Jin_Bi", dan_li::jin_bi, 3LL * g),
                               want("Zhuan_Shi", dan_li::zhuan_shi, 2LL * g + 1), want("Wu_Qi", dan_li::wu_qi, g % 12),
                               want("Zi_ji_wu_qi", dan_li::zi_ji_wu_qi, (g + 5) % 12)})
    if (!m.empty()) return m;
  for (int i = 0; i < dan_li::rifle_count; ++i) {
    if (auto m = want(fmt::format("ju_ji_qiang_deng_ji{}", i).c_str(),
                      static_cast<long long>(dan_li::ju_ji_qiang_shu_xing[i][6]), (g + i) % 11);
        !m.empty())
      return m;
    if (auto m = want(fmt::format("ju_ji_qiang_huo_de{}", i).c_str(), dan_li::_ju_ji_qiang_huo_de[i], (g + i) % 2); !m.empty())
      return m;
  }
  for (int k = 0; k < dan_li::medal_flag_count; ++k)
    if (auto m = want(fmt::format("guan_ka_xun_zhang_shu_liang_huo_de{}", k).c_str(), dan_li::guan_ka_xun_zhang_shu_liang[k],
                      (g + k) % 2);
        !m.empty())
      return m;
  return "";
}

// Runs in the forked child and must not return, or the child would carry on with the parent's test
// loop. It ends by SIGKILL or by _exit, which skips the exit handlers inherited from the parent.
[[noreturn]] void save_until_killed(const std::filesystem::path& data, save_progress& progress) {
  game_test::game_world gw(game_test::content_dir(), data);
  // Numbering goes on from the generation found in the file, so it rises across kills.
  dan_li::jia_zai_shu_ju();
  int g = dan_li::you_xi_ci_shu;
  for (;;) {
    progress.begun = ++g;
    set_generation(g);
    // A failed save is recognised by new log lines, so anything logged during the save ends the
    // child.
    const std::size_t lines = gw.w->log.lines().size();
    dan_li::bao_cun_shu_ju();
    if (gw.w->log.lines().size() != lines) _exit(3);  // the save said it failed
    progress.committed = g;
  }
}

TEST(SaveCrash, AKilledSaveLeavesOneWholeGenerationOfEveryKey) {
  void* shared = mmap(nullptr, sizeof(save_progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  const auto data = std::filesystem::temp_directory_path() / ("sniper-save-crash-" + std::to_string(::getpid()));
  std::filesystem::remove_all(data);
  std::mt19937 random(20241224);
  std::uniform_int_distribution<int> saves_to_wait(0, 3), extra_microseconds(0, 3000);

  int last = 0, mid_save = 0, advanced = 0;
  for (int kill_no = 0; kill_no < kills; ++kill_no) {
    SCOPED_TRACE(fmt::format("kill {}", kill_no));
    auto* progress = new (shared) save_progress;
    const int wait_for = saves_to_wait(random);
    const auto delay = std::chrono::microseconds(extra_microseconds(random));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) save_until_killed(data, *progress);

    int status = 0;
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (wait_for > 0 && progress->committed.load() < last + wait_for) {
      ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "the saving child stopped by itself, status " << status;
      ASSERT_LT(std::chrono::steady_clock::now(), give_up) << "the saving child made no progress";
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    std::this_thread::sleep_for(delay);
    ASSERT_EQ(kill(child, SIGKILL), 0);
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own, status " << status;

    const int begun = progress->begun, committed = progress->committed;
    game_test::game_world gw(game_test::content_dir(), data);
    dan_li::jia_zai_shu_ju();
    const int g = dan_li::you_xi_ci_shu;
    if (g == 0) {
      ASSERT_EQ(committed, 0) << "a save that returned was lost";
    } else {
      ASSERT_EQ(mismatch(g), "") << "a save reached the file in part";
    }
    // The seal went in with the balances (and its key after them), so a kill never breaks it.
    const int jin_bi = dan_li::jin_bi, zhuan_shi = dan_li::zhuan_shi;
    game::balance_seal::check_loaded_progress();
    ASSERT_EQ(dan_li::jin_bi, jin_bi) << "a killed save left a broken seal: " << gw.w->log.lines().back();
    ASSERT_EQ(dan_li::zhuan_shi, zhuan_shi) << "a killed save left a broken seal: " << gw.w->log.lines().back();
    ASSERT_GE(g, committed) << "a save that returned was lost";
    ASSERT_LE(g, std::max(begun, last)) << "a generation nobody saved";
    if (begun > committed) ++mid_save;
    if (g > last) ++advanced;
    last = g;
  }
  munmap(shared, sizeof(save_progress));
  std::filesystem::remove_all(data);
  std::cout << fmt::format("[ crash    ] {} kills of the game's save: {} mid-save, {} advanced, last generation {}\n", kills,
                           mid_save, advanced, last);
  EXPECT_GE(mid_save * 2, kills) << "too few kills landed inside a save to prove anything";
}

}  // namespace
