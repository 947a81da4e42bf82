/*
 * Finds a font file, loads it and draws its glyphs on demand into one single-channel texture. Each
 * glyph is cached by character and pixel size, so a repeated lookup costs no drawing. Glyphs are
 * packed on shelves, rows filled from left to right; when no shelf is left the packing and the
 * cache start over, which ends the validity of earlier glyph pointers and coordinates.
 * init_texture must run, with a GL context current, before glyphs are looked up.
 */
#include "platform/font_atlas.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/gl_api.h"
#include <stb_truetype.h>

namespace platform {

namespace {

// Goes through the shell with the pattern between single quotes, so the pattern must hold none
// itself. Without fc-match the output is empty and so is the result.
std::string fc_match(const char* pattern) {
  const std::string cmd = std::string("fc-match -f '%{file}' '") + pattern + "' 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return "";
  char buf[1024] = {};
  const std::size_t n = std::fread(buf, 1, sizeof buf - 1, p);
  pclose(p);
  return std::string(buf, n);
}
}  // namespace

std::string find_font_file(const std::string& requested) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // A requested path is final: if it is not a regular file the answer is "", with no fallback to
  // the default face.
  if (!requested.empty()) return fs::is_regular_file(requested, ec) ? requested : "";
  // fontconfig answers with its best substitute when the face is missing: accept only the real one.
  const std::string matched = fc_match("WenQuanYi Micro Hei");
  if (matched.find("wqy-microhei") != std::string::npos && fs::is_regular_file(matched, ec)) return matched;
  for (const char* known : {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc"})
    if (fs::is_regular_file(known, ec)) return known;
  return "";
}

font_atlas::font_atlas() = default;

font_atlas::~font_atlas() {
  if (texture_) glDeleteTextures(1, &texture_);
}

void font_atlas::init_texture() {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  // Uploading zeros gives texels no glyph has covered yet a defined, blank value.
  std::vector<unsigned char> zero(static_cast<std::size_t>(size_) * size_, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size_, size_, 0, GL_RED, GL_UNSIGNED_BYTE, zero.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // The white block that solid quads sample; its centre stays white under linear filtering.
  const unsigned char white[16] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 4, 4, GL_RED, GL_UNSIGNED_BYTE, white);
  // Pixel 2 is the middle of the 4-pixel block, so the filter's neighbours there, texels 1 and 2,
  // are both white.
  white_ = 2.0f / size_;
  reset_packing();
}

// Packing resumes at x 6, clear of the white block, which stays in the texture. The shelf height
// of 6 keeps the next shelf below the block too.
void font_atlas::reset_packing() {
  shelf_x_ = 6;
  shelf_y_ = 0;
  shelf_h_ = 6;
  glyphs_.clear();
}

std::string font_atlas::load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot read \"" + path + "\"";
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const int offset = stbtt_GetFontOffsetForIndex(bytes.data(), 0);
  if (offset < 0) return "\"" + path + "\" is not a TrueType font";
  auto info = std::make_unique<stbtt_fontinfo>();
  if (!stbtt_InitFont(info.get(), bytes.data(), offset)) return "\"" + path + "\" is not a TrueType font";
  // The members change only once both checks have passed, so a failed load leaves the previous
  // font in place.
  data_ = std::move(bytes);
  info_ = std::move(info);
  // The info points into the font bytes; after the move the buffer is the same allocation.
  return "";
}

float font_atlas::ascent(int px) const {
  if (!has_font()) return 0;
  int a = 0, d = 0, g = 0;
  stbtt_GetFontVMetrics(info_.get(), &a, &d, &g);
  return static_cast<float>(a) * stbtt_ScaleForPixelHeight(info_.get(), static_cast<float>(px));
}

float font_atlas::descent(int px) const {
  if (!has_font()) return 0;
  int a = 0, d = 0, g = 0;
  stbtt_GetFontVMetrics(info_.get(), &a, &d, &g);
  // stb_truetype reports descent as negative for parts below the baseline, and the sign is kept.
  return static_cast<float>(d) * stbtt_ScaleForPixelHeight(info_.get(), static_cast<float>(px));
}

// Leaves one pixel free after each glyph so that linear filtering does not blend neighbours. After
// a reset a 10 by 12 glyph lands at (6, 0), the next one on that shelf starts at x 17, and a
// following shelf would start at y 13.
bool font_atlas::place(int w, int h, int& x, int& y) {
  if (shelf_x_ + w + 1 > size_) {
    shelf_y_ += shelf_h_ + 1;
    shelf_x_ = 0;
    shelf_h_ = 0;
  }
  if (shelf_y_ + h + 1 > size_) return false;
  x = shelf_x_;
  y = shelf_y_;
  shelf_x_ += w + 1;
  shelf_h_ = std::max(shelf_h_, h);
  return true;
}

const glyph* font_atlas::find(char32_t cp, int px) {
  if (!has_font() || px <= 0) return nullptr;
  const auto key = std::make_pair(cp, px);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
  stbtt_fontinfo& info = *info_;
  const float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(px));
  // A character the font lacks gives index 0, the font's own missing-glyph shape, which is then
  // cached like any other.
  const int index = stbtt_FindGlyphIndex(&info, static_cast<int>(cp));
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&info, index, &advance, &bearing);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(&info, index, scale, scale, &x0, &y0, &x1, &y1);
  glyph g;
  g.width = x1 - x0;
  g.height = y1 - y0;
  g.x_offset = x0;
  g.y_offset = y0;
  g.advance = static_cast<float>(advance) * scale;
  // A space has an empty box: it takes no room in the texture, but its advance is still cached.
  if (g.width > 0 && g.height > 0) {
    int x = 0, y = 0;
    if (!place(g.width, g.height, x, y)) {
      // Full: start again; the glyphs of this and later frames fill it anew.
      reset_packing();
      // Records that coordinates handed out earlier no longer match the texture.
      cleared_ = true;
      // Failing straight after a reset means the glyph is too big for the atlas itself.
      if (!place(g.width, g.height, x, y)) return nullptr;
    }
    std::vector<unsigned char> bitmap(static_cast<std::size_t>(g.width) * g.height);
    stbtt_MakeGlyphBitmap(&info, bitmap.data(), g.width, g.height, g.width, scale, scale, index);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Bitmap rows are packed without padding; under GL's default alignment of 4, a glyph 7 pixels
    // wide would be read as rows of 8 bytes and come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, g.width, g.height, GL_RED, GL_UNSIGNED_BYTE, bitmap.data());
    const float s = 1.0f / size_;
    g.u0 = static_cast<float>(x) * s;
    g.v0 = static_cast<float>(y) * s;
    g.u1 = static_cast<float>(x + g.width) * s;
    g.v1 = static_cast<float>(y + g.height) * s;
  }
  return &glyphs_.emplace(key, g).first->second;
}

void font_atlas::bind() const {
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
}

}  // namespace platform
