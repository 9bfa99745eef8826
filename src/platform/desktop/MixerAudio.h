#pragma once

#include <SDL_mixer.h>

#include <map>

#include "engine/render/Owned.h"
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

  bool OpenDevice();

  Device device_ = Device::Untried;
  bool paused_ = false;
  Owned<Mix_Music, Mix_FreeMusic> music_;
  std::map<std::filesystem::path, Owned<Mix_Chunk, Mix_FreeChunk>> effects_;  // null: did not load
};

}  // namespace vq
