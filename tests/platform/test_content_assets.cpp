// Every model and sound under content/assets goes through the parsers the game draws and plays
// them with: a description the renderer or the mixer would refuse shows up here, not as a blank.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/draw_parts.h"
#include "platform/sound_synth.h"

namespace {

namespace fs = std::filesystem;

struct asset_file {
  std::string name;  // path under assets/, for messages
  nlohmann::json data;
};

std::vector<asset_file> assets_of_kind(const std::string& kind) {
  std::vector<asset_file> out;
  const fs::path root = fs::path(SNIPER_CONTENT_DIR) / "assets";
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (!e.is_regular_file() || e.path().extension() != ".json") continue;
    std::ifstream in(e.path());
    auto j = nlohmann::json::parse(in, nullptr, false);
    const std::string name = fs::relative(e.path(), root).string();
    EXPECT_FALSE(j.is_discarded()) << name << " is not JSON";
    if (!j.is_discarded() && j.value("kind", "") == kind) out.push_back({name, std::move(j)});
  }
  std::sort(out.begin(), out.end(), [](const asset_file& a, const asset_file& b) { return a.name < b.name; });
  return out;
}

TEST(ContentAssets, EveryModelParsesAndEveryRifleIsHeldAlongForward) {
  const auto models = assets_of_kind("model");
  ASSERT_GE(models.size(), 24u) << "the rifle models are missing";
  for (const auto& m : models) {
    platform::model_description d;
    ASSERT_EQ(platform::parse_model(m.data, glm::vec4(1), d), "") << m.name;
    if (d.is_figure) continue;
    ASSERT_FALSE(d.parts.empty()) << m.name;
    if (m.name.rfind("wu_qi/", 0) != 0) continue;
    // The rig holds a rifle in front of the camera by its grip: it must run along +z, about a metre
    // and a bit long, muzzle ahead of the origin and stock behind it.
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const auto& p : d.parts)
      for (int c = 0; c < 8; ++c) {
        const glm::vec4 corner((c & 1) ? 0.5f : -0.5f, (c & 2) ? 0.5f : -0.5f, (c & 4) ? 0.5f : -0.5f, 1.0f);
        const glm::vec3 w(p.local * corner);
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
      }
    const glm::vec3 extent = hi - lo;
    EXPECT_GE(extent.z, 1.0f) << m.name;
    EXPECT_LE(extent.z, 1.6f) << m.name;
    EXPECT_LT(extent.x, 0.3f * extent.z) << m.name << " is not laid along z";
    EXPECT_LT(extent.y, 0.4f * extent.z) << m.name;
    EXPECT_GT(hi.z, 0.5f) << m.name << ": the muzzle should be well ahead of the grip";
    EXPECT_LT(lo.z, -0.25f) << m.name << ": the stock should be behind the grip";
  }
}

TEST(ContentAssets, EverySoundSynthesisesAudibleWithoutClipping) {
  const auto sounds = assets_of_kind("sound");
  ASSERT_GE(sounds.size(), 8u) << "the sounds are missing";
  for (const auto& s : sounds) {
    std::string error;
    const std::vector<float> samples = platform::synthesise(s.data, 44100, error);
    ASSERT_EQ(error, "") << s.name;
    ASSERT_FALSE(samples.empty()) << s.name;
    float peak = 0;
    for (float v : samples) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.05f) << s.name << " is silent";
    EXPECT_LE(peak, 1.0f) << s.name << " clips";
  }
}

}  // namespace
