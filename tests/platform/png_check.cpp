// png_check FILE WIDTH HEIGHT [dark-corners|crisp]: exit 0 when the PNG has that size and shows a real
// picture: many colours, none covering almost all of it (a blank, cleared-only or single-colour frame
// fails). With dark-corners the four corners must also be near black, as through a raised scope; with
// crisp the UI's edges must be sharp and the world behind it drawn.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include <stb_image.h>

int main(int argc, char** argv) {
  const std::string mode = argc == 5 ? argv[4] : "";
  if (argc != 4 && !(argc == 5 && (mode == "dark-corners" || mode == "crisp"))) {
    std::fprintf(stderr, "usage: png_check FILE WIDTH HEIGHT [dark-corners|crisp]\n");
    return 2;
  }
  int w = 0, h = 0, n = 0;
  unsigned char* px = stbi_load(argv[1], &w, &h, &n, 3);
  if (!px) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  const int want_w = std::atoi(argv[2]), want_h = std::atoi(argv[3]);
  int rc = 0;
  if (w != want_w || h != want_h) {
    std::fprintf(stderr, "size %dx%d, expected %dx%d\n", w, h, want_w, want_h);
    rc = 1;
  }
  std::map<unsigned, long> counts;
  const long total = static_cast<long>(w) * h;
  for (long i = 0; i < total; ++i)
    ++counts[(static_cast<unsigned>(px[3 * i]) << 16) | (static_cast<unsigned>(px[3 * i + 1]) << 8) | px[3 * i + 2]];
  long most = 0;
  for (const auto& [c, k] : counts) most = k > most ? k : most;
  std::printf("%zu colours, the commonest covers %.1f%%\n", counts.size(), 100.0 * static_cast<double>(most) / static_cast<double>(total));
  if (counts.size() < 64 || most * 10 > total * 9) rc = 1;
  if (mode == "crisp") {
    // Text and lines drawn at the window's resolution jump from dark to light between neighbouring
    // pixels; a picture stretched from half as many pixels turns them into ramps of half the height.
    const auto luma = [&](long i) { return (299 * px[3 * i] + 587 * px[3 * i + 1] + 114 * px[3 * i + 2]) / 1000; };
    long sharp = 0;
    for (int y = 0; y + 1 < h; ++y)
      for (int x = 0; x + 1 < w; ++x) {
        const long i = static_cast<long>(y) * w + x;
        sharp += std::abs(luma(i) - luma(i + 1)) > 100;
        sharp += std::abs(luma(i) - luma(i + w)) > 100;
      }
    // The world behind the UI is drawn too: the picture's middle is not a black hole.
    long sum = 0;
    for (int y = h / 3; y < 2 * h / 3; ++y)
      for (int x = w / 3; x < 2 * w / 3; ++x) sum += luma(static_cast<long>(y) * w + x);
    const double middle = static_cast<double>(sum) / (static_cast<double>(w / 3) * (h / 3));
    std::printf("%ld sharp edges, the middle's brightness %.0f\n", sharp, middle);
    if (sharp < 300 || middle < 40.0) rc = 1;
  }
  if (mode == "dark-corners" && w > 40 && h > 40) {
    // The mean brightness of a 20-pixel square in each corner.
    for (const int cx : {0, w - 20})
      for (const int cy : {0, h - 20}) {
        long sum = 0;
        for (int y = cy; y < cy + 20; ++y)
          for (int x = cx; x < cx + 20; ++x)
            for (int c = 0; c < 3; ++c) sum += px[3 * (static_cast<long>(y) * w + x) + c];
        const double mean = static_cast<double>(sum) / (20.0 * 20.0 * 3.0);
        if (mean > 40.0) {
          std::printf("the corner at %d,%d is not dark (mean %.0f)\n", cx, cy, mean);
          rc = 1;
        }
      }
  }
  stbi_image_free(px);
  return rc;
}
