// The rifle catalogue's assets as shipped: every model and sound path the game asks for resolves
// in the real content, and the twelve rifles are twelve different models.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/services/asset_library.h"
#include "engine/services/log_sink.h"
#include "game/state/dan_li.h"

namespace {

using game::dan_li;

// Built from the test data folder, two levels up, so the result does not depend on the directory
// the test is started from.
std::string real_content() { return std::string(SNIPER_TEST_DATA_DIR) + "/../../content"; }

// Walks the whole path table first, then compares the rifles in pairs. The asserts in the first
// loop end the test on a missing model, which is why the second loop can dereference find without
// checking.
TEST(Assets, EveryRifleModelResolvesAndTheTwelveRiflesDiffer) {
  const engine::asset_library assets(real_content());
  for (const char* path : dan_li::model_paths) {
    const nlohmann::json* m = assets.find(path);
    ASSERT_NE(m, nullptr) << path << ": " << assets.problem(path);
    EXPECT_EQ(m->value("kind", ""), "model") << path;
    ASSERT_TRUE(m->contains("parts") && (*m)["parts"].is_array()) << path;
    EXPECT_FALSE((*m)["parts"].empty()) << path;
  }
  // A copied file would put one rifle's model in another rifle's slot in the shop and the scope.
  for (int a = 0; a < dan_li::rifle_count; ++a)
    for (int b = a + 1; b < dan_li::rifle_count; ++b)
      EXPECT_TRUE((*assets.find(dan_li::model_paths[a]))["parts"] != (*assets.find(dan_li::model_paths[b]))["parts"])
          << dan_li::model_paths[a] << " and " << dan_li::model_paths[b] << " are the same model";
}

// The path table holds the second campaign's models in the same order, rifle_count places after
// the first's. Entry r + rifle_count must therefore be entry r with _H added, and a reordered
// table fails on the name before any shape is compared.
TEST(Assets, SecondCampaignModelIsTheSameRifleInAnotherFinish) {
  const engine::asset_library assets(real_content());
  for (int r = 0; r < dan_li::rifle_count; ++r) {
    const std::string first = dan_li::model_paths[r], second = dan_li::model_paths[r + dan_li::rifle_count];
    ASSERT_EQ(second, first + "_H");
    const auto& a = (*assets.find(first))["parts"];
    const auto& b = (*assets.find(second))["parts"];
    // Has to stop the test when the counts differ, since the loop below indexes both lists with
    // the same i.
    ASSERT_EQ(a.size(), b.size()) << second << " is not shaped like " << first;
    bool recoloured = false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      // A key absent from both parts reads as null on both sides and passes; one absent from a
      // single side fails.
      for (const char* key : {"shape", "size", "offset", "rotation"})
        EXPECT_EQ(a[i].value(key, nlohmann::json()), b[i].value(key, nlohmann::json()))
            << second << " part " << i << " " << key;
      // One part with another colour is enough, so parts shared by both finishes may keep theirs.
      recoloured = recoloured || a[i].value("color", nlohmann::json()) != b[i].value("color", nlohmann::json());
    }
    EXPECT_TRUE(recoloured) << second << " has the same colours as " << first;
  }
}

TEST(Assets, SoundsResolveAsSounds) {
  const engine::asset_library assets(real_content());
  const char* paths[] = {dan_li::firing_sound_path, "yin_yue/kong_cang", "yin_yue/huan_dan",
                         "yin_yue/bao_jing", "yin_yue/bao_zha", "yin_yue/zi_dan_fei_xing",
                         "yin_yue/ji_zhong", "yin_yue/zhong_dan"};
  for (const char* path : paths) {
    const nlohmann::json* s = assets.find(path);
    ASSERT_NE(s, nullptr) << path << ": " << assets.problem(path);
    EXPECT_EQ(s->value("kind", ""), "sound") << path;
    // A sound without synth or layers falls back to the empty array and fails here with its path,
    // instead of throwing.
    EXPECT_FALSE(s->value("/synth/layers"_json_pointer, nlohmann::json::array()).empty()) << path;
  }
}

TEST(Assets, LoadAssetsFillsTheWholeCatalogue) {
  // Emptied first, because these statics outlive a test and values left by an earlier load would
  // otherwise pass for this one's.
  dan_li::ju_ji_qiang_MO_XING.fill("");
  dan_li::xiao_yin_kai_huo.clear();
  engine::log_sink log;
  dan_li::load_assets(engine::asset_library(real_content()), log);
  // The log is where a path that failed to load would be reported, so it must stay empty.
  EXPECT_TRUE(log.lines().empty());
  for (int i = 0; i < dan_li::model_count; ++i) EXPECT_EQ(dan_li::ju_ji_qiang_MO_XING[i], dan_li::model_paths[i]);
  EXPECT_EQ(dan_li::xiao_yin_kai_huo, dan_li::firing_sound_path);
}

}  // namespace
