// The game. Until the window exists every run is a headless run; with no arguments it plays the
// demo scene headless and prints the state dump.
#include <string>
#include <vector>

#include "app/game_runtime.h"
#include "app/headless_runner.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) args = {"--headless", "--scene", "demo", "--dump-state", "-"};
  app::runtime rt;
  app::register_everything(rt);
  return app::run_headless(rt, args);
}
