#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/AdvertService.h"
#include "platform/Analytics.h"
#include "platform/AudioDevice.h"
#include "platform/Clock.h"
#include "platform/HttpClient.h"
#include "platform/JavaSide.h"
#include "platform/SettingsStore.h"

namespace vq {

// Values that the maker sets when building.
struct BuildConfig {
  std::string sdk_key;
  std::string interstitial_unit;
  std::string rewarded_unit;
  std::string banner_unit;
  std::string attribution_app_token;
  std::string attribution_revenue_token;
  std::string event_log_host;  // empty: no event is sent
  std::string site_address;    // empty: the terms and privacy pages are not opened

  // The values of the CMake cache.
  static BuildConfig Compiled();
};

// Everything outside the game. All of it outlives the App that it is given to.
struct Platform {
  SettingsStore& store;
  Clock& clock;
  HttpClient& http;
  JavaSide& java;
  AdvertService& adverts;
  AttributionService& attribution;
  AnalyticsService& analytics;
  AudioDevice& audio;
  BuildConfig config;
  std::filesystem::path asset_folder;
  uint64_t seed = 0;
};

}  // namespace vq
