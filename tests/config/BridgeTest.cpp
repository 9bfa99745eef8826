#include <gmock/gmock.h>

#include "app/App.h"
#include "platform/desktop/AssetFolder.h"
#include "support/GameTest.h"

namespace vq {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class BridgeTest : public GameTest {
 protected:
  void SetUp() override { LaunchBare(); }
  static DataManager& State() { return DataManager::Instance(); }
  static NativeCall& Bridge() { return NativeCall::Instance(); }

  // The texts that an event carries from now on.
  const std::vector<std::string>& Payloads(const char* event) {
    EventManager::Instance().On(
        event, [this](const EventArgs& args) { payloads_.push_back(*args.Get<std::string>()); }, &ear_);
    return payloads_;
  }

  // Delivers the messages, and runs no frame in which a dialog could load.
  void Deliver(std::initializer_list<std::pair<const char*, const char*>> messages) {
    for (const auto& [method, text] : messages) world.java.Post(method, text);
    Bridge().Update();
  }

 private:
  Actor ear_;
  std::vector<std::string> payloads_;
};

TEST_F(BridgeTest, AnEventGoesToBothServicesAndNoValueCanAddAField) {
  // The ampersand would begin a new field if it were sent as it is, so it has to arrive as %26.
  // The event value below tries the same with "&os_name=".
  world.attribution.device_id = "a&b";
  const int64_t now = State().NowSeconds() + 7;
  // Seven seconds pass before the first event and none between the two, hence the time_spend of 7
  // and then 0.
  world.clock.SetUnixSeconds(now);
  Bridge().LogEvent(ConfigDot::dot_levelStart_one, {{"eventType", "a b&os_name=é#"}, {"Value", 12}});
  Bridge().LogEvent(ConfigDot::dot_ad_revenue_track_flag_70);

  const std::string head = fmt::format(
      "https://events.test/"
      "logEvent?app_name=varnoquest&adid=a%26b&gps_adid=a%26b&os_name=android&created_at={}",
      now);
  EXPECT_THAT(
      world.http.urls,
      ElementsAre(head + "&time_spend=7&event_name=levelStart&eventType=a%20b%26os_name%3D%C3%A9%23&Value=12",
                  head + "&time_spend=0&event_name=232_Ad_revenue_track_flag_70"));
  // Analytics receives the key itself, whereas the server is sent the name that belongs to it. The
  // number 12 arrives as text.
  const auto& event = world.analytics.events.at(0);
  EXPECT_EQ(event.name, "dot_levelStart_one");
  EXPECT_EQ(std::get<std::string>(event.parameters.at(1).value), "12");
}

TEST_F(BridgeTest, TheServerGetsNoUnknownKeyAndNothingWithoutAHost) {
  // An unknown key is logged as one error and kept from the server, but analytics still gets the
  // event.
  Bridge().LogEvent("dot_misspelt");
  EXPECT_EQ(TakeErrors().size(), 1u);
  world.config.event_log_host = "";
  // The relaunch makes the game take up the empty host. From then on even a known key sends no
  // request.
  LaunchBare();
  Bridge().LogEvent(ConfigDot::dot_levelPass);
  EXPECT_THAT(world.http.urls, IsEmpty());
  EXPECT_EQ(world.analytics.events.size(), 2u);
}

TEST_F(BridgeTest, CallsReachTheJavaSide) {
  world.java.country = "us";
  const auto& codes = Payloads(CConst::event_getCountry_succ);
  Bridge().GetCountry();
  Bridge().OpenServiceAndPolicy(NativeCall::kPolicyPage);
  Bridge().STSEvent();
  Bridge().STSEvent();
  EXPECT_TRUE(Bridge().JudgeNetwork());
  // The country comes from the Java side in small letters and is passed on in capitals.
  EXPECT_THAT(codes, ElementsAre("US"));
  EXPECT_THAT(world.java.calls, Contains(ScriptedJava::Call{"openURL", "https://site.test/Policy.html"}));
  EXPECT_THAT(world.java.calls, Contains(ScriptedJava::Call{"reportInstall2", "1"}).Times(2));
  EXPECT_EQ(Record().advert.s2sCount, 2);
}

TEST_F(BridgeTest, AFailingJavaSideStrandsNoCaller) {
  // Each of the four bridge calls below must catch the failure, log one error and give its caller
  // a usable answer.
  world.java.throws = true;
  const auto& notices = Payloads(CConst::event_notice);
  EXPECT_FALSE(Bridge().JudgeNetwork());
  EXPECT_FALSE(Record().SpringData.netWorkBool || Record().MultiData.netWorkBool);
  EXPECT_EQ(Bridge().CheckLang("en"), "en");
  Bridge().PlayVibrate(20, 50);
  // Set by hand to stand for a shop that is waiting for its purchase. The failed call has to
  // release it, or the shop would take no more taps.
  State().shopClickBool = true;
  Bridge().BuyItem(BuyKey::gold1);
  EXPECT_FALSE(State().shopClickBool);
  EXPECT_THAT(notices, ElementsAre("notice_buyFail"));
  EXPECT_EQ(TakeErrors().size(), 4u);
}

TEST_F(BridgeTest, ABadMessageCreditsNothingAndDoesNotStopTheNext) {
  const auto& notices = Payloads(CConst::event_notice);
  State().shopClickBool = true;
  // Only the unknown product is logged as an error here, and the messages after it still have to
  // take effect.
  Deliver(
      {{"Nonsense", ""}, {"BuySucc", "9"}, {"AdRevenueAdd", "0.5\xff"}, {"BuyCancle", ""}, {"NoVideo", ""}});
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("unknown product")));
  EXPECT_THAT(notices, ElementsAre("notice_buyCancal", "notice_adLoading"));
  EXPECT_FALSE(State().shopClickBool);
  LaunchBare();
  EXPECT_EQ(Record().buyNum, 0);
  // The byte 0xff is not valid UTF-8. The record must nevertheless be written as JSON and read
  // back with the 0.5 in it.
  EXPECT_THAT(Record().advert.revenue, testing::StartsWith("0.5"));
}

