/*
 * Checks the path from a JSON sound description to mixed stereo samples: synthesise turns a
 * description into mono floats, voices play them, and mix sums the voices into an interleaved
 * buffer, through a limiter when one is passed. Short clips have expected values worked out by
 * hand, while the limiter is tried on sounds from the content directory. mix moves voices on and
 * drops finished ones, and a limiter keeps its gain between calls, so the order of calls matters.
 */
#include <cmath>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "platform/audio_limiter.h"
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
  // Frame 0 is 0.1 + 0.5 * 0.5 = 0.35 and frame 2 is 0.3 + 0.25 = 0.55; from frame 3 the first
  // clip has ended and the loop alone gives -0.25, then 0.25.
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
  // out[0] still holds 1 from the mix before, so getting 0.8 * 0.25 = 0.2 also shows that mix
  // overwrites the buffer instead of adding to it.
  platform::mix(quiet, out.data(), 1, 0.25f);
  EXPECT_NEAR(out[0], 0.2f, 1e-6f) << "master volume";
}

std::shared_ptr<const std::vector<float>> game_sound(const std::string& path) {
  std::ifstream in(std::string(SNIPER_CONTENT_DIR) + "/assets/" + path + ".json");
  std::string err;
  auto s = platform::synthesise(nlohmann::json::parse(in), 48000, err);
  EXPECT_EQ(err, "") << path;
  return clip(std::move(s));
}

struct mix_peaks {
  float peak = 0;
  int pinned = 0;  // samples at full scale: clipped flat
};

// The fuel drum going off under a shot and the gunship's gun, at the volumes the range plays them.
mix_peaks drum_under_a_shot(platform::audio_limiter* limiter) {
  // The voices are built anew on each call, so the runs with and without the limiter start from
  // the same first frame.
  std::vector<voice> voices{{1, game_sound("yin_yue/bao_zha"), 0, 1.0f, false, false},
                            {2, game_sound("yin_yue/xiao_yin_kai_huo"), 0, 0.8f, false, false},
                            {3, game_sound("yin_yue/ji_qiang"), 0, 0.6f, false, false},
                            {4, game_sound("yin_yue/zhong_dan"), 0, 0.9f, false, false}};
  mix_peaks m;
  std::vector<float> out(2 * 1024);
  // 100 blocks of 1024 frames are about 2.1 seconds at 48000 frames a second.
  for (int block = 0; block < 100; ++block) {
    platform::mix(voices, out.data(), 1024, 1.0f, limiter);
    for (float x : out) {
      m.peak = std::max(m.peak, std::abs(x));
      m.pinned += std::abs(x) >= 0.999f;
    }
  }
  return m;
}

// The mix clips when loud sounds meet; after the limiter it never does, and a quiet mix is left
// exactly as it was.
TEST(AudioLimiter, LoudMomentsAreTurnedDownNotClippedAndQuietOnesPassUntouched) {
  const mix_peaks raw = drum_under_a_shot(nullptr);
  ASSERT_GT(raw.pinned, 0) << "without the limiter this mix clips (peak " << raw.peak << ")";
  platform::audio_limiter limiter;
  const mix_peaks limited = drum_under_a_shot(&limiter);
  EXPECT_EQ(limited.pinned, 0);
  EXPECT_LE(limited.peak, 0.95f + 1e-6f);
  EXPECT_GT(limited.peak, 0.8f) << "turned down to the ceiling, not far below it";

  // Once the loud part is over the gain comes back within a fraction of a second.
  std::vector<float> hush(2 * 48000 / 2, 0.1f);
  // This limiter still carries its gain from the loud run; the 48000 floats are 24000 stereo
  // frames, half a second.
  limiter.process(hush.data(), 48000 / 2);
  EXPECT_GT(limiter.gain(), 0.99f);
  platform::audio_limiter fresh;
  std::vector<voice> quiet{{7, clip({0.3f, -0.5f, 0.2f}), 0, 1.0f, false, false}};
  std::vector<float> out(2 * 3);
  platform::mix(quiet, out.data(), 3, 1.0f, &fresh);
  // Equality is exact because at gain 1 the samples must pass unchanged and undelayed; out[2] is
  // the left sample of frame 1.
  EXPECT_EQ(out[0], 0.3f);
  EXPECT_EQ(out[2], -0.5f);
  EXPECT_EQ(fresh.gain(), 1.0f);
}

TEST(SoundSynth, LengthEnvelopeAndPulseFollowTheDescription) {
  std::string err;
  const auto tone = platform::synthesise(
      nlohmann::json::parse(R"({"kind": "sound", "duration": 0.5,
        "synth": {"layers": [{"wave": "square", "freq": 100, "attack": 0, "volume": 0.5, "pulse": 4}]}})"),
      1000, err);
  ASSERT_EQ(err, "");
  ASSERT_EQ(tone.size(), 500u);
  // At 1000 samples a second one 4 Hz pulse takes 250 samples, on for 0 to 124 and off for 125 to
  // 249, which puts index 10 in the on half and 180 in the off half.
  EXPECT_NEAR(std::abs(tone[10]), 0.5f, 1e-4f) << "first half of a pulse: on";
  EXPECT_EQ(tone[180], 0.0f) << "second half of a 4 Hz pulse: off";

  const auto shot = platform::synthesise(
      nlohmann::json::parse(R"({"kind": "sound", "duration": 0.4,
        "synth": {"layers": [{"wave": "noise", "attack": 0.001, "decay": 0.05}]}})"),
      8000, err);
  ASSERT_EQ(err, "");
  float early = 0, late = 0;
  // A single noise sample may be near zero at any time, so 400 are summed: the first 50 ms against
  // the last 50 ms of 3200 samples.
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
