/*
 * Checks that a player's record survives being written, read, damaged and interrupted. The record
 * is spread over three stored texts: gameData, gameData_challenge and gameData_extra. The format
 * tests turn Data into text and back without a launch. The others put texts into the store or edit
 * the record, launch again and look at what was loaded. The last test kills a saving game again
 * and again in one folder and expects the three texts to agree at the next start.
 */
#include <gmock/gmock.h>

#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

#include "Popup/SpringHike/RaceRules.h"
#include "config/state/SaveFormat.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "support/GameTest.h"
#include "support/KillMidway.h"
#include "support/ScratchFolder.h"

namespace vq {
namespace {

using Json = nlohmann::ordered_json;
using testing::ElementsAre;
using testing::HasSubstr;

// Joins the copies with commas and no brackets. The first copy is placed before the loop, so a
// count of 0 would still give one.
std::string Repeated(const std::string& element, int times) {
  std::string list = element;
  while (--times > 0) list += "," + element;
  return list;
}

// The whole text is compared, so a renamed, moved or added field fails here even if reading would
// still cope with it.
TEST(SaveFormat, ANewPlayersTextKeepsItsFixedForm) {
  const std::string expected =
      R"({"daoliuNum":0,"enterGame":false,"actTime":0,"actName":"chessrun","openGiftPackNum":0,)"
      R"("backMenuNum":0,"firstGiftPack":true,"buyNum":0,"packageGiftArr":[],"buyNumAddTime":0,)"
      R"("buyNumAddLevel":-1,"countryKey_data":"","langCur":1,"userInfo":{"id":0,"name":"Quob"},)"
      R"("advert":{"isRemove":false,"record":{"video":{"time":0,"level":0},"advert":{"time":0,"level":0}},)"
      R"("count":0,"s2sCount":0,"isCpe":false,"revenue":"0"},"day":0,"isEvaluate":false,"installtime":0,)"
      R"("numCoin":100,"numReplay":1,)"
      R"("strength":{"count":5,"total":5,"tCount":0,"tTotal":900,"buyCoin":100,"tInfinite":0},"prop":[)"
      R"({"type":1,"count":3,"unlock":7,"isGuide":true,"tInfinite":0,"state":0},)"
      R"({"type":2,"count":3,"unlock":3,"isGuide":true,"tInfinite":0,"state":0},)"
      R"({"type":8,"count":3,"unlock":5,"isGuide":true,"tInfinite":0,"state":0},)"
      R"({"type":2048,"count":3,"unlock":9,"isGuide":true,"tInfinite":0,"state":0},)"
      R"({"type":16,"count":3,"unlock":6,"isGuide":true,"tInfinite":0,"state":1},)"
      R"({"type":32,"count":3,"unlock":8,"isGuide":true,"tInfinite":0,"state":1}],)"
      R"("wins":{"count":0,"start":0,"unlock":8},"boxSuipian":{"level":1,"count":0,"add":0,"startLevel":19},)"
      R"("boxLevel":{"level":1,"count":0,"add":0,"loop":{"start":6,"length":7}},)"
      R"("boxXingxing":{"level":1,"count":0,"add":0,"loop":{"start":4,"length":7}},)"
      R"("boxGood":{"level":1,"count":0,"add":0,"max":13},"boxAreas":{"cur":1,"newArea":1},"dataAchieve":[)" +
      Repeated(R"({"isGet":false})", 14) +
      R"(],"boxData":{"first":true,"level":1,"timesCoin":{"count":20,"total":20},)"
      R"("timesLive":{"count":20,"total":20},"point":{"theme":false,"commodity":false,"achieves":[)" +
      Repeated("false", 14) +
      R"(]},"goodUnlock":{}},"challengeData":{"level":1,"about":{"year":0,"month":0,"dayMonth":0,)"
      R"("dayTotal":0},"limit":24276,"guide":{"isTouchChallenge":true,"isTouchGift":true}},)"
      R"("MultiData":{"lockRanking":0,"isTouch_guide":false,"beginTime":0,"joinBool":false,"myLevel":0,)"
      R"("add":0,"max":9,"playerLevelMsg":{"player1":0,"player2":0,"player3":0,"player4":0,"player5":0,)"
      R"("player6":0},"playerLevelArr":{},"refreshNum":0,"netWorkBool":true},)"
      R"("SpringData":{"lockPlayer":0,"lockPlayerNum":0,"joinTime":0,"isTouch_guide":false,"beginTime":0,)"
      R"("joinBool":false,"myLevel":0,"add":0,"max":7,"netWorkBool":true,"playerMax":100,"playerNow":100,)"
      R"("payNum":0,"adsNum":0,"exit":false,"firstOpen":true},"towerData":{"joinTime":0,"joinBool":false,)"
      R"("add":0,"max":10,"myLevel":0,"haveGiftpack":false,"getAllGift":false,"yanhuaBool":false},)"
      R"("firstOpeneveryDay":true,"evenyDayFirstLogIn":true,"everyDayFirstLoginTime":0,"usePropNum":0,)"
      R"("loginDaysNum":0,"firstNoads":true})";
  EXPECT_EQ(SaveFormat::WriteGameData({}), expected);
}

TEST(SaveFormat, EveryStoredValueIsReadBack) {
  // Flattening turns empty lists and objects into null, and they could not be rebuilt from that.
  // So the paths come from one copy and the changes go into another, where the empty ones are left
  // as they are.
  Json leaves = Json::parse(SaveFormat::WriteGameData({})).flatten();
  Json changed = Json::parse(SaveFormat::WriteGameData({}));
  int serial = 1000;
  for (const auto& [path, leaf] : leaves.items()) {
    Json& value = changed[Json::json_pointer(path)];
    if (leaf.is_boolean()) value = !leaf.get<bool>();
    // Running numbers give each numeric field its own value. With equal values, two fields that
    // were swapped in reading would go unnoticed.
    if (leaf.is_number()) value = ++serial;
    // Quotes and letters outside ASCII must pass through escaping and back, and the path makes the
    // string unique.
    if (leaf.is_string()) value = "\"日本\" " + path;
  }
  Data data;
  ASSERT_TRUE(SaveFormat::ReadGameData(changed.dump(), data));
  // Json is the ordered kind, which keeps the fields in their written order, so the two texts can
  // be compared directly.
  EXPECT_EQ(SaveFormat::WriteGameData(data), changed.dump());
}

class SaveTest : public GameTest {
 protected:
  static DataManager& State() { return DataManager::Instance(); }
  Json Stored(const char* key) { return Json::parse(Store().Get(key).value()); }
};

TEST_F(SaveTest, NothingIsStoredBeforeTheLoadAndJavaMessagesWaitForIt) {
  const std::string saved = R"({"numCoin":777,"boxData":{"first":false,"level":3}})";
  Store().Set("gameData", saved);
  // Launch, unlike the LaunchBare used elsewhere, leaves the load unfinished here, so the message
  // and the save request both arrive too early.
  Launch();
  world.java.Post("NoNetwork_act");
  Step();
  State().SetData();
  ASSERT_FALSE(State().IsLoaded());
  // A save at this point would replace the player's 777 coins with the values of a new player.
  EXPECT_EQ(Store().Get("gameData"), saved);

  // The waiting message clears netWorkBool once the load is done. The stored text then has to show
  // both the old coins and the new flag.
  ASSERT_TRUE(WaitFor([] { return !Record().SpringData.netWorkBool; }, 1s));
  EXPECT_EQ(Stored("gameData")["numCoin"], 777);
  EXPECT_EQ(Stored("gameData")["SpringData"]["netWorkBool"], false);
}

TEST_F(SaveTest, TheChallengeTextHoldsTheCalendars) {
  LaunchBare();
  EXPECT_EQ(Stored("gameData_challenge")["date"], Json::object());
  // A month is created when it is first asked for. No SetData is called here: creating March
  // writes the text, and the mark set on 29 February goes along with it.
  State().GetChallengeData(2024, 2).objDay.at(29).state = ChallengeState::already;
  State().GetChallengeData(2024, 3);

  Json year = Stored("gameData_challenge")["date"]["2024"];
  EXPECT_EQ(year["2"]["objDay"].size(), 29u);
  // 1 March 2024 was a Friday, weekday 5 when Sunday is 0, and day 19783 counted from 1 January
  // 1970.
  EXPECT_EQ(year["3"]["objDay"]["1"].dump(), R"({"dayWeek":5,"dayTotal":19783,"state":0})");
  EXPECT_EQ(year["3"]["reward"][0].dump(),
            R"({"isGet":false,"total":1,"props":[{"type":64,"number":80},{"type":256,"number":900}]})");
  LaunchBare();
  EXPECT_EQ(State().GetChallengeData(2024, 2).objDay.at(29).state, ChallengeState::already);
}

TEST_F(SaveTest, AnUnreadableTextIsKeptAndCostsOnlyItsOwnSetting) {
  for (const std::string key : {"gameData", "gameData_challenge", "gameData_extra"}) {
    // One text breaks off in the middle. The other opens 100,000 lists, which would exhaust the
    // stack of a reader that calls itself for each level.
    for (const std::string& broken : {std::string(R"({"numCoin":5)"), std::string(100'000, '[')}) {
      SCOPED_TRACE(key);
      // Each round damages another text, so all three parts have to be filled again before it.
      EditSave([](Data& data) {
        data.numCoin = 500;
        data.shopLimit = {"gold0"};
        State().GetChallengeData(2025, 1);
      });
      Store().Set(key, broken);
      LaunchBare();
      EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(key + "_unreadable")));
      // The damaged text is copied under a second key before new values can overwrite it.
      EXPECT_EQ(Store().Get(key + "_unreadable"), broken);
      // Only the loss of the main text is reported through UnreadableRecord; the other two just
      // leave an error.
      EXPECT_EQ(State().UnreadableRecord(), key == "gameData" ? "gameData_unreadable" : "");
      // What each text holds shows in what is lost: coins in gameData, the months in
      // gameData_challenge and the shop limits in gameData_extra. The other two parts keep their
      // values.
      EXPECT_EQ(Record().numCoin, key == "gameData" ? 100 : 500);
      EXPECT_EQ(Record().challengeData.date.empty(), key == "gameData_challenge");
      EXPECT_EQ(Record().shopLimit.empty(), key == "gameData_extra");
    }
  }
}

TEST_F(SaveTest, AMissingOrReadableRecordIsNotReportedAsLost) {
  LaunchBare();
  EXPECT_EQ(State().UnreadableRecord(), "");
  LaunchBare();
  // Makes sure that the second start really had a record to read, so both the missing and the
  // readable case are covered.
  ASSERT_TRUE(Store().Get("gameData"));
  EXPECT_EQ(State().UnreadableRecord(), "");
}

TEST_F(SaveTest, AFieldOfTheWrongTypeTakesItsNewValueAndTheRestIsKept) {
  // Damage is limited to the single value. The 7 in the prop list costs only the first entry, the
  // second still gets its count of 9, and the entries that the text lacks keep their defaults. In
  // packageGiftArr the 3 is dropped and the name beside it stays.
  Store().Set("gameData", R"({"numCoin":"many","strength":{"count":2,"tTotal":null},"wins":[1],"unknown":1,
      "prop":[7,{"count":9}],"packageGiftArr":["package7",3],"usePropNum":-4,"installtime":12})");
  LaunchBare();
  EXPECT_EQ(Record().numCoin, 100);
  EXPECT_EQ(Record().strength.count, 2);
  EXPECT_EQ(Record().strength.tTotal, 900);
  EXPECT_EQ(Record().prop[kPropIce].count, 3);
  EXPECT_EQ(Record().prop[kPropTip].count, 9);
  EXPECT_EQ(Record().prop[kPropClock].unlock, 8);
  EXPECT_THAT(Record().packageGiftArr, ElementsAre("package7"));
  // A negative number has the right type, so reading keeps it. The rules that use it must cope
  // with such values.
  EXPECT_EQ(Record().usePropNum, -4);
  EXPECT_EQ(Record().installtime, 12);
}

TEST_F(SaveTest, AMonthWithPartsMissingIsCompletedAndKeepsItsMarks) {
  // Month 13, day 40 and day x do not exist and are dropped. June lacks 29 days and three rewards,
  // which are filled in around the stored marks.
  Store().Set("gameData_challenge", R"({"level":4,"date":{"2025":{"13":{},"6":{"count":2,
      "reward":[{"isGet":true,"total":0}],"objDay":{"3":{"state":1},"40":{},"x":{}}}}}})");
  LaunchBare();
  ASSERT_EQ(Record().challengeData.date.at(2025).size(), 1u);
  const ChallengeMonthParam& june = State().GetChallengeData(2025, 6);
  EXPECT_EQ(june.count, 2);
  EXPECT_EQ(june.objDay.size(), 30u);
  EXPECT_EQ(june.objDay.at(3).state, ChallengeState::already);
  EXPECT_EQ(june.objDay.at(3).dayTotal, 20242);
  ASSERT_EQ(june.reward.size(), 4u);
  EXPECT_TRUE(june.reward[0].isGet);
  // The stored total of 0 is replaced by the month's own value, while isGet, which records what
  // the player did, is kept.
  EXPECT_EQ(june.reward[0].total, 1);
}

