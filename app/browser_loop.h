#pragma once
// The game in a web page: the browser calls back once a display frame (requestAnimationFrame), and
// each call runs one frame of the engine's own run loop.
#include <optional>
#include <string>

namespace engine {
class input_source;
class presenter;
}  // namespace engine

namespace app {

class game_run;

/// Hands the frames to the browser and never returns to the caller: what it holds on its stack
/// stays alive for the page's life. When the frames end, the dump is written and the page is told
/// the exit code.
int run_in_browser(game_run& run, engine::input_source& input, engine::presenter& out,
                   std::optional<long long> frames, const std::string& dump_file);

}  // namespace app
