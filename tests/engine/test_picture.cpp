// The frame picture: what a presenter is given to draw and play, and the content rules that name a
// figure's pose from its animator.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/components/animator.h"
#include "engine/components/audio_source.h"
#include "engine/scene/camera.h"
#include "engine/components/particle_emitter.h"
#include "engine/scene/ui_rect.h"
#include "engine/scene/ui_widgets.h"
#include "engine/components/engine_classes.h"
#include "engine/components/visual.h"
#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/demo/demo_classes.h"
#include "engine/picture/picture_builder.h"
#include "engine/picture/pose_rules.h"

namespace {

namespace fs = std::filesystem;

// Reads the pose set the game ships, so a change to that content can fail the tests below. A file
// that is missing or not JSON makes parse throw, which fails the test that called this.
nlohmann::json content_pose_set() {
  std::ifstream in(std::string(SNIPER_CONTENT_DIR) + "/assets/poses/figure.json");
  return nlohmann::json::parse(in);
}

// Every animator state the characters use, and the variants that change the look, give the pose the
// figures were drawn in before the poses became content.
TEST(PoseRules, TheGameSetNamesAPoseForEveryCharacterState) {
  engine::pose_rules rules;
  ASSERT_EQ(rules.parse(content_pose_set()), "");
  struct row {
    int dong_hua;
    const char* variant;
    float value;
    const char* pose;
  };
  // The pairs around a limit pin it down: yi_dong 2.9 still walks and 3 runs, si_wang 1 falls on
  // the back, 2 face down and 4 crumpled. The last row sets yi_dong in state 10, where it must not
  // matter, and gets the pose for si_wang 0.
  const row rows[] = {{0, "", 0, "idle"},          {1, "yi_dong", 0, "walk"},
                      {1, "yi_dong", 2.9f, "walk"}, {1, "yi_dong", 3, "run"},
                      {2, "shou_shang", 1, "hurt"}, {3, "zhan_dou_duo_bi", 2, "cover"},
                      {4, "", 0, "fire"},           {5, "", 0, "reload"},
                      {6, "", 0, "idle"},           {7, "", 0, "meet"},
                      {10, "si_wang", 0, "dead_back"}, {10, "si_wang", 1, "dead_back"},
                      {10, "si_wang", 2, "dead_face_down"}, {10, "si_wang", 3, "dead_face_down"},
                      {10, "si_wang", 4, "dead_crumpled"}, {10, "yi_dong", 4, "dead_back"}};
  for (const row& r : rows) {
    // A new animator for each row, so parameters that the row does not set still read 0.
    engine::animator a;
    a.set_int("dong_hua", r.dong_hua);
    // An empty variant name means the state alone decides the pose.
    if (*r.variant) a.set_float(r.variant, r.value);
    EXPECT_EQ(rules.choose(&a), r.pose) << "dong_hua " << r.dong_hua << " " << r.variant << " " << r.value;
  }
  EXPECT_EQ(rules.choose(nullptr), "idle") << "no animator: every parameter reads 0";
}

// Each broken set is parsed over a good one. The message must point at the faulty rule, counted
// from 0, and the failure must leave no rules at all.
TEST(PoseRules, ABadRuleSaysWhereAndKeepsNoRule) {
  struct row {
    const char* json;
    const char* says;
  };
  // In the second row rule 0 is good and rule 1 is the number 3, so the message has to say
  // choose[1]. The other rows break the list itself, a missing pose, a value of the wrong type,
  // and a condition that is not an object.
  const row rows[] = {{R"({"kind": "poses"})", "choose: expected a list"},
                      {R"({"choose": [{"pose": "a"}, 3]})", "choose[1]: expected an object"},
                      {R"({"choose": [{"int": {"dong_hua": 1}}]})", "choose[0]: pose"},
                      {R"({"choose": [{"pose": "a", "int": {"dong_hua": 1.5}}]})", "\"dong_hua\" is not a whole number"},
                      {R"({"choose": [{"pose": "a", "float_at_least": {"si_wang": "x"}}]})", "\"si_wang\" is not a number"},
                      {R"({"choose": [{"pose": "a", "int": [1]}]})", "choose[0]: int"}};
  for (const row& r : rows) {
    engine::pose_rules rules;
    // Gives the rules something to lose: with this set loaded, choose(nullptr) would answer
    // "idle", so an empty answer later shows that the old rule is gone as well.
    ASSERT_EQ(rules.parse(nlohmann::json::parse(R"({"choose": [{"pose": "idle"}]})")), "");
    const std::string err = rules.parse(nlohmann::json::parse(r.json));
    EXPECT_NE(err.find(r.says), std::string::npos) << r.json << " gave \"" << err << "\"";
    EXPECT_EQ(rules.choose(nullptr), "") << "a broken set keeps none of its rules, nor the old ones";
  }
}

// Makes a widget whose rectangle is simply its position and size. With anchors and pivot all at
// zero, the position is its bottom-left corner measured from the canvas's bottom-left. The scene
// owns the object, so the reference lasts only as long as the object does.
engine::object& widget(engine::scene& s, const char* name, glm::vec2 at, glm::vec2 size) {
  engine::object& o = s.create(name);
  auto& r = o.add<engine::ui_rect>();
  r.anchor_min = r.anchor_max = r.pivot = glm::vec2(0.0f);
  r.anchored_position = at;
  r.size = size;
  return o;
}

// A small scene with one of everything a presenter draws or plays, over the game's own content so a
// figure finds its pose set.
struct picture_world {
  // The registries are declared before the world and so are destroyed after it.
  engine::class_registry classes;
  engine::statics_registry statics;
  std::unique_ptr<engine::world> w;
  engine::picture_builder builder;
  engine::frame_picture picture;