// A lookup outside a table throws, and the sanitizers catch an overflow or a division by zero.
TEST_F(SaveTest, EveryRuleSurvivesExtremeNumbersInEveryField) {
  using Limits = std::numeric_limits<int64_t>;
  for (const int64_t extreme : {Limits::min(), int64_t{-1}, int64_t{0}, int64_t{99}, Limits::max()}) {
    SCOPED_TRACE(extreme);
    Json save = Json::parse(SaveFormat::WriteGameData({}));
    const Json leaves = save.flatten();
    // All numbers get the same extreme at once, so levels, counts, totals and time stamps are out
    // of range together. Strings and flags keep their normal values.
    for (const auto& [path, leaf] : leaves.items()) {
      if (leaf.is_number()) save[Json::json_pointer(path)] = extreme;
    }
    Store().Set("gameData", save.dump());
    Store().Set("gameData_challenge", "");
    Store().Set("gameData_extra", "");
    LaunchBare();
    DataManager& state = State();
    // Taken after the launch, because the comparison below needs the value that was loaded, not
    // the one written into the text.
    const int coins = Record().numCoin;

    EXPECT_NE(state.GetCommonLevelData(Record().boxData.level), nullptr);
    EXPECT_NE(state.GetChallengeLevelData(Record().challengeData.level), nullptr);
    EXPECT_NE(state.GetString("loading"), "");
    for (const StateGame screen : {StateGame::game, StateGame::challenge}) {
      state.SetGameState(screen);
      state.RefreshDataAfterWin({.disBoxGood = 1, .disBoxLevel = 1, .disBoxXingxing = 3});
    }
    for (const auto* row : {&state.GetRewardBoxLevel(), &state.GetRewardBoxXinging()}) {
      state.PayOwed(state.OweReward(row->reward), 2);
    }
    state.PayOwed(state.ClaimLoginDay());
    state.RefreshDataAfterUnlockGood(state.GetRewardBoxGood());
    state.CreditPurchase(state.GetProduct(BuyKey::package6));
    state.StrengthReduce();
    state.RefreshStrength();
    state.UseProp(PropType::tip);
    state.UpdateAdCount();
    state.CheckIsPlayAdvert(10);
    state.IsPastMidnight(Record().SpringData.joinTime);
    state.IsTimestampInTimeRange(Record().towerData.joinTime);
    // The calls above pay out several rewards. If a sum wrapped around at the upper limit, the
    // player would end up with fewer coins than before.
    EXPECT_GE(Record().numCoin, coins);

    SpringData& race = Record().SpringData;
    Race::RewindStep(race);
    // The race must stay playable as well: a step may not be negative, one player has to remain,
    // and the winner's share must be above zero.
    EXPECT_GE(Race::BeginStep(race, Engine::Instance().Rng()), 0);
    EXPECT_GE(race.playerNow, 1);
    EXPECT_GT(Race::WinnersShare(Record()), 0);
  }
}

