// libFuzzer entry: any bytes as a scene file must load or fail with a message, never crash. The
// scene may use every class of the engine and the game, and the shipped templates.
#include "fuzz/game_scene_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  (void)fuzz_support::load_game_scene(SNIPER_CONTENT_DIR, text);
  return 0;
}
