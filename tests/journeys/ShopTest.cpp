/*
 * Buys products through a scripted Java side and checks that the goods are credited once, are kept
 * after a relaunch, and leave the shop if they sell only once. The fixture first empties the
 * player's pockets, so that the holdings after a sale equal the goods of the product. The scripted
 * answer decides whether a purchase succeeds, is cancelled, fails or stays open, and late answers
 * are posted by the tests themselves. A derived fixture uses the same helpers for the themes page
 * with its areas and collections.
 */
#include "kit/manager/popupManager/PopupBase.h"
#include "support/GameTest.h"
#include "support/TestPlayer.h"

namespace vq {
namespace {

using Purchase = ScriptedJava::Purchase;

// What a player holds, or what a product adds to that.
struct Goods {
  // The product tables and Held fill these by position and PrintTo lists them in the same order,
  // so a change of order has to be made in all of them.
  int64_t coins, ice, tip, refresh, hammer, magnet, clock, life_hours;

  friend bool operator==(const Goods&, const Goods&) = default;
  // GoogleTest finds this friend by its argument's type and uses it to print both sides of a
  // failed comparison.
  friend void PrintTo(const Goods& g, std::ostream* out) {
    *out << testing::PrintToString(
        std::array{g.coins, g.ice, g.tip, g.refresh, g.hammer, g.magnet, g.clock, g.life_hours});
  }
};

struct Product {
  int key;
  const char* name;
  const char* price;
  Goods goods;
  // Whether the product leaves the shop once it is bought.
  bool once = false;
};

// Goods left out at the end of a row are zero, so {4000} is coins alone. The key must match the
// number in the name of the product's cell, by which Cell finds it.
constexpr Product kShelf[] = {
    {1, "gold0", "$9.99", {4000}, true},
    {2, "package1", "$4.99", {750, 1, 1, 5, 3, 1, 1, 1}, true},
    {3, "package2", "$8.99", {750, 1, 1, 5, 3, 1, 1, 1}},
    {4, "package3", "$17.99", {1950, 3, 3, 7, 5, 3, 3, 3}},
    {5, "package4", "$39.99", {4950, 7, 7, 11, 9, 7, 7, 7}},
    {6, "package5", "$69.99", {9950, 11, 11, 15, 13, 11, 11, 11}},
    {7, "package6", "$99.99", {17500, 5, 15, 19, 17, 15, 15, 15}},
    {8, "noads", "$5.99", {}, true},
    {9, "gold1", "$1.99", {200}},
    {10, "gold2", "$7.99", {950}},
    {11, "gold3", "$13.99", {2000}},
    {12, "gold4", "$29.99", {5000}},
    {13, "gold5", "$54.99", {10000}},
    {14, "gold6", "$99.99", {20000}},
};
// In the order of the dialog's cells, because the test taps the cell at each pack's index.
constexpr Product kGiftPacks[] = {
    {15, "package7", "$1.99", {150, 0, 1, 1}},
    {16, "package8", "$4.99", {1000, 1, 1, 1, 1, 1, 1, 1}},
    {17, "package9", "$4.99", {1150, 1, 2, 2, 1, 1, 1, 1}},
};
// Keys of kShelf, not indexes into it: the key 1 belongs to the first row.
constexpr int kSpecial = 1, kStarter = 2, kBundle = 3, kNoads = 8;

class ShopTest : public GameTest {
 protected:
  // A player with empty pockets, whom no offer or tutorial is about to greet.
  void Prepare(int level) {
    // The running game is ended before its save is replaced, as it might otherwise write its own
    // data over it. Tests that loop over products rely on this clean start, or the goods of
    // earlier rounds would add up.
    Kill();
    Store().Write({{"gameData", "{}"}, {"gameData_extra", "{}"}}, SettingsStore::Durability::Synced);
    EditSave([&](Data& data) {
      MakeReturningPlayer(data, level);
      data.SpringData.firstOpen = false;
      data.challengeData.guide.isTouchChallenge = false;
      data.numCoin = 0;
      for (Prop& prop : data.prop) {
        prop.count = 0;
        prop.isGuide = false;
      }
    });
  }