  // The content folder can be replaced, which lets the damaged pose set test run the same world
  // over a folder of its own.
  explicit picture_world(const std::string& content_dir = SNIPER_CONTENT_DIR) {
    engine::world_config cfg;
    cfg.content_dir = content_dir;
    cfg.open_store = false;
    engine::register_engine_classes(classes);
    engine::register_demo_classes(classes);
    w = std::make_unique<engine::world>(classes, statics, cfg);
  }
  engine::scene& scene() { return w->current_scene(); }
  // Steps the world and then fills the picture from it. Tests that need to change something
  // between the two, or to fill again without a step, call the parts themselves.
  void frame() {
    w->frame(1.0f / 60.0f);
    builder.fill(*w, picture);
  }
};

// The objects are made in the order crate, ghost, guard, rifle. The ghost is hidden and leaves no
// gap, so the items are crate 0, guard 1 and rifle 2.
TEST(FramePicture, HoldsWhatIsShownInCreationOrderAndNothingHidden) {
  picture_world p;
  engine::scene& s = p.scene();
  engine::object& cam = s.create("camera");
  cam.set_position({0, 2, -5});
  auto& c = cam.add<engine::camera>();
  c.main = true, c.field_of_view = 18, c.near_clip = 3;
  engine::object& crate = s.create("crate");
  crate.set_position({1, 0, 4});
  auto& crate_look = crate.add<engine::visual>();
  crate_look.size = {2, 1, 1}, crate_look.color = {1, 0, 0, 1};
  engine::object& ghost = s.create("ghost");
  ghost.add<engine::visual>();
  ghost.set_active(false);
  engine::object& guard = s.create("guard");
  auto& guard_look = guard.add<engine::visual>();
  // The guard and the rifle both have the shape "model", so the shape alone cannot decide who gets
  // a pose; the test expects one for the guard only.
  guard_look.shape = "model", guard_look.model = "figures/jing_wei";
  guard.add<engine::animator>();
  engine::object& rifle = s.create("rifle");
  auto& rifle_look = rifle.add<engine::visual>();
  rifle_look.shape = "model", rifle_look.model = "wu_qi/M21";
  p.frame();

  ASSERT_TRUE(p.picture.camera.present);
  EXPECT_EQ(p.picture.camera.field_of_view, 18);
  EXPECT_EQ(p.picture.camera.near_clip, 3);
  EXPECT_EQ(p.picture.camera.eye, glm::vec3(0, 2, -5));
  // The picture must carry the very matrix the camera computes, so that a presenter draws from the
  // same view.
  EXPECT_EQ(p.picture.camera.view, c.view_matrix());
  ASSERT_EQ(p.picture.items.size(), 3u) << "the hidden object is not in the picture";
  EXPECT_EQ(p.picture.items[0].key, crate.id());
  EXPECT_EQ(p.picture.items[0].shape, "box");
  EXPECT_EQ(p.picture.items[0].size, glm::vec3(2, 1, 1));
  EXPECT_EQ(p.picture.items[0].world, crate.world_matrix());
  EXPECT_EQ(p.picture.items[0].pose, "") << "only figures have a pose";
  EXPECT_EQ(p.picture.items[1].pose, "idle");
  EXPECT_EQ(p.picture.items[2].pose, "") << "a rifle model is not a figure";

  // The guard runs, then dies face down: the picture follows its animator by name.
  auto* a = guard.get<engine::animator>();
  // The walking state with a speed of 4 is past the limit of 3, so the pose is "run".
  a->set_int("dong_hua", 1), a->set_float("yi_dong", 4);
  p.frame();
  EXPECT_EQ(p.picture.items[1].pose, "run");
  // The speed is still 4 from the step before, but state 10 looks at si_wang, where 2 means face
  // down.
  a->set_int("dong_hua", 10), a->set_float("si_wang", 2);
  p.frame();
  EXPECT_EQ(p.picture.items[1].pose, "dead_face_down");

  // Hiding the camera's object is enough to take the camera out of the picture, though the
  // component is still there and still marked main.
  cam.set_active(false);
  p.frame();
  EXPECT_FALSE(p.picture.camera.present) << "no camera shown: nothing to look through";
}

// The bar gives an image and then its text, the turned widget gives one image and the label comes
// last, which makes four pieces.
TEST(FramePicture, UiComesInDrawingOrderWithLabelsLastAndHiddenPiecesLeftOut) {
  picture_world p;
  engine::scene& s = p.scene();
  engine::object& bar = widget(s, "bar", {100, 100}, {400, 40});
  auto& img = bar.add<engine::ui_image>();
  img.fill = "horizontal", img.fill_amount = 0.25f, img.color = {1, 0, 0, 1};
  auto& caption = bar.add<engine::ui_text>();
  caption.text = "弹药", caption.font_size = 30;
  engine::object& clear = widget(s, "clear", {0, 0}, {10, 10});
  // Shown but fully transparent, with an alpha of 0, so it is left out without being hidden.
  clear.add<engine::ui_image>().color = {1, 1, 1, 0};
  engine::object& turned = widget(s, "turned", {500, 500}, {100, 100});
  turned.add<engine::ui_image>().picture = "circle";
  turned.set_local_euler_angles({0, 0, 90});
  engine::object& off = widget(s, "off", {0, 0}, {10, 10});
  off.add<engine::ui_text>().text = "hidden";
  off.set_active(false);
  p.w->frame(1.0f / 60.0f);
  // The label is added after the frame and before the fill, so no further step comes between
  // adding it and reading the picture.
  p.w->labels.add({10, 20, 300, 40}, "label", {0, 1, 0, 1}, 28);
  p.builder.fill(*p.w, p.picture);

  const auto& ui = p.picture.ui;
  ASSERT_EQ(ui.size(), 4u) << "a clear image and a hidden text draw nothing";
  EXPECT_EQ(ui[0].what, engine::ui_item::kind::image);
  EXPECT_EQ(ui[0].rect, glm::vec4(100, 100, 400, 40));
  EXPECT_EQ(ui[0].fill, "horizontal");
  EXPECT_EQ(ui[0].fill_amount, 0.25f);
  EXPECT_EQ(ui[1].what, engine::ui_item::kind::text);
  EXPECT_EQ(ui[1].text, "弹药");
  EXPECT_EQ(ui[1].font_size, 30);
  EXPECT_EQ(ui[2].picture, "circle");
  EXPECT_FALSE(ui[2].placement.is_identity()) << "the turn travels with the piece";
  // The point lies (100, 0) from the pivot at (500, 500). A quarter turn counter-clockwise makes
  // that (0, 100), so it lands on (500, 600).
  const glm::vec2 edge = ui[2].placement.apply({600, 500});
  EXPECT_NEAR(edge.x, 500, 1e-3f) << "turned a quarter counter-clockwise about its pivot (500, 500)";
  EXPECT_NEAR(edge.y, 600, 1e-3f);
  EXPECT_TRUE(ui[0].placement.is_identity());
  // Labels are given from the top-left; the picture holds them from the bottom-left, top-aligned.
  EXPECT_EQ(ui[3].text, "label");
  // The label's top is 20 below the canvas top and it is 40 high, so its bottom edge is at 1080 -
  // 20 - 40 = 1020.
  EXPECT_EQ(ui[3].rect, glm::vec4(10, 1080 - 20 - 40, 300, 40));
  EXPECT_TRUE(ui[3].top);
  EXPECT_EQ(ui[3].align, "left");
}

// On a screen of another shape the picture says which part of the canvas it shows, and a plain colour
// over the whole canvas (a backdrop, a dimmed level) reaches the screen's edges; the rest keeps its
// place and size in the reference area.
TEST(FramePicture, APlainBackdropCoversAScreenOfAnyShape) {
  picture_world p;
  engine::scene& s = p.scene();
  widget(s, "backdrop", {0, 0}, {1920, 1080}).add<engine::ui_image>().color = {0, 0, 0, 0.5f};
  widget(s, "art", {0, 0}, {1920, 1080}).add<engine::ui_image>().picture = "scope";
  widget(s, "button", {1700, 260}, {200, 200}).add<engine::ui_image>().color = {1, 0, 0, 1};
  // This screen is as high as the 1920 by 1080 reference area but 420 wider. Half of that goes to
  // each side, so the view starts at x = -210 and ends at 2130.
  p.w->canvas_view = engine::canvas_view_for({2340, 1080});
  p.w->frame(1.0f / 60.0f);
  p.builder.fill(*p.w, p.picture);
  EXPECT_EQ(p.picture.canvas_view, glm::vec4(-210, 0, 2340, 1080));
  const auto& ui = p.picture.ui;
  ASSERT_EQ(ui.size(), 3u);
  EXPECT_EQ(ui[0].rect, glm::vec4(-210, 0, 2340, 1080)) << "the plain backdrop reaches both edges";
  EXPECT_EQ(ui[1].rect, glm::vec4(0, 0, 1920, 1080)) << "a picture keeps its proportions";
  EXPECT_EQ(ui[2].rect, glm::vec4(1700, 260, 200, 200)) << "a control keeps its place";
  // The art covers the whole canvas too, so it is not cut, but unlike the plain colour it is not
  // stretched.
  EXPECT_TRUE(ui[0].to_screen_edges && ui[1].to_screen_edges) << "what covers the canvas is not cut";
  EXPECT_FALSE(ui[2].to_screen_edges);

  // A squarer screen shows more above the reference area: a notice goes up at the screen's own top
  // and is not cut away with what lies outside the reference area.
  p.w->canvas_view = engine::canvas_view_for({1024, 768});
  // For a 1024 by 768 screen the 1920 width stays, and the height becomes 768 * 1920 / 1024 =
  // 1440. The extra 360 is shared above and below, so the top of the screen is at 1080 + 180 =
  // 1260.
  p.w->notices.post("progress was not saved");
  // Filled again without a step: the notice and the new canvas view must show from the world's
  // present state alone.
  p.builder.fill(*p.w, p.picture);
  const auto& with_notice = p.picture.ui;
  // The three widgets from before and two pieces for the notice.
  ASSERT_EQ(with_notice.size(), 5u);
  EXPECT_GT(with_notice[3].rect.y + with_notice[3].rect.w, 1080.0f) << "above the reference area";
  EXPECT_LE(with_notice[3].rect.y + with_notice[3].rect.w, 1260.0f) << "and on the screen";
  EXPECT_TRUE(with_notice[3].to_screen_edges && with_notice[4].to_screen_edges);
}

// A touch control is placed on the screen itself: on a wide one it reaches past the reference area
// and is not cut there. Notices go up in the scene's notice area, newest lowest, while it is shown.
TEST(FramePicture, TouchControlsAreNotCutAndNoticesGoUpInTheirArea) {
  picture_world p;
  engine::scene& s = p.scene();
  // The position only makes sense with the anchor set below: -220 is counted from the right edge,
  // not from the left.
  engine::object& thumb = widget(s, "thumb", {-220, 260}, {200, 200});
  auto& r = *thumb.get<engine::ui_rect>();
  // Moves the anchor to the right edge. With touch_control that is the screen's edge at -210 +
  // 2340 = 2130, so the button starts at 2130 - 220 = 1910. Counted from the reference area's edge
  // at 1920 it would start at 1700.
  r.anchor_min = r.anchor_max = {1, 0};
  r.touch_control = true;
  thumb.add<engine::ui_image>().color = {1, 0, 0, 1};
  thumb.add<engine::ui_text>().text = "2/2";
  engine::object& area = widget(s, "area", {708, 690}, {914, 366});
  area.add<engine::ui_notice_area>();
  p.w->canvas_view = engine::canvas_view_for({2340, 1080});
  p.w->notices.post("first");
  p.w->notices.post("second");
  p.w->frame(1.0f / 60.0f);
  p.builder.fill(*p.w, p.picture);
  const auto& ui = p.picture.ui;
  // Two pieces for the thumb, its image and its text, and two for each of the two notices, with
  // the text second.
  ASSERT_EQ(ui.size(), 6u);
  EXPECT_EQ(ui[0].rect, glm::vec4(1910, 260, 200, 200)) << "by the phone's right edge";
  EXPECT_TRUE(ui[0].to_screen_edges && ui[1].to_screen_edges) << "the image and the text are not cut";
  // The area's top is at 690 + 366 = 1056, and the first notice fits right under it: 972 + 84 =
  // 1056. The second starts 94 lower, at 878, which leaves a gap of 10 between them.
  EXPECT_EQ(ui[2].rect, glm::vec4(708, 972, 914, 84));
  EXPECT_EQ(ui[4].rect, glm::vec4(708, 878, 914, 84));
  EXPECT_EQ(ui[5].text, "second");
  // A hidden area is no place: they go up at the top centre of the screen.
  area.set_active(false);
  // No frame runs after hiding the area, so the fill itself must see that it is hidden.
  p.builder.fill(*p.w, p.picture);
  // Centred on the reference area, since 260 + 1400 / 2 = 960, and with its top at the same 1056
  // as before.
  EXPECT_EQ(p.picture.ui[2].rect, glm::vec4(260, 972, 1400, 84));
}

// Emitters and sounds differ from drawn items in that hiding the object does not remove an emitter
// from the list; only its shown flag turns false.
TEST(FramePicture, EveryEmitterAndSourceIsListedAndKeysStartAfreshWithAScene) {
  picture_world p;
  engine::scene& s = p.scene();
  engine::object& smoke = s.create("smoke");
  auto& pe = smoke.add<engine::particle_emitter>();
  pe.burst = 5;
  engine::object& gone = s.create("gone");
  gone.add<engine::particle_emitter>();
  engine::object& shot = s.create("shot");
  auto& src = shot.add<engine::audio_source>();
  src.clip = "yin_yue/xiao_yin_kai_huo", src.volume = 3;
  p.frame();
  // Play is called after the frame and the picture is filled without another step, so the start is
  // seen with a count of exactly 1 and before time can end it.
  pe.play();
  src.play();
  gone.set_active(false);
  p.builder.fill(*p.w, p.picture);

  ASSERT_EQ(p.picture.emitters.size(), 2u) << "a hidden emitter is listed, so its particles fade out";
  EXPECT_TRUE(p.picture.emitters[0].shown);
  EXPECT_TRUE(p.picture.emitters[0].playing);
  EXPECT_EQ(p.picture.emitters[0].play_count, 1);
  EXPECT_EQ(p.picture.emitters[0].burst, 5);
  EXPECT_FALSE(p.picture.emitters[1].shown);
  ASSERT_EQ(p.picture.sounds.size(), 1u);
  EXPECT_TRUE(p.picture.sounds[0].audible);
  EXPECT_EQ(p.picture.sounds[0].clip, "yin_yue/xiao_yin_kai_huo");
  EXPECT_EQ(p.picture.sounds[0].volume, 1.0f) << "volume is kept within 0 to 1";
  EXPECT_EQ(p.picture.sounds[0].play_count, 1);

  // Items are keyed by object id, so after a scene change an old id may stand for another object.
  // The changed serial tells a presenter to drop what it remembers by key.
  const std::uint64_t first = p.picture.scene_serial;
  ASSERT_EQ(p.w->load_scene_now("demo"), "");
  p.frame();
  EXPECT_NE(p.picture.scene_serial, first) << "object ids restart with the scene; presenters must know";
}

// A pose set that cannot serve is named once, in one line: the file, what is wrong with it and how
// its figures are drawn instead; a set that is there is never called missing.
TEST(FramePicture, ADamagedPoseSetIsNamedOnceWithWhatIsDrawnInstead) {
  // The shipped text is read whole so that a row can cut it in half. The outer object is then left
  // unclosed, which is sure to be invalid JSON.
  const std::string good = [] {
    std::ifstream in(std::string(SNIPER_CONTENT_DIR) + "/assets/poses/figure.json");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  struct row {
    const char* label;
    std::string text;
    const char* says;
  };
  // The faults lie at three depths: text that does not parse, valid JSON of the wrong kind, and an
  // object whose rule list is wrong although its poses are there. Each needs its own explanation
  // in the message.
  const row rows[] = {
      {"cut in half", good.substr(0, good.size() / 2), "not valid JSON: "},
      {"not a document", "[1, 2]", "not a JSON object"},
      {"rules gone wrong", R"({"kind": "poses", "choose": 3, "poses": {"idle": {}}})", "choose: expected a list"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.label);
    const fs::path content = fs::temp_directory_path() / ("sniper_pose_set_" + std::to_string(::getpid()));
    // The rows share one folder name, so it is emptied before each row's files go in.
    fs::remove_all(content);
    fs::create_directories(content / "assets/poses");
    fs::create_directories(content / "assets/figures");
    // The guard's figure file is copied unharmed, which leaves the pose set as the only faulty
    // content the guard needs.
    fs::copy_file(std::string(SNIPER_CONTENT_DIR) + "/assets/figures/jing_wei.json", content / "assets/figures/jing_wei.json");
    std::ofstream(content / "assets/poses/figure.json") << r.text;
    picture_world p(content.string());
    engine::object& guard = p.scene().create("guard");
    auto& look = guard.add<engine::visual>();
    look.shape = "model", look.model = "figures/jing_wei";
    guard.add<engine::animator>();
    // Capturing starts only after the scene is made, so the count below covers just what the two
    // frames write.
    testing::internal::CaptureStderr();
    p.frame();
    // The second frame needs the same broken set again. A message written on each use would give
    // two lines and fail the count.
    p.frame();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the line begins with these words.
    EXPECT_EQ(err.rfind("sniper: pose set \"poses/figure\" (assets/poses/figure.json): ", 0), 0u) << err;
    EXPECT_NE(err.find(r.says), std::string::npos) << err;
    EXPECT_EQ(err.find("not found"), std::string::npos) << err;
    EXPECT_NE(err.find("; its figures "), std::string::npos) << err;
    fs::remove_all(content);
  }
}

}  // namespace
