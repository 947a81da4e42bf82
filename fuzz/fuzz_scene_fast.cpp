// libFuzzer entry, the fast form of the scene target: any bytes as a scene file must parse and build
// or fail with a message, never crash. One world serves every input and no navigation is baked, so
// it runs hundreds of times faster than fuzz_scene_loader, which builds and steps a whole world.
#include "fuzz/game_scene_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  (void)fuzz_support::build_game_scene(SNIPER_CONTENT_DIR, text);
  return 0;
}