TEST_F(BridgeTest, APurchaseIsCreditedAndSavedBeforeAnyDialog) {
  Record().boxData.level = 17;
  Record().SpringData.joinBool = true;
  const auto& heard = Hear({CConst::event_refresh_shop});
  Bridge().BuyItem(BuyKey::package3);
  Deliver({{"BuySucc", "package7"}});
  // One refresh for each purchase, both delivered by the single Update.
  EXPECT_EQ(heard.size(), 2u);
  // A dialog is waiting, but no frame has run to show it. What the relaunch finds was therefore
  // saved before any dialog appeared.
  EXPECT_FALSE(PopupManager::Instance().IsIdle());
  EXPECT_EQ(AnalyticsEvents("dot_daoju_buy"), 7 + 2);
  EXPECT_THAT(world.http.urls,
              Contains(EndsWith("=iap_revenue&Value=17&eventPoint=package3&setRevenue=17.99")));

  LaunchBare();
  const Data& data = Record();
  EXPECT_EQ(data.numCoin, 100 + 1950 + 150);
  std::vector<int> gained;
  gained.reserve(data.prop.size());
  // The three pieces held of each prop before the purchases are taken off, which leaves what was
  // bought.
  for (const Prop& prop : data.prop) gained.push_back(prop.count - 3);
  EXPECT_THAT(gained, ElementsAre(3, 3 + 1, 7 + 1, 5, 3, 3));
  EXPECT_EQ(data.strength.tInfinite, State().NowSeconds() + 3 * 3600);
  EXPECT_EQ(std::tie(data.buyNum, data.buyNumAddLevel, data.SpringData.payNum), std::make_tuple(2, 17, 2));
  EXPECT_EQ(data.buyNumAddTime, State().NowMs());
  // Only package7 is remembered as owned; package3 is not.
  EXPECT_THAT(data.packageGiftArr, ElementsAre("package7"));
  EXPECT_TRUE(State().IsOwned(BuyKey::package7));
  EXPECT_FALSE(State().IsOwned(BuyKey::package3));
}