  static Goods Held() {
    const auto count = [](PropIndex prop) { return Record().prop[prop].count; };
    // Unlimited lives are kept as the time at which they end. Rounding to whole hours absorbs the
    // seconds since the sale: 3590 seconds left still count as 1 hour.
    const int64_t unlimited = Record().strength.tInfinite - DataManager::Instance().NowSeconds();
    return {Record().numCoin,   count(kPropIce),    count(kPropTip),   count(kPropRefresh),
            count(kPropHammer), count(kPropMagnet), count(kPropClock), std::lround(unlimited / 3600.0)};
  }

  bool DialogsEnd() {
    return WaitFor([] { return PopupManager::Instance().IsIdle(); });
  }

  // From the race's level on, its invitation greets every arrival.
  void LaunchToHome() {
    Launch();
    // Fails for any other dialog on the way. Below the race's level the list is expected to be
    // empty, and then nothing is compared.
    for (const std::string& dialog : ArriveHome()) EXPECT_EQ(dialog, "springHike");
  }

  // Page 0 is the shop, 1 the home page and 2 the themes. The wait lets the page come to rest
  // before its cells are tapped.
  void TurnToPage(int tab) {
    ASSERT_TRUE(TapWhenReady("EventBtnChoseMenu", tab));
    Wait(1s);
  }

  void LaunchToShop() {
    Launch();
    TurnToPage(0);
  }

  // By way of a tip that the player cannot pay for.
  void EnterLevelShop() {
    ASSERT_TRUE(TapWhenReady("EventBtnHomeStart2"));
    // From level 6 on, a dialog with its own button stands between the home page and the level.
    if (Record().boxData.level >= 6) ASSERT_TRUE(TapWhenReady("EventBtnSure"));
    ASSERT_TRUE(WaitForPlay());
    // Emptied once the level is running. With neither a tip nor coins, the tip button opens
    // GetCoins, and leaving that opens the shop.
    Record().numCoin = 0;
    Record().prop[kPropTip].count = 0;
    ASSERT_TRUE(TapWhenReady("EventBtnTip"));
    ASSERT_TRUE(WaitForDialog("GetCoins"));
    ASSERT_TRUE(TapWhenReady("EventBtnExit"));
    ASSERT_TRUE(WaitForDialog("GameShop"));
  }

  // None when the product is not on sale.
  Node* Cell(int key) const {
    for (Button* button : ShownButtons("EventCell")) {
      if (button->GetNode().Name() == "cell" + std::to_string(key)) return &button->GetNode();
    }
    return nullptr;
  }

  // Drags the list until the cell is in view, and taps it.
  void TapCell(int key) {
    const Node* cell = Cell(key);
    ASSERT_NE(cell, nullptr);
    // A cell within 480 of the middle counts as in view. The drag starts on the cell's side and
    // crosses the middle: a cell at -900 gives y = -250 and a drag from -250 up to 250. Twelve
    // drags are the limit.
    for (int drags = 0; drags < 12 && std::abs(cell->ToWorld({}).y) > 480; ++drags) {
      const float y = std::copysign(250.0f, cell->ToWorld({}).y);
      Drag({0, y}, {0, -y}, 40);
      // The list has to stand still, since the cell's position is read again for the next drag or
      // the tap.
      Wait(1.5s);
    }
    TapAt(cell->ToWorld({}));
  }

  void ExpectSale(const Product& product) {
    ASSERT_TRUE(WaitForDialog("OpenBoxShop"));
    // Counts all calls recorded so far, so a test that asks for the same product twice has to
    // clear the list before the attempt that counts.
    EXPECT_EQ(std::ranges::count(world.java.calls, ScriptedJava::Call{"buyItem", product.name}), 1);
    // Checked while the reveal is still open: the goods must be credited by then and not only as
    // it closes.
    EXPECT_EQ(Held(), product.goods);
    ASSERT_TRUE(DialogsEnd());
    EXPECT_TRUE(Shows(std::to_string(product.goods.coins)));
  }

