#include <gtest/gtest.h>

#include "fuzz/scene_loader_target.h"

// Every input the fuzzer kept (and every seed) still loads or fails with one line, never crashes.
TEST(FuzzCorpus, EveryInputLoadsOrFailsWithOneLine) {
  const std::filesystem::path dir = std::filesystem::path(SNIPER_TEST_DATA_DIR) / ".." / ".." / "fuzz" / "corpus";
  const int files = fuzz_support::for_each_corpus_input(dir, [](const std::string& name, const std::string& text) {
    SCOPED_TRACE(name);
    const std::string err = fuzz_support::load_one(std::string(SNIPER_TEST_DATA_DIR) + "/content", text);
    EXPECT_EQ(err.find('\n'), std::string::npos) << err;
  });
  EXPECT_GE(files, 4);
}
