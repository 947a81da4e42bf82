#include "app/error_line.h"

#include <cstdio>

#include <fmt/format.h>

namespace app {

std::string one_line(const std::string& text) {
  std::string out;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else if (c == '\t') out += "\\t";
    else if (c < 0x20 || c == 0x7f) out += fmt::format("\\x{:02x}", c);
    else out += ch;
  }
  return out;
}

int fail(const std::string& message) {
  std::fprintf(stderr, "sniper: %s\n", one_line(message).c_str());
  return 2;
}

}  // namespace app
