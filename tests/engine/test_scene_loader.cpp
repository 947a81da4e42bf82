/*
 * Feeds scene files, both inline texts and files of the content folder, to a world and checks what
 * it holds afterwards. An inline text goes in through the fixture and comes back as an error line,
 * empty on success, while a named scene is loaded at once or through a handle that the world
 * advances as frames are stepped. The handle tests watch progress, completion and failure, and
 * which scene is in play at each step. The last tests use worlds of their own, to see which thread
 * runs component callbacks and whether registered statics outlive a scene.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/components/nav_agent.h"
#include "engine/scene/collider.h"

#include "test_world_fixture.h"

using namespace engine;
using test_support::echo;
using test_support::probe;
using test_support::world_fixture;

TEST(SceneLoader, BuildsHierarchyTemplatesAndReferences) {
  world_fixture f;
  ASSERT_EQ(f.w->load_scene_now("small"), "");
  scene& s = f.scene();
  object* s1 = s.find_path("squad/s1");
  object* s2 = s.find_path("squad/s2");
  ASSERT_TRUE(s1 && s2);
  EXPECT_EQ(s1->tag(), "jin_wei");
  // "~/head" points at each copy's own head.
  EXPECT_EQ(s1->get<probe>()->buddy.get(), s.find_path("squad/s1/head"));
  EXPECT_EQ(s2->get<probe>()->buddy.get(), s.find_path("squad/s2/head"));
  // The scene's values override the template's, field by field and child by child.
  EXPECT_FLOAT_EQ(s1->get<probe>()->speed, 1.5f);
  EXPECT_FLOAT_EQ(s2->get<probe>()->speed, 3.0f);
  EXPECT_EQ(s.find_path("squad/s1/head")->tag(), "ren");
  EXPECT_EQ(s.find_path("squad/s2/head")->tag(), "ren_T");
  EXPECT_NEAR(s.find_path("squad/s2/head")->position().x, -2.0f, 1e-5f);
  EXPECT_EQ(s.find_path("squad/s2/head")->get<echo>() != nullptr, true);
  // Scene objects are set up when the scene has loaded.
  EXPECT_EQ(s.find("keeper")->get<probe>()->setups, 1);
}

// One refused text: the label names the case in a failure, the text is a whole scene file. The
// members only point at literals, so the table owns nothing.
struct bad_case {
  const char* label;
  const char* text;
  const char* expected;  // part of the one-line message
};

// The text must fail with one line holding `expected`, and leave nothing of itself behind.
void expect_refused(const std::string& text, const char* expected) {
  // A fresh world for each text, so objects of an earlier case cannot be counted as leftovers of
  // this one.
  world_fixture f;
  const std::string err = f.add(text);
  // An accepted text gives an empty error, in which nothing is found, so wrongly accepting a file
  // fails here too.
  EXPECT_NE(err.find(expected), std::string::npos) << err;
  EXPECT_EQ(err.find('\n'), std::string::npos) << "one line";
  // The emptiness check waits for one frame, so an object that came into the scene only while
  // stepping would be caught as well.
  f.frames(1);
  EXPECT_TRUE(f.scene().objects().empty());
}

TEST(SceneLoader, RejectsBadDataWithOneClearLine) {
  // Messages name an object by its path from the root and a field by its component: the wrong-type
  // case puts "a" under "p" and must report "p/a" and "probe.hits". List entries count from 0, so
  // the short second vector of the route is [1]. The height field declares 2 x 2 = 4 heights and
  // brings one.
  const bad_case cases[] = {
      {"malformed", R"({"objects": [ {"name": "a", )", "test.json: not valid JSON"},
      {"not an object", R"([1, 2])", "expected a JSON object at the top"},
      {"no objects", R"({"things": []})", "unknown top-level field \"things\""},
      {"nameless", R"({"objects": [{"tag": "x"}]})", "field \"name\": expected a non-empty string"},
      {"unknown key", R"({"objects": [{"name": "a", "colour": 1}]})", "object \"a\": unknown field \"colour\""},
      {"unknown class", R"({"objects": [{"name": "a", "components": {"jing_wei": {}}}]})",
       "object \"a\": unknown component \"jing_wei\""},
      {"unknown field", R"({"objects": [{"name": "a", "components": {"probe": {"sheng_ming": 1}}}]})",
       "object \"a\": unknown field \"probe.sheng_ming\""},
      {"wrong type", R"({"objects": [{"name": "p", "children": [{"name": "a", "components": {"probe": {"hits": 1.5}}}]}]})",
       "object \"p/a\": field \"probe.hits\": expected int"},
      {"bad vector", R"({"objects": [{"name": "a", "position": [1, 2]}]})", "field \"position\": expected [x, y, z]"},
      {"bad list entry", R"({"objects": [{"name": "a", "components": {"probe": {"route": [[1, 2, 3], [1]]}}}]})",
       "field \"probe.route\": [1]: expected vec3"},
      {"dangling reference", R"({"objects": [{"name": "a", "components": {"probe": {"buddy": "nobody/here"}}}]})",
       "object \"a\": field \"probe.buddy\": refers to nothing: \"nobody/here\""},
      {"missing template", R"({"objects": [{"name": "a", "template": "dragon"}]})", "no template \"dragon\""},
      {"template loop", R"({"objects": [{"name": "a", "template": "loop_a"}]})", "templates nest too deep"},
      {"escaping template", R"({"objects": [{"name": "a", "template": "../scenes/small"}]})", "not a template name"},
      {"bad override", R"({"objects": [{"name": "a", "template": "soldier", "child_overrides": {"arm": {}}}]})",
       "has no child \"arm\""},
      {"invalid collider", R"({"objects": [{"name": "a", "components": {"collider": {"shape": "cone"}}}]})",
       "component \"collider\": unknown shape \"cone\""},
      {"height field size", R"({"objects": [{"name": "a", "components": {"collider": {"shape": "height_field", "columns": 2, "rows": 2, "heights": [0]}}}]})",
       "needs columns x rows heights"},
  };
  for (const auto& c : cases) {
    // The checks sit in a shared helper, so without the trace a failure would not tell which case
    // it came from.
    SCOPED_TRACE(c.label);
    expect_refused(c.text, c.expected);
  }
}

// Files that once took the loader down (an escaped exception, a physics assertion, a stack overflow,
// minutes of template growth): each must now be refused with one line naming where it went wrong.
TEST(SceneLoader, HostileFilesAreRefusedWithOneLine) {
  // Each round adds two JSON levels, an object and its children array. Ten thousand rounds make
  // 10001 objects and 10000 arrays, and with the outer object and list 20003 levels, far past the
  // 160 allowed.
  std::string deep = R"({"name": "n"})";
  for (int i = 0; i < 10000; ++i) deep = R"({"name": "n", "children": [)" + deep + "]}";
  std::string deep_objects = R"({"name": "n"})";
  // Seventy rounds stand 71 objects deep, over the limit of 64, but only 71 + 70 + 2 = 143 JSON
  // levels. That stays under 160, so it is the object limit that answers and not the JSON one.
  // Keep the count between the two when changing either.
  for (int i = 0; i < 70; ++i) deep_objects = R"({"name": "n", "children": [)" + deep_objects + "]}";
  const std::string swarm = R"({"name": "s", "template": "swarm_a"})";
  // Leaves two braces open: each use supplies the collider's value and then closes the components,
  // the object, the list and the file.
  const std::string collider = R"("components": {"collider": )";
  // The texts are strings here because several are put together at run time. The numbers test
  // different limits: 1e400 does not fit a double and fails as JSON, 1e39 fits a double but not a
  // float, and 1e30 fits a float but is refused as a collider's size. Collider sizes are judged
  // after scaling, so a default box under a scale of 1e8 is reported as 1e+08.
  const struct {
    const char* label;
    std::string text;
    const char* expected;
  } cases[] = {
      {"number beyond a double", R"({"objects": [{"name": "a", "note": 1e400}]})", "test.json: not valid JSON"},
      {"float field beyond a float", R"({"objects": [{"name": "a", "components": {"probe": {"speed": 1e39}}}]})",
       "field \"probe.speed\": number out of range for a float"},
      {"position beyond reason", R"({"objects": [{"name": "a", "position": [0, 1e39, 0]}]})", "field \"position\""},
      {"scale of nothing", R"({"objects": [{"name": "a", "scale": [0, 0, 0], )" + collider + R"({}}}]})",
       "object \"a\": component \"collider\": field \"size\": at world scale it is 0"},
      {"parent squashes child", R"({"objects": [{"name": "p", "scale": [1, 0, 1], "children": [{"name": "b", )" +
                                    collider + R"({"shape": "capsule"}}}]}]})",
       "object \"p/b\": component \"collider\": field \"height\""},
      {"huge radius", R"({"objects": [{"name": "a", )" + collider + R"({"shape": "sphere", "radius": 1e30}}}]})",
       "field \"radius\": at world scale it is 1e+30"},
      {"huge height", R"({"objects": [{"name": "a", )" + collider + R"({"shape": "capsule", "height": 1e30}}}]})",
       "field \"height\""},
      {"huge box", R"({"objects": [{"name": "a", )" + collider + R"({"size": [1, 1e30, 1]}}}]})", "field \"size\""},
      {"scale blows a box up", R"({"objects": [{"name": "a", "scale": [1e8, 1, 1], )" + collider + R"({}}}]})",
       "field \"size\": at world scale it is 1e+08"},
      {"nested ten thousand deep", R"({"objects": [)" + deep + "]}", "nested more than 160 levels deep"},
      {"objects nested too deep", R"({"objects": [)" + deep_objects + "]}", "objects nest more than 64 levels deep"},
      {"templates that multiply", R"({"objects": [)" + swarm + "," + swarm + "," + swarm + "," + swarm + "]}",
       "expands to more than 20000 objects"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    expect_refused(c.text, c.expected);
  }
}

// A template used from deep inside a scene stands as deep as its instance.
TEST(SceneLoader, ATemplateCountsTowardTheDepthWhereItIsUsed) {
  // After 63 wrappings the instance itself stands at level 64, which is still allowed. The refusal
  // can therefore come only from the children that the template adds below it.
  std::string inner = R"({"name": "t", "template": "soldier"})";
  for (int i = 0; i < 63; ++i) inner = R"({"name": "n", "children": [)" + inner + "]}";
  world_fixture f;
  const std::string err = f.add(R"({"objects": [)" + inner + "]}");
  EXPECT_NE(err.find("objects nest more than 64 levels deep"), std::string::npos) << err;
}

TEST(SceneLoader, ReferencesReachLaterObjectsAndRelativePaths) {
  world_fixture f;
  // "b/c" is a path from the scene's root to an object written later in the file, so references
  // can be resolved only once the objects exist. "../y" starts from the object that holds the
  // component, and "." is that object itself.
  ASSERT_EQ(f.add(R"({"objects": [
      {"name": "a", "components": {"probe": {"buddy": "b/c"}},
       "children": [{"name": "x", "components": {"probe": {"buddy": "../y"}}},
                    {"name": "y", "components": {"probe": {"buddy": "."}}}]},
      {"name": "b", "children": [{"name": "c"}]}]})"),
            "");
  scene& s = f.scene();
  EXPECT_EQ(s.find("a")->get<probe>()->buddy.get(), s.find_path("b/c"));
  EXPECT_EQ(s.find_path("a/x")->get<probe>()->buddy.get(), s.find_path("a/y"));
  EXPECT_EQ(s.find_path("a/y")->get<probe>()->buddy.get(), s.find_path("a/y"));
}

TEST(SceneLoad, ReportsProgressThenReplacesTheScene) {
  world_fixture f;
  ASSERT_EQ(f.w->load_scene_now("small"), "");
  // Taken while the old scene is in play; it must turn false once its object is gone, which a
  // plain pointer could not show.
  obj_ref keeper(f.scene().find("keeper"));
  // The call only starts the load. Nothing moves until a frame is stepped, and in this fixture one
  // frame then carries the load to its end.
  auto handle = f.w->load_scene("other");
  EXPECT_FALSE(handle->done());
  EXPECT_EQ(handle->progress(), 0.0f);
  EXPECT_TRUE(keeper);  // the old scene plays on until the new one is ready
  f.frames(1);
  EXPECT_TRUE(handle->done());
  EXPECT_EQ(handle->progress(), 1.0f);
  EXPECT_EQ(handle->error(), "");
  EXPECT_EQ(f.scene().name(), "other");
  EXPECT_FALSE(keeper);
  EXPECT_EQ(f.scene().find("keeper"), nullptr);
  EXPECT_EQ(f.scene().find("lonely")->get<probe>()->setups, 1);
}

TEST(SceneLoad, AsynchronousLoadFinishesOnALaterFrame) {
  world_fixture f(/*deterministic=*/false);
  auto handle = f.w->load_scene("small");
  // The parse runs on another thread; frames go on meanwhile, as a window's would.
  for (int i = 0; i < 5000 && !handle->done(); ++i) {
    // Progress reaches 1 only together with done, which the loop condition has just found false.
    EXPECT_GE(handle->progress(), 0.0f);
    EXPECT_LT(handle->progress(), 1.0f);
    f.frames(1);
    // Gives the parsing thread time. With 5000 rounds of at least a millisecond, a load that hangs
    // fails the check below after some seconds and does not block the test.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(handle->done());
  EXPECT_EQ(f.scene().name(), "small");
}

