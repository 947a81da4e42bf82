#pragma once
// Counting and cutting UTF-8 text by characters (code points), for texts that type themselves out.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// The number of code points in `text` (every byte that does not continue a sequence starts one).
inline std::size_t utf8_length(std::string_view text) {
  std::size_t n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

/// The first `count` code points of `text` (all of it if it has fewer).
inline std::string utf8_prefix(std::string_view text, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if ((c & 0xC0) != 0x80) {
      if (seen == count) return std::string(text.substr(0, i));
      ++seen;
    }
  }
  return std::string(text);
}

}  // namespace engine
