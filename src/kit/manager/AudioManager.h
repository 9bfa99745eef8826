#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Service.h"
#include "platform/AudioDevice.h"
#include "platform/SettingsStore.h"

namespace vq {

// Music, sound effects and vibration, with the player's switches for them.
class AudioManager : public Service<AudioManager> {
 public:
  // Stored as "cfgAudio".
  struct ConfigAudio {
    bool isPlayMusic = true;
    bool isPlayEffect = true;
    bool isPlayShake = true;
    float volumeMusic = 1;
    float volumeEffect = 1;
  };
  using Vibrator = std::function<void(int milliseconds, int amplitude)>;

  AudioManager(SettingsStore& store, AudioDevice& device) : store_(store), device_(device) {}

  void SetVibrator(Vibrator vibrator) { vibrator_ = std::move(vibrator); }

  // Reads the stored switches, or stores the defaults.
  void InitAudio();
  [[nodiscard]] const ConfigAudio& Config() const { return config_; }

  void PlayMusic(std::string_view name);
  void PlayEffect(std::string_view name);
  void PlayShake(int milliseconds, int amplitude);

  // Switching off stops what is playing; switching on starts nothing.
  void SetIsPlayMusic(bool on);
  void SetIsPlayEffect(bool on);
  void SetIsPlayShake(bool on);

 private:
  void Save();

  SettingsStore& store_;
  AudioDevice& device_;
  Vibrator vibrator_;
  ConfigAudio config_;
};

// The sound of every button.
inline void PlayClick() { AudioManager::Instance().PlayEffect("clickUI"); }

}  // namespace vq