TEST_F(BridgeTest, TheOfferRotationStartsAgainAfterAllFiveBundles) {
  // Each of the five bundles, package2 to package6, adds ten the first time. The second package2
  // and gold0 add nothing, which makes 50.
  for (const char* name : {"package2", "package2", "package3", "package4", "package5", "gold0", "package6"}) {
    Deliver({{"BuySucc", name}});
  }
  EXPECT_EQ(Record().daoliuNum, 50);
  // With the round complete, the next bundle begins a new one, so the number falls to 10 and does
  // not rise to 60.
  Deliver({{"BuySucc", "package4"}});
  EXPECT_EQ(Record().daoliuNum, 10);
  LaunchBare();
  EXPECT_TRUE(State().IsOwned(BuyKey::gold0));
}

TEST_F(BridgeTest, NoadsHidesTheBannerAndCarriesCoinsOnlyFromAnOffer) {
  // The banner needs level 8, so at 7 the same call must leave it hidden.
  Record().boxData.level = 7;
  Bridge().ShowBanner();
  EXPECT_FALSE(world.adverts.IsBannerShown());
  Record().boxData.level = 8;
  Bridge().ShowBanner();
  EXPECT_TRUE(world.adverts.IsBannerShown());

  Deliver({{"BuySucc", "noads"}});
  Bridge().ShowBanner();
  EXPECT_FALSE(world.adverts.IsBannerShown());
  // Bought by itself, noads leaves the 100 coins as they were. The offer below adds 200.
  EXPECT_EQ(Record().numCoin, 100);
  Bridge().BuyNoadsOffer();
  // No message of its own is posted; this only takes in the answer to the offer.
  Deliver({});
  EXPECT_EQ(Record().numCoin, 300);
}

TEST_F(BridgeTest, TheOffersCoinsGoOnlyWithTheAnswerToItsOwnPurchase) {
  using enum ScriptedJava::Purchase;
  for (const auto& [answer, name] : {std::pair{Ok, "sold"}, {Cancel, "cancelled"}, {Fail, "failed"}}) {
    SCOPED_TRACE(name);
    world.java.purchase = answer;
    const int64_t coins = Record().numCoin;
    Bridge().BuyNoadsOffer();
    Deliver({});
    EXPECT_EQ(Record().numCoin, coins + (answer == Ok ? 200 : 0));

    LaunchBare();
    // A plain noads purchase follows in a new session. An offer that was cancelled or failed must
    // not hand its coins to this one, and a sold offer must not pay twice.
    Deliver({{"BuySucc", "noads"}});
    EXPECT_EQ(Record().numCoin, coins + (answer == Ok ? 200 : 0));
  }
}

TEST(SyncedSave, IsMadeForAPurchaseAndNothingElse) {
  struct Store : SettingsStore {
    std::optional<std::string> Get(std::string_view) override { return std::nullopt; }
    bool Write(const std::vector<Entry>& entries, Durability durability) override {
      // Only synced writes are kept, so ordinary saves do not show up in the comparison.
      if (durability == Durability::Synced) synced.push_back(entries.front().value);
      return true;
    }
    std::vector<std::string> synced;
  } store;
  ScriptedWorld world;
  const App app(world.MakePlatform(store, FindAssetFolder(), 1), {});
  // Called directly, as no frame is stepped in this test.
  DataManager::Instance().InitData();
  world.java.Post("BuySucc", "gold1");
  NativeCall::Instance().Update();
  // Exactly one synced save, and it already holds the coins of the purchase.
  EXPECT_THAT(store.synced, ElementsAre(HasSubstr(R"("numCoin":300,)")));
}

}  // namespace
}  // namespace vq
