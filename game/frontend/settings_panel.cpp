#include "game/frontend/settings_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/scene/world.h"
#include "engine/services/settings_store.h"
#include "game/frontend/widget_helpers.h"
#include "game/state/dan_li.h"

namespace game {

namespace {
constexpr float sensitivity_step = 0.1f;
constexpr float volume_step = 0.1f;
constexpr float controls_size_step = 0.1f;

const char* scheme_name(bool touch) { return touch ? "触屏" : "键盘鼠标"; }

// Rounds to the nearest whole percent instead of cutting off, so a float just under 0.8 still
// reads 80%.
std::string percent(float v) { return std::to_string(static_cast<int>(std::lround(v * 100.0f))) + "%"; }
}  // namespace

void settings_panel::describe(engine::class_builder<settings_panel>& b) {
  b.field("panel", &settings_panel::panel)
      .field("value_texts", &settings_panel::value_texts)
      .op("open", &settings_panel::open)
      .op("close", &settings_panel::close)
      .op_int("change_look_sensitivity", &settings_panel::change_look_sensitivity)
      .op_int("change_scope_sensitivity", &settings_panel::change_scope_sensitivity)
      .op_int("change_volume", &settings_panel::change_volume)
      .op_int("change_controls_size", &settings_panel::change_controls_size)
      .op("toggle_invert_y", &settings_panel::toggle_invert_y)
      .op("toggle_controls", &settings_panel::toggle_controls)
      .op("toggle_left_handed", &settings_panel::toggle_left_handed)
      .op("toggle_window_mode", &settings_panel::toggle_window_mode);
}

void settings_panel::setup() { refresh(); }

// Refreshes before showing, so values changed elsewhere while the panel was hidden are up to date
// when it appears.
void settings_panel::open() {
  refresh();
  frontend::show(panel, true);
}

void settings_panel::close() { frontend::show(panel, false); }

void settings_panel::change_look_sensitivity(int steps) { change_number("look_sensitivity", steps, sensitivity_step); }
void settings_panel::change_scope_sensitivity(int steps) { change_number("scope_sensitivity", steps, sensitivity_step); }
void settings_panel::change_volume(int steps) { change_number("volume", steps, volume_step); }
void settings_panel::change_controls_size(int steps) { change_number("controls_size", steps, controls_size_step); }
void settings_panel::toggle_invert_y() { flip("invert_y", "true", "false"); }
void settings_panel::toggle_controls() {
  engine::settings_store& s = world().settings();
  if (!s.find("controls")) return;
  // From the scheme in play, which a command-line flag may have chosen over the file: the press
  // always changes what the player has in hand, and the file keeps the pick for the next start.
  dan_li::shou_ji_dian_nao = !dan_li::shou_ji_dian_nao;
  world().input.touch_scheme = dan_li::shou_ji_dian_nao;
  s.set("controls", dan_li::shou_ji_dian_nao ? "touch" : "desktop");
  changed();
}
void settings_panel::toggle_left_handed() { flip("left_handed", "true", "false"); }
void settings_panel::toggle_window_mode() { flip("window_mode", "windowed", "fullscreen"); }

// Moves a numeric setting by whole steps and keeps it within the key's own range. An unknown key
// returns before anything is written or saved.
void settings_panel::change_number(const std::string& key, int steps, float step) {
  engine::settings_store& s = world().settings();
  const engine::setting_key* k = s.find(key);
  if (!k) return;
  // Steps land on whole multiples of the step, so presses never drift by rounding; a value between
  // two (a hand-edited file, a range end) goes to the next one in the direction pressed.
  const float cells = s.number(key) / step;
  // With a step of 0.1, a value of 1.25 gives 12.5 cells: up starts from 12 and lands on 1.3, down
  // starts from 13 and lands on 1.2. The small tolerance matters when a division yields 11.9999
  // for 12; without it a press up would start from 11 and end where it began.
  const float now = (steps > 0 ? std::floor(cells + 1e-3f) : std::ceil(cells - 1e-3f)) * step;
  s.set_number(key, std::clamp(now + static_cast<float>(steps) * step, k->min, k->max));
  changed();
}

void settings_panel::flip(const std::string& key, const std::string& one, const std::string& other) {
  engine::settings_store& s = world().settings();
  if (!s.find(key)) return;
  s.set(key, s.text(key) == one ? other : one);
  changed();
}

void settings_panel::changed() {
  engine::settings_store& s = world().settings();
  if (const std::string err = s.save(); !err.empty()) world().log.alert("settings were not saved: " + err);
  refresh();
}

std::string settings_panel::shown_value(const engine::settings_store& s, const std::string& key) {
  if (key == "volume" || key == "controls_size") return percent(s.number(key));
  if (key == "invert_y" || key == "left_handed") return s.flag(key) ? "开" : "关";
  if (key == "controls") return scheme_name(s.text(key) != "desktop");
  if (key == "window_mode") return s.text(key) == "fullscreen" ? "全屏" : "窗口";
  return engine::format_setting_number(s.number(key));
}

void settings_panel::refresh() {
  const engine::settings_store& s = world().settings();
  for (const auto& [key, text] : value_texts)
    if (auto* t = text.get()) t->text = s.find(key) ? shown_value(s, key) : "";
  // The scheme shown is the one in play, whether the file or the command line chose it.
  if (const auto it = value_texts.find("controls"); it != value_texts.end())
    if (auto* t = it->second.get()) t->text = scheme_name(dan_li::shou_ji_dian_nao);
}

}  // namespace game
