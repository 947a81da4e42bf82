#include "engine/services/log_sink.h"

#include "engine/core/utf8_text.h"

#include <atomic>
#include <cstdio>
#include <thread>

#include <fmt/format.h>

#include "engine/services/notice_board.h"

namespace engine {

void log_sink::write(std::string line) {
  // A line naming a path in another encoding must still reach the dump, which holds only UTF-8.
  line = printable_utf8(line);
  if (echo_to_stderr) std::fprintf(stderr, "%s\n", one_line(line).c_str());
  // Bounded, so a component that logs every frame cannot eat the memory of a long session.
  if (lines_.size() >= 10000) lines_.erase(lines_.begin(), lines_.begin() + 1000);
  lines_.push_back(std::move(line));
}

void log_sink::warn(std::string line) {
  if (!echo_to_stderr) std::fprintf(stderr, "sniper: %s\n", one_line(line).c_str());
  write(std::move(line));
}

void log_sink::alert(std::string line) {
  if (notices) notices->post(one_line(line));
  warn(std::move(line));
}

void log_sink::warn_once(std::string line) {
  if (warned_.insert(line).second) warn(std::move(line));
}

namespace {
// Threads are numbered as the game sees them, not by the system's handles, which change from run to
// run: the thread that starts the program (it runs this before main) is 1, the others 2, 3, ... in
// the order they first ask. So a value that holds a thread's number is the same in every run.
const std::thread::id program_thread = std::this_thread::get_id();
std::atomic<unsigned long long> next_thread_number{2};
}  // namespace

unsigned long long current_thread_id() {
  if (std::this_thread::get_id() == program_thread) return 1;
  thread_local const unsigned long long number = next_thread_number++;
  return number;
}

std::string one_line(const std::string& text) {
  std::string out;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else if (c == '\t') out += "\\t";
    else if (c < 0x20 || c == 0x7f) out += fmt::format("\\x{:02x}", c);
    else out += ch;
  }
  return out;
}

}  // namespace engine
