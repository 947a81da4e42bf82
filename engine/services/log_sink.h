#pragma once
// Log output: lines kept for the state dump and echoed to standard error if asked.
#include <string>
#include <vector>

namespace engine {

class log_sink {
 public:
  /// Writes one line.
  void write(std::string line);
  const std::vector<std::string>& lines() const { return lines_; }
  bool echo_to_stderr = false;

 private:
  std::vector<std::string> lines_;
};

/// A number naming the calling thread, stable for the thread's life.
unsigned long long current_thread_id();

}  // namespace engine
