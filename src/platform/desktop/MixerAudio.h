#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>

#include "platform/AudioDevice.h"

namespace vq {

// Opens the device for the first sound. Without a device, or for a file that does not load, it stays silent.
class MixerAudio final : public AudioDevice {
 public:
  ~MixerAudio() override;

  void PlayMusic(const std::filesystem::path& file, float volume) override;
  void StopMusic() override;
  void PlayEffect(const std::filesystem::path& file, float volume) override;
  void StopEffect() override;

  // Holds the music where it is, for as long as the game stands still.
  void SetPaused(bool paused);

 private:
  enum class Device { Untried, Open, Missing };

  struct Release {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
  };

  bool OpenDevice();

  Device device_ = Device::Untried;
  bool paused_ = false;
  std::unique_ptr<Mix_Music, Release> music_;
  std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, Release>> effects_;  // null: did not load
};

}  // namespace vq
