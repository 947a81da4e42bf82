#pragma once
// UTF-8 text to code points.
#include <string_view>
#include <vector>

namespace platform {

/// The code points of `text`; a malformed or truncated sequence gives U+FFFD and decoding goes on
/// at the next byte.
std::vector<char32_t> decode_utf8(std::string_view text);

}  // namespace platform
