#include "engine/services/log_sink.h"

#include <cstdio>
#include <functional>
#include <thread>

namespace engine {

void log_sink::write(std::string line) {
  if (echo_to_stderr) std::fprintf(stderr, "%s\n", line.c_str());
  // Bounded, so a component that logs every frame cannot eat the memory of a long session.
  if (lines_.size() >= 10000) lines_.erase(lines_.begin(), lines_.begin() + 1000);
  lines_.push_back(std::move(line));
}

unsigned long long current_thread_id() {
  return static_cast<unsigned long long>(std::hash<std::thread::id>{}(std::this_thread::get_id()));
}

}  // namespace engine
