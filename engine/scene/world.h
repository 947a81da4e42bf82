#pragma once
// The world: the current scene, the services every component shares, scene loading, and the frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/class_info.h"
#include "engine/scene/input_dispatch.h"
#include "engine/scene/scene.h"
#include "engine/core/screen_insets.h"
#include "engine/services/asset_library.h"
#include "engine/services/input_event.h"
#include "engine/services/input_sink.h"
#include "engine/services/input_state.h"
#include "engine/services/label_sink.h"
#include "engine/services/log_sink.h"
#include "engine/services/notice_board.h"
#include "engine/services/random_source.h"
#include "engine/services/settings_store.h"
#include "engine/services/statics_registry.h"
#include "engine/services/time_state.h"

namespace engine {

class kv_store;
class scene_load;
struct scene_document;

/// A change to a template's instance, expanded to plain data, before its objects are built.
using template_edit = std::function<void(nlohmann::ordered_json& instance)>;

struct world_config {
  std::string content_dir;       // the content/ folder
  std::string data_dir;          // the player's data directory; the store lives there
  std::uint32_t seed = 1;
  /// Headless runs: a scene load finishes at the start of the next frame, whatever the clock says.
  bool deterministic = true;
  bool open_store = true;
  std::string store_file = "progress.db";
  /// The player's settings, shared by every world of the process; nullptr gives the world its own
  /// store of the standard settings at their defaults, kept in memory only.
  settings_store* settings = nullptr;
};

/// The handle of a scene load: done flag and progress from 0 to 1. A load that failed is not done:
/// it reads failed, its progress stays where it stopped and error() says why.
class scene_load {
 public:
  bool done() const { return done_; }
  bool failed() const { return !error_.empty(); }
  float progress() const { return progress_; }
  const std::string& scene_name() const { return name_; }
  /// Why the load failed ("" while it runs and when it succeeded).
  const std::string& error() const { return error_; }

 private:
  friend class world;
  std::string name_;
  bool done_ = false;
  float progress_ = 0.0f;
  std::string error_;
};

class world final : public input_sink {
 public:
  world(const class_registry& classes, statics_registry& statics, world_config config);
  world(const world&) = delete;
  world& operator=(const world&) = delete;
  ~world();

  const class_registry& classes() const { return classes_; }
  statics_registry& statics() { return statics_; }
  const world_config& config() const { return config_; }

  time_state time;
  input_state input;
  random_source random;
  log_sink log;
  /// What the player must know, shown on the screen for a few seconds (the log's alerts).
  notice_board notices;
  /// The part of the canvas the screen shows (see canvas_view_for): the window sets it from its
  /// shape each frame; headless it is the 1920x1080 reference area.
  vec4 canvas_view{0.0f, 0.0f, 1920.0f, 1080.0f};
  /// The screen's safe area, as insets from the edges of canvas_view: the platform fills them where
  /// it reports a notch or rounded corners (none on a desktop, none headless). Touch controls keep
  /// inside it.
  screen_insets safe_insets;
  label_sink labels;
  asset_library assets;
  kv_store& store() { return *store_; }
  /// The player's settings: the game reads and changes them, the platform applies them.
  settings_store& settings() { return config_.settings ? *config_.settings : own_settings_; }

  scene& current_scene() { return *scene_; }
  /// Starts loading the named scene from content/scenes/; it replaces the current one when ready.
  std::shared_ptr<scene_load> load_scene(const std::string& name);
  /// Loads the named scene at once and makes it current; "" or the one-line reason it failed.
  std::string load_scene_now(const std::string& name);
  /// Whether a scene started by load_scene is still on its way.
  bool loading() const { return pending_ != nullptr; }
  /// Adds the objects of a content file (a level group) to the current scene; "" or the reason.
  std::string add_group(const std::string& content_path);
  /// Makes an instance of content/templates/NAME.json in the current scene, under `parent` (nullptr:
  /// at the root), named as the template names itself; its components are set up before the next
  /// frame step. `edit`, if given, has the last word on the expanded instance before it is built.
  /// Returns the instance's root; an empty handle, with the one-line reason in `error`, when the
  /// template is unknown or broken or the parent is not a live object of the scene.
  obj_ref spawn(const std::string& template_name, object* parent, std::string& error,
                const template_edit& edit = {});
  /// The same, saying on the log why an instance could not be made.
  obj_ref spawn(const std::string& template_name, object* parent = nullptr);

  /// Queues an input event for the start of the next frame (platform and script alike).
  void queue_input(input_event e) override { queued_input_.push_back(std::move(e)); }
  const input_state& input_now() const override { return input; }
  void show_canvas(vec4 view, screen_insets safe) override {
    canvas_view = view;
    safe_insets = safe;
  }
  /// What waits for the next frame's first step, in order (for tools and tests).
  const std::vector<input_event>& queued_input() const { return queued_input_; }
  /// Turns the player's view for the script's look_at.
  void set_look_at_hook(look_at_hook hook) { dispatch_.look_at = std::move(hook); }
  /// The first queued event that could not be applied since the last call ("" if none); it and the
  /// rest of its frame's events were dropped.
  std::string take_input_error() { return std::exchange(input_error_, std::string()); }
  /// Says that content the current scene needs cannot be built (a level group its set-up makes):
  /// the line goes into the log, and the runner decides what follows (a headless run stops on it).
  void report_content_fault(std::string line);
  /// The first content fault reported since the last call ("" if none).
  std::string take_content_fault() { return std::exchange(content_fault_, std::string()); }

  /// One frame: queued input, scene swap, set-up, steps, labels, services, sweep. `dt` is the
  /// frame's time.
  void frame(float dt);

 private:
  struct pending_load;
  /// Builds a read scene beside the one in play: its objects and their fields, its colliders and
  /// its navigation mesh; nothing of the scene in play is touched. "" or why it cannot be made.
  std::string build_next(const std::string& name, const scene_document& doc, std::unique_ptr<scene>& next);
  /// Shows a built scene: its other components attach, the old scene goes, the new one walks and
  /// is set up.
  void install_scene(std::unique_ptr<scene> next);
  /// Moves the pending load on by what this frame may do; false once it has ended.
  bool advance_load(pending_load& p);

  const class_registry& classes_;
  statics_registry& statics_;
  world_config config_;
  std::unique_ptr<kv_store> store_;
  settings_store own_settings_;
  std::unique_ptr<scene> scene_;
  std::unique_ptr<pending_load> pending_;
  std::vector<input_event> queued_input_;
  input_dispatch dispatch_;
  std::string input_error_;
  std::string content_fault_;
};

}  // namespace engine
