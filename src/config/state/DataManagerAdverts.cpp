/*
 * Shows rewarded videos and interstitials through NativeCall and orders the callers' actions
 * around them. A request is checked first, and a refusal runs the fail action at once. Otherwise
 * AfterAdvert builds what follows a watched advert: funcBefore, a wait with input blocked,
 * funcSuccess, a stamp and a save. CheckIsPlayAdvert reads the stamps of both kinds, so a watched
 * video also puts off the next interstitial.
 */
#include <utility>

#include "config/bridge/NativeCall.h"
#include "config/state/DataManager.h"
#include "engine/core/Guard.h"

namespace vq {
namespace {

// From an advert's close to its success action.
constexpr Seconds kInterstitialWait{0.02f};
constexpr Seconds kVideoWait{1};

constexpr std::int64_t kSecondsBetweenAdverts = 30;
constexpr int kCpeAboveLevel = 35;
constexpr int kCpeAdverts = 50;

// An action that is safe to call at any time, whatever has become of its owner.
DataManager::Action OwnedBy(Actor& owner, DataManager::Action action) {
  // The Ref is tested when the action runs, not when it is made, because the owner may go while an
  // advert is on the screen.
  return [owner = Ref<Actor>(owner), action = std::move(action)] {
    if (owner && action) Guarded(*owner, action);
  };
}

}  // namespace

void DataManager::PlayVideo(Actor& owner, std::string_view eventPoint, Action funcSuccess, Action funcFail,
                            Action funcBefore) {
  NativeCall& bridge = NativeCall::Instance();
  Action fail = OwnedBy(owner, std::move(funcFail));
  if (!bridge.VideoCheck(eventPoint)) return fail();
  const auto stamp = [this] {
    data.advert.record.video = {NowSeconds(), data.boxData.level};
    if (data.SpringData.joinBool) ++data.SpringData.adsNum;
  };
  bridge.VideoShow(eventPoint,
                   AfterAdvert(owner, kVideoWait, std::move(funcSuccess), std::move(funcBefore), stamp),
                   std::move(fail));
}

void DataManager::PlayAdvert(Actor& owner, std::string_view eventPoint, Action funcSuccess, Action funcFail,
                             Action funcBefore) {
  NativeCall& bridge = NativeCall::Instance();
  Action fail = OwnedBy(owner, std::move(funcFail));
  if (!CheckIsPlayAdvert(data.boxData.level)) return fail();
  if (!bridge.AdvertCheck(eventPoint)) {
    Log::Debug("startAdvert() 插屏广告检测  未准备好");
    return fail();
  }
  const auto stamp = [this] { data.advert.record.advert = {NowSeconds(), data.boxData.level}; };
  bridge.AdvertShow(
      AfterAdvert(owner, kInterstitialWait, std::move(funcSuccess), std::move(funcBefore), stamp),
      std::move(fail));
}

DataManager::Action DataManager::AfterAdvert(Actor& owner, Seconds wait, Action funcSuccess,
                                             Action funcBefore, Action stamp) {
  const auto finish = [this, success = OwnedBy(owner, std::move(funcSuccess)), stamp = std::move(stamp)] {
    CountAdvertWait(-1);
    // Only success depends on the owner: the count, the stamp and the save go ahead without it.
    // The count falls first, so this wait no longer blocks input when success runs.
    success();
    stamp();
    SetData();
  };
  return [this, wait, finish, before = OwnedBy(owner, std::move(funcBefore))] {
    before();
    CountAdvertWait(+1);
    // The timer belongs to the DataManager. One that ended with the owner would leave the count
    // raised and the input blocked.
    timers_.After(wait, finish);
  };
}

// A tap during the wait could claim the same box again, or pick another challenge day.
void DataManager::CountAdvertWait(int change) {
  // A count, not a flag: with two waits running, the first to finish takes it from 2 to 1 and the
  // node stays up.
  advert_waits_ += change;
  if (nodeVideo_) nodeVideo_->SetActive(advert_waits_ > 0);
}

bool DataManager::CheckIsPlayAdvert(int level) const {
  const auto long_ago = [now = NowSeconds()](const AdvertDetail& last) {
    // A stamp of 1000 holds adverts back up to 1029 and lets one through at 1030.
    return now - last.time >= kSecondsBetweenAdverts;
  };
  return !data.advert.isRemove && level > adStartLevel && long_ago(data.advert.record.advert) &&
         long_ago(data.advert.record.video);
}

bool DataManager::CheckBanner() const { return !data.advert.isRemove && data.boxData.level > adStartLevel; }

void DataManager::UpdateAdCount() {
  const int count = ++data.advert.count;
  const std::string key = fmt::format("dot_ad_revenue_track_flag_{}", count);
  if (ConfigDot::ServerEvent(key)) NativeCall::Instance().LogEvent(key);
  // A player who reaches the advert count at a lower level gets the flag at the first advert
  // counted from level 36 on.
  if (data.boxData.level > kCpeAboveLevel && count >= kCpeAdverts) data.advert.isCpe = true;
  SetData();
}

int DataManager::UpdateS2SCount() {
  ++data.advert.s2sCount;
  SetData();
  return data.advert.s2sCount;
}

}  // namespace vq
