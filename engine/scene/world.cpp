#include "engine/scene/world.h"

#include <chrono>
#include <future>

#include "engine/scene/scene_builder.h"
#include "engine/scene/scene_document.h"
#include "engine/services/standard_settings.h"
#include "engine/storage/kv_store.h"

namespace engine {

struct world::pending_load {
  std::shared_ptr<scene_load> handle;
  std::future<std::pair<std::string, scene_document>> parsed;  // read and expanded beside the frames
  std::unique_ptr<scene> next;  // built, for the frame that shows it
};

world::world(const class_registry& classes, statics_registry& statics, world_config config)
    : random(config.seed),
      assets(config.content_dir),
      classes_(classes),
      statics_(statics),
      config_(std::move(config)),
      store_(std::make_unique<kv_store>()),
      scene_(std::make_unique<scene>(*this, "")) {
  log.notices = &notices;
  if (!config_.settings) define_standard_settings(own_settings_);
  if (config_.open_store) {
    const std::string path = config_.data_dir + "/" + config_.store_file;
    if (!store_->open(path) || !store_->notice().empty()) log.alert(store_->notice());
  }
}

world::~world() {
  if (pending_ && pending_->parsed.valid()) pending_->parsed.wait();
  pending_.reset();
  scene_.reset();
}

std::shared_ptr<scene_load> world::load_scene(const std::string& name) {
  auto handle = std::make_shared<scene_load>();
  handle->name_ = name;
  if (pending_ && pending_->parsed.valid()) pending_->parsed.wait();
  pending_ = std::make_unique<pending_load>();
  pending_->handle = handle;
  const std::string content = config_.content_dir;
  // Reading and expanding run beside the frame. The objects are made on the main thread, where
  // the game's components expect to be made (the advert bridge takes its thread for the main one).
  pending_->parsed = std::async(std::launch::async, [content, name] {
    scene_document doc;
    std::string err = read_scene_document(content, "scenes/" + name + ".json", doc);
    return std::make_pair(std::move(err), std::move(doc));
  });
  return handle;
}

std::string world::build_next(const std::string& name, const scene_document& doc, std::unique_ptr<scene>& next) {
  next = std::make_unique<scene>(*this, name);
  std::string err = prepare_scene_objects(*next, doc, classes_);
  if (err.empty()) next->load_navigation();
  return err;
}

void world::install_scene(std::unique_ptr<scene> next) {
  next->attach_pending();
  // Only the statics survive: the old scene goes before the new one is set up.
  scene_.reset();
  scene_ = std::move(next);
  scene_->start_navigation();
  scene_->setup_pending();
}

std::string world::load_scene_now(const std::string& name) {
  scene_document doc;
  std::string err = read_scene_document(config_.content_dir, "scenes/" + name + ".json", doc);
  std::unique_ptr<scene> next;
  if (err.empty()) err = build_next(name, doc, next);
  if (err.empty()) install_scene(std::move(next));
  return err;
}

std::string world::add_group(const std::string& content_path) {
  scene_document doc;
  std::string err = read_scene_document(config_.content_dir, content_path, doc);
  if (err.empty()) err = build_scene_objects(*scene_, doc, classes_);
  return err;
}

void world::report_content_fault(std::string line) {
  log.write(line);
  if (content_fault_.empty()) content_fault_ = std::move(line);
}

obj_ref world::spawn(const std::string& template_name, object* parent, std::string& error, const template_edit& edit) {
  error.clear();
  if (parent && (&parent->owner_scene() != scene_.get() || parent->destroyed())) {
    error = "template \"" + template_name + "\": the parent \"" + parent->path() + "\" is not a live object of the scene";
    return {};
  }
  scene_document doc;
  error = read_template_instance(config_.content_dir, template_name, doc);
  if (error.empty() && edit) edit(doc.root["objects"][0]);
  std::vector<object*> made;
  if (error.empty()) error = build_scene_objects(*scene_, doc, classes_, &made, parent);
  if (!error.empty()) return {};
  return obj_ref(made.front());
}

obj_ref world::spawn(const std::string& template_name, object* parent) {
  std::string error;
  obj_ref made = spawn(template_name, parent, error);
  if (!made) log.warn("cannot make \"" + template_name + "\": " + error);
  return made;
}

bool world::advance_load(pending_load& p) {
  if (!p.next) {
    if (!config_.deterministic && p.parsed.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      p.handle->progress_ = 0.5f;
      return true;
    }
    auto [err, doc] = p.parsed.get();
    p.handle->progress_ = 0.9f;
    if (err.empty()) err = build_next(p.handle->name_, doc, p.next);
    if (!err.empty()) {
      p.handle->error_ = err;
      log.alert("scene load failed: " + err);
      return false;
    }
    // A window shows the built scene in the next frame, so that no one frame both builds a whole
    // scene and sets it up; a fixed-step run takes the change in one frame, so that it replays.
    if (!config_.deterministic) return true;
  }
  install_scene(std::move(p.next));
  p.handle->progress_ = 1.0f;
  p.handle->done_ = true;
  return false;
}

void world::frame(float dt) {
  time.delta = dt;
  // 1. The input queued since the last frame is applied in order, UI presses included, so game
  //    code never runs inside the platform's event handling.
  std::vector<input_event> events = std::exchange(queued_input_, {});
  for (const input_event& e : events) {
    std::string err = dispatch_.apply(*this, e);
    if (err.empty()) continue;
    if (input_error_.empty()) input_error_ = std::move(err);
    break;
  }
  // 2. A scene load moves on: a scene read beside the frames is built, and a built one replaces
  //    the scene and is set up (a window takes these in two frames, a fixed-step run in one). The
  //    load is held aside meanwhile: a set-up may start the next one.
  if (auto p = std::move(pending_); p && advance_load(*p) && !pending_) pending_ = std::move(p);
  // 3. Components created since the last frame are set up.
  scene_->setup_pending();
  // 4. Every active component's frame step, in creation order.
  scene_->step_components();
  // 5. Immediate-mode labels.
  labels.clear();
  scene_->draw_labels(labels);
  // 6. Animation, agents and bodies move, triggers fire, destroyed objects go.
  scene_->step_services(dt);
  scene_->sweep_destroyed();
  // The frame's input edges are spent; time moves on.
  input.end_frame();
  notices.step(dt);
  time.real_time += dt;
  ++time.frame_count;
}

}  // namespace engine
