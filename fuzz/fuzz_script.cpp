// libFuzzer entry: any bytes as a run script must parse or fail with one line, never crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/runner/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::script s;
  const std::string err = s.parse(text, "fuzz.jsonl");
  if (err.find('\n') != std::string::npos) std::abort();  // a message is one line
  return 0;
}
