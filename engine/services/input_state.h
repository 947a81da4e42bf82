#pragma once
// The input of one frame: touches, mouse axes and buttons, keys, cursor lock. The platform (or a
// script) fills it before the frame; the engine clears the per-frame parts after it.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class touch_phase { began, moved, stationary, ended };

struct touch_point {
  int id = 0;
  vec2 position{0.0f};  // canvas pixels, 1920x1080 reference, origin bottom-left
  vec2 delta{0.0f};
  touch_phase phase = touch_phase::began;
};

class input_state {
 public:
  /// The touches of this frame, in the order fingers landed.
  const std::vector<touch_point>& touches() const { return touches_; }
  void touch_down(int id, vec2 position);
  void touch_move(int id, vec2 position);
  void touch_up(int id);

  /// "Mouse X" or "Mouse Y" movement this frame (0 for any other name).
  float axis(std::string_view name) const;
  void add_mouse_motion(vec2 d) { mouse_delta_ += d; }
  vec2 mouse_position() const { return mouse_position_; }
  void set_mouse_position(vec2 p) { mouse_position_ = p; }

  /// Mouse button held (0 left, 1 right, 2 middle); a button that went down this frame counts as
  /// held in it even if it came up again, so a quick click is one press, not none.
  bool mouse_held(int button) const;
  bool mouse_pressed(int button) const;   // went down this frame
  bool mouse_released(int button) const;  // went up this frame
  void mouse_down(int button);
  void mouse_up(int button);
  /// The left button's press in progress went down on a UI button: it is that button's click, not
  /// the game's, until the button goes down again elsewhere.
  bool left_press_on_button() const { return left_press_on_button_; }
  void set_left_press_on_button(bool on_button) { left_press_on_button_ = on_button; }

  /// Key held; names are upper-case letters, digits and words like "Space", "Escape", "LeftShift".
  /// As with the buttons, a key that went down this frame counts as held in it.
  bool key_held(std::string_view key) const;
  bool key_pressed(std::string_view key) const;  // went down this frame
  bool key_released(std::string_view key) const;
  void key_down(std::string key);
  void key_up(const std::string& key);
  /// A key that went down in the frame just ended: for what runs between frames (the presenter's
  /// screenshot key), after the frame's own edges are spent.
  bool key_pressed_last_frame(std::string_view key) const;

  /// Lifts every finger and lets go of every button and key (their ups will never come).
  void release_all();

  bool cursor_locked = false;
  /// The control scheme in play: fingers (the mouse as one) in the touch scheme, mouse look,
  /// buttons and keys in the desktop one. Set at start and by the settings panel; the platform maps
  /// its events by it.
  bool touch_scheme = true;
  /// How far the view turns for a unit of hand movement, against the view without the scope; the
  /// game lowers it while a scope narrows the view, and the platform scales the mouse by it.
  float look_scale = 1.0f;
  /// The game's view is through a scope: the platform applies the player's scope sensitivity.
  bool look_through_scope = false;
  /// Scroll wheel movement this frame.
  float scroll = 0.0f;

  /// Ends the frame: lifted fingers go, moved ones become stationary, per-frame edges clear.
  void end_frame();

 private:
  std::vector<touch_point> touches_;
  vec2 mouse_delta_{0.0f};
  vec2 mouse_position_{0.0f};
  bool held_[3] = {false, false, false};
  bool pressed_[3] = {false, false, false};
  bool released_[3] = {false, false, false};
  bool left_press_on_button_ = false;
  std::set<std::string, std::less<>> keys_held_;
  std::set<std::string, std::less<>> keys_pressed_;
  std::set<std::string, std::less<>> keys_pressed_last_frame_;
  std::set<std::string, std::less<>> keys_released_;
};

}  // namespace engine
