/*
 * Turns the advert service's events into loads, retries and calls on the native bridge. Update
 * drains the queue; the first loads wait for the Initialised event, and after that each
 * full-screen unit is loaded again once it has been hidden or has failed to display. A reward is
 * only noted when it arrives, and the bridge hears the outcome when the video is hidden.
 */
#include "config/bridge/AdsManager.h"

#include <algorithm>
#include <utility>

#include "config/bridge/NativeCall.h"
#include "engine/core/Guard.h"
#include "platform/Platform.h"

namespace vq {
namespace {

constexpr int kMaxRetryDoublings = 6;       // 2, 4, 8 ... 64 seconds
constexpr double kRevenueThreshold = 0.01;  // US dollars

}  // namespace

AdsManager::AdsManager(const Platform& platform)
    : Actor("AdsManager"),
      platform_(platform),
      interstitial_{AdvertKind::Interstitial, platform.config.interstitial_unit},
      rewarded_{AdvertKind::Rewarded, platform.config.rewarded_unit} {
  platform_.adverts.Initialise(platform_.config.sdk_key);
}

void AdsManager::Update() {
  for (const AdvertEvent& event : platform_.adverts.TakeEvents()) {
    Guarded(*this, [&] {
      if (event.type == AdvertEvent::Type::Initialised) {
        OnInitialised();
      } else if (event.kind != AdvertKind::Banner) {
        // Banner events never reach OnEvent, so a failed banner is logged and gets no retry from
        // here.
        OnEvent(event.kind == AdvertKind::Rewarded ? rewarded_ : interstitial_, event);
      } else if (event.type == AdvertEvent::Type::LoadFailed) {
        Log::Debug(" banner loading failed: {}", event.error);
      }
    });
  }
}

void AdsManager::OnInitialised() {
  platform_.attribution.Start(platform_.config.attribution_app_token);
  // A missing dependency is only logged; the adverts are loaded all the same.
  if (const auto status = platform_.analytics.CheckDependencies()) {
    Log::Error("The analytics service lacks a dependency: {}", *status);
  }
  Load(interstitial_);
  Load(rewarded_);
  platform_.adverts.CreateBanner(platform_.config.banner_unit);
}

void AdsManager::OnEvent(Unit& unit, const AdvertEvent& event) {
  using enum AdvertEvent::Type;
  switch (event.type) {
    case Loaded:
      unit.retryAttempt = 0;
      break;
    case LoadFailed:
      // The first failure in a row waits 2 seconds, the second 4, and the sixth and later ones 64.
      // A successful load starts the count again.
      unit.retryAttempt = std::min(unit.retryAttempt + 1, kMaxRetryDoublings);
      // Drops a retry that is still waiting, so that a unit has at most one pending.
      unit.retry.Cancel();
      // The unit is one of this object's two members, so the captured reference lasts as long as
      // the object.
      unit.retry = After(Seconds(1 << unit.retryAttempt), [this, &unit] { Load(unit); });
      break;
    case DisplayFailed:
      Load(unit);
      unit.kind == AdvertKind::Rewarded ? NativeCall::Instance().VideoFail()
                                        : NativeCall::Instance().AdvertFail();
      break;
    case ReceivedReward:
      videoCompleted_ = true;
      break;
    case RevenuePaid:
      OnRevenue(unit, event.revenue);
      break;
    case Hidden:
      OnHidden(unit);
      Load(unit);
      break;
    case Displayed:
      // A service may report a reward after its video has closed; that one is not this video's.
      if (unit.kind == AdvertKind::Rewarded) videoCompleted_ = false;
      break;
    case Initialised:
    case Clicked:
      break;
  }
}

void AdsManager::OnHidden(const Unit& unit) {
  NativeCall& bridge = NativeCall::Instance();
  if (unit.kind == AdvertKind::Interstitial) {
    // An interstitial has no reward to check, so being hidden counts as finished.
    bridge.AdvertFinish();
  } else if (std::exchange(videoCompleted_, false)) {
    bridge.VideoFinish();
  } else {
    bridge.VideoClosedEarly();
  }
}

void AdsManager::OnRevenue(const Unit& unit, double revenue) {
  // Small payments from both kinds add up until they pass the threshold. Three of 0.004 give 0.008
  // after the second, which is held back, then 0.012, which is sent whole and leaves 0.
  maxAdRevenue_ += revenue;
  if (maxAdRevenue_ > kRevenueThreshold) {
    platform_.attribution.TrackRevenue(platform_.config.attribution_revenue_token,
                                       std::exchange(maxAdRevenue_, 0), "USD");
  }
  // Logged for each payment, sent on or not; the value is a count of one and not the amount.
  NativeCall::Instance().LogEvent(ConfigDot::dot_ads_debug_all_impression,
                                  {{"eventType", unit.kind == AdvertKind::Rewarded ? "rv" : "iv"},
                                   {"eventPoint", "start"},
                                   {"Value", 1}});
}

void AdsManager::Load(Unit& unit) { platform_.adverts.Load(unit.kind, unit.id); }

}  // namespace vq