TEST(SceneLoad, AFailedLoadKeepsTheCurrentSceneAndSaysWhy) {
  world_fixture f;
  ASSERT_EQ(f.w->load_scene_now("other"), "");
  auto handle = f.w->load_scene("broken");
  f.frames(1);
  // A failed load never counts as done, so code that waits for a handle has to look at both done
  // and failed.
  EXPECT_FALSE(handle->done());
  EXPECT_TRUE(handle->failed());
  EXPECT_LT(handle->progress(), 1.0f);
  EXPECT_NE(handle->error().find("scenes/broken.json: object \"x\": field \"probe.speed\": expected float"), std::string::npos)
      << handle->error();
  EXPECT_EQ(f.scene().name(), "other");
  // A name that climbs out of the content folder still yields a handle, and the refusal is read
  // from it like any other load error.
  auto missing = f.w->load_scene("../secrets");
  f.frames(1);
  EXPECT_NE(missing->error().find("not a content path"), std::string::npos) << missing->error();
}

namespace {

// Says on which threads it was made, attached and set up.
class thread_witness : public component_of<thread_witness> {
 public:
  static void describe(class_builder<thread_witness>&) {}
  // Runs as part of construction, so it records the thread that created the component, whichever
  // that is.
  thread_witness() : made_on(std::this_thread::get_id()) {}
  void on_attach() override { attached_on = std::this_thread::get_id(); }
  void setup() override { set_up_on = std::this_thread::get_id(); }
  // A default thread id equals no running thread, so a callback that never ran fails the
  // comparison as surely as one run on the wrong thread.
  std::thread::id made_on, attached_on, set_up_on;
};

// A content folder of one scene: the witness, ground to walk on and a walker sent across it.
struct witnessed_content {
  // The clock reading in the name keeps repeated or parallel runs from writing into, or deleting,
  // each other's folder.
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("sniper_witness_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                               "_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  class_registry classes;
  witnessed_content() {
    register_engine_classes(classes);
    classes.add<thread_witness>("thread_witness");
    std::filesystem::create_directories(dir / "scenes");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a world reads it. The ground's three columns, 20 apart from x = -20, reach x = 20 and
    // so carry the whole walk from 0 to 10.
    std::ofstream(dir / "scenes" / "witnessed.json") << R"({"objects": [
      {"name": "witness", "components": {"thread_witness": {}}},
      {"name": "ground", "position": [-20, 0, -20],
       "components": {"collider": {"shape": "height_field", "columns": 3, "rows": 3, "cell_size": 20,
                                   "heights": [0, 0, 0, 0, 0, 0, 0, 0, 0]}}},
      {"name": "walker", "position": [0, 0, 0],
       "components": {"nav_agent": {"speed": 3, "destination": [10, 0, 0], "has_destination": true}}}]})";
  }
  // Runs also when a fatal check leaves the test early, so the folder does not stay behind.
  ~witnessed_content() { std::filesystem::remove_all(dir); }
};

}  // namespace

