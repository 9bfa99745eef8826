/*
 * Shows the banner, rewarded videos and interstitials, and keeps the actions of the requests under
 * way. A caller asks VideoCheck or AdvertCheck first; VideoShow or AdvertShow then stores the two
 * actions and starts the advert, and a later finish or fail call runs one of them. Videos and
 * interstitials have one slot each, so a new request replaces the actions of an earlier one of its
 * kind.
 */
#include <utility>

#include "config/bridge/NativeCall.h"
#include "config/state/DataManager.h"
#include "engine/core/Log.h"
#include "platform/Platform.h"

// Each end of a request takes both of its actions away first, so that a repeated message runs nothing.

namespace vq {

void NativeCall::ShowBanner() {
  if (DataManager::Instance().CheckBanner()) platform_.adverts.ShowBanner(platform_.config.banner_unit);
}

void NativeCall::CloseBanner() { platform_.adverts.HideBanner(platform_.config.banner_unit); }

bool NativeCall::VideoCheck(std::string_view eventPoint) {
  LogAdvertRequest("rv", eventPoint);
  return platform_.adverts.IsReady(AdvertKind::Rewarded, platform_.config.rewarded_unit);
}

void NativeCall::VideoShow(std::string_view eventPoint, Action funcA, Action funcB) {
  // The reports count a video's check as "rv" and its showing as "iv".
  LogAdvertRequest("iv", eventPoint);
  // Stored before Show, so an end that arrives during that call already finds its actions.
  video_ = {std::move(funcA), std::move(funcB)};
  platform_.adverts.Show(AdvertKind::Rewarded, platform_.config.rewarded_unit);
}

bool NativeCall::AdvertCheck(std::string_view eventPoint) {
  // Answered before anything is logged, so these requests do not appear in the reports.
  if (DataManager::Instance().data.advert.isRemove) return false;
  LogAdvertRequest("iv", eventPoint);
  return platform_.adverts.IsReady(AdvertKind::Interstitial, platform_.config.interstitial_unit);
}

void NativeCall::AdvertShow(Action funcA, Action funcB) {
  advert_ = {std::move(funcA), std::move(funcB)};
  platform_.adverts.Show(AdvertKind::Interstitial, platform_.config.interstitial_unit);
}

void NativeCall::VideoFinish() {
  // The action runs from a local after the slot has been emptied, so it may start another video
  // without that request being wiped.
  if (const Action success = std::exchange(video_, {}).success) success();
  DataManager::Instance().UpdateAdCount();
  STSEvent();
}

void NativeCall::VideoFail() {
  if (const Action fail = std::exchange(video_, {}).fail) fail();
}

// Runs neither action. A finish or fail message that comes later finds the slot empty.
void NativeCall::VideoClosedEarly() { video_ = {}; }

void NativeCall::AdvertFinish() {
  if (const Action success = std::exchange(advert_, {}).success) {
    success();
  } else {
    Log::Warning("funcAdvertSuccess is null.");
  }
  DataManager::Instance().UpdateAdCount();
}

void NativeCall::AdvertFail() {
  if (const Action fail = std::exchange(advert_, {}).fail) fail();
}

void NativeCall::AdRevenueAdd(const std::string& revenue) {
  Log::Debug(" NativeCall method: adRevenueAdd() revenue: {}", revenue);
  DataManager::Instance().data.advert.revenue = revenue;
  DataManager::Instance().SetData();
}

void NativeCall::LogAdvertRequest(std::string_view eventType, std::string_view eventPoint) {
  LogEvent(ConfigDot::dot_reqPlayAds, {{"eventType", eventType}, {"eventPoint", eventPoint}, {"Value", 1}});
}

}  // namespace vq
