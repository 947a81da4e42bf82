// Story captions type, hold, rise and fade; the frame counter fixes 60 frames a second and labels
// the measured rate in whole numbers.
#include <gtest/gtest.h>

#include "engine/scene/ui_rect.h"
#include "engine/scene/ui_widgets.h"
#include "game/props/FPS.h"
#include "game/props/ju_qing_wen_zi.h"
#include "game_world_fixture.h"

using game_test::game_world;

namespace {

std::string caption_scene(const std::string& text, float start_y) {
  return R"({"objects": [{"name": "caption", "components": {"ui_rect": {"anchored_position": [0, )" +
         std::to_string(start_y) + R"(]}, "ui_text": {"color": [1, 1, 1, 1]}, "ju_qing_wen_zi": {"xian_shi_wen_zi": ")" +
         text + R"("}}}]})";
}

struct caption_view {
  engine::object* o;
  std::string text() const { return o->get<engine::ui_text>()->text; }
  float y() const { return o->get<engine::ui_rect>()->anchored_position.y; }
  float alpha() const { return o->get<engine::ui_text>()->color.w; }
};

TEST(Caption, TypesForTwoSecondsHoldsThenRisesFadingUntilThreeHundred) {
  game_world gw;
  const std::string text = "abcdefghijklmnopqrstuvwxyz0123";  // 30 characters
  ASSERT_EQ(gw.add(caption_scene(text, 0)), "");
  caption_view c{gw.scene().find("caption")};

  gw.frames(1);
  EXPECT_EQ(c.text(), "a");
  gw.frames(118);  // 1.98 s: one character still to come
  EXPECT_EQ(c.text().size(), 30u);
  gw.frames(1);  // 2 s: complete
  EXPECT_EQ(c.text(), text);

  gw.frames(89);  // 3.48 s: still holding, untouched
  EXPECT_EQ(c.y(), 0.0f);
  EXPECT_EQ(c.alpha(), 1.0f);
  gw.frames(2);  // past 3.5 s: rising and fading in green
  EXPECT_GT(c.y(), 0.0f);
  EXPECT_LT(c.alpha(), 1.0f);
  EXPECT_EQ(c.o->get<engine::ui_text>()->color.y, 1.0f);
  EXPECT_EQ(c.o->get<engine::ui_text>()->color.x, 0.0f);

  // 300 units at 50 a second: six seconds of rising, then it is gone.
  int frames_rising = 2;
  while (gw.scene().find("caption") && frames_rising < 400) {
    gw.frames(1);
    ++frames_rising;
  }
  EXPECT_EQ(gw.scene().find("caption"), nullptr);
  EXPECT_NEAR(frames_rising, 360, 2);
}

TEST(Caption, CountsCharactersNotBytes) {
  game_world gw;
  ASSERT_EQ(gw.add(caption_scene("击中头部一名敌人", 0)), "");
  caption_view c{gw.scene().find("caption")};
  gw.frames(5);  // a quarter character a frame: the second one shows in the fifth frame
  EXPECT_EQ(c.text(), "击中");
  gw.frames(60);
  EXPECT_EQ(c.text(), "击中头部一名敌人");
}

TEST(Caption, StartingAboveTheTopGoesRightAfterItsHold) {
  game_world gw;
  ASSERT_EQ(gw.add(caption_scene("ab", 320)), "");
  int frames = 0;
  while (gw.scene().find("caption") && frames < 400) {
    gw.frames(1);
    ++frames;
  }
  // 2 characters take 8 frames to type, the hold 90 more.
  EXPECT_NEAR(frames, 8 + 90, 2);
}

TEST(FrameCounter, FixesSixtyFramesASecondAndLabelsWholeNumbers) {
  game_world gw;
  EXPECT_EQ(gw.w->time.target_frame_rate, 60);  // from start-up, counter or not
  gw.w->time.target_frame_rate = -1;
  ASSERT_EQ(gw.add(R"({"objects": [{"name": "fps", "components": {"FPS": {}}}]})"), "");
  gw.frames(10);
  EXPECT_EQ(gw.w->time.target_frame_rate, 60);
  auto* counter = gw.scene().find("fps")->get<game::FPS>();
  EXPECT_NEAR(counter->m_FPS, 60.0f, 0.5f);
  counter->m_FPS = 59.7f;
  engine::label_sink labels;
  counter->draw_labels(labels);
  ASSERT_EQ(labels.labels().size(), 1u);
  EXPECT_EQ(labels.labels()[0].text, "FPS: 59");
  EXPECT_EQ(labels.labels()[0].size, 50);
  EXPECT_EQ(labels.labels()[0].color, engine::vec4(1, 0, 0, 1));
}

}  // namespace
