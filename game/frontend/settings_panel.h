#pragma once
// The menu's settings panel: look and scope sensitivity, invert Y, volume, the control scheme, the
// size of the on-screen controls, the left-handed touch layout and the window mode. Every change
// applies at once (the platform follows the settings) and is written to the settings file.
#include <map>
#include <string>

#include "engine/scene/ui_widgets.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace engine {
class settings_store;
}

namespace game {

class settings_panel : public engine::component_of<settings_panel> {
 public:
  static void describe(engine::class_builder<settings_panel>& b);

  /// The panel shown by open() and hidden by close().
  engine::obj_ref panel;
  /// The text showing each setting's value, by setting name.
  std::map<std::string, engine::comp_ref<engine::ui_text>> value_texts;

  void setup() override;

  void open();
  void close();
  void change_look_sensitivity(int steps);
  void change_scope_sensitivity(int steps);
  void change_volume(int steps);
  void change_controls_size(int steps);
  void toggle_invert_y();
  void toggle_controls();
  void toggle_left_handed();
  void toggle_window_mode();

  /// Every value text from the current settings.
  void refresh();
  /// A setting's value as the file holds it, written as the panel writes it ("1.2", "80%", "开",
  /// "触屏"...). The panel shows the control scheme in play instead, which a flag may have chosen.
  static std::string shown_value(const engine::settings_store& s, const std::string& key);

 private:
  void change_number(const std::string& key, int steps, float step);
  void flip(const std::string& key, const std::string& one, const std::string& other);
  void changed();
};

}  // namespace game