TEST_F(SaveTest, TowerGiftsAndCollectionsSurviveARestartWithoutRaisingTheirDotsAgain) {
  EditSave([](Data& data) {
    State().InitTowerBoxType(4);
    data.towerData.giftBool[1].receive = true;
    // Boxes 1 to 12 have fixed contents in the table, so the goods expected after the restart are
    // known.
    for (; data.boxGood.level <= 12; ++data.boxGood.level) {
      State().RefreshDataAfterUnlockGood(State().GetRewardBoxGood());
    }
    EXPECT_TRUE(data.boxData.point.theme && data.boxData.point.commodity && data.boxData.point.achieves[4]);
    EXPECT_FALSE(data.boxData.point.achieves[0]) << "its last good is in box 13";
    // The player has seen the dots. Bringing the goods back at the next start must not count as
    // finding them anew.
    data.boxData.point = {};
  });
  LaunchBare();
  const GiftMap& gifts = Record().towerData.giftBool;
  EXPECT_TRUE(gifts.at(1).receive && gifts.at(2).getBool);
  EXPECT_FALSE(gifts.at(2).receive || gifts.at(3).getBool);
  EXPECT_THAT(Record().dataAchieve[4].goods, testing::UnorderedElementsAre(11017, 11074, 11075));
  EXPECT_EQ(Record().dataAchieve[0].goods.size(), 8u);
  EXPECT_FALSE(Record().boxData.point.theme || Record().boxData.point.achieves[4]);
}

