#include "app/browser_loop.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

#include "app/game_run.h"
#include "engine/runner/run_loop.h"
#include "platform/web/browser_storage.h"

namespace app {

namespace {

struct browser_run {
  game_run* run = nullptr;
  std::string dump_file;
  std::unique_ptr<engine::frame_loop> loop;
  std::unique_ptr<platform::browser_storage> storage;
};

void step(void* arg) {
  auto& b = *static_cast<browser_run*>(arg);
  const bool more = b.loop->next();
  // A save made in this frame reaches the browser's storage now, not when the tab closes.
  b.storage->sync_if_changed();
  platform::report_frame(b.loop->result().frames);
  if (more) return;
  emscripten_cancel_main_loop();
  const int code = b.run->finish(b.loop->result(), b.dump_file);
  b.storage->sync_if_changed();
  platform::report_run_end(code);
}

}  // namespace

int run_in_browser(game_run& run, engine::input_source& input, engine::presenter& out,
                   std::optional<long long> frames, const std::string& dump_file) {
  static browser_run b;
  b.run = &run;
  b.dump_file = dump_file;
  b.loop = std::make_unique<engine::frame_loop>(run.world(), input, out, run.options(frames));
  const char* home = std::getenv("HOME");
  b.storage = std::make_unique<platform::browser_storage>(home ? home : "/home/web_user");
  // 0 frames a second: the browser's own display rate; simulating an infinite loop keeps this
  // call's callers (and what their stacks hold) from returning.
  emscripten_set_main_loop_arg(step, &b, 0, true);
  return 0;
}

}  // namespace app
