#pragma once
// A TrueType font (face of a .ttf or .ttc) whose glyphs are rasterised on first use into one
// single-channel texture. The atlas keeps a white block at its origin for solid UI quads.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <memory>
#include <vector>

struct stbtt_fontinfo;

namespace platform {

struct glyph {
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // atlas texture coordinates
  int width = 0, height = 0;             // bitmap pixels
  int x_offset = 0, y_offset = 0;        // from the pen on the baseline to the bitmap's top-left, y down
  float advance = 0;                     // pixels
};

/// Where the game looks for a CJK font: `--font`'s file, else fontconfig's match for the WenQuanYi
/// Micro Hei face, else the file fonts-wqy-microhei installs. "" if none exists.
std::string find_font_file(const std::string& requested);

class font_atlas {
 public:
  font_atlas();
  font_atlas(const font_atlas&) = delete;
  font_atlas& operator=(const font_atlas&) = delete;
  ~font_atlas();

  /// Creates the texture (needs a GL context); a font can be loaded later or never.
  void init_texture();
  /// Reads face 0 of the font file; "" or the reason.
  std::string load(const std::string& path);
  bool has_font() const { return !data_.empty(); }
  /// The glyph of `codepoint` at `pixel_size`, rasterised now if new; nullptr without a font.
  const glyph* find(char32_t codepoint, int pixel_size);
  /// Ascent and descent (negative) in pixels, and the scale, at a pixel size.
  float ascent(int pixel_size) const;
  float descent(int pixel_size) const;
  /// Binds the atlas texture to unit 0.
  void bind() const;
  /// Texture coordinates inside the white block.
  float white_u() const { return white_; }
  float white_v() const { return white_; }
  /// True once since the atlas last filled up and was cleared (callers drop what they cached).
  bool take_cleared() { return std::exchange(cleared_, false); }

 private:
  bool place(int w, int h, int& x, int& y);
  void reset_packing();
  std::vector<unsigned char> data_;
  std::unique_ptr<stbtt_fontinfo> info_;
  std::map<std::pair<char32_t, int>, glyph> glyphs_;
  unsigned texture_ = 0;
  static constexpr int size_ = 1024;
  int shelf_x_ = 0, shelf_y_ = 0, shelf_h_ = 0;
  float white_ = 0;
  bool cleared_ = false;
};

}  // namespace platform
