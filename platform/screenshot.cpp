/*
 * Reads the bound framebuffer back, encodes it as a PNG in memory and hands the finished bytes to
 * the storage helpers. Between the steps the image is tightly packed RGB, three bytes a pixel, so
 * the writer must get the same width and height as the reader. Reading needs a current GL context
 * and leaves the pack alignment at 1.
 */
#include "platform/screenshot.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "platform/gl_api.h"
#include <stb_image_write.h>

#include "engine/storage/private_files.h"

namespace platform {

std::vector<std::uint8_t> read_framebuffer(int width, int height) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 3);
  // GL's default alignment of 4 would pad rows: 5 pixels take 15 bytes but would be stored as 16,
  // running past the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  // GL's rows run bottom-up; image files run top-down.
  const std::size_t row = static_cast<std::size_t>(width) * 3;
  std::vector<std::uint8_t> line(row);
  // Stops at the middle so no pair is swapped back; with height 5, rows 0/4 and 1/3 swap and row 2
  // stays.
  for (int y = 0; y < height / 2; ++y) {
    std::uint8_t* a = pixels.data() + static_cast<std::size_t>(y) * row;
    std::uint8_t* b = pixels.data() + static_cast<std::size_t>(height - 1 - y) * row;
    std::copy(a, a + row, line.data());
    std::copy(b, b + row, a);
    std::copy(line.data(), line.data() + row, b);
  }
  return pixels;
}

std::string write_png(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb,
                      shot_file where) {
  // The screenshots folder sits in the player's data folder: private like it, whatever the umask.
  const auto parent = std::filesystem::path(path).parent_path();
  // Only the game's own folder stops the save here; for a named file, a folder still missing shows
  // up as a write error below.
  if (where == shot_file::game_folder) {
    if (const std::string err = engine::make_own_folder(parent); !err.empty())
      return "cannot save a screenshot in \"" + parent.string() + "\" (" + err + ")";
  } else if (!parent.empty()) {
    (void)engine::make_private_directories(parent);
  }
  std::string png;
  // Captures nothing, so it converts to the plain function pointer stb needs; the string arrives
  // through `out`.
  const auto append = [](void* out, void* data, int size) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
  };
  if (!stbi_write_png_to_func(append, &png, width, height, 3, rgb.data(), width * 3)) return "cannot encode \"" + path + "\"";
  const std::string err = where == shot_file::game_folder ? engine::replace_file(path, png, 0644)
                                                          : engine::write_file_with_mode(path, png, 0644);
  if (!err.empty())
    return "cannot write \"" + path + "\" (" + err + ")";
  return "";
}

std::string timestamped_screenshot_name() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  // Taken from the same clock reading as the seconds, so the two agree; 1234567 ms leaves 567.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&t, &local);
  char buf[64];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  char name[96];
  std::snprintf(name, sizeof name, "screenshot-%s-%03d.png", buf, static_cast<int>(ms));
  return name;
}

}  // namespace platform
