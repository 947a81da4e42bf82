#pragma once
// Screenshots: the bound framebuffer read back and written as a PNG.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

/// RGB pixels of the bound framebuffer, top row first.
std::vector<std::uint8_t> read_framebuffer(int width, int height);
/// Where a screenshot goes: a file the player named, or one of the game's own in its folder (made
/// anew, in a real folder, never through a symbolic link).
enum class shot_file { named, game_folder };
/// Writes RGB pixels (top row first) as a PNG; "" or the reason it failed. Creates missing folders.
std::string write_png(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb,
                      shot_file where = shot_file::named);
/// "screenshot-YYYYmmdd-HHMMSS-mmm.png" for now, local time.
std::string timestamped_screenshot_name();

}  // namespace platform
