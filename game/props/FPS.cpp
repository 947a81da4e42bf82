/*
 * Measures the frame rate by counting steps over a short window of real time and shows the latest
 * result as a label. Attaching also sets the engine's target rate, which the motions counted in
 * frames depend on.
 */
#include "game/props/FPS.h"

#include <cmath>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/world.h"
#include "engine/services/label_sink.h"

namespace game {

void FPS::describe(engine::class_builder<FPS>& b) {
  b.field("m_lastUpdateShowTime", &FPS::m_lastUpdateShowTime)
      .field("m_updateTime", &FPS::m_updateTime)
      .field("m_frames", &FPS::m_frames)
      .field("m_FPS", &FPS::m_FPS)
      .field("m_fps", &FPS::m_fps)
      .field("m_style_font_size", &FPS::m_style_font_size)
      .field("m_style_color", &FPS::m_style_color);
}

// Before any set-up of the scene: motions that advance per frame assume 60 frames a second.
void FPS::on_attach() { world().time.target_frame_rate = 60; }

void FPS::setup() {
  m_lastUpdateShowTime = static_cast<float>(world().time.real_time);
  m_fps = engine::vec4(0.0f, 0.0f, 50.0f, 50.0f);
  m_style_font_size = 50;
  m_style_color = engine::vec4(1.0f, 0.0f, 0.0f, 1.0f);
}

void FPS::step() {
  ++m_frames;
  const auto now = static_cast<float>(world().time.real_time);
  if (now - m_lastUpdateShowTime >= m_updateTime) {
    // Divides by the time that really passed, not by m_updateTime, because a window ends on the
    // first frame past its limit: 4 frames in 0.08 s give 50.
    m_FPS = static_cast<float>(m_frames) / (now - m_lastUpdateShowTime);
    m_frames = 0;
    m_lastUpdateShowTime = now;
  }
}

void FPS::draw_labels(engine::label_sink& labels) {
  // The fraction is cut off, not rounded: 59.9 shows as 59.
  labels.add(m_fps, "FPS: " + std::to_string(engine::to_int_toward_zero(m_FPS)), m_style_color, m_style_font_size);
}

}  // namespace game
