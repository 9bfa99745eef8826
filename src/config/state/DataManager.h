#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/records/Data.h"
#include "config/records/LevelParam.h"
#include "config/state/Calendar.h"
#include "config/state/Economy.h"
#include "config/state/TextTable.h"
#include "engine/core/Service.h"
#include "engine/scene/Node.h"

namespace vq {

struct Platform;

// The first and last level of an area.
struct LevelArea {
  int start = 0;
  int finish = 0;
};

// How to show one reward.
struct RewardInfo {
  std::string sprite;  // an address
  std::string text;    // "x3", "x15m"
};

// Nodes kept for reuse, oldest first.
struct ObjectPoolInfo {
  std::deque<Ref<Node>> pool{};
  int max = 100;
};

// The game's state: the saved record, the rules that change it, the level tables and the interface texts.
//
// An operation saves only where its comment says so. After any other change, call SetData.
class DataManager : public Service<DataManager> {
 public:
  using Action = std::function<void()>;

  explicit DataManager(const Platform& platform);

  // --- Loading and saving (DataManager.cpp) ---

  // Loads the record and the level files, starts the day, pays what is still owed and saves. It cannot fail:
  // whatever is unreadable is logged and replaced. `nodeAni` is the advert-wait node, which must block all
  // input while it is shown; it is put last among its siblings and hidden.
  void InitData(const Ref<Node>& nodeAni = {});
  bool IsLoaded() const { return loaded_; }
  // The setting that now holds the player's record when the load could not read it and a new game began;
  // empty when it was read or there was none.
  [[nodiscard]] const std::string& UnreadableRecord() const { return unreadable_record_; }

  // Stores the whole record in one transaction. Before the load it does nothing.
  void SetData();

  // Brings the stored maxima of the goods box and the multi-player event up to date. Saves.
  void ChangeMax();

  void SetGameState(StateGame state);
  // The height to leave free for the screen's notch.
  static constexpr float GetLiuhaiHeight() { return 0; }
  // Whether `code` is one of countryKeyArr.
  static bool IsAlternativeCountry(std::string_view code);
  // Whether the device's network test cannot be trusted in the country `code`, which then counts as online.
  static bool IsAlwaysOnlineCountry(std::string_view code);

  // The pool's oldest node, or else a copy of `node` beside it. Its parent and active state are the caller's
  // to set.
  static Node& PoolGet(const Ref<Node>& node, ObjectPoolInfo& objPool);
  // Keeps the node as it is, or destroys it when the pool already holds more than its max.
  static void PoolPut(const Ref<Node>& node, ObjectPoolInfo& objPool);

  // --- Levels (DataManager.cpp) ---

  // Null when the level file has no such entry. Entries live as long as the DataManager.
  const LevelParam* GetCommonLevelData(int level) const;
  const LevelParam* GetChallengeLevelData(int level) const;

  // The challenge level while enterChallengeBool is set, else the main level; and "challenge" or "level".
  int CurrentLevel() const;
  const char* GameType() const;

  // --- Texts (DataManagerTexts.cpp) ---

  // The text of a LangChars or "ui_" key in the current language; empty when there is none.
  std::string GetString(std::string_view key);
  // The same through a callback, which runs at once and gets none for a missing text.
  void SetString(std::string_view key, const std::function<void(std::optional<std::string>)>& callback);
  std::string GetCurrentJsonPath() const;
  // Shows the shop's title in the current language on the node's Image, at the picture's own size.
  void SetLocalImg(const Ref<Node>& img) const;
  // The one way to change langCur. Every Text that shows a key follows by itself. Saves.
  void SetLanguage(LangFile language);

  // --- Lives, props and rewards (DataManagerEconomy.cpp) ---

  // Adds the lives that time has earned, saving if that changed anything. Call it before every test of the
  // lives and at every tick of a display of them.
  LivesStatus RefreshStrength();
  // Spends a life, unless unlimited lives run.
  void StrengthReduce();

  // Spends a prop and gives the count left, or -1 when nothing could be spent. A booster must be chosen and
  // held, or unlimited. Only the hammer is reported to analytics here.
  int UseProp(PropType type);
  // Brings both boosters' states into line with the level, their counts and their unlimited time.
  void InitPropState();

  // Whether a tutorial is due on the board, or in the pre-level dialog.
  bool CheckNewPlayerGame() const;
  bool CheckNewPlayerBefore() const;

