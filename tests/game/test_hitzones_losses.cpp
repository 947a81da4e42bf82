// How much health each hit-zone class takes for each bone type, what it records on its owner, and the
// armour rules: a shot never heals, and an ally always loses at least 1.
#include <array>

#include "engine/components/animator.h"
#include "test_hitzones_fixture.h"

using hitzone_test::one_character;

namespace {

struct loss_row {
  const char* zone;
  const char* owner;
  const char* message;
  std::optional<int> armour;
  std::array<int, 7> loss;  // health lost to a 99 hit on bone types 0 to 6
};

// 99 is the first rifle's damage at upgrade 1: a fifth off leaves 80 (19.8 cut to 19), half off 50.
const loss_row loss_rows[] = {
    {"guai_wu_gu_tou", "xun_luo_guai_wu", "ji_zhong", {}, {0, 99, 80, 50, 50, 99, 0}},
    {"ji_chang_guai_wu_GU_TOU", "ji_chang_guai_wu", "ji_zhong", {}, {0, 99, 80, 50, 50, 99, 0}},
    {"ji_chang_guai_wu_GU_TOU", "ji_chang_guai_wu", "ji_zhong_YOU_JUN", {}, {0, 0, 80, 50, 50, 99, 0}},
    {"jin_wei_GAO_KONG_gu_ge", "jin_wei_GAO_KONG", "ji_zhong", {}, {0, 99, 80, 50, 0, 0, 0}},
    {"jing_wei_GU_TOU", "jing_wei", "ji_zhong", {}, {0, 99, 80, 50, 0, 0, 0}},
    {"ju_ji_guai_wu_gu_tou", "ju_ji_shou", "ji_zhong", {}, {0, 99, 80, 50, 50, 99, 0}},
    // Armour 25: the chest stops trunc(25 x 0.2 + 25) = 30, lower down trunc(37.5) = 37.
    {"jun_guan_GU_TOU", "zhu_yao_mu_biao_guai", "ji_zhong", 25, {0, 99, 69, 62, 62, 99, 0}},
    {"nv_zhu_jue_1_9_GU_TOU", "nv_zhu_jue_1_9", "ji_zhong", 30, {0, 69, 69, 69, 69, 99, 0}},
    {"P_T_guai_wu_1_9_gu_ge", "P_T_guai_wu_1_9", "ji_zhong", {}, {0, 99, 80, 50, 50, 99, 0}},
    {"TU_guai_wu__zhu_yao_mu_biao_GU_TOU", "TU_guai_wu__zhu_yao_mu_biao", "ji_zhong", {}, {0, 99, 80, 50, 0, 0, 0}},
    {"you_jun_GU_GE", "you_jun", "ji_zhong", 30, {0, 69, 69, 69, 69, 99, 0}},
    {"zhong_dong_guai_gu_ge", "zhong_dong_guai", "ji_zhong", {}, {0, 99, 80, 50, 50, 99, 0}},
    {"zhong_jia_bing_GU_TOU", "zhong_jia_bing", "ji_zhong", 30, {0, 69, 69, 69, 69, 99, 0}},
};

TEST(HitZoneLoss, EveryClassTakesItsLossForEachBoneType) {
  for (const auto& row : loss_rows) {
    for (int bone = 0; bone <= 6; ++bone) {
      SCOPED_TRACE(std::string(row.zone) + " " + row.message + " bone " + std::to_string(bone));
      one_character c(row.owner, row.zone, bone, row.armour);
      c.set_hp(1000);
      const std::string changed = c.hit(99, row.message);
      EXPECT_EQ(c.hp(), 1000 - row.loss[bone]);
      // A bone type the class does not handle is ignored altogether, and so is an ally's bullet on
      // an enemy's head.
      if (row.loss[bone] == 0) {
        EXPECT_EQ(changed, "");
      }
    }
  }
}

struct part_row {
  const char* zone;
  const char* owner;
  const char* field;
  std::array<int, 7> after;  // the owner's field after a hit on bone types 0 to 6; 9 is its value before
};

const part_row part_rows[] = {
    {"guai_wu_gu_tou", "xun_luo_guai_wu", "ji_zhong_bu_wei", {9, 2, 3, 3, 3, 3, 9}},
    {"ju_ji_guai_wu_gu_tou", "ju_ji_shou", "ji_zhong_bu_wei", {9, 1, 2, 3, 4, 5, 9}},
    {"jun_guan_GU_TOU", "zhu_yao_mu_biao_guai", "ji_zhong_bu_wei", {9, 1, 3, 3, 3, 3, 9}},
    {"zhong_dong_guai_gu_ge", "zhong_dong_guai", "ji_zhong_bu_wei", {9, 2, 3, 3, 3, 3, 9}},
    {"zhong_jia_bing_GU_TOU", "zhong_jia_bing", "da_zhong_wei_zi", {9, 1, 2, 3, 4, 5, 9}},
    // The armoured soldier's death variant stays the level's.
    {"zhong_jia_bing_GU_TOU", "zhong_jia_bing", "ji_zhong_bu_wei", {9, 9, 9, 9, 9, 9, 9}},
    // A bullet breaks off the combat pose; an explosion does not.
    {"P_T_guai_wu_1_9_gu_ge", "P_T_guai_wu_1_9", "zhan_dou_dong_zuo", {9, 0, 0, 0, 0, 9, 9}},
};

TEST(HitZonePart, TheOwnerRecordsWhereTheLastHitLanded) {
  for (const auto& row : part_rows) {
    for (int bone = 0; bone <= 6; ++bone) {
      SCOPED_TRACE(std::string(row.zone) + "." + row.field + " bone " + std::to_string(bone));
      one_character c(row.owner, row.zone, bone);
      c.set_hp(1000);
      c.set(row.field, 9);
      c.hit(99);
      EXPECT_EQ(c.get(row.field).get<int>(), row.after[bone]);
    }
  }
}

TEST(HitZonePart, TheSniperShowsItsHurtPoseOnlyForABodyHitItSurvives) {
  struct row {
    int bone;
    int hp;
    int dong_hua;  // 0: the pose the sniper had
  } rows[] = {{2, 1000, 2}, {3, 1000, 2}, {4, 1000, 2}, {1, 1000, 0}, {5, 1000, 0},
              {2, 82, 2},   // left at 2: still up
              {2, 81, 0}};  // left at 1: the sniper is down, and a corpse shows no hurt pose
  for (const auto& r : rows) {
    SCOPED_TRACE("bone " + std::to_string(r.bone) + " hp " + std::to_string(r.hp));
    one_character c("ju_ji_shou", "ju_ji_guai_wu_gu_tou", r.bone);
    c.set_hp(r.hp);
    c.hit(99);
    EXPECT_EQ(c.owner->get<engine::animator>()->get_int("dong_hua"), r.dong_hua);
  }
}

struct armour_row {
  const char* zone;
  const char* owner;
  int bone;
  int armour;
  int damage;
  int loss;
  const char* why;
};

const armour_row armour_rows[] = {
    {"zhong_jia_bing_GU_TOU", "zhong_jia_bing", 2, 50, 40, 0, "armour above the bullet stops it, it does not heal"},
    {"zhong_jia_bing_GU_TOU", "zhong_jia_bing", 1, 50, 50, 0, "armour equal to the bullet stops it"},
    {"zhong_jia_bing_GU_TOU", "zhong_jia_bing", 3, 50, 99, 49, "the rest of a bullet goes through"},
    {"zhong_jia_bing_GU_TOU", "zhong_jia_bing", 5, 50, 40, 40, "an explosion ignores armour"},
    {"nv_zhu_jue_1_9_GU_TOU", "nv_zhu_jue_1_9", 4, 200, 150, 0, "the heroine's armour does not heal her"},
    {"jun_guan_GU_TOU", "zhu_yao_mu_biao_guai", 2, 90, 99, 0, "1.2 x 90 = 108 stops a 99"},
    {"jun_guan_GU_TOU", "zhu_yao_mu_biao_guai", 3, 66, 99, 0, "1.5 x 66 = 99 stops a 99"},
    {"jun_guan_GU_TOU", "zhu_yao_mu_biao_guai", 1, 500, 99, 99, "the officer's head has no armour"},
    {"you_jun_GU_GE", "you_jun", 2, 130, 130, 1, "armour equal to the bullet still costs an ally 1"},
    {"you_jun_GU_GE", "you_jun", 1, 500, 130, 1, "however strong the armour, an ally loses 1"},
    {"you_jun_GU_GE", "you_jun", 5, 500, 130, 130, "an explosion ignores an ally's armour"},
};

TEST(HitZoneArmour, ArmourStopsWhatItCanButAShotNeverHeals) {
  for (const auto& r : armour_rows) {
    SCOPED_TRACE(std::string(r.zone) + ": " + r.why);
    one_character c(r.owner, r.zone, r.bone, r.armour);
    c.set_hp(300);
    const std::string changed = c.hit(r.damage);
    EXPECT_EQ(c.hp(), 300 - r.loss);
    // A bullet the armour stops is still a hit.
    EXPECT_NE(changed.find("GM_he_bian.ji_zhong_shu+1"), std::string::npos) << changed;
  }
}

}  // namespace
