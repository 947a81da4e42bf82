// libFuzzer entry: any bytes as a scene file must load or fail with a message, never crash.
#include "fuzz/scene_loader_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  (void)fuzz_support::load_one(std::string(SNIPER_TEST_DATA_DIR) + "/content", text);
  return 0;
}