TEST_F(SaveTest, AHeldRaceWinIsBookedOnceForItsOwnLevel) {
  // The record carries over from the challenge round to the main round. So challenge level 2 holds
  // in both, and the coins go from 100 to 110 and then 120.
  for (const bool challenge : {true, false}) {
    LaunchBare();
    State().enterChallengeBool = challenge;
    State().HoldRaceWin({.tCount = 12.5f, .disBoxXingxing = 3});
    // The day has to be remembered here. 40 days later the launch has moved on to another month,
    // yet the win must be booked for the day on which it was won.
    const About won = Record().challengeData.about;
    world.clock.Advance(40 * kMsPerDay);
    // The second start shows that a booked win is removed; otherwise the level and the coins would
    // rise again.
    for (int start = 0; start < 2; ++start) {
      LaunchBare();
      State().ApplyPendingWin();
      EXPECT_EQ(Record().boxData.level, challenge ? 1 : 2);
      EXPECT_EQ(Record().boxXingxing.add, challenge ? 0 : 3);
      EXPECT_EQ(Record().challengeData.level, 2);
      EXPECT_EQ(State().GetChallengeData(won.year, won.month).count, challenge ? 1 : 0);
      EXPECT_EQ(Record().numCoin, challenge ? 110 : 120);
    }
  }
}

