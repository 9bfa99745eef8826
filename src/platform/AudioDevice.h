#pragma once

#include <filesystem>

namespace vq {

// Two sources: one loops the music, the other plays one effect at a time. Volumes run from 0 to 1.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  virtual void PlayMusic(const std::filesystem::path& file, float volume) = 0;
  virtual void StopMusic() = 0;
  // Cuts off the effect that is still playing.
  virtual void PlayEffect(const std::filesystem::path& file, float volume) = 0;
  virtual void StopEffect() = 0;
};

}  // namespace vq
