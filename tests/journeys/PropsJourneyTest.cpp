/*
 * Checks the tutorials, hints and offers that are laid over the game to teach or sell its props.
 * The fixture jams a board by moving goods out of frame boxes, compares an overlay's button with
 * the real one, and takes the turns of an obedient player. The tests pay for a prop from stock,
 * with coins or by a video, then look at counts, overlays and whether play goes on. Set-up helpers
 * fail by ASSERT, which leaves only the helper itself, so the tests call them through
 * ASSERT_NO_FATAL_FAILURE.
 */
#include "components/UserGuide/GuideBefore.h"
#include "engine/ui/Image.h"
#include "support/LevelTest.h"

namespace vq {
namespace {

using Names = std::vector<std::string>;

constexpr int kJammableLevel = 24;  // its frame boxes hold more goods than its shelves have free slots
constexpr int kIdleHintLevel = 12;

class PropsJourneyTest : public LevelTest {
 protected:
  // A move from a frame box to a free slot that makes no triple.
  static std::optional<GoodMove> FindJammingMove() {
    for (const BoxParam& frame : Shelves().boxes) {
      const Slot from{frame.index, kMiddleColumn};
      if (!frame.isFrame || GoodAt(Shelves(), from) == nullptr) continue;
      // One counter runs through all shelf slots, box by box. This takes the shelves to be the
      // boxes numbered from 0 to ShelfCount - 1.
      for (int place = 0; place < ShelfCount(Shelves()) * kColumns; ++place) {
        const Slot to{place / kColumns, place % kColumns};
        // Each try gets a fresh copy, so the board in play is not touched and earlier tries leave
        // no trace.
        Board after = Shelves();
        MoveGood(after, from, to);
        // A source that still holds its good means that the move was not made, for instance onto a
        // taken slot. A triple is refused because it would free slots again.
        if (GoodAt(after, from) == nullptr && !TripleOn(after, to.box)) return GoodMove{from, to};
      }
    }
    return std::nullopt;
  }

  // Makes jamming moves until the board is stuck and ends with the refresh offer on show. Before
  // each move it checks that no overlay is up, so an offer that comes too early fails here.
  // `units` is the stock of props and `coins` the purse to start with.
  void EnterAndJamALevel(int units, int coins) {
    EnterLevel(kJammableLevel, units, coins);
    for (int moves = 0; !IsStuck(Shelves()); ++moves) {
      const std::optional<GoodMove> move = FindJammingMove();
      // Running out of moves or exceeding the bound fails the helper, so a drag without effect
      // cannot keep the loop going for ever.
      ASSERT_TRUE(move && moves < Shelves().emptyNum);
      ASSERT_EQ(Overlays(), Names{});
      Drag(ShownBoard()->WorldPoint(move->from), ShownBoard()->WorldPoint(move->to));
      // Lets the move finish, so that the next look at the shelves and overlays sees its result.
      Wait(0.6s);
    }
    ASSERT_EQ(Overlays(), Names{"GuideRefresh"});
  }

  void ExpectPlayGoesOn() {
    ASSERT_TRUE(WaitForPlay());
    Wait(1s);
    EXPECT_EQ(Overlays(), Names{});
    EXPECT_TRUE(TestPlayer(*this).MakeMove());
  }

  // Whether the overlay's button lies exactly over a button with the handler `real`.
  [[nodiscard]] bool CopyLiesOver(std::string_view copy, std::string_view real) const {
    // at(0) throws if no such button is shown, so the overlay must be up before this is called.
    const Node& node = ShownButtons(copy).at(0)->GetNode();
    // The points at -0.5 and 0.5 of the size are opposite corners. If both match to within 1 unit,
    // the buttons agree in size as well as in place.
    const auto corner = [](const Node& of, float side) { return of.ToWorld(of.Size() * side); };
    return std::ranges::any_of(ShownButtons(real), [&](const Button* button) {
      return std::ranges::all_of(std::array{-0.5f, 0.5f}, [&](float side) {
        return Distance(corner(node, side), corner(button->GetNode(), side)) < 1;
      });
    });
  }

