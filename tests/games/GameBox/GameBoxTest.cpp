/*
 * Plays the whole board through simulated pointer and game events and checks goods, clock, locks,
 * props, dialogs and saved progress. A test opens a level with OpenLevel, acts by Drag, Tap, Emit
 * or a TestPlayer, lets frames pass with Wait or Settle, and then reads the board's data, its
 * nodes or the player's record. Settling matters because moved goods glide and the board does not
 * take a press at every moment. Checks that must hold during such movements are hung on on_frame,
 * which runs them on each frame and has to be cleared before the things it refers to are gone.
 */
#include "games/GameBox/BoardTest.h"

namespace vq {
namespace {

constexpr int kMainLevels = 68;
constexpr int kChallenges = 28;
constexpr int kFirstPlankLevel = 11;

class GameBoxTest : public BoardTest {
 protected:
  void Settle() {
    // A failed ASSERT leaves just this helper, so the calling test goes on and reports its own
    // failures as well.
    ASSERT_TRUE(WaitFor([] { return Game().IsSettled() && Game().TakesPress(); }, 3s));
  }

  // Leaves one move of level 1 to make, with its clock running, and gives that move.
  GoodMove ReachLastMove() {
    OpenLevel(1);
    // Level 1's clock stands still until the game is resumed, and the tests that use this need it
    // to run out.
    Emit(CConst::event_game_resume);
    TestPlayer(*this).Play(2);
    Settle();
    // Level 1 takes three moves, so after two there must be one left; without it value() throws
    // and the test fails.
    return FindMatchingMove(Shelves()).value();
  }

  void WaitForLastFrames(int frames) {
    ASSERT_TRUE(WaitFor([] { return Game().Clock().count == 1; }, 400s));
    // The count has just become 1, so a second is left. Waiting for all but the given number of
    // frames stops that many frames before the bell.
    Wait(1s - frames * kFrameTime);
  }

  static const BoxParam& Locked(LockType type) {
    // Needs a level that has such a lock, as the result of the search is not tested. The reference
    // points into the board's own list, so a test sees the lock change through it.
    return *std::ranges::find(Shelves().boxes, type, &BoxParam::locked);
  }
};

// A share of the main levels and the challenges.
class ShippedLevelsTest : public GameBoxTest, public testing::WithParamInterface<int> {
 public:
  // The 96 levels are dealt out in steps of eight: share 0 plays 1, 9, 17 and so on, twelve in
  // all. Separate shares can run side by side.
  static constexpr int kShares = 8;

