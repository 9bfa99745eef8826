#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Platform.h"
#include "platform/desktop/SimulatedAdverts.h"

namespace vq {

// Public fields are either settings, which say how the world answers from now on, or records of what the game
// did, oldest first, which their reader may clear.

class VirtualClock final : public Clock {
 public:
  int64_t unix_milliseconds = 1'749'643'200'000;  // Wednesday 11 June 2025, noon UTC

  void Advance(int64_t milliseconds) { unix_milliseconds += milliseconds; }
  void SetUnixSeconds(int64_t seconds) { unix_milliseconds = seconds * 1000; }

  [[nodiscard]] int64_t UnixMilliseconds() const override { return unix_milliseconds; }
  [[nodiscard]] int UtcOffsetSeconds(int64_t unix_seconds) const override;
};

class ScriptedHttp final : public HttpClient {
 public:
  Response response{true, "ok"};
  std::vector<std::string> urls;

  void Get(const std::string& url, Callback done) override;
  void Poll() override;
  void Reset() { pending_.clear(); }

 private:
  std::vector<Callback> pending_;
};

class ScriptedJava final : public JavaSide {
 public:
  enum class Purchase { Ok, Cancel, Fail, Silent };

  struct Call {
    std::string method;  // the Java name, such as "buyItem"
    std::string argument;

    friend bool operator==(const Call&, const Call&) = default;
  };

  std::string country = "GB";
  bool network = true;
  Purchase purchase = Purchase::Ok;
  bool throws = false;  // every call is recorded and then fails
  std::vector<Call> calls;

  // The game gets the message on its next frame.
  void Post(std::string method, std::optional<std::string> text = std::nullopt);
  void Reset() { messages_.clear(); }

  void Init() override { Record("init"); }
  bool IsNetworkAvailable() override;
  std::string GetCountry() override;
  void BuyItem(const std::string& product) override;
  void ReportInstall2(const std::string& count) override { Record("reportInstall2", count); }
  void OpenUrl(const std::string& url) override { Record("openURL", url); }
  void OnCreateReview() override { Record("onCreateReview"); }
  void ShowComment() override { Record("showComment"); }
  void Vibrate(int milliseconds, int amplitude) override;
  std::vector<Message> TakeMessages() override { return std::exchange(messages_, {}); }

 private:
  void Record(const std::string& method, const std::string& argument = {});

  std::vector<Message> messages_;
};

// An advert is over by the next frame, unless it is held.
class ScriptedAdverts final : public SimulatedAdverts {
 public:
  enum class Outcome {
    Complete,
    Close,  // before its reward
    Fail,   // loads, but cannot be displayed
    None,   // does not load
  };

  Outcome outcome = Outcome::Complete;
  bool held = false;  // the advert does not end, as when it is slow to come up and the game still takes taps
  double revenue = 0.004;  // US dollars for each advert displayed
  std::vector<AdvertKind> loads;
  std::vector<AdvertKind> shown;
  // Sent once, after the next events taken while no advert is held: a service's late or stray reports.
  std::vector<AdvertEvent> late;

  void Load(AdvertKind kind, const std::string& unit) override;
  std::vector<AdvertEvent> TakeEvents() override;
  void Reset() { Forget(); }

 private:
  [[nodiscard]] bool HasFill() const override { return outcome != Outcome::None; }
  bool Display(AdvertKind kind) override;
};

class ScriptedAttribution final : public AttributionService {
 public:
  struct Revenue {
    std::string event_token;
    double amount = 0;
    std::string currency;
  };

  std::optional<std::string> device_id = "test-device";
  std::optional<std::string> app_token;  // once started
  std::vector<Revenue> revenues;

  void Start(const std::string& token) override { app_token = token; }
  std::optional<std::string> DeviceId() override { return device_id; }
  void TrackRevenue(const std::string& event_token, double amount, const std::string& currency) override {
    revenues.push_back({event_token, amount, currency});
  }
};

class ScriptedAnalytics final : public AnalyticsService {
 public:
  struct Event {
    std::string name;
    std::vector<Parameter> parameters;
  };

  std::optional<std::string> missing_dependency;
  std::vector<Event> events;

  std::optional<std::string> CheckDependencies() override { return missing_dependency; }
  void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override {
    events.push_back({name, parameters});
  }
};

class ScriptedAudio final : public AudioDevice {
 public:
  struct Sound {
    std::filesystem::path file;
    float volume = 0;
  };

  std::optional<Sound> music;  // playing now
  std::vector<Sound> effects;

  void PlayMusic(const std::filesystem::path& file, float volume) override { music = Sound{file, volume}; }
  void StopMusic() override { music.reset(); }
  void PlayEffect(const std::filesystem::path& file, float volume) override {
    effects.push_back({file, volume});
  }
  void StopEffect() override {}
};

// Everything outside the game but its store, for the tests and the driver.
class ScriptedWorld {
 public:
  VirtualClock clock;
  ScriptedHttp http;
  ScriptedJava java;
  ScriptedAdverts adverts;
  ScriptedAttribution attribution;
  ScriptedAnalytics analytics;
  ScriptedAudio audio;
  BuildConfig config{
      .sdk_key = "sdk-key",
      .interstitial_unit = "interstitial-unit",
      .rewarded_unit = "rewarded-unit",
      .banner_unit = "banner-unit",
      .attribution_app_token = "app-token",
      .attribution_revenue_token = "revenue-token",
      .event_log_host = "events.test",
      .site_address = "https://site.test",
  };

  Platform MakePlatform(SettingsStore& store, std::filesystem::path asset_folder, uint64_t seed);

  // Drops whatever was on its way to a run that has ended. Settings and records stay.
  void Reset();
};

}  // namespace vq
