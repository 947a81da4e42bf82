#include "platform/audio_output.h"

#include <algorithm>
#include <cstdio>

#include <SDL.h>
#include <dlfcn.h>

#include "engine/picture/frame_picture.h"
#include "engine/services/asset_library.h"
#include "platform/sound_synth.h"

namespace platform {

namespace {
void callback(void* self, Uint8* stream, int bytes) {
  static_cast<audio_output*>(self)->fill(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}
}  // namespace

audio_output::~audio_output() {
  if (device_) SDL_CloseAudioDevice(device_);
  if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

namespace {
#ifdef __EMSCRIPTEN__
// A page plays through Web Audio: there is no ALSA to hush.
void silence_alsa_messages() {}
#else
// alsa-lib writes its own lines to standard error while SDL looks for a device that is not there;
// the game says it once in its own words instead. The library is the one SDL loads, so its error
// handler is set by name, without linking it.
void quiet_alsa(const char*, int, const char*, int, const char*, ...) {}

void silence_alsa_messages() {
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (!alsa) return;
  using handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using set_handler = int (*)(handler);
  if (auto set = reinterpret_cast<set_handler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(quiet_alsa);
  // The handle stays open: SDL shares the library and the handler must outlive the device.
}
#endif
}  // namespace

void audio_output::open() {
  silence_alsa_messages();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "sniper: no sound (%s); running silent\n", SDL_GetError());
    return;
  }
  SDL_AudioSpec want{};
  want.freq = rate_;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!device_) {
    std::fprintf(stderr, "sniper: no audio device (%s); running silent\n", SDL_GetError());
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

void audio_output::fill(float* out, int frames) { mix(voices_, out, frames, master_, &limiter_); }

void audio_output::pause(bool paused) {
  if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

std::shared_ptr<const std::vector<float>> audio_output::clip(const engine::asset_library& assets,
                                                             const std::string& path) {
  if (auto it = clips_.find(path); it != clips_.end()) return it->second;
  std::shared_ptr<const std::vector<float>> samples;
  if (const auto* d = assets.find(path)) {
    std::string err;
    auto s = synthesise(*d, rate_, err);
    if (!err.empty()) std::fprintf(stderr, "sniper: sound \"%s\": %s\n", path.c_str(), err.c_str());
    samples = std::make_shared<const std::vector<float>>(std::move(s));
  }
  clips_[path] = samples;
  return samples;
}

void audio_output::sync(const engine::frame_picture& picture, const engine::asset_library& assets) {
  if (!device_) return;
  struct wanted {
    std::uint64_t key;
    bool restart;
    std::shared_ptr<const std::vector<float>> samples;
    double position;
    float volume;
    bool loop, paused;
  };
  std::vector<wanted> want;
  // Keys name objects of one scene only: a new scene's sources all start afresh.
  if (picture.scene_serial != scene_serial_) sources_.clear();
  scene_serial_ = picture.scene_serial;
  for (auto& [key, t] : sources_) t.seen = false;
  for (const engine::sound_item& src : picture.sounds) {
    auto [it, fresh] = sources_.try_emplace(src.key);
    tracked& t = it->second;
    // A source first met while playing (played on set-up) starts now.
    if (fresh) t = tracked{-1, next_key_++, false};
    t.seen = true;
    const bool restart = t.play_count != src.play_count;
    t.play_count = src.play_count;
    if (!src.audible) continue;
    want.push_back({t.key, restart, clip(assets, src.clip), static_cast<double>(src.time) * rate_, src.volume,
                    src.loop, src.paused});
  }
  std::erase_if(sources_, [](const auto& kv) { return !kv.second.seen; });
  SDL_LockAudioDevice(device_);
  // Voices of sources that stopped, went away or restarted go; the rest follow their source.
  std::erase_if(voices_, [&](const voice& v) {
    auto it = std::find_if(want.begin(), want.end(), [&](const wanted& x) { return x.key == v.key; });
    return it == want.end() || it->restart;
  });
  for (const wanted& x : want) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [&](const voice& v) { return v.key == x.key; });
    if (it != voices_.end()) {
      it->volume = x.volume, it->loop = x.loop, it->paused = x.paused;
    } else if (x.restart && x.samples) {
      voices_.push_back({x.key, x.samples, 0.0, x.volume, x.loop, x.paused});
    }
  }
  SDL_UnlockAudioDevice(device_);
}

}  // namespace platform
