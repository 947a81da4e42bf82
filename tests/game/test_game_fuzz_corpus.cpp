#include <gtest/gtest.h>

#include "fuzz/game_scene_target.h"
#include "fuzz/scene_loader_target.h"

// Every scene input the fuzzer kept (and every seed) still loads with the game's classes or fails
// with one line, never crashes: the same path the game's scene fuzzer takes.
TEST(GameFuzzCorpus, EveryInputLoadsOrFailsWithOneLine) {
  const std::filesystem::path dir = std::filesystem::path(SNIPER_TEST_DATA_DIR) / ".." / ".." / "fuzz" / "corpus";
  const int files = fuzz_support::for_each_corpus_input(dir, [](const std::string& name, const std::string& text) {
    SCOPED_TRACE(name);
    const std::string err = fuzz_support::load_game_scene(SNIPER_CONTENT_DIR, text);
    EXPECT_EQ(err.find('\n'), std::string::npos) << err;
    // The fast form stops where the whole world stops, with the same words.
    EXPECT_EQ(fuzz_support::build_game_scene(SNIPER_CONTENT_DIR, text), err);
  });
  EXPECT_GE(files, 4);
}
