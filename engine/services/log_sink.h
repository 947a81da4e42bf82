#pragma once
// Log output: every line is kept for the state dump. Warnings also go to standard error, one line
// each; alerts, the ones a player must know about, also go up on the screen as notices.
#include <set>
#include <string>
#include <vector>

namespace engine {

class notice_board;

class log_sink {
 public:
  /// Writes one line for the dump only; bytes that are not UTF-8 are kept as "\xNN" text.
  void write(std::string line);
  /// Writes one line and says it on standard error ("sniper: LINE").
  void warn(std::string line);
  /// A warning the player must see: also shown on the screen for a few seconds.
  void alert(std::string line);
  /// A warning given once per run, however often its cause comes back (a typo in content that a
  /// component trips over every frame).
  void warn_once(std::string line);
  const std::vector<std::string>& lines() const { return lines_; }
  bool echo_to_stderr = false;
  /// Where alerts go up; none: they are only warnings.
  notice_board* notices = nullptr;

 private:
  std::vector<std::string> lines_;
  std::set<std::string> warned_;
};

/// A number naming the calling thread, stable for the thread's life: 1 for the thread that started the
/// program, then 2, 3, ... for the others in the order they first ask.
unsigned long long current_thread_id();

/// The text with its control characters written as escapes (\n, \x1b), so it prints as one line.
std::string one_line(const std::string& text);

}  // namespace engine
