#pragma once
// The player's files in the browser: the page keeps the home folder on IndexedDB (IDBFS); this
// writes a change through to it in the frame it is made, so a closed tab loses nothing saved.
#include <string>

namespace platform {

class browser_storage {
 public:
  /// Watches every file under `folder` (the persisted home folder).
  explicit browser_storage(std::string folder);
  /// Starts writing the folder to IndexedDB when a file in it changed since the last call (a save,
  /// the settings, a new key); cheap when nothing did.
  void sync_if_changed();

 private:
  std::string folder_;
  std::string last_;  // every file's path, size and time, as of the last sync
};

/// Whether the page runs on a device with a touch screen (a phone or a tablet).
bool device_has_touch();

/// Tells the page how many frames have been shown (Module.sniperFrames; the first one's time is
/// Module.sniperFirstFrameMs), for the page's tests and figures.
void report_frame(long long frames);

/// Tells the page that the game's run has ended with `code` (the test hook waits for it).
void report_run_end(int code);

}  // namespace platform
