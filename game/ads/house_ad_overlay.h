#pragma once
// The house advert on screen: a short clip of a sniper's shot over an opaque full-screen backdrop, a
// countdown, a skip button once the first seconds have run and a close button at the end. Its layout is
// content (the overlay group); it tells its video what the player did.
#include <memory>

#include "engine/scene/ui_widgets.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace game {

class house_ad_video;

class house_ad_overlay : public engine::component_of<house_ad_overlay> {
 public:
  static void describe(engine::class_builder<house_ad_overlay>& b);

  float clip_seconds = 6.0f;
  float skip_after_seconds = 3.0f;
  float elapsed = 0.0f;
  bool finished = false;
  engine::comp_ref<engine::ui_text> countdown;
  engine::obj_ref skip_button;
  engine::obj_ref close_button;
  /// The crosshair that sweeps onto the target during the clip.
  engine::obj_ref crosshair;
  engine::vec2 crosshair_from{-520.0f, -160.0f};
  engine::vec2 crosshair_to{260.0f, 40.0f};
  /// The target's figure: when the clip's shot lands its pictures turn red and it falls.
  engine::obj_ref target;

  /// The clip this overlay plays; set by the video when it shows.
  std::weak_ptr<house_ad_video> video;

  void setup() override;
  void step() override;
  /// Skip button.
  void skip();
  /// Close button.
  void close();
  /// Taps on the clip itself land here, so they never reach the buttons of the screen below.
  void hold() {}

 private:
  void land_shot();
  bool shot_landed_ = false;
};

}  // namespace game
