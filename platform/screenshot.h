#pragma once
// Screenshots: the bound framebuffer read back and written as a PNG.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

/// RGB pixels of the bound framebuffer, top row first.
std::vector<std::uint8_t> read_framebuffer(int width, int height);
/// Writes RGB pixels (top row first) as a PNG; "" or the reason it failed. Creates missing folders.
std::string write_png(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb);
/// "screenshot-YYYYmmdd-HHMMSS-mmm.png" for now, local time.
std::string timestamped_screenshot_name();

}  // namespace platform
