// The mission table: which band a level code is played in, looked up with its scene, as the menu's
// start sends it, or by its manager; and the content laid out as the table says.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/mission/mission_table.h"

namespace {

using game::mission_band;

std::string manager_of(const mission_band* b) { return b ? b->manager : "none"; }

TEST(MissionTable, ASceneAndACodeNameOneBand) {
  struct row {
    const char* scene;
    int code;
    const char* manager;
  };
  // The same codes are the campaign's in its scenes and the stand-alone missions' in theirs.
  const row rows[] = {
      {"he_bian", 0, "GM_HB"},          {"he_bian", 19, "GM_HB"},
      {"he_bian", 20, "none"},          {"yao_shai", 20, "GM_YS"},
      {"yao_shai", 39, "GM_YS"},        {"yao_shai", 100, "none"},
      {"he_bian_hu_song", 0, "GM_he_bian"}, {"he_bian_hu_song", 9, "GM_he_bian"},
      {"he_bian_hu_song", 100, "GM_he_bian"}, {"he_bian_hu_song", 10, "none"},
      {"gong_chang", 10, "GM_gong_chang"}, {"gong_chang", 19, "GM_gong_chang"},
      {"gong_chang", 101, "GM_gong_chang"}, {"gong_chang", 9, "none"},
      {"ji_chang", 20, "GM_ji_chang"},  {"ji_chang", 30, "GM_ji_chang"},
      {"ji_chang", 31, "none"},         {"range", 5, "none"},
  };
  for (const row& r : rows)
    EXPECT_EQ(manager_of(game::band_at(r.scene, r.code)), r.manager) << r.scene << " " << r.code;
}

TEST(MissionTable, TheMenusStartPicksTheCampaignOrTheSpecialCodesMission) {
  struct row {
    int code;
    const char* scene;  // "" when the menu starts nothing
  };
  const row rows[] = {{0, "he_bian"},  {19, "he_bian"},  {20, "yao_shai"}, {30, "yao_shai"},
                      {39, "yao_shai"}, {100, "he_bian_hu_song"}, {101, "gong_chang"},
                      {-1, ""},        {40, ""},        {102, ""}};
  for (const row& r : rows) {
    const mission_band* b = game::menu_band(r.code);
    EXPECT_EQ(b ? b->scene : "", std::string(r.scene)) << r.code;
  }
}

TEST(MissionTable, TheSpecialCodesOpenWithTheCampaignsProgress) {
  struct row {
    int code, unlocked;
    bool opens;
  };
  const row rows[] = {{100, 8, false}, {100, 9, true}, {101, 18, false}, {101, 19, true}, {30, 39, false},
                      {5, 39, false},  {102, 39, false}};
  for (const row& r : rows) EXPECT_EQ(game::menu_opens(r.code, r.unlocked), r.opens) << r.code << " at " << r.unlocked;
}

TEST(MissionTable, RestartsReloadTheirOwnSceneForTheirCodes) {
  // The campaign's restart splits every code between its two scenes.
  for (const auto& [code, scene] : {std::pair{-5, "he_bian"}, {0, "he_bian"}, {19, "he_bian"}, {20, "yao_shai"},
                                     {39, "yao_shai"}, {100, "yao_shai"}})
    EXPECT_EQ(std::string(game::campaign_restart_scene(code)), scene) << code;
  struct row {
    const char* manager;
    int code;
    const char* scene;
  };
  const row rows[] = {{"GM_he_bian", 0, "he_bian_hu_song"}, {"GM_he_bian", 10, "he_bian_hu_song"},
                      {"GM_he_bian", 100, ""},             {"GM_gong_chang", 10, "gong_chang"},
                      {"GM_gong_chang", 20, "gong_chang"}, {"GM_gong_chang", 101, ""},
                      {"GM_ji_chang", 30, "ji_chang"},     {"GM_ji_chang", 31, ""}};
  for (const row& r : rows) {
    const mission_band* b = game::band_managed_by(r.manager);
    ASSERT_NE(b, nullptr) << r.manager;
    EXPECT_EQ(std::string(game::restart_scene(*b, r.code)), r.scene) << r.manager << " " << r.code;
  }
}

TEST(MissionTable, EachCodeHasItsTemplateSlotAndFile) {
  struct row {
    const char* scene;
    int code;
    int index;
    const char* file;
  };
  const row rows[] = {
      {"he_bian", 7, 7, "levels/he_bian_07"},           {"yao_shai", 20, 0, "levels/yao_shai_20"},
      {"yao_shai", 39, 19, "levels/yao_shai_39"},       {"he_bian_hu_song", 3, 3, "levels/he_bian_hu_song_03"},
      {"he_bian_hu_song", 100, 10, "levels/he_bian_hu_song_100"}, {"gong_chang", 10, 0, "levels/gong_chang_10"},
      {"gong_chang", 101, 10, "levels/gong_chang_101"}, {"ji_chang", 29, 9, "levels/ji_chang_29"},
      {"ji_chang", 30, 10, "levels/ji_chang_30"},
  };
  for (const row& r : rows) {
    const mission_band* b = game::band_at(r.scene, r.code);
    ASSERT_NE(b, nullptr) << r.scene << " " << r.code;
    EXPECT_EQ(game::template_index(*b, r.code), r.index) << r.scene << " " << r.code;
    EXPECT_EQ(game::level_template(*b, r.code), r.file);
  }
  EXPECT_EQ(game::walkthrough_file(*game::campaign_band(5), 5), "walkthroughs/level_05.jsonl");
  EXPECT_EQ(game::walkthrough_file(*game::band_managed_by("GM_gong_chang"), 101), "walkthroughs/gong_chang/level_101.jsonl");
}

// The rifle's view follows the place: the river bank below 20, the fortress from 20 on and for the
// set-up-only codes (100, 101, 30), wherever they are played.
TEST(MissionTable, EachCodeGetsTheViewOfItsPlace) {
  struct row {
    const char* scene;
    int code;
    const game::view_set* view;
  };
  const row rows[] = {
      {"he_bian", 0, &game::river_bank_view},        {"he_bian", 19, &game::river_bank_view},
      {"yao_shai", 20, &game::fortress_view},        {"he_bian_hu_song", 9, &game::river_bank_view},
      {"he_bian_hu_song", 100, &game::fortress_view}, {"gong_chang", 15, &game::river_bank_view},
      {"gong_chang", 101, &game::fortress_view},     {"ji_chang", 20, &game::fortress_view},
      {"ji_chang", 30, &game::fortress_view},        {"range", 5, &game::river_bank_view},
      {"range", 25, &game::fortress_view},           {"range", 101, &game::fortress_view},
      {"range", -3, &game::river_bank_view},         {"range", 57, &game::fortress_view},
  };
  for (const row& r : rows) EXPECT_EQ(game::view_for(r.scene, r.code).place, r.view->place) << r.scene << " " << r.code;
}

// Every band's scene is in the content under the table's name, with its manager's object in it.
TEST(MissionTable, EveryBandsSceneIsInTheContentWithItsManager) {
  for (const mission_band& band : game::mission_bands) {
    std::ifstream in(std::string(SNIPER_CONTENT_DIR) + "/scenes/" + band.scene + ".json");
    const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(scene.is_object()) << band.scene << " is not in the content";
    bool found = false;
    for (const auto& o : scene["objects"]) found = found || o.value("name", "") == band.manager;
    EXPECT_TRUE(found) << band.scene << " has no object " << band.manager;
  }
}

// The campaign scenes list their levels' templates in the slots and under the names the table gives.
TEST(MissionTable, TheCampaignScenesListTheTemplatesTheTableNames) {
  const game::code_range campaign = game::campaign_codes();
  for (int code = campaign.first; code <= campaign.last; ++code) {
    const mission_band& band = *game::campaign_band(code);
    std::ifstream in(std::string(SNIPER_CONTENT_DIR) + "/scenes/" + band.scene + ".json");
    const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(scene.is_object()) << band.scene;
    const nlohmann::json* slots = nullptr;
    for (const auto& o : scene["objects"])
      if (o.contains("components") && o["components"].contains(band.manager))
        slots = &o["components"][band.manager]["guan_ka"];
    ASSERT_NE(slots, nullptr) << band.scene << " has no " << band.manager;
    const int index = game::template_index(band, code);
    ASSERT_LT(index, static_cast<int>(slots->size())) << code;
    EXPECT_EQ((*slots)[static_cast<std::size_t>(index)], game::level_template(band, code)) << code;
  }
}

}  // namespace
