#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "config/bridge/AnalyticsRecord.h"
#include "config/records/Rewards.h"
#include "config/tables/ConfigDot.h"
#include "engine/async/Actor.h"
#include "engine/core/Service.h"

namespace vq {

struct Platform;

// The bridge to the Java side, the store, the adverts and analytics. No call throws: a failure is logged.
class NativeCall : public Service<NativeCall>, public Actor {
 public:
  using Action = std::function<void()>;

  explicit NativeCall(const Platform& platform) : Actor("NativeCall"), platform_(platform) {}

  // --- The Java side (NativeCall.cpp) ---

  // Once, at start-up.
  void Init();
  // Once a frame: runs the Java side's messages. They wait until the record has been loaded.
  void Update();

  // Asks whether the network is there, notes the answer in both event records and saves.
  bool JudgeNetwork();
  // Emits event_getCountry_succ with the device's country code, in upper case, before it returns.
  void GetCountry();
  // The device's country code as the Java side gives it, or `langDefault` when that fails.
  std::string CheckLang(std::string_view langDefault);

  // Reports a won level or a completed video. Saves.
  void STSEvent();
  // Opens a page of the maker's site, kServicePage or kPolicyPage. Without a site it does nothing.
  void OpenServiceAndPolicy(std::string_view page);
  // Whether this build knows the maker's site.
  [[nodiscard]] bool HasSite() const;
  static constexpr const char* kServicePage = "/Service.html";
  static constexpr const char* kPolicyPage = "/Policy.html";
  // Prepares the store's review, and shows it.
  void EvaluateFirst();
  void EvaluateShow();
  void PlayVibrate(int milliseconds, int amplitude);

  // --- Purchases (NativeCall.cpp) ---
  //
  // On success the bridge itself credits and saves the product, hides the banner for "noads", clears
  // DataManager::shopClickBool, emits event_refresh_shop [BuyCfg] and shows OpenBoxShop with the BuyCfg as
  // its options. That dialog only presents. A failure or a cancellation clears the flag and shows a notice.

  // Also sets DataManager::clickGoodsMoney. A shop cell sets shopClickBool before the call.
  void BuyItem(const BuyCfg& buyCfg);
  void BuyItem(BuyKey key);
  // Buys "noads" as the offers sell it, with its coins. The promise is saved first, since the store's answer
  // names only the product and may come in a later run.
  void BuyNoadsOffer();

  // --- Analytics (NativeCall.cpp) ---

  // LogEvent(ConfigDot::dot_levelPass, {{"Value", level}, {"eventType", "level"}});
  void LogEvent(std::string_view key, const AnalyticsFields& fields = {});

  // --- Adverts (NativeCallAdverts.cpp) ---

  // Shows the banner if DataManager::CheckBanner allows it.
  void ShowBanner();
  void CloseBanner();

  // For DataManager; screens call its PlayVideo and PlayAdvert. At most one action of a request runs, once.
  bool VideoCheck(std::string_view eventPoint);
  void VideoShow(std::string_view eventPoint, Action funcA, Action funcB);
  bool AdvertCheck(std::string_view eventPoint);
  void AdvertShow(Action funcA, Action funcB);

  // The ends of a request, from AdsManager or the Java side.
  void VideoFinish();
  void VideoFail();
  void VideoClosedEarly();
  void AdvertFinish();
  void AdvertFail();

 private:
  struct AdvertRequest {
    Action success;
    Action fail;
  };

  void Receive(std::string_view method, const std::string& text);
  void SetNetwork(bool available);
  void GetCountrySucc(const std::string& key);
  void BuySucc(const std::string& keyString);
  void BuySuccEvent(const std::string& keyString);
  void BuyFail(const std::string& parameters);
  void BuyCancle(const std::string& parameters);
  void AdRevenueAdd(const std::string& revenue);
  void LogAdvertRequest(std::string_view eventType, std::string_view eventPoint);
  void SendLogEventRequest(std::string_view event, const AnalyticsFields& fields);

  const Platform& platform_;
  AdvertRequest video_;
  AdvertRequest advert_;
};

// Shows the toast with the text of this LangChars key.
void ShowNotice(std::string_view key);

}  // namespace vq
