/*
 * Plays music, effects and vibration as far as the player's settings allow, and keeps those
 * settings as JSON in the store. InitAudio loads them, so it has to run before the play calls can
 * follow a stored choice. A clip that is switched off or not found is skipped without an error to
 * the caller. The setters save at once.
 */
#include "kit/manager/AudioManager.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Catalogue.h"
#include "engine/core/Log.h"

namespace vq {
namespace {

// Not the ordered kind, which copies its members recursively as it grows: deep nesting would crash it.
using Json = nlohmann::json;

constexpr const char* kSetting = "cfgAudio";

std::optional<std::filesystem::path> FindClip(std::string_view name) {
  auto file = Catalogue::Instance().FindFile(fmt::format("common/audio/{}", name), ".wav");
  if (!file) Log::Warning("Loaded AudioClip at path {} is not valid.", name);
  return file;
}

// A missing member reads as false or 0; one of the wrong type keeps its default.
AudioManager::ConfigAudio ReadConfig(const Json& json) {
  const auto flag = [&json](const char* name) {
    return json.contains(name) && (!json[name].is_boolean() || json[name].get<bool>());
  };
  const auto volume = [&json](const char* name) {
    if (!json.contains(name)) return 0.0f;
    // Volumes outside the range are pulled in: 1.7 becomes 1 and -0.2 becomes 0.
    return json[name].is_number() ? static_cast<float>(std::clamp(json[name].get<double>(), 0.0, 1.0)) : 1.0f;
  };
  return {flag("isPlayMusic"), flag("isPlayEffect"), flag("isPlayShake"), volume("volumeMusic"),
          volume("volumeEffect")};
}

}  // namespace

void AudioManager::InitAudio() {
  const std::string stored = store_.Get(kSetting).value_or("");
  if (stored.empty()) return Save();
  // The false makes parse return a discarded value instead of throwing. That is no object, so
  // damaged text goes on to the error below, as does valid JSON such as an array.
  if (const Json json = Json::parse(stored, nullptr, false); json.is_object()) {
    config_ = ReadConfig(json);
    return;
  }
  Log::Error("The stored setting {} cannot be read; the defaults are used", kSetting);
  // The defaults overwrite the unreadable text only if a copy of it could be stored first.
  if (store_.Set(std::string(kSetting) + "_unreadable", stored)) Save();
}

void AudioManager::PlayMusic(std::string_view name) {
  if (!config_.isPlayMusic) return;
  if (const auto file = FindClip(name)) device_.PlayMusic(*file, config_.volumeMusic);
}

void AudioManager::PlayEffect(std::string_view name) {
  if (!config_.isPlayEffect) return;
  if (const auto file = FindClip(name)) device_.PlayEffect(*file, config_.volumeEffect);
}

void AudioManager::PlayShake(int milliseconds, int amplitude) {
  // Without a vibrator_ the shake is skipped.
  if (config_.isPlayShake && vibrator_) vibrator_(milliseconds, amplitude);
}

// Switching music off stops it at once, but switching it on starts nothing until the next
// PlayMusic.
void AudioManager::SetIsPlayMusic(bool on) {
  config_.isPlayMusic = on;
  if (!on) device_.StopMusic();
  Save();
}

void AudioManager::SetIsPlayEffect(bool on) {
  config_.isPlayEffect = on;
  if (!on) device_.StopEffect();
  Save();
}

void AudioManager::SetIsPlayShake(bool on) {
  config_.isPlayShake = on;
  Save();
}

void AudioManager::Save() {
  // The ordered kind writes the members in this order. The object is flat, so deep nesting is no
  // concern here.
  const nlohmann::ordered_json json{{"isPlayMusic", config_.isPlayMusic},
                                    {"isPlayEffect", config_.isPlayEffect},
                                    {"isPlayShake", config_.isPlayShake},
                                    {"volumeMusic", config_.volumeMusic},
                                    {"volumeEffect", config_.volumeEffect}};
  store_.Set(kSetting, json.dump());
}

}  // namespace vq