  bool ShowsNotice(const char* key) {
    return WaitFor([&] { return Shows(DataManager::Instance().GetString(key)); }, 2s);
  }
};

TEST_F(ShopTest, EachProductOfTheShopIsCreditedAndKept) {
  for (const Product& product : kShelf) {
    SCOPED_TRACE(product.name);
    Prepare(4);
    LaunchToShop();
    ASSERT_NE(Cell(product.key), nullptr);
    EXPECT_EQ(Cell(product.key)->At("button/label").Get<Text>().GetText(), product.price);
    TapCell(product.key);
    ExpectSale(product);
    EXPECT_EQ(Cell(product.key) == nullptr, product.once);

    // A product sold once needs the shop page again, to show that its cell stays away after a
    // relaunch. For the others the bare record is enough.
    product.once ? LaunchToShop() : LaunchBare();
    EXPECT_EQ(Held(), product.goods);
    EXPECT_EQ(Record().advert.isRemove, product.key == kNoads);
    if (product.once) EXPECT_EQ(ShownButtons("EventCell").size(), std::size(kShelf) - 1);
  }
}

TEST_F(ShopTest, EachGiftPackIsCreditedAndKeptAndNotOfferedAgain) {
  for (int index = 0; const Product& pack : kGiftPacks) {
    SCOPED_TRACE(pack.name);
    Prepare(16);
    LaunchToHome();
    ASSERT_TRUE(TapWhenReady("ClickgiftPack"));
    ASSERT_TRUE(TapWhenReady("EventCell", index++));
    ExpectSale(pack);

    LaunchToHome();
    EXPECT_EQ(Held(), pack.goods);
    // Buying the third pack takes the whole offer off the home page. After either of the others,
    // the dialog remains with one cell.
    if (&pack == &kGiftPacks[2]) {
      EXPECT_FALSE(CanTap("ClickgiftPack"));
      continue;
    }
    ASSERT_TRUE(Tap("ClickgiftPack"));
    ASSERT_TRUE(WaitForDialog("giftPack"));
    EXPECT_EQ(ReachableButtons("EventCell").size(), 1u);
    EXPECT_FALSE(Shows(DataManager::Instance().GetString("allOff")));
  }
}

TEST_F(ShopTest, TheNoAdsOfferAddsItsCoinsAndLeavesTheHomePage) {
  Prepare(7);
  Launch();
  world.java.purchase = Purchase::Cancel;
  ASSERT_TRUE(TapWhenReady("ClickNoAdsBtn"));
  ASSERT_TRUE(TapWhenReady("EventCell"));
  EXPECT_TRUE(ShowsNotice("notice_buyCancal"));
  EXPECT_EQ(Dialog(), "noAds");

  Wait(1s);
  // The cancelled attempt has already asked for this product, and ExpectSale accepts just one
  // request.
  world.java.calls.clear();
  world.java.purchase = Purchase::Ok;
  ASSERT_TRUE(TapWhenReady("EventCell"));
  // The same product as on the shelf, but bought through the home page's offer it brings 200
  // coins, where kShelf has none.
  ExpectSale({kNoads, "noads", "$5.99", {200}});
  EXPECT_FALSE(CanTap("ClickNoAdsBtn"));
  EXPECT_EQ(Cell(kNoads), nullptr);
}

TEST_F(ShopTest, AnOfferAnsweredOnlyInTheNextRunStillBringsItsCoins) {
  Prepare(7);
  Launch();
  world.java.purchase = Purchase::Silent;
  ASSERT_TRUE(TapWhenReady("ClickNoAdsBtn"));
  ASSERT_TRUE(TapWhenReady("EventCell"));

  Launch();
  // The answer arrives in a run that never asked for it, right after the launch. The coins can
  // only come if the offer was remembered across the relaunch.
  world.java.Post("BuySucc", "noads");
  world.java.Post("BuySuccEvent", "noads");
  ASSERT_TRUE(WaitFor([this] { return CanTap("EventBtnHomeStart2"); }));
  EXPECT_EQ(Held(), Goods{200});
  EXPECT_TRUE(Record().advert.isRemove);
  // The revenue reported is the product's price, without the currency sign.
  EXPECT_TRUE(
      std::ranges::any_of(world.http.urls, [](const auto& url) { return url.ends_with("setRevenue=5.99"); }));
}

TEST_F(ShopTest, NoAdsFromTheShopPagePaysNoCoinsAfterAnOfferThatDidNotSell) {
  struct Case {
    Purchase answer;
    bool relaunch;
    const char* name;
  };
  // Each case leaves an offer unsold in another way. Its 200 coins must not carry over to the same
  // product bought later from the shop page.
  for (const auto& [answer, relaunch, name] : {Case{Purchase::Cancel, false, "cancelled"},
                                               {Purchase::Fail, true, "failed, then a relaunch"},
                                               {Purchase::Silent, true, "unanswered, then a relaunch"}}) {
    SCOPED_TRACE(name);
    Prepare(7);
    Launch();
    world.java.purchase = answer;
    ASSERT_TRUE(TapWhenReady("ClickNoAdsBtn"));
    ASSERT_TRUE(TapWhenReady("EventCell"));
    Wait(1s);
    if (relaunch) {
      LaunchToShop();
    } else {
      ASSERT_TRUE(Tap("Close"));
      ASSERT_TRUE(DialogsEnd());
      TurnToPage(0);
    }
    world.java.calls.clear();
    world.java.purchase = Purchase::Ok;
    TapCell(kNoads);
    ExpectSale({kNoads, "noads", "$5.99", {}});
  }
}

TEST_F(ShopTest, ACancelledOrFailedPurchaseCreditsNothingAndCanBeTriedAgain) {
  Prepare(4);
  LaunchToShop();
  // The second answer also shows that a cancelled purchase does not block the next one, hence the
  // two requests counted below.
  for (const auto& [answer, notice] :
       {std::pair{Purchase::Cancel, "notice_buyCancal"}, {Purchase::Fail, "notice_buyFail"}}) {
    world.java.purchase = answer;
    TapCell(kStarter);
    EXPECT_TRUE(ShowsNotice(notice));
    EXPECT_EQ(Held(), Goods{});
  }
  EXPECT_EQ(JavaCalls("buyItem"), 2);
  EXPECT_EQ(Record().buyNum, 0);
  EXPECT_NE(Cell(kStarter), nullptr);
}

TEST_F(ShopTest, AnUnansweredPurchaseHoldsTheLevelsShopOnlyForAWhileAndStillCounts) {
  Prepare(4);
  Launch();
  EnterLevelShop();
  world.java.purchase = Purchase::Silent;
  TapCell(kSpecial);
  // The first purchase is still open, so this cell and the exit must do nothing. Seven seconds
  // later there is still one request and the shop is up; after one more second the exit works.
  TapCell(kStarter);
  Tap("EventBtnExit");
  Wait(7s);
  EXPECT_EQ(JavaCalls("buyItem"), 1);
  EXPECT_EQ(Dialog(), "GameShop");

  Wait(1s);
  ASSERT_TRUE(Tap("EventBtnExit"));
  ASSERT_TRUE(DialogsEnd());
  EXPECT_FALSE(ShownBoard()->IsPaused());
  EXPECT_EQ(Held(), Goods{});
  // The answer comes after the shop gave up waiting and was left, and must still be credited.
  world.java.Post("BuySucc", "gold0");
  ASSERT_TRUE(WaitForDialog("OpenBoxShop"));
  EXPECT_EQ(Held(), Goods{4000});
}

TEST_F(ShopTest, AnUnansweredPurchaseAtHomeDoesNotLockTheLevelsShop) {
  Prepare(4);
  LaunchToShop();
  world.java.purchase = Purchase::Silent;
  // This purchase stays open on the home page. It must not hold the shop that is opened later in
  // the level.
  TapCell(kBundle);
  TurnToPage(1);
  EnterLevelShop();
  Wait(4s);
  ASSERT_TRUE(Tap("EventBtnExit"));
  EXPECT_TRUE(DialogsEnd());
}

TEST_F(ShopTest, TheLevelsShopStaysOpenAndDropsWhatIsOwned) {
  Prepare(10);
  Launch();
  EnterLevelShop();
  ASSERT_TRUE(world.adverts.IsBannerShown());
  for (const int key : {kSpecial, kStarter, kNoads}) {
    TapCell(key);
    ASSERT_TRUE(WaitForDialog("OpenBoxShop"));
    // After each reveal the shop comes back by itself, and the next product is tapped in the same
    // visit.
    ASSERT_TRUE(WaitForDialog("GameShop"));
    EXPECT_EQ(Cell(key), nullptr);
  }
  // 4000 from the special and 750 from the starter; the level's shop was entered with 0 coins, and
  // noads adds none.
  EXPECT_TRUE(Shows("4750"));
  EXPECT_FALSE(world.adverts.IsBannerShown());
  EXPECT_TRUE(ShownBoard()->IsPaused());
  ASSERT_TRUE(Tap("EventBtnExit"));
  ASSERT_TRUE(DialogsEnd());
  EXPECT_FALSE(ShownBoard()->IsPaused());
}

TEST_F(ShopTest, ARevealInALevelHoldsItsClockAndLeavesAPauseToItsDialog) {
  for (const bool paused : {false, true}) {
    SCOPED_TRACE(paused ? "over the pause dialog" : "over the board");
    Prepare(4);
    Launch();
    ASSERT_TRUE(TapWhenReady("EventBtnHomeStart2"));
    ASSERT_TRUE(WaitForPlay());
    if (paused) ASSERT_TRUE(Tap("EventBtnSetting"));
    const GameBox& board = *ShownBoard();
    world.java.Post("BuySucc", "gold1");
    Step();
    // Taken one frame after the sale, before the reveal is awaited, so the clock has to stand from
    // the very start.
    const int left = board.Clock().count;
    ASSERT_TRUE(WaitForDialog("OpenBoxShop"));
    ASSERT_TRUE(
        WaitFor([] { return !PopupManager::Instance().IsRequested(CConst::popup_path_openBoxShop); }));
    // One frame after the reveal is done. The count must be unchanged, and the board is paused
    // only if the pause dialog was there before.
    Step();
    EXPECT_EQ(board.Clock().count, left);
    EXPECT_EQ(board.IsPaused(), paused);
    if (paused) {
      ASSERT_TRUE(WaitForDialog("SettingGame"));
      // The pause dialog is back on top, so closing the reveal must not have set the clock going.
      Wait(2s);
      EXPECT_EQ(board.Clock().count, left);
      ASSERT_TRUE(Tap("EventPauseBtnResume"));
      ASSERT_TRUE(DialogsEnd());
    }
    Wait(2s);
    EXPECT_LT(board.Clock().count, left);
  }
}

TEST_F(ShopTest, PurchasesThatCrowdEachOtherAreEachCreditedOnce) {
  Prepare(4);
  LaunchToShop();
  world.java.Post("BuySucc", "gold1");
  world.java.Post("BuySucc", "package2");
  Wait(2s);
  // Arrives while the earlier purchases are still being revealed, and repeats a product, so it
  // must not be taken for a duplicate.
  world.java.Post("BuySucc", "package2");
  Step();
  // One gold1 and two package2: 200 + 2 * 750 = 1700 coins, 2 * 5 refreshes and 2 * 3 hammers.
  const Goods all{200 + 2 * 750, 2, 2, 10, 6, 2, 2, 2};
  EXPECT_EQ(Held(), all);
  ASSERT_TRUE(DialogsEnd());
  // Compared again after the reveals, which must only show the goods and not add them a second
  // time.
  EXPECT_EQ(Held(), all);
  EXPECT_TRUE(Shows("1700"));
}

TEST_F(ShopTest, TheCoinSpecialIsNotSoldEverywhere) {
  Prepare(4);
  world.java.country = "US";
  LaunchToShop();
  EXPECT_EQ(Cell(kSpecial), nullptr);
  // Shows that the shelf is filled, so the missing special is not just a page that has yet to
  // load.
  EXPECT_NE(Cell(kStarter), nullptr);
}

class ThemesTest : public ShopTest {
 protected:
  void LaunchToThemes() {
    LaunchToHome();
    TurnToPage(2);
  }
};

TEST_F(ThemesTest, OnlyAnAreaThatWasReachedCanBeChosen) {
  Prepare(21);
  LaunchToThemes();
  ASSERT_TRUE(Tap("EventBtnAreas"));
  EXPECT_TRUE(Shows("41-80"));
  EXPECT_TRUE(Tap("EventAreasBtn", 1));
  // At level 21 the third area is still out of reach, so its button refuses the tap and the mark
  // stays on the second.
  EXPECT_FALSE(Tap("EventAreasBtn", 2));
  const auto marked = [](const Button* cell) { return cell->GetNode().At("right").IsActive(); };
  EXPECT_EQ(std::ranges::count_if(ShownButtons("EventAreasBtn"), marked), 1);
  EXPECT_TRUE(marked(ShownButtons("EventAreasBtn").at(1)));
  LaunchBare();
  // The cells count from 0 and the record from 1, so cell 1 is kept as 2.
  EXPECT_EQ(Record().boxAreas.cur, 2);
}

TEST_F(ThemesTest, ACompleteCollectionPaysOnce) {
  Prepare(4);
  // One past the number of goods boxes, which makes collections complete and ready to be claimed.
  EditSave([](Data& data) { data.boxGood.level = kGoodsBoxCount + 1; });
  LaunchToThemes();
  const size_t complete = ShownButtons("EventCommodityReward").size();
  ASSERT_TRUE(Tap("EventCommodityReward"));
  LaunchToThemes();
  EXPECT_EQ(Held(), Goods{50});
  // Only the claimed reward is gone after the relaunch; those of other complete collections can
  // still be taken.
  EXPECT_EQ(ShownButtons("EventCommodityReward").size(), complete - 1);
}

TEST_F(ThemesTest, ACollectionOpensOnItsGoodsAndLosesItsRedDot) {
  Prepare(4);
  EditSave([](Data& data) { data.boxData.point.achieves[0] = true; });
  LaunchToThemes();
  Record().dataAchieve[0].goods = {11002, 11032};
  ASSERT_TRUE(Tap("EventCommodityBtn", 0));
  ASSERT_TRUE(WaitForDialog("Achieve"));
  std::string cells;
  const Node& dialog = PopupManager::Instance().Current()->GetNode();
  for (const Node* cell : dialog.At("content/itemLayout").Children()) {
    cells += cell->At("lock").IsActive() ? '-' : 'x';
  }
  // The two goods set above open the second and the fourth of nine cells, which agrees with the
  // 2/9 checked next.
  EXPECT_EQ(cells, "-x-x-----");
  for (const char* text : {"SKU1", "Drinks", "2/9"}) EXPECT_TRUE(Shows(text)) << text;
  LaunchBare();
  // Opening the collection cleared the flag that was set in the save, and the relaunch shows that
  // this was kept.
  EXPECT_FALSE(Record().boxData.point.achieves[0]);
}

}  // namespace
}  // namespace vq