TEST_F(SaveTest, AnOwedRowIsPaidOnceWhetherOrNotTheGameEndsFirst) {
  LaunchBare();
  // The first row is paid by hand and doubled, 100 + 20. The second is left open as if the game
  // had ended, and the next start pays its 5 coins and one tip.
  const OwedId doubled = State().OweReward({{PropType::coin, 10}});
  (void)State().OweReward({{PropType::coin, 5}, {PropType::tip, 1}});
  EXPECT_TRUE(State().PayOwed(doubled, 2));
  // A row is gone once it is paid, so a second call returns false and adds nothing.
  EXPECT_FALSE(State().PayOwed(doubled));
  EXPECT_EQ(Record().numCoin, 120);
  for (int start = 0; start < 2; ++start) {
    LaunchBare();
    EXPECT_EQ(Record().numCoin, 125);
    EXPECT_EQ(Record().prop[kPropTip].count, 4);
  }
}

// Each round changes all three stored texts, and gives one coin through an owed row.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& folder, const std::function<void()>& ready) {
  Harness game(folder);
  game.LaunchBare();
  DataManager& state = DataManager::Instance();
  for (;;) {
    // One number goes into three fields that are stored in different texts. If a kill fell between
    // two writes, they would differ at the next start.
    state.data.challengeData.level = state.data.loginClaimDay = ++state.data.boxData.level;
    const OwedId coin = state.OweReward({{PropType::coin, 1}});
    state.SetData();
    // Comes after the first complete save, so a kill that waits for this signal finds at least one
    // new level stored.
    ready();
    // A kill before this line leaves the coin owed, and the next launch pays it. Either way a
    // level is worth exactly one coin.
    state.PayOwed(coin);
  }
}

TEST(KilledWhileSaving, TheNextStartFindsAWholeConsistentRecord) {
  const ScratchFolder folder;
  // The fixed seed repeats the same series of random choices in each run of the test.
  Random random(7);
  int previous_level = 1;
  for (int round = 0; round < 25; ++round) {
    ASSERT_NO_FATAL_FAILURE(
        KillMidway(random, 30'000, [&](const auto& ready) { SaveUntilKilled(folder.Path(), ready); }));

    Harness game(folder.Path());
    game.LaunchBare();
    const Data& data = DataManager::Instance().data;
    const int level = data.boxData.level;
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
    // The exchange compares with the level of the round before and stores the new one in a single
    // step. A round without progress means that saved data was lost.
    EXPECT_GT(level, std::exchange(previous_level, level));
    EXPECT_EQ(data.challengeData.level, level);
    EXPECT_EQ(data.loginClaimDay, level);
    // Level 1 starts with 100 coins and each further level brings one, so level 4 must come with
    // 103.
    EXPECT_EQ(data.numCoin, 100 + level - 1);
  }
}

}  // namespace
}  // namespace vq
