// Making a template's instance at run time (world::spawn), and templates that carry parameters and
// their own wiring into a component elsewhere in the scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/scene/ui_widgets.h"
#include "test_world_fixture.h"

using namespace engine;
using test_support::probe;
using test_support::world_fixture;

namespace {

// A scene with a component to wire into and an object to hang instances under.
struct spawn_fixture : world_fixture {
  // The order matters to the tests: keeper becomes object 0 and holder object 1, and both are
  // looked up by index or counted on later. A failure here is recorded but does not stop the test,
  // since a constructor cannot use a fatal assertion.
  spawn_fixture() { EXPECT_EQ(add(R"({"objects": [{"name": "keeper", "components": {"probe": {}}},
                                                 {"name": "holder", "position": [5, 0, 0]}]})"), ""); }
  // Dereferences without a check, so it may be called only while the keeper and its probe are in
  // the scene.
  probe& keeper() { return *scene().find("keeper")->get<probe>(); }
  object* holder() { return scene().find("holder"); }
};

}  // namespace

TEST(Spawn, MakesTheTemplateAtTheRootOrUnderAParentAndSetsItUpNextFrame) {
  spawn_fixture f;
  // Starts with text in it so that the check below proves a successful spawn clears the reason.
  std::string why = "stale";
  const obj_ref top = f.w->spawn("soldier", nullptr, why);
  ASSERT_TRUE(top) << why;
  EXPECT_EQ(why, "");
  const obj_ref held = f.w->spawn("soldier", f.holder(), why);
  ASSERT_TRUE(held) << why;
  // Named as the template names itself; each copy's "~/" references point into that copy.
  EXPECT_EQ(top->path(), "soldier");
  EXPECT_EQ(held->path(), "holder/soldier");
  EXPECT_EQ(top->get<probe>()->buddy.get(), f.scene().find_path("soldier/head"));
  EXPECT_EQ(held->get<probe>()->buddy.get(), f.scene().find_path("holder/soldier/head"));
  // The holder stands at x = 5 and its offset reaches the head through the soldier, so the
  // position read here is the one in the world, not the one relative to the parent.
  EXPECT_NEAR(held->child("head")->position().x, 5.0f, 1e-5f);
  // Objects keep their creation order: the instance comes after everything the scene had.
  EXPECT_EQ(f.scene().objects()[2].get(), top.get());
  // Spawning only builds the objects. Setup waits for the next frame, and that same frame also
  // gives the instance its first step, as the counts below show.
  EXPECT_EQ(top->get<probe>()->setups, 0);
  f.frames(1);
  EXPECT_EQ(top->get<probe>()->setups, 1);
  EXPECT_EQ(held->get<probe>()->setups, 1);
  EXPECT_EQ(held->get<probe>()->steps, 1);
}

// A game fills in what its files may leave unsaid before the objects are built.
TEST(Spawn, AnEditHasTheLastWordBeforeTheObjectsAreBuilt) {
  spawn_fixture f;
  std::string why;
  // The callback gets the instance as JSON, so it can add fields or change those of a child before
  // any object exists. The head is the first child of this template.
  const obj_ref made = f.w->spawn("soldier", nullptr, why, [](nlohmann::ordered_json& instance) {
    instance["components"]["probe"]["speed"] = 7;
    instance["children"][0]["tag"] = "ren_G";
  });
  ASSERT_TRUE(made) << why;
  EXPECT_FLOAT_EQ(made->get<probe>()->speed, 7.0f);
  EXPECT_EQ(made->child("head")->tag(), "ren_G");
  // The edit leaves the template's references working: the buddy still points to this instance's
  // own head.
  EXPECT_EQ(made->get<probe>()->buddy.get(), made->child("head"));
}

TEST(Spawn, TheHandleGoesEmptyWhenTheInstanceIsDestroyed) {
  spawn_fixture f;
  const obj_ref made = f.w->spawn("soldier", f.holder());
  ASSERT_TRUE(made);
  // Destroys the parent only; the soldier goes with it. The handle is empty at once, before a
  // frame has run, and stays so after the frame.
  f.scene().destroy(*f.holder());
  EXPECT_FALSE(made);
  f.frames(1);
  EXPECT_FALSE(made);
  EXPECT_EQ(made.get(), nullptr);
}

