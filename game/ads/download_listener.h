#pragma once
// The download of an advertised app, as a service reports it ("idle", "active", "paused", "failed",
// "finished", "installed"). A service may call it on any thread.
#include <string>

namespace game {

class download_listener {
 public:
  virtual ~download_listener() = default;
  virtual void on_download_event(const std::string& event, long long total_bytes, long long current_bytes,
                                 const std::string& file_name, const std::string& app_name) = 0;
};

}  // namespace game
