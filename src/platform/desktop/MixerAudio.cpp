/*
 * Plays one looping piece of music and one effect at a time through SDL_mixer. Both play calls go
 * through OpenDevice, which tries the device once and remembers the outcome. Effects are loaded
 * once and kept by path, while music is loaded afresh on each call.
 */
#include "platform/desktop/MixerAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "platform/desktop/QuietStderr.h"

namespace vq {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;  // 23 ms
constexpr int kEffectChannel = 0;
constexpr int kForEver = -1;
// The end of the loop rings on into its first sample, which would click at full volume.
constexpr int kMusicFadeInMs = 250;

int MixerVolume(float volume) {
  // Clamped first, so 1.5 gives the mixer's full 128 and 0.5 gives 64.
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

bool StartMixer() {
  const QuietStderr quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

MixerAudio::~MixerAudio() {
  if (device_ != Device::Open) return;
  // Sounds must be freed while the mixer is still open, so they go before Mix_CloseAudio.
  music_.reset();
  effects_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::PlayMusic(const std::filesystem::path& file, float volume) {
  if (!OpenDevice()) return;
  music_.reset(Mix_LoadMUS(file.c_str()));
  Mix_VolumeMusic(MixerVolume(volume));
  if (!music_ || Mix_FadeInMusic(music_.get(), kForEver, kMusicFadeInMs) != 0) {
    Log::Warning("Cannot play {}: {}", file.string(), Mix_GetError());
  }
  // Music asked for during a pause starts held, and SetPaused(false) lets it go.
  if (paused_) Mix_PauseMusic();
}

// Freeing music that is playing also stops it.
void MixerAudio::StopMusic() { music_.reset(); }

void MixerAudio::PlayEffect(const std::filesystem::path& file, float volume) {
  if (!OpenDevice()) return;
  const auto [place, is_new] = effects_.try_emplace(file);
  auto& effect = place->second;
  // A file that failed keeps its null entry, so it is neither read nor warned about again.
  if (is_new) {
    effect.reset(Mix_LoadWAV(file.c_str()));
    if (!effect) Log::Warning("Cannot play {}: {}", file.string(), Mix_GetError());
  }
  if (!effect) return;
  Mix_Volume(kEffectChannel, MixerVolume(volume));
  // All effects share one channel, so a new one cuts off the last; 0 means no repeats.
  Mix_PlayChannel(kEffectChannel, effect.get(), 0);
}

void MixerAudio::StopEffect() {
  if (device_ == Device::Open) Mix_HaltChannel(kEffectChannel);
}

void MixerAudio::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  // The flag is stored even with no device open, as PlayMusic reads it later.
  if (device_ != Device::Open) return;
  if (paused) {
    Mix_PauseMusic();
  } else {
    Mix_ResumeMusic();
  }
}

bool MixerAudio::OpenDevice() {
  if (device_ == Device::Untried) {
    device_ = StartMixer() ? Device::Open : Device::Missing;
    if (device_ == Device::Missing) Log::Debug("No audio device, so no sound: {}", SDL_GetError());
  }
  return device_ == Device::Open;
}

}  // namespace vq
