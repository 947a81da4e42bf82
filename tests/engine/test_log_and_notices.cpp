// What goes wrong is said: warnings once, on standard error as one line each; alerts also go up on
// the screen for a few seconds, drawn over everything in the frame picture.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/components/animator.h"
#include "engine/picture/picture_builder.h"
#include "test_world_fixture.h"

using namespace engine;
using test_support::world_fixture;

namespace {

// Counts the lines that contain the text, so a line that has it twice still counts once.
long count_of(const std::vector<std::string>& lines, const std::string& part) {
  return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

TEST(Warnings, AStringThatReachesNothingIsSaidOnceWithTheObjectsPath) {
  world_fixture f;
  ASSERT_EQ(f.add(R"({"objects": [{"name": "yard", "children": [{"name": "crate", "tag": "box",
      "components": {"probe": {}, "animator": {"int_params": {"dong_hua": 0}, "float_params": {"si_wang": 0},
                                               "transitions": ["open=1>rest"], "states": {"rest": ""}}}}]}]})"),
            "");
  object& crate = *f.scene().find("crate");
  auto& anim = *crate.get<animator>();
  testing::internal::CaptureStderr();
  // Three rounds repeat each mistake, so an expected count of 1 proves that repeats are silenced.
  for (int i = 0; i < 3; ++i) {
    deliver(crate, "ji_zhong");       // heard by the probe
    deliver(crate, "ji_zhong_typo");  // heard by nobody
    deliver(crate, "ping", 4);        // the probe's ping takes no number
    anim.set_int("dong_hua", 2);
    anim.set_int("open", 1);  // declared by its transition
    anim.set_int("dong_hau", 2);
    anim.set_float("si_wang", 1.0f);
    // Reading an undeclared parameter gives 0 and a warning; it does not fail.
    EXPECT_EQ(anim.get_float("si_wnag"), 0.0f);
    f.scene().find_by_tag("box");
    f.scene().find_by_tag("bxo");
    f.frames(1);
  }
  const std::string err = testing::internal::GetCapturedStderr();
  const auto& log = f.w->log.lines();
  struct said {
    const char* part;
    long times;
  };
  // Entries with 0 are correct uses that must stay silent. Their closing quote matters: "ji_zhong"
  // with the quote does not match the warning about "ji_zhong_typo".
  const said expected[] = {
      {"message \"ji_zhong_typo\" to \"yard/crate\": no component there takes it", 1},
      {"message \"ping\" with a number to \"yard/crate\"", 1},
      {"message \"ji_zhong\" ", 0},
      {"animator on \"yard/crate\": integer parameter \"dong_hau\" is declared nowhere", 1},
      {"animator on \"yard/crate\": float parameter \"si_wnag\" is declared nowhere", 1},
      {"parameter \"dong_hua\"", 0},
      {"parameter \"open\"", 0},
      {"parameter \"si_wang\"", 0},
      {"tag \"bxo\": no object carries it and nothing declares it", 1},
      {"tag \"box\"", 0},
  };
  for (const said& s : expected) {
    EXPECT_EQ(count_of(log, s.part), s.times) << s.part;
    // The log and standard error must agree: a warning found in one is found in the other, and a
    // silent use is in neither.
    EXPECT_EQ(err.find(s.part) != std::string::npos, s.times > 0) << s.part << "\n" << err;
  }
  // Standard error has one "sniper: " line for each.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 5) << err;
}

TEST(Warnings, ATagTheProgramDeclaresIsNoTypoWhereNoObjectCarriesIt) {
  engine::class_registry classes = test_support::registry();
  // The tag is declared on the registry before the world is built from it. No object in the scene
  // carries it, so the declaration alone has to keep both searches below silent.
  classes.declare_tag("guai_wu");
  engine::statics_registry statics;
  engine::world_config cfg;
  cfg.content_dir = test_support::content_dir();
  cfg.open_store = false;
  engine::world w(classes, statics, cfg);
  // Capture starts after the world is built, so only output from the two searches is checked.
  testing::internal::CaptureStderr();
  EXPECT_TRUE(w.current_scene().find_by_tag("guai_wu").empty());
  EXPECT_EQ(w.current_scene().find_first_by_tag("guai_wu"), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(Notices, AnAlertGoesUpOnTheScreenForAFewSecondsOverEverything) {
  world_fixture f;
  ASSERT_EQ(f.add(R"({"objects": [{"name": "label", "components": {"ui_rect": {"size": [300, 80]},
                                                                    "ui_text": {"text": "hello"}}}]})"),
            "");
  testing::internal::CaptureStderr();
  f.w->log.alert("progress was moved aside:\nsee progress.db.corrupt");
  const std::string err = testing::internal::GetCapturedStderr();
  // The line break inside the alert is written as a backslash and an n, which keeps the message on
  // one line. The notice on the screen shows the same escaped text.
  EXPECT_EQ(err, "sniper: progress was moved aside:\\nsee progress.db.corrupt\n");
  picture_builder builder;
  frame_picture picture;
  // Rebuilds the picture from the world on each call, so it must run again after the frames
  // advance. The notice has to be the last UI entry, since later entries are drawn over earlier
  // ones.
  const auto notice_shown = [&] {
    builder.fill(*f.w, picture);
    return !picture.ui.empty() && picture.ui.back().text == "progress was moved aside:\\nsee progress.db.corrupt";
  };
  f.frames(1);
  EXPECT_TRUE(notice_shown());
  EXPECT_EQ(picture.ui.front().text, "hello") << "the notice is drawn over the scene's own UI";
  // The notice is still up after 241 frames in all and gone after 361, so the test fixes its
  // lifetime only to within that span.
  f.frames(60 * 4);
  EXPECT_TRUE(notice_shown());
  f.frames(60 * 2);
  EXPECT_FALSE(notice_shown());
  // A plain log line stays out of the player's way.
  f.w->log.write("a line for the dump");
  f.frames(1);
  EXPECT_FALSE(notice_shown());
}

}  // namespace
