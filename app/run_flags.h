#pragma once
// The game's command line: one set of flags for the window and the headless runner, read once.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

struct run_flags {
  bool headless = false;
  std::string scene;  // "" until given: the window then opens its default
  std::optional<int> level;
  std::string controls;  // "touch", "desktop" or "" for the default
  std::string script_file;
  std::optional<long long> frames;  // headless default 600; the window runs until closed
  std::uint32_t seed = 1;
  std::string data_dir;
  std::string content_dir;  // "" finds the content beside the program
  std::string dump_file;
  std::vector<std::string> sets;  // NAME=VALUE, VALUE in JSON
  // The window's own.
  std::string resolution;
  bool fullscreen = false;
  std::string font;
  std::pair<long long, std::string> screenshot{0, ""};
  bool exit_after_screenshot = false;
  long long bench_frames = 0;
};

/// Reads the arguments (without the program name) into `out`. Returns the exit code when the run
/// ends here (help printed: 0; a bad flag or a flag that needs a window with --headless: its one-line
/// message on standard error and 2), else nothing.
std::optional<int> read_run_flags(const std::vector<std::string>& args, run_flags& out);

}  // namespace app
