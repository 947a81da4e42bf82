// The run loop every run steps, the window's and the headless runner's: the frame ends with its
// picture filled from the world as the frame left it, and that picture is what the presenter gets.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/components/engine_classes.h"
#include "engine/components/rigid_body.h"
#include "engine/components/visual.h"
#include "engine/core/object.h"
#include "engine/picture/frame_picture.h"
#include "engine/runner/input_source.h"
#include "engine/runner/presenter.h"
#include "engine/runner/run_loop.h"
#include "engine/scene/camera.h"
#include "engine/scene/collider.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace {

class no_input final : public engine::input_source {
 public:
  bool gather(engine::input_sink&, long long) override { return true; }
};

// Notes, for every frame it is given, whether the picture shows the world as it stands then.
class recording_presenter final : public engine::presenter {
 public:
  explicit recording_presenter(const engine::object& falling) : falling_(falling) {}
  bool present(const engine::frame_picture& picture, long long frame, float) override {
    frames.push_back(frame);
    cameras.push_back(picture.camera.present);
    const bool drawn = picture.items.size() == 1 && picture.items[0].key == falling_.id();
    heights.push_back(drawn ? picture.items[0].world[3].y : -1.0f);
    true_heights.push_back(falling_.position().y);
    return true;
  }
  std::vector<long long> frames;
  std::vector<bool> cameras;
  std::vector<float> heights;       // the falling box's height as drawn
  std::vector<float> true_heights;  // and where it is

 private:
  const engine::object& falling_;
};

TEST(RunLoop, EveryFrameEndsWithThePictureOfTheWorldAsItLeftIt) {
  engine::class_registry classes;
  engine::register_engine_classes(classes);
  engine::statics_registry statics;
  engine::world_config cfg;
  cfg.content_dir = SNIPER_CONTENT_DIR;
  cfg.open_store = false;
  engine::world w(classes, statics, cfg);
  engine::scene& s = w.current_scene();
  s.create("camera").add<engine::camera>().main = true;
  // A falling body moves in the frame's last step before the picture, so a picture filled any
  // earlier in the frame (or left from the frame before) draws it where it no longer is.
  engine::object& box = s.create("box");
  box.set_position({0, 50, 10});
  box.add<engine::collider>();
  box.add<engine::rigid_body>();
  box.add<engine::visual>();

  no_input input;
  recording_presenter out(box);
  engine::run_options options;
  options.frames = 4;
  const engine::run_result r = engine::run(w, input, out, options);
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.frames, 4);
  EXPECT_EQ(out.frames, (std::vector<long long>{0, 1, 2, 3}));
  EXPECT_EQ(out.cameras, std::vector<bool>(4, true));
  ASSERT_EQ(out.heights.size(), 4u);
  for (std::size_t i = 0; i < out.heights.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(out.heights[i], out.true_heights[i]);
  }
  EXPECT_LT(out.true_heights[3], out.true_heights[1]) << "the box falls, so a stale picture would show";
}

}  // namespace
