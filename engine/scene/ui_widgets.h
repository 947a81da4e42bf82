#pragma once
// UI widgets as state: texts, images with a fill amount, buttons bound to a component operation by
// name, text inputs. The platform draws them over the 3D view and hit-tests the buttons.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object_ref.h"

namespace engine {

class ui_text : public component_of<ui_text> {
 public:
  static void describe(class_builder<ui_text>& b);
  std::string text;
  vec4 color{1.0f};
  int font_size = 36;
  std::string align = "center";  // "left", "center", "right"
  std::string validate() const override;
};

class ui_image : public component_of<ui_image> {
 public:
  static void describe(class_builder<ui_image>& b);
  std::string picture;  // a named picture ("crosshair", "scope", "circle") or "" for a flat colour
  vec4 color{1.0f};
  /// 0 to 1: how much of the image shows (bars, the fire button's interval ring).
  float fill_amount = 1.0f;
  std::string fill = "none";  // "none", "horizontal", "vertical", "radial"
  std::string validate() const override;
};

class ui_button : public component_of<ui_button> {
 public:
  static void describe(class_builder<ui_button>& b);
  /// "CLASS.operation" run when the button is pressed; "CLASS.operation(N)" passes the whole number N.
  std::string operation;
  /// The object whose component runs it; none: the first component of CLASS in the scene.
  obj_ref target;
  bool interactable = true;
  int press_count = 0;
  /// Runs the bound operation; false when nothing could run it.
  bool press();
  std::string validate() const override;

 private:
  void press_op() { press(); }
};

class ui_input : public component_of<ui_input> {
 public:
  static void describe(class_builder<ui_input>& b);
  std::string text;
  std::string placeholder;
  int max_length = 64;
  /// Replaces the text (cut to max_length characters).
  void set_text(const std::string& t);
};

/// Where the notices go up in this scene (the first shown one): they stack down from its rectangle's
/// top, each as wide as it, newest lowest, clear of the HUD around it. A scene without one shows
/// them at the top centre of the screen.
class ui_notice_area : public component_of<ui_notice_area> {
 public:
  static void describe(class_builder<ui_notice_area>& b);
};

/// The topmost shown, interactable button under a canvas point (the one drawn last), or nullptr.
ui_button* button_at(const scene& s, vec2 canvas_point);

}  // namespace engine
