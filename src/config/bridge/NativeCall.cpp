/*
 * Carries calls from the game to the Java side, and turns the messages that come back into record
 * changes, events and notices. Update takes the waiting messages once a frame, and Receive routes
 * each one by its name. A purchase leaves through BuyItem and returns as BuySucc, BuyFail or
 * BuyCancle, with shopClickBool and noadsOfferTaken carrying its state in between. Analytics go
 * through LogEvent, which feeds the event-log server and the analytics service separately.
 */
#include "config/bridge/NativeCall.h"

#include <algorithm>
#include <cctype>

#include "config/CConst.h"
#include "config/state/DataManager.h"
#include "config/tables/ConfigBuyItemData.h"
#include "config/tables/LangChars.h"
#include "engine/core/Guard.h"
#include "kit/manager/EventManager.h"
#include "kit/manager/popupManager/PopupManager.h"
#include "platform/Platform.h"

namespace vq {
namespace {

// Runs a call into the Java side. A failure is logged after `complaint` and gives false.
template <class Call>
bool TryJava(std::string_view complaint, Call call) {
  // The call may throw before it has assigned its result, so a caller that wants an answer sets
  // its fallback value beforehand, as JudgeNetwork and CheckLang do.
  try {
    call();
    return true;
  } catch (const std::exception& error) {
    Log::Error("{}: {}", complaint, error.what());
    return false;
  }
}

// Drops the dollar signs and keeps the rest of the text as it stands: "$4.99" gives "4.99".
std::string Amount(const BuyCfg& product) {
  std::string price = product.money;
  std::erase(price, '$');
  return price;
}

// The no-ads offer's coins belong to the purchase that it started, and to no later one.
void MarkNoadsOffer(bool taken) {
  DataManager& state = DataManager::Instance();
  // The exchange stores the new mark and returns the old one, so the record is saved only on a
  // real change. A failed purchase outside the offer finds false, stores false and saves nothing.
  if (std::exchange(state.data.noadsOfferTaken, taken) != taken) state.SetData();
}

// The common end of BuyFail and BuyCancle. The flag and the mark are cleared before the notice
// goes out, so whoever reacts to it finds the shops unlocked.
void EndPurchase(const char* notice) {
  DataManager::Instance().shopClickBool = false;
  MarkNoadsOffer(false);
  ShowNotice(notice);
}

}  // namespace

void ShowNotice(std::string_view key) { EventManager::Instance().Emit(CConst::event_notice, key); }

void NativeCall::Init() {
  if (TryJava("Error calling init", [&] { platform_.java.Init(); })) Log::Debug("AndroidHelper initialized.");
}

void NativeCall::Update() {
  // Until then a message would change, and save, a new player's record in place of the stored one.
  if (!DataManager::Instance().IsLoaded()) return;
  // A message without text reaches its handler as an empty string.
  for (const JavaSide::Message& message : platform_.java.TakeMessages()) {
    Guarded(*this, [&] { Receive(message.method, message.text.value_or("")); });
  }
}

// The names must match the Java side's spelling letter for letter, BuyCancle included. A name that
// matches nothing is logged and otherwise ignored.
void NativeCall::Receive(std::string_view method, const std::string& text) {
  if (method == "GetCountrySucc") return GetCountrySucc(text);
  if (method == "HaveNetwork_act") return SetNetwork(true);
  if (method == "NoNetwork_act") return SetNetwork(false);
  if (method == "NoNetwork") return ShowNotice(LangChars::notice_noNetwork);
  if (method == "BuySucc") return BuySucc(text);
  if (method == "BuySuccEvent") return BuySuccEvent(text);
  if (method == "BuyFail") return BuyFail(text);
  if (method == "BuyCancle") return BuyCancle(text);
  if (method == "NoVideo") return ShowNotice(LangChars::notice_adLoading);
  if (method == "VideoFinish") return VideoFinish();
  // The request has a single fail action, so the three kinds of video failure share one end.
  if (method == "VideoFailClosed" || method == "VideoFailLoad" || method == "VideoFailError") {
    return VideoFail();
  }
  if (method == "AdvertFinish") return AdvertFinish();
  if (method == "AdvertFail") return AdvertFail();
  if (method == "AdRevenueAdd") return AdRevenueAdd(text);
  // An advert holds the game's frames and leaves the music alone, so there is nothing to resume.
  if (method == "ResumeMusic" || method == "SetServerVersion") return;
  Log::Warning("The Java side sent the unknown message \"{}\".", method);
}

// The answer starts as false, so a call that throws counts as having no network, and is saved as
// that.
bool NativeCall::JudgeNetwork() {
  bool available = false;
  TryJava("Error calling IsNetworkAvailable", [&] { available = platform_.java.IsNetworkAvailable(); });
  SetNetwork(available);
  return available;
}

// Each event record has its own copy of the flag. Both are set together, whether the answer was
// asked for or came as a message, and one save covers them.
void NativeCall::SetNetwork(bool available) {
  DataManager& state = DataManager::Instance();
  state.data.MultiData.netWorkBool = available;
  state.data.SpringData.netWorkBool = available;
  state.SetData();
}

void NativeCall::GetCountry() {
  std::string code = CheckLang("en");
  if (code.empty()) Log::Debug("获取国家失败");
  // std::toupper needs a value that fits an unsigned char, hence the lambda's parameter type; a
  // negative char would be undefined behaviour. "us" becomes "US".
  std::ranges::transform(code, code.begin(), [](unsigned char c) { return std::toupper(c); });
  // Uses the handler of the Java side's own message, so the event goes out in either case, even
  // with the default or an empty code.
  GetCountrySucc(code);
}

void NativeCall::GetCountrySucc(const std::string& key) {
  Log::Debug("获取国家成功{}", key);
  Guarded(*this, [&] { EventManager::Instance().Emit(CConst::event_getCountry_succ, key); });
}

std::string NativeCall::CheckLang(std::string_view langDefault) {
  std::string code(langDefault);
  // The assignment happens only if GetCountry returns, so a throw leaves `langDefault` in place.
  // An empty answer does replace it.
  TryJava("Error in CheckLang", [&] { code = platform_.java.GetCountry(); });
  Log::Debug("NativeCall method CheckLang: {}", code);
  return code;
}

void NativeCall::STSEvent() {
  // The count is updated before the Java call and is not taken back if that fails. The Java side
  // gets "1" each time; the count is used here only for the log.
  const int count = DataManager::Instance().UpdateS2SCount();
  if (TryJava("Error in STSEvent", [&] { platform_.java.ReportInstall2("1"); })) {
    Log::Debug("Successfully called reportInstall2 with count: {}", count);
  }
}

bool NativeCall::HasSite() const { return !platform_.config.site_address.empty(); }

void NativeCall::OpenServiceAndPolicy(std::string_view page) {
  if (!HasSite()) {
    Log::Warning("This build has no site address, so {} cannot be opened.", page);
    return;
  }
  // The page brings its own leading slash, as kServicePage and kPolicyPage do.
  const std::string url = platform_.config.site_address + std::string(page);
  if (TryJava("Error calling openURL", [&] { platform_.java.OpenUrl(url); })) {
    Log::Debug("Successfully called openURL with URL: {}", url);
  }
}

void NativeCall::EvaluateFirst() {
  if (TryJava("Error calling onCreateReview", [&] { platform_.java.OnCreateReview(); })) {
    Log::Debug("Successfully called onCreateReview");
  }
}

void NativeCall::EvaluateShow() {
  if (TryJava("Error calling showComment", [&] { platform_.java.ShowComment(); })) {
    Log::Debug("Successfully called showComment");
  }
}

void NativeCall::PlayVibrate(int milliseconds, int amplitude) {
  TryJava("Error calling vibrate", [&] { platform_.java.Vibrate(milliseconds, amplitude); });
}

void NativeCall::BuyItem(const BuyCfg& buyCfg) {
  // Noted before the store is asked, because BuySuccEvent falls back on it when the answer names
  // no known product.
  DataManager::Instance().clickGoodsMoney = Amount(buyCfg);
  if (TryJava("Error calling buyItem", [&] { platform_.java.BuyItem(buyCfg.name); })) {
    Log::Debug("Successfully called buyItem with SKU_ID: {}", buyCfg.name);
  } else {
    // A call that threw is ended here as a failed purchase, without waiting for a message.
    // Otherwise the shops could stay locked and the offer's mark set.
    BuyFail(buyCfg.name);
  }
}

void NativeCall::BuyItem(BuyKey key) {
  // Clears a mark left by an earlier offer whose answer never came, so that this plain purchase
  // does not pass for the offer.
  if (key == BuyKey::noads) MarkNoadsOffer(false);
  BuyItem(DataManager::Instance().GetProduct(key));
}

void NativeCall::BuyNoadsOffer() {
  MarkNoadsOffer(true);
  // Calls the BuyCfg overload directly, because the BuyKey one would clear the mark that has just
  // been set.
  BuyItem(DataManager::Instance().GetProduct(BuyKey::noads));
}

void NativeCall::BuySucc(const std::string& keyString) {
  Log::Debug(" NativeCall method: buySucc() params: {}", keyString);
  DataManager& state = DataManager::Instance();
  // Not left to the dialog: if that failed to load, the shops would stay locked.
  state.shopClickBool = false;
  const std::optional<BuyKey> key = ParseBuyKey(keyString);
  // An unknown product credits nothing and shows no dialog, but the shops have been unlocked by
  // then.
  if (!key) {
    Log::Error("The store reported the unknown product \"{}\".", keyString);
    return;
  }
  // Looked up before the offer's mark is cleared below, so the lookup still finds the mark as the
  // purchase left it. The credit, the dialog and the event all use this one copy.
  const BuyCfg product = state.GetProduct(*key);
  // The offer's purchase, if it was one, ends here; the credit saves that with the coins.
  if (*key == BuyKey::noads) state.data.noadsOfferTaken = false;
  state.CreditPurchase(product);
  if (*key == BuyKey::noads) CloseBanner();
  PopupManager::Instance().Show(CConst::popup_path_openBoxShop, product,
                                {.mode = PopupCacheMode::Frequent, .isSoon = true});
  EventManager::Instance().Emit(CConst::event_refresh_shop, product);
}

void NativeCall::BuySuccEvent(const std::string& keyString) {
  const DataManager& state = DataManager::Instance();
  // A late answer need not be for the product last tapped, nor come in the same run.
  const std::optional<BuyKey> key = ParseBuyKey(keyString);
  // A known product gives its own price. For an unknown one the amount that BuyItem noted last is
  // reported.
  const std::string revenue = key ? Amount(state.GetProduct(*key)) : state.clickGoodsMoney;
  LogEvent(ConfigDot::iap_revenue,
           {{"Value", state.data.boxData.level}, {"eventPoint", keyString}, {"setRevenue", revenue}});
}

void NativeCall::BuyFail(const std::string& parameters) {
  Log::Debug(" NativeCall method: BuyFail() parameters: {}", parameters);
  EndPurchase(LangChars::notice_buyFail);
}

void NativeCall::BuyCancle(const std::string& parameters) {
  Log::Debug(" NativeCall method: buyCancle() parameters: {}", parameters);
  EndPurchase(LangChars::notice_buyCancal);
}

// The two destinations do not depend on each other: a key without a server event is logged as an
// error and still goes to the analytics service. An empty key stops before that service.
void NativeCall::LogEvent(std::string_view key, const AnalyticsFields& fields) {
  if (const auto event = ConfigDot::ServerEvent(key)) {
    SendLogEventRequest(*event, fields);
  } else {
    Log::Error("=========server=======Event key not found in ConfigDot or key is missing in eventObject.");
  }
  if (key.empty()) return;
  std::vector<AnalyticsService::Parameter> parameters;
  for (const auto& [name, value] : fields) parameters.push_back({name, value});
  platform_.analytics.LogEvent(std::string(key), parameters);
}

void NativeCall::SendLogEventRequest(std::string_view event, const AnalyticsFields& fields) {
  const std::int64_t now = platform_.clock.UnixSeconds();
  // Moves the start of the next interval. With loginTime at 1000 and the clock at 1030 it stores
  // 1030, and the report's time_spend is 30. This comes before the host check, so the time
  // advances in a build without a host too.
  const std::int64_t previous = std::exchange(DataManager::Instance().loginTime, now);
  if (platform_.config.event_log_host.empty()) return;
  // Without a device id the report still goes out, with an empty adid.
  const std::string adid = platform_.attribution.DeviceId().value_or("");
  const std::string url =
      EventLogUrl({platform_.config.event_log_host, adid, now, now - previous, event}, fields);
  // The callback holds nothing of the game's, because it may outlive this run.
  platform_.http.Get(url, [](const HttpClient::Response& response) {
    if (response.ok) {
      Log::Debug("LogEvent response: {}", response.text);
    } else {
      Log::Error("Error in LogEvent response: {}", response.text);
    }
  });
}

}  // namespace vq
