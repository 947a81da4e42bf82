// The game: a window by default; `--headless` runs the same game without one, driven by a script.
#include <algorithm>
#include <string>
#include <vector>

#include "app/game_runtime.h"
#include "app/headless_runner.h"
#include "app/window_runner.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  app::runtime rt;
  app::register_everything(rt);
  if (std::find(args.begin(), args.end(), "--headless") != args.end()) return app::run_headless(rt, args);
  return app::run_window(rt, args);
}
