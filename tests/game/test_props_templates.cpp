// The props' templates as the levels use them: each loads on its own, the rifle's ray reaches its
// shootable part through the "yi_wai_wu" tag, and every clip its animations name is real content.
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/components/animator.h"
#include "engine/scene/world.h"
#include "test_props_fixture.h"

namespace {

struct template_row {
  const char* name;
  const char* shootable;  // the object the shot must reach, below the template's root
  const char* receiver;   // its class that takes the argument-less hit
};

const template_row rows[] = {
    {"you_tong", "", "you_tong"},
    {"dian_xiang", "", "dian_xiang"},
    {"xiang_zi", "", "xiang_zi"},
    {"che", "che_ti", "che"},
    {"jin_bi", "", "jin_bi"},
    {"zhi_sheng_ji", "fei_ji/Z_dao_dan", "ji_zhong_dao_dan"},
    {"zhi_sheng_ji", "fei_ji/Y_dao_dan", "ji_zhong_dao_dan"},
};

TEST(PropTemplates, TheRifleReachesEachShootablePartByItsTag) {
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.name) + " " + row.shootable);
    game_test::game_world gw;
    ASSERT_EQ(gw.add(std::string(R"({"objects": [{"name": "p", "template": ")") + row.name + R"("}]})"), "");
    gw.frames(1);
    const std::string path = std::string("p") + (*row.shootable ? "/" : "") + row.shootable;
    engine::object* part = gw.scene().find_path(path);
    ASSERT_NE(part, nullptr);
    ASSERT_NE(part->get(row.receiver), nullptr);
    const auto [lo, hi] = part->get<engine::collider>()->world_bounds();
    const engine::vec3 aim = (lo + hi) * 0.5f;
    // From the side, the way a sniper above the level sees a prop.
    const engine::vec3 from = aim + engine::vec3(30, 20, 30);
    std::vector<engine::scene_hit> hits;
    gw.scene().ray_all(from, aim - from, 100.0f, hits);
    bool reached = false;
    for (const auto& h : hits)
      if (h.hit_object == part) reached = h.hit_object->tag() == "yi_wai_wu";
    EXPECT_TRUE(reached);
  }
}

TEST(PropTemplates, EveryClipTheirAnimationsNameIsContent) {
  for (const char* name : {"dian_xiang", "xiang_zi", "che", "jin_bi", "qi_che"}) {
    SCOPED_TRACE(name);
    game_test::game_world gw;
    ASSERT_EQ(gw.add(std::string(R"({"objects": [{"name": "p", "template": ")") + name + R"("}]})"), "");
    auto* anim = gw.scene().find_path("p")->get_in_children<engine::animator>();
    ASSERT_NE(anim, nullptr);
    int clips = 0;
    for (const auto& [state, path] : anim->states) {
      if (path.empty()) continue;
      const auto* desc = gw.w->assets.find(path);
      ASSERT_NE(desc, nullptr) << path;
      engine::clip c;
      EXPECT_EQ(engine::clip::parse(*desc, c), "") << path;
      ++clips;
    }
    EXPECT_GT(clips, 0);
  }
}

}  // namespace
