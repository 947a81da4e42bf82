#include <cmath>

#include <gtest/gtest.h>

#include "platform/audio_mixer.h"
#include "platform/sound_synth.h"

namespace {

using platform::voice;

std::shared_ptr<const std::vector<float>> clip(std::vector<float> s) {
  return std::make_shared<const std::vector<float>>(std::move(s));
}

TEST(AudioMixer, SumsScalesLoopsPausesAndClamps) {
  std::vector<voice> voices;
  voices.push_back({1, clip({0.1f, 0.2f, 0.3f}), 0, 1.0f, false, false});  // runs out after 3 frames
  voices.push_back({2, clip({0.5f, -0.5f}), 0, 0.5f, true, false});       // loops at half volume
  voices.push_back({3, clip({0.9f}), 0, 1.0f, true, true});               // paused: silent, kept
  std::vector<float> out(2 * 5);
  platform::mix(voices, out.data(), 5, 1.0f);
  const float left[5] = {0.35f, -0.05f, 0.55f, -0.25f, 0.25f};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(out[2 * i], left[i], 1e-6f) << "frame " << i;
    EXPECT_EQ(out[2 * i], out[2 * i + 1]) << "mono clips play on both channels";
  }
  ASSERT_EQ(voices.size(), 2u) << "the finished voice goes";
  EXPECT_EQ(voices[0].key, 2u);
  EXPECT_EQ(voices[1].position, 0.0) << "a paused voice does not move on";

  std::vector<voice> loud{{4, clip({0.9f, 0.9f}), 0, 1.0f, false, false}, {5, clip({0.9f, -0.9f}), 0, 1.0f, false, false}};
  platform::mix(loud, out.data(), 2, 1.0f);
  EXPECT_EQ(out[0], 1.0f) << "clamped";
  EXPECT_EQ(out[2], 0.0f);
  std::vector<voice> quiet{{6, clip({0.8f}), 0, 1.0f, false, false}};
  platform::mix(quiet, out.data(), 1, 0.25f);
  EXPECT_NEAR(out[0], 0.2f, 1e-6f) << "master volume";
}

TEST(SoundSynth, LengthEnvelopeAndPulseFollowTheDescription) {
  std::string err;
  const auto tone = platform::synthesise(
      nlohmann::json::parse(R"({"kind": "sound", "duration": 0.5,
        "synth": {"layers": [{"wave": "square", "freq": 100, "attack": 0, "volume": 0.5, "pulse": 4}]}})"),
      1000, err);
  ASSERT_EQ(err, "");
  ASSERT_EQ(tone.size(), 500u);
  EXPECT_NEAR(std::abs(tone[10]), 0.5f, 1e-4f) << "first half of a pulse: on";
  EXPECT_EQ(tone[180], 0.0f) << "second half of a 4 Hz pulse: off";

  const auto shot = platform::synthesise(
      nlohmann::json::parse(R"({"kind": "sound", "duration": 0.4,
        "synth": {"layers": [{"wave": "noise", "attack": 0.001, "decay": 0.05}]}})"),
      8000, err);
  ASSERT_EQ(err, "");
  float early = 0, late = 0;
  for (int i = 0; i < 400; ++i) early += std::abs(shot[static_cast<std::size_t>(i)]);
  for (int i = 2800; i < 3200; ++i) late += std::abs(shot[static_cast<std::size_t>(i)]);
  EXPECT_GT(early, 20.0f * late) << "a decaying burst dies away";
}

TEST(SoundSynth, BadDescriptionsSayWhatIsWrong) {
  struct row {
    const char* json;
    const char* says;
  };
  const row rows[] = {
      {R"({"kind": "model"})", "kind"},
      {R"({"kind": "sound", "duration": -1})", "duration"},
      {R"({"kind": "sound", "synth": {"layers": 3}})", "layers"},
      {R"({"kind": "sound", "synth": {"layers": [{"wave": "banjo"}]}})", "banjo"},
      {R"({"kind": "sound", "synth": {"layers": [{"freq": "high"}]}})", "layers[0]"},
  };
  for (const row& r : rows) {
    std::string err;
    const auto s = platform::synthesise(nlohmann::json::parse(r.json), 8000, err);
    EXPECT_NE(err.find(r.says), std::string::npos) << r.json << " gave \"" << err << "\"";
    EXPECT_TRUE(s.empty()) << r.json;
  }
}

}  // namespace