  // Credits `radio` times the reward and reports it to analytics.
  void RefreshDataByReward(const PropRewardType& reward, int radio = 1);

  // A reward that is marked as taken some seconds before it is credited goes through these two. Call
  // OweReward together with the change that marks it, then SetData; call PayOwed when it is to be credited.
  // If the game ends in between, the next start pays it.
  [[nodiscard]] OwedId OweReward(std::vector<PropRewardType> reward);
  // Credits the row `radio` times, clears it and saves. Gives false, doing nothing, when it has been paid.
  bool PayOwed(OwedId id, int radio = 1);

  // The day here is the UTC one, like that of the other daily offers.
  bool HasClaimedLoginToday() const;
  // Makes today's login row owed, advances loginDaysNum and saves. OwedId::none when today's was claimed.
  [[nodiscard]] OwedId ClaimLoginDay();

  // The address of the icon of any PropType.
  static std::string GetRewardIcon(PropType type);
  static RewardInfo GetRewardInfo(PropType type, int number);

  // Reports `key` with the current level and game type.
  void logEvent(std::string_view key, std::string_view eventType, std::int64_t eventNum) const;

  // --- Purchases (DataManagerEconomy.cpp); NativeCall starts and finishes them ---

  // The table's row; "noads" carries its coins once Data::noadsOfferTaken is set.
  BuyCfg GetProduct(BuyKey key) const;
  // Whether this is a one-time product that the player has bought.
  bool IsOwned(BuyKey key) const;
  // Credits a paid product, does all its bookkeeping and saves to the disk itself.
  void CreditPurchase(const BuyCfg& product);

  // --- Progress (DataManagerProgress.cpp) ---

  // Books a win of the level that stateCur names. Also clears enterGame and a pending springParam.
  void RefreshDataAfterWin(const WinParam& paramsDict);
  // Keeps a win for the race page to hand back: sets springParam, clears enterGame, makes a race step
  // pending and saves.
  void HoldRaceWin(const WinParam& win);
  // Pays for a booked win, and saves.
  void PayWinCoins();
  // At start-up: books the win that the last run left in springParam, and pays for one that it left unpaid.
  void ApplyPendingWin();

  // The row of the box being filled, and of the next login day.
  const BoxRewardType& GetRewardBoxLevel() const;
  const BoxRewardType& GetRewardBoxXinging() const;
  const BoxRewardType& GetRewardEveryDayLogin() const;
  // The goods box being filled. Past the table, each call draws three goods anew, which have no pictures.
  UnlockData GetRewardBoxGood() const;

  // Unlocks the goods, adds them to their collections and raises the red dots of those now complete.
  void RefreshDataAfterUnlockGood(const UnlockData& reward);
  std::vector<int> GetArrGoodsUnlock() const;
  std::vector<int> GetArrGoodLock() const;
  static std::vector<int> GetArrAllGoods();
  static const std::map<int, GoodConfig>& GetObjAllGoods() { return ConfigGood::byId(); }

  // `index` counts from 0.
  static LevelArea GetLevelAreas(int index);

  // --- Time (DataManagerDays.cpp). A `timestamp` is in Unix ms. ---

  std::int64_t NowSeconds() const;
  std::int64_t NowMs() const;
  // The unit of installtime and SpringData::beginTime. Modulo kMsPerDay it is the local time of day.
  std::int64_t LocalMsSinceYear1() const;
  // On the local calendar.
  CalendarDate Today() const;
  int TodayNumber() const;
  static int GetDayTotalFromDate(CalendarDate date) { return Calendar::DayNumber(date); }
  static int GetDayMonth(CalendarDate date) { return date.day; }

  // These three read the stamp on the local calendar.
  bool IsSameDay(std::int64_t timestamp) const;
  bool IsPastMidnight(std::int64_t timestamp) const;
  bool IsTimestampInTimeRange(std::int64_t timestamp) const;  // today, from 07:00 to 23:00
  // From now until the local midnight that ends the day of the stamp; negative once that has passed.
  std::int64_t MsLeftInDayOf(std::int64_t timestamp) const;

  // These three read stamps on the UTC calendar.
  static bool AreNotInSameDay(std::int64_t timestamp1, std::int64_t timestamp2);
  bool IsNextDay(std::int64_t timestamp) const;      // an odd number of days from today
  bool IsNextDay_act(std::int64_t timestamp) const;  // later than today

  // More than 90 minutes, despite its name.
  bool HasPassedTwoHours(std::int64_t startTimeStamp) const;

