// ui_smoke FILE: opens a window, draws a scene built in code (a scope, a half-filled bar, a text, a
// particle burst) and checks pixels where each must show; writes the frame to FILE for a person to
// look at. Exit 0 when every check holds.
#include <cstdio>
#include <string>

#include "engine/scene/camera.h"
#include "engine/components/engine_classes.h"
#include "engine/components/particle_emitter.h"
#include "engine/scene/ui_rect.h"
#include "engine/scene/ui_widgets.h"
#include "engine/core/object.h"
#include "engine/scene/world.h"
#include "engine/picture/picture_builder.h"
#include "platform/screenshot.h"
#include "platform/window_session.h"

namespace {

// With anchors and pivot at zero, the position is the widget's lower left corner in canvas units.
// The pixel checks in main rely on this: the bar at (100, 100), 400 wide, spans x = 100 to 500.
engine::object& widget(engine::scene& s, const char* name, glm::vec2 position, glm::vec2 size) {
  engine::object& o = s.create(name);
  auto& r = o.add<engine::ui_rect>();
  r.anchor_min = r.anchor_max = glm::vec2(0.0f);
  r.pivot = glm::vec2(0.0f);
  r.anchored_position = position;
  r.size = size;
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: ui_smoke FILE\n");
    return 2;
  }
  engine::class_registry classes;
  engine::register_engine_classes(classes);
  engine::statics_registry statics;
  engine::world_config cfg;
  cfg.content_dir = SNIPER_CONTENT_DIR;
  cfg.open_store = false;
  engine::world w(classes, statics, cfg);
  engine::scene& s = w.current_scene();

  engine::object& cam = s.create("camera");
  cam.add<engine::camera>().main = true;
  engine::object& sparks = s.create("sparks");
  sparks.set_position(glm::vec3(0, 0, 6));
  auto& pe = sparks.add<engine::particle_emitter>();
  // With no steady emission the 40 particles of the burst are all there is. A lifetime of 5
  // seconds far outlasts the two world frames below, about 0.12 seconds together, so they are
  // still alive when the picture is drawn.
  pe.burst = 40, pe.emission_rate = 0, pe.lifetime = 5, pe.speed = 1, pe.size = 0.3f;
  pe.color = glm::vec4(1, 0.6f, 0.1f, 1);
  pe.play();

  widget(s, "scope", glm::vec2(0), engine::canvas_size).add<engine::ui_image>().picture = "scope";
  auto& bar = widget(s, "bar", glm::vec2(100, 100), glm::vec2(400, 40)).add<engine::ui_image>();
  bar.color = glm::vec4(1, 0, 0, 1), bar.fill = "horizontal", bar.fill_amount = 0.5f;
  widget(s, "panel", glm::vec2(1300, 100), glm::vec2(500, 120)).add<engine::ui_image>().color = glm::vec4(0, 0, 0.3f, 1);
  auto& text = widget(s, "label", glm::vec2(1300, 100), glm::vec2(500, 120)).add<engine::ui_text>();
  text.text = "击中头部 OK", text.font_size = 60;
  w.frame(1.0f / 60.0f);

  platform::session_options o;
  o.sound = false;
  platform::window_session session;
  // An empty string means the window opened. Failing here exits with 1, as a failed check does;
  // wrong usage exits with 2.
  if (const std::string err = session.open(o); !err.empty()) {
    std::fprintf(stderr, "ui_smoke: %s\n", err.c_str());
    return 1;
  }
  w.frame(0.1f);
  engine::picture_builder painter;
  engine::frame_picture picture;
  // The picture is filled after the world's frame and drawn from there, so it shows the particles
  // as that frame left them.
  painter.fill(w, picture);
  session.draw(picture, w.assets, 0.1f);
  const int width = session.width(), height = session.height();
  const auto px = platform::read_framebuffer(width, height);
  // Written before the checks, so that a frame which fails them can still be looked at.
  platform::write_png(argv[1], width, height, px);
  // Canvas point -> pixel (rows top-down).
  const auto at = [&](float cx, float cy) {
    const int x = static_cast<int>(cx / engine::canvas_size.x * static_cast<float>(width));
    const int y = height - 1 - static_cast<int>(cy / engine::canvas_size.y * static_cast<float>(height));
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
    return glm::ivec3(px[i], px[i + 1], px[i + 2]);
  };
  int failures = 0;
  // Counts a failure and goes on, so one run reports all the checks that fail.
  const auto check = [&](bool ok, const char* what, glm::ivec3 c) {
    if (!ok) {
      std::fprintf(stderr, "ui_smoke: %s (pixel %d %d %d)\n", what, c.x, c.y, c.z);
      ++failures;
    }
  };
  check(at(30, 1050) == glm::ivec3(0), "the scope's surround is black in the corner", at(30, 1050));
  // This point is about 248 units from the centre, well inside the circle's radius of 540.
  const glm::ivec3 inside = at(1150, 700);
  check(inside.x + inside.y + inside.z > 200, "the view shows inside the scope circle", inside);
  check(at(150, 120).x > 200 && at(150, 120).y < 50, "the filled half of the bar is red", at(150, 120));
  // Half of 400 filled from x = 100 ends at 300, so 150 and 450 lie clearly on either side.
  check(at(450, 120).x < 100, "the empty half of the bar is not drawn", at(450, 120));
  const glm::ivec3 centre = at(960, 540);
  int bright = 0;
  for (float x = 1300; x < 1800; x += 2)
    for (float y = 110; y < 210; y += 2)
      if (at(x, y).x > 200 && at(x, y).y > 200) ++bright;
  check(bright > 50, "the text shows white glyphs on its panel", glm::ivec3(bright));
  int orange = 0;
  for (float x = 660; x < 1260; x += 3)
    for (float y = 240; y < 840; y += 3)
      if (at(x, y).x > 180 && at(x, y).z < 120) ++orange;
  // No single pixel decides here, so the count is printed in place of the red value, followed by
  // the centre's red and green.
  check(orange > 20, "the particle burst shows", glm::ivec3(orange, centre.x, centre.y));
  return failures == 0 ? 0 : 1;
}
