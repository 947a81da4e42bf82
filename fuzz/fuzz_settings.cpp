// libFuzzer entry: any bytes as the settings file must read, report one line per problem and write
// back text that reads again the same way, never crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/services/settings_store.h"
#include "engine/services/standard_settings.h"
#include "game/game_classes.h"

namespace {
engine::settings_store fresh() {
  engine::settings_store s;
  engine::define_standard_settings(s);
  game::define_settings(s);
  return s;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::settings_store s = fresh();
  for (const std::string& problem : s.read_text(text))
    if (problem.find('\n') != std::string::npos) std::abort();
  // What the game writes back, it must read back to the same values.
  const std::string written = s.write_text();
  engine::settings_store again = fresh();
  again.read_text(written);
  for (const auto& key : s.keys())
    if (s.text(key.name) != again.text(key.name)) std::abort();
  return 0;
}