  // The first start of a local day refills the daily allowances. These two do not save.
  void InitDay();
  // Makes today the challenge's day, which the calendar moves to the day chosen to play.
  void InitChallenge();

  // --- The daily challenge and the tower (DataManagerDays.cpp) ---

  // The month's record (month 1 to 12), created and saved on first use. The reference stays valid.
  ChallengeMonthParam& GetChallengeData(int yearCur, int monthCur);
  // The day number of the month's latest unplayed day up to `dayTotalInit`, or -1.
  static int GetDayTotalCur(const ChallengeMonthParam& objMonth, int dayTotalInit);
  static int GetWeekMax(const ChallengeMonthParam& objMonth);

  // Marks the gifts reached at this floor, updates haveGiftpack and saves.
  void InitTowerBoxType(int level);
  static void UpdateGiftBool(int level, GiftMap& giftBool);
  // Whether every reached gift has been claimed.
  static bool CheckConsistency(const GiftMap& giftBool);

  // --- Adverts (DataManagerAdverts.cpp) ---
  //
  // `eventPoint` names the placement. Each action may be empty and runs at most once, and only while
  // `owner` lives. funcBefore runs as the advert closes and funcSuccess after a short wait, during which
  // input is blocked; the record is saved after it. funcFail may run before the call returns.

  // A rewarded video. funcFail runs when none is ready or it fails to display. A video that the player
  // closes early runs no action at all, so do not lock a dialog while waiting for one.
  void PlayVideo(Actor& owner, std::string_view eventPoint, Action funcSuccess, Action funcFail,
                 Action funcBefore = {});
  // An interstitial. funcFail also runs when none is due, so a route goes on from both actions.
  void PlayAdvert(Actor& owner, std::string_view eventPoint, Action funcSuccess, Action funcFail,
                  Action funcBefore = {});

  bool CheckIsPlayAdvert(int level) const;
  bool CheckBanner() const;
  // For NativeCall. Both save.
  void UpdateAdCount();
  int UpdateS2SCount();

  // --- State ---

  // The countries with the alternative prices, reward tables and race pool.
  static constexpr std::array<std::string_view, 3> countryKeyArr = {"ID", "US", "AU"};
  static constexpr int kWinCoins = 10;    // for any level, before a video multiplies them
  static constexpr int adStartLevel = 7;  // interstitials and the banner start above this level

  Data data;

  // The rest lasts for this run only.
  StateGame stateCur = StateGame::None;
  StateGame stateLast = StateGame::None;
  bool enterChallengeBool = false;  // the board plays a daily-challenge level
  std::string countryKey;           // as reported in this run; empty until then
  std::int64_t loginTime = 0;       // Unix second of the start, then of the last event-log report

  bool hidOrOpen_shop = false;  // the shops show the four-times-coin offer
  bool shopClickBool = false;   // a purchase started from a shop cell is in progress
  std::string clickGoodsMoney;  // price of the last purchase started, without "$"

  bool openSpringMain = false;        // the race page or a race dialog is open or opening
  bool reLoginBool = true;            // the race page has not yet closed in this run
  bool reLoginSpringEndBool = false;  // start-up ended the race, and its page is still to close
  bool hideActOrSpring = false;       // the pre-level dialog was opened from a level
  bool enterActFromBefore = false;    // an event was joined from the pre-level dialog
  std::string giveUpType_spring;      // how a race level is being left: "exit", "fail", "noTime", "reStart"

 private:
  using LevelTable = std::optional<std::vector<LevelParam>>;

  void LoadRecord();
  void Save(bool synced);
  void InitLevelData();
  void InitLanguage();
  void ApplyLanguage();
  void InitGoodStore();
  void InitTimeInfinite();
  void PayAllOwed();
  void BookMainWin(const WinParam& win);
  void BookChallengeWin(CalendarDate date);
  // What runs when an advert has been watched: funcBefore, the wait, funcSuccess, then `stamp` and a save.
  Action AfterAdvert(Actor& owner, Seconds wait, Action funcSuccess, Action funcBefore, Action stamp);
  void CountAdvertWait(int change);

  const Platform& platform_;
  bool loaded_ = false;
  std::string unreadable_record_;
  int last_owed_id_ = 0;
  LevelTable main_levels_;
  LevelTable challenge_levels_;
  TextTable texts_;
  Ref<Node> nodeVideo_;
  int advert_waits_ = 0;  // running now
  Actor timers_{"DataManager"};
};

}  // namespace vq
