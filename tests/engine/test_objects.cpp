#include <gtest/gtest.h>

#include "engine/runner/state_dump.h"
#include "test_world_fixture.h"

using namespace engine;
using test_support::echo;
using test_support::probe;
using test_support::world_fixture;

namespace {
void expect_near(vec3 a, vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Transform, WorldPoseThroughThreeParents) {
  world_fixture f;
  scene& s = f.scene();
  object& a = s.create("a");
  object& b = s.create("b", &a);
  object& c = s.create("c", &b);
  a.set_local_position({10, 0, 0});
  a.set_local_euler_angles({0, 90, 0});  // b's +z becomes world +x
  b.set_local_position({0, 0, 2});
  b.set_local_scale({2, 2, 2});
  c.set_local_position({0, 1, 1});
  c.set_local_euler_angles({0, 90, 0});
  // c sits 2 along a's forward (+x), then 2 up and 2 further forward from b's scale.
  expect_near(c.position(), {14, 2, 0});
  expect_near(c.forward(), {0, 0, -1});
  EXPECT_NEAR(quat_to_euler(c.rotation()).y, 180.0f, 1e-3f);
  // Setting the world pose writes the local pose that gives it back.
  c.set_position({0, 0, 0});
  expect_near(c.position(), {0, 0, 0});
  c.set_rotation(euler_to_quat({0, 45, 0}));
  EXPECT_NEAR(c.euler_angles().y, 45.0f, 1e-3f);
  // Re-parenting to the root keeps the world pose.
  const vec3 before = b.position();
  b.set_parent(nullptr);
  expect_near(b.position(), before);
  EXPECT_EQ(c.path(), "b/c");
  // A move anywhere up the chain changes the serial readers use to spot movement.
  const auto serial = c.world_serial();
  b.set_local_position({1, 1, 1});
  EXPECT_NE(c.world_serial(), serial);
}

TEST(Transform, ReparentingRefusesCycles) {
  world_fixture f;
  object& a = f.scene().create("a");
  object& b = f.scene().create("b", &a);
  a.set_parent(&b);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(b.parent(), &a);
}

TEST(Objects, DestroyTakesEffectAtTheEndOfTheFrame) {
  world_fixture f;
  scene& s = f.scene();
  object& parent = s.create("parent");
  object& child = s.create("kid", &parent);
  auto& p = child.add<probe>();
  obj_ref ref(&child);
  f.frames(1);
  EXPECT_EQ(p.steps, 1);
  s.destroy(parent);
  // Gone for lookups and references at once, still in memory until the frame ends.
  EXPECT_EQ(s.find("kid"), nullptr);
  EXPECT_FALSE(ref);
  EXPECT_EQ(s.objects().size(), 2u);
  f.frames(1);
  EXPECT_EQ(s.objects().size(), 0u);
}

TEST(Objects, FindByTagFollowsTagChangesAndVisibility) {
  world_fixture f;
  scene& s = f.scene();
  object& a = s.create("a");
  object& b = s.create("b");
  object& c = s.create("c");
  for (object* o : {&a, &b, &c}) o->set_tag("jin_wei");
  b.set_tag("guai_wu_si_wang");
  auto guards = s.find_by_tag("jin_wei");
  ASSERT_EQ(guards.size(), 2u);
  EXPECT_EQ(guards[0], &a);  // creation order
  EXPECT_EQ(guards[1], &c);
  EXPECT_EQ(s.find_by_tag("guai_wu_si_wang").size(), 1u);
  c.set_active(false);
  EXPECT_EQ(s.find_by_tag("jin_wei").size(), 1u);
  EXPECT_EQ(s.find("c"), &c);  // find by name sees hidden objects
}

TEST(Messages, ReachEveryHandlerOnTheObjectOnly) {
  world_fixture f;
  object& target = f.scene().create("target");
  auto& p = target.add<probe>();
  auto& e = target.add<echo>();
  object& other = f.scene().create("other");
  auto& bystander = other.add<probe>();
  EXPECT_EQ(deliver(target, "ji_zhong", 132), 2);
  EXPECT_EQ(p.last_damage, 132);
  EXPECT_EQ(e.heard, 132);
  // The form without an argument reaches only handlers without one.
  EXPECT_EQ(deliver(target, "ji_zhong"), 1);
  EXPECT_EQ(p.hits, 2);
  EXPECT_EQ(e.heard, 132);
  EXPECT_EQ(deliver(target, "no_such_handler"), 0);
  EXPECT_EQ(bystander.hits, 0);
  EXPECT_TRUE(call_operation(target, "probe.ping"));
  EXPECT_FALSE(call_operation(target, "echo.ping"));
}

TEST(Lifecycle, SetupOnceBeforeFirstStepAndNotWhileHidden) {
  world_fixture f;
  object& o = f.scene().create("o");
  auto& p = o.add<probe>();
  EXPECT_EQ(p.setups, 0);
  f.frames(1);
  EXPECT_EQ(p.setups, 1);
  EXPECT_EQ(p.steps, 1);
  o.set_active(false);
  f.frames(2);
  EXPECT_EQ(p.steps, 1);
  o.set_active(true);
  p.enabled = false;
  f.frames(1);
  EXPECT_EQ(p.steps, 1);
  p.enabled = true;
  f.frames(1);
  EXPECT_EQ(p.steps, 2);
  EXPECT_EQ(p.setups, 1);
}

TEST(Instantiate, ReferencesInsideTheCopyPointIntoTheCopy) {
  world_fixture f;
  ASSERT_EQ(f.add(R"({"objects": [
      {"name": "outsider"},
      {"name": "guard", "tag": "jin_wei", "position": [1, 0, 0],
       "components": {"probe": {"buddy": "./head", "speed": 2.5, "route": [[1, 2, 3]]}},
       "children": [{"name": "head", "position": [0, 1.7, 0],
                     "components": {"probe": {"buddy": "outsider"}}}]}]})"),
            "");
  scene& s = f.scene();
  object& original = *s.find("guard");
  object& copy = s.instantiate(original);
  ASSERT_NE(&copy, &original);
  object* copy_head = copy.child("head");
  ASSERT_NE(copy_head, nullptr);
  auto* cp = copy.get<probe>();
  EXPECT_EQ(cp->buddy.get(), copy_head);                          // inside: re-pointed
  EXPECT_EQ(copy_head->get<probe>()->buddy.get(), s.find("outsider"));  // outside: kept
  EXPECT_FLOAT_EQ(cp->speed, 2.5f);
  ASSERT_EQ(cp->route.size(), 1u);
  EXPECT_EQ(copy.tag(), "jin_wei");
  EXPECT_NEAR(copy_head->position().y, 1.7f, 1e-5f);
  // The copy is a new object: changing it leaves the original alone, and it gets set up.
  cp->speed = 9.0f;
  EXPECT_FLOAT_EQ(original.get<probe>()->speed, 2.5f);
  f.frames(1);
  EXPECT_EQ(cp->setups, 1);
}

TEST(Dump, ShowsEveryObjectAndField) {
  world_fixture f;
  ASSERT_EQ(f.add(R"({"objects": [{"name": "a", "tag": "t", "components": {"probe": {"speed": 4}}}]})"), "");
  f.frames(2);
  const auto d = dump_state(*f.w);
  EXPECT_EQ(d["frame"], 2);
  ASSERT_EQ(d["objects"].size(), 1u);
  const auto& o = d["objects"][0];
  EXPECT_EQ(o["path"], "a");
  EXPECT_EQ(o["tag"], "t");
  EXPECT_EQ(o["components"]["probe"]["speed"], 4.0);
  EXPECT_EQ(o["components"]["probe"]["steps"], 2);
  EXPECT_TRUE(o["components"]["probe"]["buddy"].is_null());
}
