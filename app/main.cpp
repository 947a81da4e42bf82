// The game: a window by default; `--headless` runs the same game without one, driven by a script.
#include <string>
#include <vector>

#include "app/game_runtime.h"
#include "app/headless_runner.h"
#include "app/run_flags.h"
#include "app/window_runner.h"

int main(int argc, char** argv) {
  app::run_flags flags;
  if (const auto code = app::read_run_flags(std::vector<std::string>(argv + 1, argv + argc), flags)) return *code;
  app::runtime rt;
  app::register_everything(rt);
  return flags.headless ? app::run_headless(rt, flags) : app::run_window(rt, flags);
}
