/*
 * Checks UTF-8 decoding to code points, including malformed input.
 */
#include <gtest/gtest.h>

#include "platform/utf8.h"

namespace {

TEST(Utf8, DecodesAndReplacesBadSequences) {
  struct row {
    const char* what;
    std::string text;
    std::vector<char32_t> expected;
  };
  // In the malformed rows each rejected byte gives its own U+FFFD and decoding resumes at the next
  // byte: E4 B8 without its third byte gives two, and the z after a stray 80 survives.
  const row rows[] = {
      {"ascii", "Hi 7", {U'H', U'i', U' ', U'7'}},
      {"chinese", "击中头部", {0x51FB, 0x4E2D, 0x5934, 0x90E8}},
      {"two and four bytes", "\xC3\xA9\xF0\x9F\x8E\xAF", {0xE9, 0x1F3AF}},
      {"truncated at the end", "a\xE4\xB8", {U'a', 0xFFFD, 0xFFFD}},
      {"stray continuation", "\x80z", {0xFFFD, U'z'}},
      {"overlong slash", "\xC0\xAF", {0xFFFD, 0xFFFD}},
      {"surrogate", "\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},
  };
  for (const row& r : rows) EXPECT_EQ(platform::decode_utf8(r.text), r.expected) << r.what;
}

}  // namespace