  // Whether the booster tutorial's shopkeeper, if it shows one, stands exactly over the dialog's own.
  [[nodiscard]] bool ShopkeeperStandsOverTheDialogs() const {
    const Node& mascot = Find<GuideBefore>()->GetNode().At("desc/mascot");
    if (!mascot.IsShown()) return true;
    const Sprite* picture = mascot.Get<Image>().GetSprite();
    return std::ranges::any_of(Scene::Instance().Root().Subtree(), [&](const Node* node) {
      const Image* image = node->TryGet<Image>();
      // The mascot itself is left out, as it would match its own picture and place. Both corners
      // are compared, so a copy of another size does not pass.
      return node != &mascot && node->IsShown() && image != nullptr && image->GetSprite() == picture &&
             Distance(node->WorldBounds().min, mascot.WorldBounds().min) < 1 &&
             Distance(node->WorldBounds().max, mascot.WorldBounds().max) < 1;
    });
  }

  // Does what a player who follows every hand and takes every gift would do next.
  void TakeATurn() {
    // The order is a ranking: the first handler that can be tapped ends the turn, and an overlay's
    // `Button` comes before the rest. The board is played only when none of them answers and no
    // dialog or overlay is up.
    for (const char* handler : {"Button", "EventBtn", "EventBtnNext", "EventBtnSure", "EventBtnOpen",
                                "EventBtnClaim", "ClickGet", "EventBtnExit", "Close", "EventBtnHomeStart2"}) {
      if (CanTap(handler) && Tap(handler)) return;
    }
    if (Dialog().empty() && Overlays().empty() && ShownBoard() != nullptr) TestPlayer(*this).Play();
  }
};

TEST_F(PropsJourneyTest, ANewPlayerFollowsEveryTutorialThroughLevelTen) {
  // From the level to the button that its lesson must point at. The lookup with at() throws for
  // other levels, so a lesson at an unexpected one fails as well.
  const std::map<int, const char*> taught{{3, "EventBtnTip"},       {5, "EventBtnRefresh"},
                                          {6, "EventBtnPropChose"}, {7, "EventBtnTimeIce"},
                                          {8, "EventBtnPropChose"}, {9, "EventBtnHammer"}};
  Launch();
  ASSERT_TRUE(WaitFor([this] { return Screen() == "game"; }));
  std::vector<int> lessons;
  // The bound ends a game that no longer advances, and the level check after the loop then reports
  // where it stood.
  for (int turn = 0; turn < 200 && Record().boxData.level <= 10; ++turn) {
    Wait(1s);
    if (HasOverlay("GuideGame") || HasOverlay("GuideBefore")) {
      // Noted on each turn that finds a lesson up. One that outlasts its turn would be listed
      // twice and break the comparison below.
      lessons.push_back(Record().boxData.level);
      EXPECT_TRUE(CopyLiesOver("Button", taught.at(lessons.back()))) << "level " << lessons.back();
      if (HasOverlay("GuideBefore"))
        EXPECT_TRUE(ShopkeeperStandsOverTheDialogs()) << "level " << lessons.back();
    }
    TakeATurn();
  }
  ASSERT_EQ(Record().boxData.level, 11) << Screen() << " " << Dialog();
  EXPECT_EQ(lessons, (std::vector{3, 5, 6, 7, 8, 9}));

  Names records;
  // Keeps the last two characters of each matching event in the order of sending. The six lessons
  // give six endings, 03 among them twice, so the order matters and not just the set.
  for (const ScriptedAnalytics::Event& event : world.analytics.events) {
    if (event.name.starts_with("dot_guide_adventure"))
      records.push_back(event.name.substr(event.name.size() - 2));
  }
  EXPECT_EQ(records, (Names{"01", "03", "05", "04", "06", "03"}));

  LaunchBare();
  for (const Prop& prop : Record().prop) {
    EXPECT_FALSE(prop.isGuide);
    // Less than a new prop's count: each lesson used up some of the starting stock.
    EXPECT_LT(prop.count, Prop{}.count);
  }
}

TEST_F(PropsJourneyTest, AStuckBoardMakesOneOfferWhoseRefreshFreesIt) {
  ASSERT_NO_FATAL_FAILURE(EnterAndJamALevel(1, 0));
  EXPECT_TRUE(CopyLiesOver("Button", "EventBtnRefresh"));
  // Asks for the offer once more while it is up. It must neither double nor vanish in the 20
  // seconds that follow.
  EventManager::Instance().Emit(CConst::event_guide_refresh);
  Wait(20s);
  EXPECT_EQ(Overlays(), Names{"GuideRefresh"});
  ASSERT_TRUE(Tap("Button"));
  EXPECT_EQ(Record().prop[kPropRefresh].count, 0);
  ExpectPlayGoesOn();
}

TEST_F(PropsJourneyTest, AStuckBoardThatIsGivenUpIsRevivedWithAFreeRefresh) {
  ASSERT_NO_FATAL_FAILURE(EnterAndJamALevel(1, 100));
  ASSERT_TRUE(Tap("CloseBtn"));
  ASSERT_TRUE(TapWhenReady("EventBtnPlayOn"));
  ExpectPlayGoesOn();
  EXPECT_EQ(Record().numCoin, 40);
  // The refresh that came with the revival was not taken from stock; the 60 coins paid for the
  // revival.
  EXPECT_EQ(Record().prop[kPropRefresh].count, 1);
}

TEST_F(PropsJourneyTest, AStuckPlayerWithoutCoinsGetsTheOfferBackUntilAVideoPaysForIt) {
  ASSERT_NO_FATAL_FAILURE(EnterAndJamALevel(0, 0));
  ASSERT_TRUE(Tap("Button"));
  // Without a refresh or coins, the offer leads to GetCoins, and leaving that leads to GameShop.
  // Only when both are left does the offer return.
  for (const char* dialog : {"GetCoins", "GameShop"}) {
    ASSERT_TRUE(WaitForDialog(dialog));
    EXPECT_EQ(Overlays(), Names{});
    ASSERT_TRUE(TapWhenReady("EventBtnExit"));
  }
  ASSERT_TRUE(WaitForPlay());
  Wait(1s);
  EXPECT_EQ(Overlays(), Names{"GuideRefresh"});

  ASSERT_TRUE(Tap("Button"));
  ASSERT_TRUE(TapWhenReady("EventBtnFree"));
  ExpectPlayGoesOn();
  // What remains of the video's coins after the refresh is paid for.
  EXPECT_EQ(Record().numCoin, 40);
}

TEST_F(PropsJourneyTest, NoOfferLiesOverTheFailureDialogEvenOneThatWasStillLoading) {
  ASSERT_NO_FATAL_FAILURE(EnterAndJamALevel(1, 0));
  ASSERT_TRUE(WaitForDialog("GameFail", 400s));
  EXPECT_EQ(Overlays(), Names{});

  ASSERT_NO_FATAL_FAILURE(EnterLevel(kIdleHintLevel, 1, 0));
  ASSERT_TRUE(WaitForOverlay("GuideRefreshtip"));
  // No frame passes between the two events, so the level fails while the offer just requested is
  // still on its way.
  for (const char* event : {CConst::event_guide_refresh, CConst::event_game_fail})
    EventManager::Instance().Emit(event);
  ASSERT_TRUE(WaitForDialog("GameFail"));
  EXPECT_EQ(Overlays(), Names{});
}

TEST_F(PropsJourneyTest, TheIdleHintUsesATipThenARefreshAndLeavesWithTheLevel) {
  ASSERT_NO_FATAL_FAILURE(EnterLevel(kIdleHintLevel, 1, 0));
  // Even with this flag set on the refresh, the second hint has to lead to it.
  Record().prop[kPropRefresh].isGuide = true;
  // The first hint spends the only tip and the second the only refresh. The hint awaited after the
  // loop thus comes with neither in stock.
  for (const auto& [prop, real] : {std::pair{kPropTip, "EventBtnTip"}, {kPropRefresh, "EventBtnRefresh"}}) {
    ASSERT_TRUE(WaitForOverlay("GuideRefreshtip"));
    EXPECT_TRUE(CopyLiesOver("Button", real));
    ASSERT_TRUE(TapWhenReady("Button"));
    EXPECT_EQ(Record().prop[prop].count, 0);
    EXPECT_EQ(Overlays(), Names{});
  }

  ASSERT_TRUE(WaitForOverlay("GuideRefreshtip"));
  EventManager::Instance().Emit(CConst::event_enter_menu);
  Wait(0.1s);
  EXPECT_EQ(Overlays(), Names{});
}

TEST_F(PropsJourneyTest, APropThatRanShortOfCoinsFiresByItselfAfterAVideo) {
  // Each predicate reads the prop's effect from the game. It must be false while coins are missing
  // and true after the video, with no second tap on the prop between.
  const std::pair<const char*, std::function<bool()>> props[] = {
      {"EventBtnTip", [] { return GoodsCount(Shelves()) == kGoodsPerKind; }},
      {"EventBtnTimeIce", [] { return ShownBoard()->Clock().iceCount > 0; }},
      {"EventBtnHammer", [this] { return !ShownButtons("EventBtn").empty(); }},
  };
  for (const auto& [handler, has_fired] : props) {
    SCOPED_TRACE(handler);
    ASSERT_NO_FATAL_FAILURE(EnterLevel(20, 0, 0));
    ASSERT_TRUE(TapWhenReady(handler));
    ASSERT_TRUE(WaitForDialog("GetCoins"));
    EXPECT_FALSE(has_fired());
    ASSERT_TRUE(TapWhenReady("EventBtnFree"));
    ASSERT_TRUE(WaitForPlay());
    EXPECT_TRUE(has_fired());
    EXPECT_EQ(Record().numCoin, 10);
  }
}

TEST_F(PropsJourneyTest, TheChallengesTutorialLeadsFromTheHomePageToTheCalendarsChests) {
  ASSERT_NO_FATAL_FAILURE(EnterLevel(21, 0, 0));
  for (const char* handler : {"EventBtnSetting", "EventPauseBtnQuit", "EventQuitBtnQuit"})
    ASSERT_TRUE(TapWhenReady(handler)) << handler;
  ASSERT_TRUE(WaitForDialog("everyDayLogin"));
  EXPECT_EQ(Overlays(), Names{});
  ASSERT_TRUE(TapWhenReady("ClickGet"));
  ASSERT_TRUE(WaitForDialog("noAds"));
  ASSERT_TRUE(TapWhenReady("Close"));
  ASSERT_TRUE(WaitForOverlay("GuideChallenge")) << Screen() << " " << Dialog();
  // The overlay appears before its button takes taps: after 0.3 seconds it must still refuse, and
  // a second later it must answer and lie over the real button.
  Wait(0.3s);
  EXPECT_FALSE(CanTap("EventBtnChallenge"));
  Wait(1s);
  EXPECT_EQ(Dialog(), "");
  EXPECT_TRUE(CopyLiesOver("EventBtnChallenge", "EventBtnHomeChallenge"));
  ASSERT_TRUE(Tap("EventBtnChallenge"));
  ASSERT_TRUE(TapWhenReady("EventBtnGift")) << Dialog();
  EXPECT_EQ(Dialog(), "Challenge");
  EXPECT_EQ(Overlays(), Names{});
}

}  // namespace
}  // namespace vq