// Every failure: an empty handle, one line saying why, and the scene exactly as it was (an object
// destroyed earlier in the frame still waits for the frame's end).
TEST(Spawn, ATemplateThatCannotBeMadeGivesAnEmptyHandleAndOneLine) {
  // The cases fail at different stages: the name itself, the missing file, its JSON, a field deep
  // in the tree, and nesting without end. The bad field is reported under the holder's path, so
  // the message names the place the object would have had.
  const struct {
    const char* label;
    const char* name;
    bool under_holder;
    const char* expected;
  } cases[] = {
      {"unknown template", "dragon", false, "no template \"dragon\" (templates/dragon.json)"},
      {"unknown under a parent", "dragon", true, "no template \"dragon\""},
      {"escaping name", "../scenes/small", false, "not a template name: \"../scenes/small\""},
      {"empty name", "", false, "not a template name"},
      {"malformed file", "torn", false, "templates/torn.json: not valid JSON"},
      {"bad field under a parent", "misfit", true,
       "templates/misfit.json: object \"holder/misfit/arm\": unknown field \"probe.sheng_ming\""},
      {"a template that uses itself", "loop_a", true, "templates nest too deep"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // A new world for each case, so nothing a failed spawn might leave behind can reach the next
    // one.
    spawn_fixture f;
    ASSERT_EQ(f.add(R"({"objects": [{"name": "doomed"}]})"), "");
    f.scene().destroy(*f.scene().find_path("doomed"));
    // Counts 3 objects: keeper, holder and doomed, which is already destroyed but leaves the list
    // only when the frame ends.
    const std::size_t objects_before = f.scene().objects().size();
    std::string why;
    const obj_ref made = f.w->spawn(c.name, c.under_holder ? f.holder() : nullptr, why);
    EXPECT_FALSE(made);
    EXPECT_NE(why.find(c.expected), std::string::npos) << why;
    EXPECT_EQ(why.find('\n'), std::string::npos) << "one line";
    EXPECT_EQ(f.scene().objects().size(), objects_before);
    // The total alone would not show a half-built instance still hanging from its parent.
    EXPECT_TRUE(f.holder()->children().empty());
    f.frames(1);
    // Only doomed has gone, so 3 becomes 2. The failed spawn neither removed it early nor kept it
    // from being removed.
    EXPECT_EQ(f.scene().objects().size(), objects_before - 1);
  }
}

TEST(Spawn, RefusesAParentThatIsGoingAndLogsWhenNotAskedForTheReason) {
  spawn_fixture f;
  f.scene().destroy(*f.holder());
  std::string why;
  // The destroyed holder is still in the list until the frame ends, so it is reached by its index
  // there. It exists as an object but no longer counts as a parent.
  EXPECT_FALSE(f.w->spawn("soldier", f.scene().objects()[1].get(), why));
  EXPECT_NE(why.find("the parent \"holder\" is not a live object of the scene"), std::string::npos) << why;
  // Without a string to put the reason in, the same failure goes to the world's log, where the
  // next lines look for it.
  EXPECT_FALSE(f.w->spawn("dragon"));
  const auto& lines = f.w->log.lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("cannot make \"dragon\": no template \"dragon\"") != std::string::npos;
  }));
}

TEST(TemplateWiring, FillsTheScenesComponentAndTheParametersGoIntoEveryString) {
  // In one document, the wired component's own fields win over the wiring.
  const struct {
    const char* label;
    const char* text;
    const char* buddy;  // where the keeper's reference ends up
  } cases[] = {
      {"wiring only", R"({"objects": [{"name": "keeper", "components": {"probe": {}}},
                                       {"name": "hud", "template": "wired_panel"}]})",
       "hud/knob"},
      {"the component says otherwise", R"({"objects": [{"name": "hud", "template": "wired_panel"},
                                                        {"name": "keeper", "components": {"probe": {"buddy": "hud"}}}]})",
       "hud"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    world_fixture f;
    ASSERT_EQ(f.add(c.text), "");
    // In the first case the template's wiring sets the reference to the knob. In the second the
    // keeper's own field points to the panel and wins, although the keeper comes after the panel
    // in the document.
    EXPECT_EQ(f.scene().find("keeper")->get<probe>()->buddy.get(), f.scene().find_path(c.buddy));
    object* knob = f.scene().find_path("hud/knob");
    // Neither case passes parameters, so the texts come from the template's own defaults; the word
    // falls back to hello.
    EXPECT_EQ(knob->get<ui_button>()->operation, "probe.ping");
    EXPECT_EQ(knob->get<ui_text>()->text, "say hello");
  }
  // The instance names its own values; the class it wires into is one of them.
  world_fixture f;
  ASSERT_EQ(f.add(R"({"objects": [{"name": "other", "components": {"probe": {}}},
                                   {"name": "hud", "template": "wired_panel", "parameters": {"word": "bye"}}]})"), "");
  EXPECT_EQ(f.scene().find_path("hud/knob")->get<ui_text>()->text, "say bye");
  // The probe sits on an object called other this time, so the wiring finds its target by
  // component class and not by the object's name.
  EXPECT_EQ(f.scene().find("other")->get<probe>()->buddy.get(), f.scene().find_path("hud/knob"));
}

