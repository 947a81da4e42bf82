#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/scene_loader_target.h"

// Every input the fuzzer kept (and every seed) still loads or fails with one line, never crashes.
TEST(FuzzCorpus, EveryInputLoadsOrFailsWithOneLine) {
  const std::filesystem::path dir = std::filesystem::path(SNIPER_TEST_DATA_DIR) / ".." / ".." / "fuzz" / "corpus";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    SCOPED_TRACE(entry.path().filename().string());
    const std::string err = fuzz_support::load_one(std::string(SNIPER_TEST_DATA_DIR) + "/content", ss.str());
    EXPECT_EQ(err.find('\n'), std::string::npos) << err;
    ++files;
  }
  EXPECT_GE(files, 4);
}
