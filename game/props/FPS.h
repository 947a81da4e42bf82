#pragma once
// The frame counter: fixes the target frame rate at 60 and draws the measured rate in the corner.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class FPS : public engine::component_of<FPS> {
 public:
  static void describe(engine::class_builder<FPS>& b);

  float m_lastUpdateShowTime = 0.0f;
  float m_updateTime = 0.05f;
  int m_frames = 0;
  float m_FPS = 0.0f;
  engine::vec4 m_fps{0.0f, 0.0f, 50.0f, 50.0f};
  int m_style_font_size = 50;
  engine::vec4 m_style_color{1.0f, 0.0f, 0.0f, 1.0f};

  void on_attach() override;
  void setup() override;
  void step() override;
  void draw_labels(engine::label_sink& labels) override;
};

}  // namespace game