// A document reads each template file once, whatever number of instances it makes of it: what one
// instance names or overrides stays in that instance.
TEST(TemplateWiring, EveryInstanceOfOneTemplateKeepsItsOwnParametersAndOverrides) {
  world_fixture f;
  ASSERT_EQ(f.add(R"({"objects": [{"name": "keeper", "components": {"probe": {}}},
                                   {"name": "hud_a", "template": "wired_panel", "parameters": {"word": "bye"}},
                                   {"name": "hud_b", "template": "wired_panel"},
                                   {"name": "hud_c", "template": "wired_panel", "parameters": {"word": "again"}},
                                   {"name": "s1", "template": "soldier",
                                    "child_overrides": {"head": {"tag": "ren_G"}}, "components": {"probe": {"speed": 4}}},
                                   {"name": "s2", "template": "soldier"}]})"), "");
  // The panel without parameters stands between two that have them. If the first one's word leaked
  // into the shared template, the second would say bye instead of hello.
  const struct {
    const char* path;
    const char* text;
  } panels[] = {{"hud_a/knob", "say bye"}, {"hud_b/knob", "say hello"}, {"hud_c/knob", "say again"}};
  for (const auto& p : panels) {
    SCOPED_TRACE(p.path);
    ASSERT_NE(f.scene().find_path(p.path), nullptr);
    EXPECT_EQ(f.scene().find_path(p.path)->get<ui_text>()->text, p.text);
  }
  EXPECT_EQ(f.scene().find_path("s1/head")->tag(), "ren_G");
  // The second soldier has no overrides, so the template's tag, and its speed of 1.5 below, must
  // come through untouched by what the first one changed.
  EXPECT_EQ(f.scene().find_path("s2/head")->tag(), "ren");
  EXPECT_FLOAT_EQ(f.scene().find("s1")->get<probe>()->speed, 4.0f);
  EXPECT_FLOAT_EQ(f.scene().find("s2")->get<probe>()->speed, 1.5f);
  // The reference resolves inside the second copy, not to the head of the first soldier.
  EXPECT_EQ(f.scene().find("s2")->get<probe>()->buddy.get(), f.scene().find_path("s2/head"));
}

TEST(TemplateWiring, ASpawnedPanelWiresTheComponentTheSceneAlreadyHas) {
  spawn_fixture f;
  // Runs a frame first so the keeper is already set up and stepping when the panel arrives.
  f.frames(1);
  const obj_ref panel = f.w->spawn("wired_panel", f.holder());
  ASSERT_TRUE(panel);
  // The instance takes the name written inside the template, panel, which differs from the
  // template name passed to spawn.
  EXPECT_EQ(panel->path(), "holder/panel");
  EXPECT_EQ(f.keeper().buddy.get(), f.scene().find_path("holder/panel/knob"));
  // The press shows the wired button works from end to end: it runs its operation and the keeper
  // records exactly one event.
  ASSERT_TRUE(f.scene().find_path("holder/panel/knob")->get<ui_button>()->press());
  EXPECT_EQ(f.keeper().events.size(), 1u);
}

TEST(TemplateWiring, RejectsWhatCannotBeWiredWithOneClearLine) {
  const struct {
    const char* label;
    const char* text;
    const char* expected;
  } cases[] = {
      {"nothing to wire", R"({"objects": [{"name": "hud", "template": "wired_panel"}]})",
       "object \"hud\": field \"wiring\": no component \"probe\" in the scene to wire"},
      {"unknown class", R"({"objects": [{"name": "a", "wiring": {"dragon": {}}}]})",
       "object \"a\": field \"wiring\": unknown component \"dragon\""},
      {"unknown field", R"({"objects": [{"name": "k", "components": {"probe": {}}}, {"name": "a", "wiring": {"probe": {"hp": 1}}}]})",
       "object \"a\": unknown field \"wiring.probe.hp\""},
      {"dangling wire", R"({"objects": [{"name": "k", "components": {"probe": {}}}, {"name": "a", "wiring": {"probe": {"buddy": "~/no"}}}]})",
       "object \"a\": field \"wiring.probe.buddy\": refers to nothing"},
      {"unknown parameter", R"({"objects": [{"name": "hud", "template": "wired_panel", "parameters": {"colour": "red"}}]})",
       "object \"hud\": field \"parameters\": the template has no parameter \"colour\""},
      {"parameter not a string", R"({"objects": [{"name": "hud", "template": "wired_panel", "parameters": {"word": 3}}]})",
       "field \"parameters\": \"word\": expected a string"},
      {"parameters without a template", R"({"objects": [{"name": "a", "parameters": {}}]})",
       "object \"a\": unknown field \"parameters\""},
  };
  // Each document goes into an empty world, so anything found there afterwards came from the
  // refused text.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    world_fixture f;
    const std::string err = f.add(c.text);
    EXPECT_NE(err.find(c.expected), std::string::npos) << err;
    EXPECT_EQ(err.find('\n'), std::string::npos) << "one line";
    // The document is taken whole or not at all: in the unknown field case the object k is valid
    // and comes first, yet it is not left behind either.
    EXPECT_TRUE(f.scene().objects().empty());
  }
}
