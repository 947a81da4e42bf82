#include "platform/web/browser_storage.h"

#include <emscripten.h>

#include <filesystem>
#include <string>
#include <utility>

// The page's functions (platform/web/page_setup.js).
EM_JS(void, sniper_page_persist, (), { if (Module.sniperPersist) Module.sniperPersist(); });
EM_JS(int, sniper_page_has_touch, (), { return (navigator.maxTouchPoints > 0 || 'ontouchstart' in window) ? 1 : 0; });
EM_JS(void, sniper_page_frame, (double frames), {
  Module.sniperFrames = frames;
  if (frames == 1) Module.sniperFirstFrameMs = performance.now();
});
EM_JS(void, sniper_page_run_ended, (int code), { if (Module.sniperRunEnded) Module.sniperRunEnded(code); });

namespace platform {

namespace {

// Every file's path, size and modification time in one string: a save changes at least one of them.
std::string signature(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::string out;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code e;
    if (!it->is_regular_file(e)) continue;
    const auto size = it->file_size(e);
    const auto time = it->last_write_time(e).time_since_epoch().count();
    out += it->path().string() + '\t' + std::to_string(size) + '\t' + std::to_string(static_cast<long long>(time)) + '\n';
  }
  return out;
}

}  // namespace

browser_storage::browser_storage(std::string folder) : folder_(std::move(folder)), last_(signature(folder_)) {}

void browser_storage::sync_if_changed() {
  std::string now = signature(folder_);
  if (now == last_) return;
  last_ = std::move(now);
  // The page queues a sync behind one still running, so the last change always reaches IndexedDB.
  sniper_page_persist();
}

bool device_has_touch() {
  return sniper_page_has_touch() != 0;
}

void report_frame(long long frames) { sniper_page_frame(static_cast<double>(frames)); }

void report_run_end(int code) {
  sniper_page_run_ended(code);
}

}  // namespace platform
