// level_preview: a level seen from above, as a PNG, for whoever lays out a level or writes its
// walkthrough. It loads the scene and the level headless, as the game's runner does, lets a couple
// of frames pass so the level's manager has made the level's group, and draws what the scene holds.
//   level_preview --scene he_bian --level 3 [--out he_bian_03.png] [--size 1600] [--frames 2] [--whole]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/game_run.h"
#include "app/game_runtime.h"
#include "app/run_flags.h"
#include "app/start_flags.h"
#include "engine/scene/world.h"
#include "engine/runner/null_presenter.h"
#include "engine/runner/script_input.h"
#include "engine/services/log_sink.h"
#include "tools/levels/level_map.h"
#include "tools/levels/map_drawing.h"

namespace {

int refuse(const std::string& why) {
  std::fprintf(stderr, "level_preview: %s\n", engine::one_line(why).c_str());
  return 2;
}

/// A scratch folder for the run's store, gone with this object.
class scratch_folder {
 public:
  scratch_folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "level_preview-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~scratch_folder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  scratch_folder(const scratch_folder&) = delete;
  scratch_folder& operator=(const scratch_folder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

/// Holds back what the game writes on standard error while the level loads, so that a refusal is
/// one line; what was held is given back when the load went well.
class held_errors {
 public:
  held_errors() {
    std::fflush(stderr);
    file_ = std::tmpfile();
    saved_ = dup(2);
    if (file_ && saved_ >= 0) dup2(fileno(file_), 2);
  }
  ~held_errors() { release(false); }
  held_errors(const held_errors&) = delete;
  held_errors& operator=(const held_errors&) = delete;
  /// Standard error is itself again; with `pass_on` what was held is written to it.
  void release(bool pass_on) {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, 2);
    close(saved_);
    saved_ = -1;
    if (!file_) return;
    if (pass_on) {
      std::rewind(file_);
      char buf[4096];
      for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, file_)) > 0;) std::fwrite(buf, 1, n, stderr);
    }
    std::fclose(file_);
    file_ = nullptr;
  }

 private:
  std::FILE* file_ = nullptr;
  int saved_ = -1;
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Draws a level from above as a PNG: ground, walls, characters and their routes, cover points, "
               "watch radii, the rifle's post and where it may aim."};
  std::string scene, out, content_dir;
  int level = 0, size = 1600, frames = 2;
  bool whole = false;
  cli.add_option("--scene", scene, "the scene, as the game names it (he_bian, yao_shai, ...)")->required();
  cli.add_option("--level", level, "the level code")->required();
  cli.add_option("--out", out, "the PNG to write (default SCENE_LEVEL.png)");
  cli.add_option("--size", size, "pixels along the map's longer side")->check(CLI::Range(200, 8000));
  cli.add_option("--frames", frames, "frames to play before drawing (the characters walk meanwhile)")->check(CLI::Range(1, 100000));
  cli.add_flag("--whole", whole, "draw all the terrain, not only the ground round the level's characters");
  cli.add_option("--content-dir", content_dir, "the game's content/ folder (default: the one beside the program)");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    return refuse(e.what());
  }
  if (out.empty()) out = fmt::format("{}_{:02}.png", scene, level);

  scratch_folder data;
  if (data.path().empty()) return refuse("cannot make a scratch folder for the run's store");
  app::runtime rt;
  app::register_everything(rt);
  app::run_flags flags;
  flags.headless = true;
  flags.scene = scene;
  flags.level = level;
  flags.data_dir = data.path();
  flags.content_dir = content_dir;
  const app::start_flags statics{"touch", true, level, {}};
  app::game_run run(rt);
  held_errors held;
  if (const std::string err = run.open(flags, statics, scene); !err.empty()) {
    held.release(false);
    return refuse(err);
  }
  engine::script_input input(run.script());
  engine::null_presenter nothing;
  if (run.run(input, nothing, frames, "") != 0) {
    held.release(true);
    return refuse(fmt::format("{} level {} did not play its first frames", scene, level));
  }
  // What the game puts up for the player to see (a level that could not be made) is what went wrong.
  engine::world& w = run.world();
  if (!w.notices.shown().empty()) {
    held.release(false);
    return refuse(fmt::format("{} level {}: {}", scene, level, w.notices.shown().front().text));
  }
  held.release(true);
  if (w.current_scene().name() != scene)
    return refuse(fmt::format("{} level {} left for \"{}\"", scene, level, w.current_scene().name()));

  tools::level_map map;
  if (const std::string err = tools::read_level_map(w.current_scene(), size, whole, map); !err.empty())
    return refuse(fmt::format("{} level {}: {}", scene, level, err));
  const std::string title = fmt::format("{} level {}  ({:.2f} m a pixel, +z up)", scene, level, map.grid.metres_per_pixel);
  if (const std::string err = tools::draw_level_map(map, title).write_png(out); !err.empty()) return refuse(err);
  std::printf("wrote %s (%dx%d): %zu characters, %zu cover points, %zu props\n", out.c_str(), map.grid.width,
              map.grid.height, map.walkers.size(), map.cover_points.size(), map.props.size());
  return 0;
}