 protected:
  static void ExpectBetweenTheBars() {
    // The free space reaches from the top of the lower bar to the bottom of the progress bar, over
    // the canvas's width of 750. Hidden nodes are left out, since they may lie anywhere.
    const Rect room{{-375, Part("uiBottom").WorldBounds().max.y},
                    {375, Part("uiProcess").WorldBounds().min.y}};
    for (const Node* node : Part("nodeMain").Subtree()) {
      const Rect bounds = node->WorldBounds();
      if (node->IsShown())
        ASSERT_TRUE(room.Contains(bounds.min) && room.Contains(bounds.max)) << node->DebugName();
    }
  }
};

TEST_P(ShippedLevelsTest, FitBetweenTheBarsAndAreClearedWithThePointer) {
  for (int number = 1 + GetParam(); number <= kMainLevels + kChallenges; number += kShares) {
    SCOPED_TRACE(number);
    bool won = false;
    // Without props a deal can go wrong, but hardly two in a row.
    for (int attempt = 0; attempt < 2 && !won; ++attempt) {
      // A new seed comes before the level is opened, so that a second attempt does not repeat the
      // deal that went wrong.
      ++seed;
      OpenLevel(number > kMainLevels ? number - kMainLevels : number, number > kMainLevels);
      ExpectBetweenTheBars();
      TestPlayer(*this).Play();
      // A level is also finished when it is lost, so the shelves must be empty as well.
      won = Game().IsFinished() && Shelves().goods.empty();
    }
    EXPECT_TRUE(won);
  }
}

INSTANTIATE_TEST_SUITE_P(Share, ShippedLevelsTest, testing::Range(0, ShippedLevelsTest::kShares));

TEST_F(GameBoxTest, HastyDragsConserveTheGoodsOnEveryFrame) {
  Random random(7);
  const auto anywhere = [&] {
    const Slot slot{random.Range(0, static_cast<int>(Shelves().boxes.size())), random.Range(0, kColumns)};
    return Game().WorldPoint(slot) + Vec2{random.Between(-45, 45), random.Between(-100, 100)};
  };
  for (const int level : {4, 16, 45}) {
    OpenLevel(level);
    // Compares the board's data with the pieces on the screen on each frame, so a good that is
    // lost or doubled for a moment during a glide is found too.
    on_frame = [] { ASSERT_TRUE(GoodsAreAsShown()); };
    for (int drag = 0; drag < 300 && !Game().IsFinished() && !HasFailure(); ++drag) {
      // Random drags seldom match anything, so every third round makes a sensible move to keep
      // goods clearing and shelves changing.
      if (drag % 3 == 0) TestPlayer(*this).MakeMove();
      Wait(random.Range(0, 32) * kFrameTime);
      if (drag % 7 == 0) Down(anywhere());  // the next press cancels this one
      // Between no frames and 33 for a drag, with any wait before it, makes presses fall into
      // glides and clears that are still going on.
      Drag(anywhere(), anywhere(), random.Range(0, 34));
    }
    on_frame = {};
    // At least one set of three must have been cleared, or the drags would have tested a board at
    // rest.
    EXPECT_GT(GoodsCount(Shelves()), 0);
  }
}

TEST_F(GameBoxTest, AGoodKeepsItsPlaceUnderThePointerAtEveryScaleAndGlidesBack) {
  for (const int level : {1, 4, 60}) {
    OpenLevel(level);
    const Slot slot = std::ranges::find_if(Shelves().goods, [](const GoodParam& good) {
                        return IsOpenShelf(Shelves().boxes[good.slot.box]);
                      })->slot;
    const Node& piece = *PieceAt(slot);
    const Vec2 foot = piece.WorldPosition();
    const Vec2 way{10, -1400};
    Down(Game().WorldPoint(slot));
    // The press is at the slot's point, not at the piece's own position, so the piece must keep
    // its distance to the pointer instead of jumping to it.
    EXPECT_LT(Distance(piece.WorldPosition(), foot), 0.01f);
    Move(Game().WorldPoint(slot) + way);
    EXPECT_LT(Distance(piece.WorldPosition(), foot + way), 0.01f);
    Up(Game().WorldPoint(slot) + way);
    Settle();
    // Let go far below the shelves, the good returns, and it must be the same node and not a new
    // piece in its place.
    EXPECT_EQ(PieceAt(slot), &piece);
  }
}

TEST_F(GameBoxTest, EveryDealIsLoggedOnceAndADestroyedBoardHearsNothing) {
  for (const auto& [level, challenge, type] : {std::tuple{12, false, "level"}, {5, true, "challenge"}}) {
    world.analytics.events.clear();
    OpenLevel(level, challenge);
    Emit(CConst::event_game_reload);
    Emit(CConst::event_game_load);
    std::vector<std::vector<ScriptedAnalytics::Parameter>> starts;
    for (const auto& [name, parameters] : world.analytics.events) {
      if (name == "dot_levelStart_one") starts.push_back(parameters);
    }
    // Opening, reloading and loading make one deal each, so three entries are expected and no
    // more.
    ASSERT_EQ(starts.size(), 3) << type;
    for (const auto& parameters : starts) {
      ASSERT_EQ(parameters.size(), 2);
      EXPECT_EQ(std::get<std::string>(parameters[0].value), type);
      EXPECT_EQ(std::get<std::string>(parameters[1].value), std::to_string(level));
    }
  }

  Game().GetNode().Destroy();
  // A frame passes and the log is emptied before the events go out, so anything counted afterwards
  // would come from a board that still listens.
  Wait(kFrameTime);
  world.analytics.events.clear();
  for (const char* event : {CConst::event_game_load, CConst::event_game_start, CConst::event_game_pause,
                            CConst::event_guide_3, CConst::event_setmask_true}) {
    Emit(event);
  }
  // These two events carry an argument, so they are sent apart from the loop.
  Emit(CConst::event_game_revive, FinishType::failTime);
  Emit(CConst::event_refresh_box, std::string("locked_0"));
  Wait(2s);
  EXPECT_EQ(AnalyticsEvents("dot_levelStart_one"), 0);
}

TEST_F(GameBoxTest, TheCaptionNamesTheLevelOrTheChallengesDay) {
  const struct {
    bool challenge;
    LangFile language;
    int month;
    const char* caption;
  } cases[] = {
      {false, LangFile::jp, 12, "Lv.12"},
      {true, LangFile::en, 12, "Dec 14"},
      {true, LangFile::en, 5, "May 14"},
      {true, LangFile::jp, 12, "12月 14"},
  };
  for (const auto& [challenge, language, month, caption] : cases) {
    OpenLevel(12, challenge);
    Record().langCur = language;
    Record().challengeData.about = {.year = 2026, .month = month, .dayMonth = 14};
    // The language and the date are set after the board has opened, so the caption is right only
    // if a reload writes it anew.
    Emit(CConst::event_game_reload);
    EXPECT_EQ(Part("uiTop/level/label").Get<Text>().GetText(), caption);
  }
}

TEST_F(GameBoxTest, PropButtonsShowTheirLockTheirCountOrTheirPrice) {
  static constexpr std::array kButtons{"uiPropIce", "uiPropTip", "uiPropRefresh",
                                       "uiPropHammer"};  // by PropIndex
  const auto shown = [](PropIndex prop, const char* part) {
    return Part(std::string("uiProp/") + kButtons.at(prop) + "/" + part).IsShown();
  };
  const auto label = [](PropIndex prop, const char* badge) {
    return Part(std::string("uiProp/") + kButtons.at(prop) + "/" + badge + "/label").Get<Text>().GetText();
  };

  // Below their unlock levels the props show only their locks, but never in a challenge.
  for (const bool challenge : {false, true}) {
    OpenLevel(2, challenge);
    for (const PropIndex prop : {kPropIce, kPropTip, kPropRefresh, kPropHammer}) {
      EXPECT_EQ(shown(prop, "button"), challenge) << prop;
      EXPECT_EQ(shown(prop, "locked"), !challenge) << prop;
      EXPECT_EQ(shown(prop, "nodeY") || shown(prop, "nodeN"), challenge) << prop;
    }
  }

  for (const auto& [country, prices] :
       {std::pair{"US", std::array{60, 90, 90, 60}}, {"FR", {50, 50, 20, 50}}}) {
    OpenLevel(20);
    Record().countryKey_data = country;
    // With no units left the badge nodeN shows the price, and with units nodeY shows their number.
    // The tip gets two, so that both badges appear in one pass.
    for (Prop& prop : Record().prop) prop.count = 0;
    Record().prop[kPropTip].count = 2;
    Emit(CConst::event_refresh_prop);
    EXPECT_TRUE(shown(kPropTip, "nodeY"));
    EXPECT_FALSE(shown(kPropTip, "nodeN"));
    EXPECT_EQ(label(kPropTip, "nodeY"), "2");
    for (const PropIndex prop : {kPropIce, kPropRefresh, kPropHammer}) {
      EXPECT_FALSE(shown(prop, "nodeY"));
      EXPECT_EQ(label(prop, "nodeN"), std::to_string(prices.at(prop))) << country << " " << prop;
    }
    // The tip's price is filled in although its badge is hidden behind the count.
    EXPECT_EQ(label(kPropTip, "nodeN"), std::to_string(prices.at(kPropTip))) << country;
  }

  // The hammer needs a lock to break, from its unlock level on and in every challenge.
  for (const auto& [level, challenge, usable] :
       {std::tuple{20, false, true}, {12, false, false}, {2, true, false}}) {
    // Level 20 has a lock and an unlocked hammer. At 12 the hammer is not yet unlocked, and
    // challenge 2 has no lock to break, so in both the button refuses and its icon is tinted.
    OpenLevel(level, challenge);
    EXPECT_EQ(CanTap("EventBtnHammer"), usable) << level;
    EXPECT_EQ(Part("uiProp/uiPropHammer/button/icon").Get<Image>().Tint() == Color{}, usable) << level;
  }
}

TEST_F(GameBoxTest, ABoosterActsASecondAfterTheDealWhenChosenOrUnlimitedAndOnlyAChoiceCostsAUnit) {
  using enum BeforePropState;
  const struct {
    BeforePropState state;
    bool unlimited;
    bool acts;
    bool paid;
  } cases[] = {
      {choose, false, true, true},     {choose, true, true, true},    {unChoose, true, true, false},
      {unChoose, false, false, false}, {noProp, false, false, false}, {Lock, false, false, false},
  };
  for (const auto& [state, unlimited, acts, paid] : cases) {
    // The last digit of the trace tells whether the booster was unlimited, the digits before it
    // give the state.
    SCOPED_TRACE(static_cast<int>(state) * 10 + unlimited);
    world.analytics.events.clear();
    OpenLevel(20);
    // With the clock paused, the time left afterwards is exactly the total, plus 20 if the clock
    // booster acted. The pause must not hold back the boosters.
    Emit(CConst::event_game_pause);
    for (const PropIndex booster : {kPropMagnet, kPropClock}) {
      Prop& prop = Record().prop[booster];
      prop.count = 2;
      prop.state = state;
      prop.tInfinite = unlimited ? DataManager::Instance().NowSeconds() + 60 : 0;
    }
    Wait(0.9s);
    // Nothing may happen in the first 0.9 seconds. Two seconds later the magnet has cleared three
    // sets of three, which makes nine goods.
    EXPECT_EQ(GoodsCount(Shelves()), 0);
    Wait(2s);
    EXPECT_EQ(GoodsCount(Shelves()), acts ? 9 : 0);
    EXPECT_EQ(Game().Clock().count, Game().Clock().total + (acts ? 20 : 0));

    std::vector<std::string> consumed;
    for (const auto& [name, parameters] : world.analytics.events) {
      if (name != "dot_daoju_consume") continue;
      ASSERT_EQ(parameters.size(), 4);
      const std::string fields[] = {"eventType", "Value", "eventNum", "gameType"};
      for (int i = 0; i < 4; ++i) EXPECT_EQ(parameters[i].name, fields[i]);
      consumed.push_back(std::get<std::string>(parameters[0].value) + " " +
                         std::get<std::string>(parameters[1].value) + " " +
                         std::get<std::string>(parameters[2].value) + " " +
                         std::get<std::string>(parameters[3].value));
    }
    const std::vector<std::string> costs{"magnet 20 1 level", "addTime 20 1 level"};
    EXPECT_EQ(consumed, paid ? costs : std::vector<std::string>{});
    // Launching again reads the record from storage, so the counts below show that the spent unit
    // was saved and not merely taken off in memory.
    LaunchBare();
    EXPECT_EQ(Record().prop[kPropMagnet].count, paid ? 1 : 2);
    EXPECT_EQ(Record().prop[kPropClock].count, paid ? 1 : 2);
  }
}

TEST_F(GameBoxTest, AShelfShowsItsFrontRowLitTheNextDarkAndHidesTheRest) {
  OpenLevel(60);
  int deepest = 0;
  for (const BoxParam& box : Shelves().boxes) {
    if (box.isFrame) continue;
    std::map<ItemGood::Look, int> goods;
    for (const GoodParam& good : Shelves().goods) {
      if (good.slot.box != box.index) continue;
      deepest = std::max(deepest, good.slot.layer);
      // Builds the expected number of looks from the data alone: the front layer lit, the next
      // dark, the others hidden. The pieces are counted by their own look below, and both maps
      // must agree, so a missing or surplus piece shows as well.
      ++goods[good.slot.layer == 0   ? ItemGood::Look::Lit
              : good.slot.layer == 1 ? ItemGood::Look::Dark
                                     : ItemGood::Look::Hidden];
    }
    std::map<ItemGood::Look, int> pieces;
    for (const Node* piece : PiecesOf(box.index).Children()) {
      const ItemGood::Look look = piece->Get<ItemGood>().GetLook();
      ++pieces[look];
      EXPECT_EQ(piece->IsShown(), look != ItemGood::Look::Hidden);
      if (look == ItemGood::Look::Hidden) continue;
      const bool lit = look == ItemGood::Look::Lit;
      EXPECT_EQ(piece->Position().y, lit ? 20 : 35);
      EXPECT_EQ(piece->At("body/icon").Get<Image>().Tint(), lit ? Color{} : Color::Hex(0x505050));
    }
    EXPECT_EQ(pieces, goods) << box.index;
  }
  // Makes sure that the level has goods hidden at least two layers behind the dark row; otherwise
  // the hidden case would go untested.
  EXPECT_GE(deepest, 3);
}

TEST_F(GameBoxTest, TheClocksPieceComesBackFromThePoolAsAPlainGood) {
  OpenLevel(20);
  Record().prop[kPropClock].state = BeforePropState::choose;
  Wait(3s);
  // Three seconds have run off the clock and the booster has added 20, which proves that it acted
  // before the reload.
  ASSERT_EQ(Game().Clock().count, Game().Clock().total + 20 - 3);
  Emit(CConst::event_game_reload);
  // The reload deals the board again from used pieces. One that kept the clock's glow, or had its
  // shadow switched off, would give itself away here.
  for (Node* node : Part("nodeMain").Subtree()) {
    EXPECT_FALSE(node->Name() == "glow" && node->IsShown()) << node->DebugName();
    if (node->Name() == "shadow") EXPECT_EQ(node->IsActive(), true) << node->DebugName();
  }
}

TEST_F(GameBoxTest, AFrameBoxShowsTheTopOfItsStackAndCountsItDown) {
  constexpr int kStack = 5;
  OpenLevel(31);
  const BoxParam& frame = *std::ranges::find_if(Shelves().boxes, &BoxParam::isFrame);
  const Slot top{frame.index, kMiddleColumn};
  Node& kuang = Part("nodeMain/box_" + std::to_string(frame.index) + "/itemKuang");
  const auto shown_pieces = [&] {
    return std::ranges::count_if(PiecesOf(frame.index).Children(), &Node::IsShown);
  };
  const auto expect_count = [&](int count) {
    EXPECT_EQ(kuang.At("label").Get<Text>().GetText(), std::to_string(count));
    EXPECT_FLOAT_EQ(kuang.At("process/bar").Get<Image>().Fill(), static_cast<float>(count) / kStack);
    EXPECT_EQ(shown_pieces(), 1);
  };

  const float width = kuang.At("process/bar").Size().x;
  std::vector<float> lines;
  for (const Node* node : kuang.At("process").Children()) {
    if (node->Name().starts_with("line") && node->IsShown()) lines.push_back(node->Position().x);
  }
  ASSERT_EQ(lines.size(), kStack - 1);
  // Four lines part the bar into five equal pieces, measured from its middle: for a width of 100
  // they stand at -30, -10, 10 and 30.
  for (int i = 0; i < kStack - 1; ++i) EXPECT_FLOAT_EQ(lines[i], width * (i + 1) / kStack - width / 2);
  expect_count(kStack);

  // Dropped off the shelves, it goes back on top.
  Node* first = PieceAt(top);
  Drag(Game().WorldPoint(top), Game().WorldPoint(top) + Vec2{0, 900});
  Settle();
  EXPECT_EQ(PieceAt(top), first);
  expect_count(kStack);

  const auto gap = std::ranges::find_if(Shelves().boxes, [](const BoxParam& box) {
    return IsOpenShelf(box) && GoodAt(Shelves(), {box.index, 0}) == nullptr;
  });
  ASSERT_NE(gap, Shelves().boxes.end());
  Drag(Game().WorldPoint(top), Game().WorldPoint({gap->index, 0}));
  Settle();
  expect_count(kStack - 1);
  // The next good of the stack has come to the front and is a different piece, so the stack has
  // moved up and not merely changed its number.
  EXPECT_NE(PieceAt(top), nullptr);
  EXPECT_NE(PieceAt(top), first);
}

TEST_F(GameBoxTest, FollowingTheHandWinsLevelOneWhileTheClockStands) {
  OpenLevel(1);
  // Each move completes a set of three. The order matters, because the second move needs the slot
  // that the first one empties.
  for (const auto& [from, to] : {GoodMove{{2, 2}, {3, 0}}, {{1, 0}, {2, 2}}, {{1, 1}, {0, 0}}}) {
    ASSERT_TRUE(WaitFor([] { return Part("hand").IsShown(); }, 1s));
    // The hand's place is taken when it appears and again 1.2 seconds later, when it has reached
    // the target. The drag then uses those two points, as a player following the hand would.
    const Vec2 start = Part("hand").WorldPosition();
    Wait(1.2s);
    EXPECT_LT(Distance(start, Game().WorldPoint(from)), 1);
    EXPECT_LT(Distance(Part("hand").WorldPosition(), Game().WorldPoint(to)), 1);
    Drag(start, Part("hand").WorldPosition());
  }
  ASSERT_TRUE(WaitForDialog("GameWin"));
  EXPECT_FALSE(Part("hand").IsShown());
  // The level was won without the clock starting, so all 300 seconds are still there.
  EXPECT_EQ(Game().Clock().count, 300);
}

TEST_F(GameBoxTest, AGoodHeldAtTheBellGoesBackAndOnlyAReviveRestartsTheLevel) {
  const auto [from, to] = ReachLastMove();
  WaitForLastFrames(10);
  // The drag takes 20 frames and just 10 are left, so the time runs out while the good is in the
  // air.
  Drag(Game().WorldPoint(from), Game().WorldPoint(to), 20);
  ASSERT_TRUE(WaitForDialog("GameFail"));
  EXPECT_NE(PieceAt(from), nullptr);
  Emit(CConst::event_game_resume);
  // Neither a resume nor a late win may bring a lost level back: the board stays paused and the
  // record stays at level 1.
  Emit(CConst::event_jump_end, FinishType::win);
  EXPECT_TRUE(Game().IsPaused());
  EXPECT_EQ(Record().boxData.level, 1);

  PopupManager::Instance().Hide();
  Emit(CConst::event_game_revive, FinishType::failTime);
  // The second revive must change nothing, or the clock would show more than 60.
  Emit(CConst::event_game_revive, FinishType::failTime);
  EXPECT_EQ(Game().Clock().count, 60);
  EXPECT_EQ(TestPlayer(*this).Play(), 1);
  EXPECT_TRUE(WaitForDialog("GameWin"));
}

TEST_F(GameBoxTest, TheLastGoodPutDownBeforeTheBellWinsOnce) {
  const auto [from, to] = ReachLastMove();
  WaitForLastFrames(2);
  // With two frames left and a drag of one, the good is let go just in time. Its flight may last
  // past the bell and still has to count.
  Drag(Game().WorldPoint(from), Game().WorldPoint(to), 1);
  ASSERT_TRUE(WaitForDialog("GameWin"));
  // The win has been handled already, so neither a second win nor a late loss may open a dialog or
  // log another pass.
  Emit(CConst::event_jump_end, FinishType::win);
  Emit(CConst::event_game_fail);
  PopupManager::Instance().Hide();
  Wait(2s);
  EXPECT_EQ(Dialog(), "");
  EXPECT_EQ(AnalyticsEvents("dot_levelPass"), 1);
  LaunchBare();
  EXPECT_EQ(Record().boxData.level, 2);
  EXPECT_FALSE(Record().enterGame);
}

TEST_F(GameBoxTest, InARaceTheWinWaitsForTheRacePageAndALossCanBeShownAgain) {
  OpenLevel(2);
  Record().SpringData.joinBool = true;
  const auto& heard = Hear({CConst::event_enter_springMain});
  Emit(CConst::event_game_fail);
  ASSERT_TRUE(WaitForDialog("GameFail"));
  PopupManager::Instance().Hide();
  Wait(1s);
  DataManager::Instance().giveUpType_spring.clear();  // or the dialog would leave the level unseen
  Emit(CConst::event_jump_end, FinishType::failSpace);
  ASSERT_TRUE(WaitForDialog("GameFail"));
  PopupManager::Instance().Hide();

  Emit(CConst::event_game_reload);
  Emit(CConst::event_game_start);
  TestPlayer(*this).Play();
  Wait(1s);
  // The race page is called once, for the win and not for the losses before it. The level stays at
  // 2 until event_jump_end reports that the page is done, and then the dialog and level 3 follow.
  EXPECT_EQ(heard.size(), 1);
  EXPECT_EQ(Record().boxData.level, 2);
  EXPECT_EQ(Record().SpringData.add, 1);
  EXPECT_FALSE(Record().enterGame);
  Emit(CConst::event_jump_end, FinishType::win);
  EXPECT_TRUE(WaitForDialog("GameWin"));
  EXPECT_EQ(Record().boxData.level, 3);
}

TEST_F(GameBoxTest, PlanksKeepTheirGoodsUntilFourClearsHaveTakenOneEach) {
  OpenLevel(kFirstPlankLevel);
  const BoxParam& shelf = Locked(LockType::Planks);
  const Ref<locked> banner = Part("nodeMain/locked_" + std::to_string(shelf.index)).Get<locked>();
  TapAt(Game().WorldPoint({shelf.index, 1}));
  // Without the hammer a tap must not break the planks, and the press further down must not lift a
  // good from behind them.
  EXPECT_FALSE(banner->IsBreaking());
  Settle();
  Down(Game().WorldPoint({shelf.index, 1}));
  EXPECT_EQ(Part("nodeHeld").ChildCount(), 0);

  on_frame = [&] {
    // Three goods make one clear, and the division drops any rest: with 6 cleared the lock stands
    // at 4 - 2 = 2. The test for the banner is needed because it goes away once the lock is open.
    if (banner) ASSERT_EQ(banner->LockStep(), std::max(4 - GoodsCount(Shelves()) / 3, 0));
  };
  for (TestPlayer player(*this); banner && player.MakeMove();) Settle();
  // The check refers to the local banner, so it is taken off before the test ends.
  on_frame = {};
  EXPECT_EQ(GoodsCount(Shelves()), 12);
  EXPECT_EQ(shelf.locked, LockType::None);
}

TEST_F(GameBoxTest, ALockOpensOnceWhenCracksAndTheHammerOverlap) {
  for (const bool hammer_first : {false, true}) {
    OpenLevel(kFirstPlankLevel);
    auto& heard = Hear({CConst::event_refresh_box});
    // The list also holds what the first round heard, so it is emptied for the second.
    heard.clear();
    const BoxParam& shelf = Locked(LockType::Planks);
    auto& banner = Part("nodeMain/locked_" + std::to_string(shelf.index)).Get<locked>();
    banner.ShowHammerMark(true);
    if (hammer_first) ASSERT_TRUE(Tap("EventBtn"));
    // Five cracks are one more than the planks need, and in the second round they fall on a lock
    // that the hammer is already breaking. Whichever comes first, the shelf must be reported open
    // once.
    for (int crack = 0; crack < 5; ++crack) banner.CrackPlank();
    EXPECT_FALSE(Tap("EventBtn"));
    Wait(2s);
    EXPECT_EQ(heard.size(), 1);
    EXPECT_EQ(shelf.locked, LockType::None);
  }
}

TEST_F(GameBoxTest, AHammeredBoxLockOpensItsShelfOnlyWhenTheStrikeAndTheBreakHaveEnded) {
  OpenLevel(20);
  Record().prop[kPropHammer].count = 1;
  const BoxParam& shelf = Locked(LockType::Box);
  const std::string banner = "locked_" + std::to_string(shelf.index);
  std::vector<std::string> heard;
  Actor ear{"the test"};
  for (const char* event : {CConst::event_refresh_box_before, CConst::event_refresh_box}) {
    EventManager::Instance().On(
        event,
        [&heard, event](const EventArgs& args) { heard.push_back(event + (" " + *args.Get<std::string>())); },
        &ear);
  }
  const auto drop_on_shelf = [&] {
    const GoodParam& good = *std::ranges::find_if(Shelves().goods, [](const GoodParam& good) {
      return good.slot.layer == 0 && IsOpenShelf(Shelves().boxes[good.slot.box]);
    });
    // A copy is needed, because the good's own slot changes with the move and the test has to look
    // at the place it left.
    const Slot from = good.slot;
    Drag(Game().WorldPoint(from), Game().WorldPoint({shelf.index, 1}));
    Settle();
    return GoodAt(Shelves(), from) == nullptr;
  };

  ASSERT_TRUE(TapWhenReady("EventBtnHammer"));
  TapAt(Game().WorldPoint({shelf.index, 1}));
  EXPECT_EQ(heard, std::vector{std::string(CConst::event_refresh_box_before) + " " + banner});
  Wait(0.5s);
  // Half a second after the strike the box is still locked and takes no good; it opens with the
  // second event, not with the first.
  EXPECT_EQ(shelf.locked, LockType::Box);
  EXPECT_FALSE(drop_on_shelf());

  ASSERT_TRUE(WaitFor([&] { return heard.size() == 2; }, 2s));
  EXPECT_EQ(heard.back(), std::string(CConst::event_refresh_box) + " " + banner);
  EXPECT_EQ(shelf.locked, LockType::None);
  EXPECT_TRUE(drop_on_shelf());
}

TEST_F(GameBoxTest, FillingTheLastFreeSlotRaisesTheRefreshOffer) {
  OpenLevel(60);
  const auto& heard = Hear({CConst::event_guide_refresh});
  // Puts the top of a frame box's stack into a gap again and again until no move is left. The
  // offer must not come before that, and the limit of 20 ends the loop if sets keep clearing.
  for (int move = 0; move < 20 && !IsStuck(Shelves()); ++move) {
    EXPECT_TRUE(heard.empty());
    Slot stack;
    Slot gap;
    for (const BoxParam& box : Shelves().boxes) {
      for (int column = 0; column < kColumns; ++column) {
        const Slot slot{box.index, column};
        if (box.isFrame && GoodAt(Shelves(), slot) != nullptr) stack = slot;
        if (IsOpenShelf(box) && GoodAt(Shelves(), slot) == nullptr) gap = slot;
      }
    }
    Drag(Game().WorldPoint(stack), Game().WorldPoint(gap));
    Settle();
  }
  EXPECT_EQ(heard.size(), 1);
}

TEST_F(GameBoxTest, TheIdleHintComesOnceFromLevelElevenAndNeverDuringAPause) {
  for (const auto& [level, paused, hints] : {std::tuple{10, false, 0}, {11, false, 1}, {11, true, 0}}) {
    OpenLevel(level);
    auto& heard = Hear({CConst::event_guide_refreshtip});
    // Hints heard at an earlier level would otherwise be counted again.
    heard.clear();
    if (paused) Emit(CConst::event_game_pause);
    Wait(31s);
    EXPECT_EQ(std::ssize(heard), hints) << level;
    // The clock shows that the 31 seconds were really idle playing time, or that the pause held
    // for all of them.
    EXPECT_EQ(Game().Clock().total - Game().Clock().count, paused ? 0 : 31);
  }
}

}  // namespace
}  // namespace vq