// The game's components are made, attached and set up on the main thread, in a window's world
// and a headless one alike. A window builds the next scene in one frame, beside the scene in play,
// and shows it in the next, so no one frame carries the whole change; a headless run takes it in
// one frame. The new scene's walkers find their mesh.
TEST(SceneLoad, AWindowBuildsTheNextSceneAFrameBeforeItShowsIt) {
  // Declared outside the loop so that the folder and the class registry outlive both worlds using
  // them.
  witnessed_content content;
  for (const bool deterministic : {true, false}) {
    SCOPED_TRACE(deterministic ? "headless" : "window");
    statics_registry statics;
    world_config cfg;
    cfg.content_dir = content.dir.string();
    cfg.open_store = false;
    cfg.deterministic = deterministic;
    world w(content.classes, statics, cfg);
    const auto handle = w.load_scene("witnessed");
    int built_frames = 0;  // frames that ended with the scene built and not yet shown
    for (int i = 0; i < 5000 && !handle->done() && !handle->failed(); ++i) {
      w.frame(1.0f / 60.0f);
      // Must come before the progress test: a finished load also reads above 0.9 and would be
      // counted as built but not shown.
      if (handle->done()) break;
      // From 0.9 up to completion the handle stands for a scene that is built and waiting to be
      // swapped in.
      if (handle->progress() >= 0.9f) {
        ++built_frames;
        EXPECT_EQ(w.current_scene().name(), "");  // the scene in play plays on meanwhile
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
    ASSERT_TRUE(handle->done()) << handle->error();
    // The headless run builds and shows within one frame, so the loop breaks before counting. A
    // window must show the gap exactly once.
    EXPECT_EQ(built_frames, deterministic ? 0 : 1);
    const auto* witness = w.current_scene().find("witness")->get<thread_witness>();
    const std::thread::id main = std::this_thread::get_id();
    EXPECT_EQ(witness->made_on, main);
    EXPECT_EQ(witness->attached_on, main);
    EXPECT_EQ(witness->set_up_on, main);
    EXPECT_NE(w.current_scene().find("ground")->get<collider>()->id(), 0u);
    object* walker = w.current_scene().find("walker");
    // Sixty frames are one second, in which a speed of 3 covers at most about 3 units; asking for
    // more than 1 leaves room for a slow start.
    for (int i = 0; i < 60; ++i) w.frame(1.0f / 60.0f);
    EXPECT_GT(walker->position().x, 1.0f);
  }
}

namespace {
// Lives at file scope because the registry is handed its address, and no scene owns it.
int survivor = 0;
}

TEST(SceneLoad, StaticsSurviveASceneChange) {
  statics_registry statics;
  statics.add("keeper", {make_static_field("survivor", &survivor)});
  statics.add_reset([] { survivor = 0; });
  world_config cfg;
  cfg.content_dir = test_support::content_dir();
  cfg.open_store = false;
  world w(test_support::registry(), statics, cfg);
  ASSERT_EQ(statics.set("keeper.survivor", 41), "");
  ASSERT_EQ(w.load_scene_now("small"), "");
  // Changes the variable directly, behind the registry's back. The 42 expected from dump then
  // proves that the registry reads the live variable and does not repeat the 41 it was given.
  ++survivor;
  w.load_scene("other");
  w.frame(1.0f / 60.0f);
  EXPECT_EQ(w.current_scene().name(), "other");
  EXPECT_EQ(survivor, 42);
  EXPECT_EQ(statics.dump()["keeper"]["survivor"], 42);
  statics.reset_all();
  EXPECT_EQ(survivor, 0);
}
