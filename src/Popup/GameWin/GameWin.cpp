/*
 * Shows the result of a won level, pays its coins and takes the player to the next level or home.
 * The base coins are paid as the dialog opens, and a video can raise them by the multiplier under
 * the moving arrow. phase_ goes from Choosing through Collecting to Left, so a single choice
 * counts, whichever button or timer makes it. Animations belong to visit_ and end when the dialog
 * hides; for that reason progress is saved before it is animated, and ShowAfter finishes a
 * departure that began while the dialog was hidden.
 */
#include "Popup/GameWin/GameWin.h"

#include <fmt/core.h>

#include "config/CConst.h"
#include "config/bridge/NativeCall.h"
#include "config/flow/GameManager.h"
#include "config/state/DataManager.h"
#include "config/tables/LangChars.h"
#include "engine/anim/ClipPlayer.h"
#include "kit/manager/AudioManager.h"
#include "kit/manager/EventManager.h"
#include "widgets/CoinOffer.h"
#include "widgets/Countdown.h"
#include "widgets/Effects.h"

namespace vq {
namespace {

constexpr int kBaseCoins = DataManager::kWinCoins;
// Winning level 6 makes the level 7: the bar appears while the body stays low. The next win raises
// the body as well.
constexpr int kLineFromLevel = 7;    // this and the next count the level after the one just won
constexpr int kRaisedFromLevel = 8;  // from here the body makes room for the banner
constexpr float kLowY = -70;
constexpr float kRaisedY = 50;
constexpr int kTowerIntroFloor = 2;
constexpr int64_t kRaceJustEndedMs = 10'000;

constexpr Seconds kBoxFillTime = 0.5s;
constexpr Seconds kStarTime = 0.2s;
constexpr Seconds kArrowRest = 0.5s;
constexpr Seconds kRewardFadeIn = 0.1s;
constexpr Seconds kRewardHold = 0.5s;
constexpr Seconds kRewardFadeOut = 0.25s;

// The heights of the rows that move up when there is no multiplier bar.
struct Rows {
  float coin;
  float coin_scale;
  float box;
  float buttons;
};
constexpr Rows kRowsWithLine{118, 1, -275, -390};
constexpr Rows kRowsWithoutLine{45, 1.4f, -215, -370};

bool IsFull(const BoxProgress& box, const BoxRewardType& row) {
  // Counts progress not yet banked: 4 with 1 to add fills a box of 5. The sum is widened so that
  // it cannot overflow an int.
  return int64_t{box.count} + box.add >= row.total;
}

// False when something waits for the player on the home screen.
bool LeadsToNextLevel(const DataManager& state) {
  const Data& data = state.data;
  return state.stateCur != StateGame::challenge && !IsFull(data.boxLevel, state.GetRewardBoxLevel()) &&
         !IsFull(data.boxXingxing, state.GetRewardBoxXinging()) &&
         data.MultiData.myLevel + data.MultiData.add < data.MultiData.max &&
         data.towerData.myLevel + data.towerData.add != kTowerIntroFloor;
}

bool IsWithinTenSeconds(int64_t stamp) {
  // The stamp must be in milliseconds on the same local clock. A stamp of 0 is far in the past and
  // gives false.
  return DataManager::Instance().LocalMsSinceYear1() - stamp < kRaceJustEndedMs;
}

}  // namespace

void GameWin::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  bind.Field("star", arrNodeXingxing_);
  bind.Field("itemLabelTime", itemLabelTime_);
  bind.Field("nodeCoin", nodeCoin_);
  bind.Field("coinLabel", coinLabel_);
  bind.Field("nodeLine", nodeLine_);
  bind.Field("itemCoinArrow", itemCoinArrow_);
  bind.Field("btnVideo", btnVideo_);
  bind.Field("videoLabel", videoLabel_);
  bind.Field("nodeBox", nodeBox_);
  bind.Field("boxBar", boxBar_);
  bind.Field("boxLabel", boxLabel_);
  bind.Field("nodeButtons", nodeButtons_);
  bind.Field("nextGlow", nextGlow_);
  bind.Field("itemLabelNext", itemLabelNext_);
  bind.Field("nodeReward", nodeReward_);
  bind.Field("rewardCounter", rewardCounter_);
  bind.Field("rewardSign", rewardSign_);
  bind.Field("rewardLabel", rewardLabel_);
  bind.Handler("EventBtnNext", this, &GameWin::EventBtnNext);
  bind.Handler("EventBtnExit", this, &GameWin::EventBtnExit);
  bind.Handler("EventBtnVideo", this, &GameWin::EventBtnVideo);
}

void GameWin::ShowBefore(const std::any& options) {
  GetNode().SetScale(1);
  nodeReward_->SetActive(false);
  ShowStars(0);
  // A return from suspension keeps the phase and the coins already paid; going on from here would
  // pay the win again.
  if (IsResumed()) return ResetBoxProcess();

  const DataManager& state = DataManager::Instance();
  param_ = OptionsAs<WinParam>(options);
  phase_ = Phase::Choosing;
  isNext_ = LeadsToNextLevel(state);
  // Read before PayWinCoins, so the counter starts from the balance without this win.
  rewardLabel_->SetNumber(state.data.numCoin);
  coins_paid_ = kBaseCoins;
  DataManager::Instance().PayWinCoins();
  ResetContent();
}

void GameWin::ResetContent() {
  const int level = DataManager::Instance().data.boxData.level;
  const bool isShowLine = level >= kLineFromLevel;
  const Rows& rows = isShowLine ? kRowsWithLine : kRowsWithoutLine;
  content_->SetY(level < kRaisedFromLevel ? kLowY : kRaisedY);
  nodeCoin_->SetY(rows.coin);
  nodeCoin_->SetScale(rows.coin_scale);
  nodeBox_->SetY(rows.box);
  nodeButtons_->SetY(rows.buttons);
  nodeLine_->SetActive(isShowLine);
  btnVideo_->SetActive(isShowLine);
  nextGlow_->SetActive(!isShowLine);

  itemLabelTime_->SetText(FormatMinutes(static_cast<int64_t>(param_.tCount.value_or(0))));
  itemLabelNext_->SetKey(isNext_ ? LangChars::win_next : LangChars::CONTINUE);
  // Must come before ShowMultiplier, which reads the arrow's place and factor.
  arrow_.Rewind();
  isShowLine ? ShowMultiplier() : coinLabel_->SetNumber(kBaseCoins);
  ResetBoxProcess();
}

void GameWin::ResetBoxProcess() {
  const DataManager& state = DataManager::Instance();
  const UnlockData box = state.GetRewardBoxGood();
  const int count = state.data.boxGood.count;
  nodeBox_->SetActive(!box.goods.empty());
  boxBar_->SetFill(static_cast<float>(count) / static_cast<float>(box.total));
  boxLabel_->SetText(fmt::format("{}/{}", count, box.total));
}

void GameWin::ShowMultiplier() {
  itemCoinArrow_->SetX(arrow_.X());
  coinLabel_->SetNumber(int64_t{arrow_.Multiplier()} * kBaseCoins);
  videoLabel_->SetText(fmt::format("x{}", arrow_.Multiplier()));
}

void GameWin::ShowAfter() {
  PlayAniBoxGood();
  PlayAniStars();
  // Hiding cancelled the collecting job, or it was never started, so nothing else would take the
  // player on.
  if (phase_ == Phase::Collecting) return Leave();
  PlayAniLine();
  if (IsWithinTenSeconds(DataManager::Instance().data.SpringData.beginTime))
    TakeWayOut(false, Payout::Hurried);
}

void GameWin::PlayAniBoxGood() {
  DataManager& state = DataManager::Instance();
  BoxGood_dataManager& box = state.data.boxGood;
  if (!nodeBox_->IsActive() || box.add <= 0) return;
  // Banked and saved ahead of the animation, so hiding midway loses nothing and a second show adds
  // nothing.
  box.count += std::exchange(box.add, 0);
  state.SetData();

  // ResetBoxProcess is used to work out the new fill, then the bar is put back and moved there.
  // With a count of 3, 1 to add and a total of 5 it runs from 0.6 to 0.8, while the label reads
  // 4/5 at once.
  const float from = boxBar_->Fill();
  ResetBoxProcess();
  const float to = boxBar_->Fill();
  boxBar_->SetFill(from);
  visit_.Tween(boxBar_->GetNode()).Fill(to, kBoxFillTime);
}

// Once a video has raised coins_paid_ above the base the arrow stays where it stopped.
void GameWin::PlayAniLine() { isMove_ = phase_ == Phase::Choosing && coins_paid_ == kBaseCoins; }

void GameWin::PlayAniStars() {
  Timeline stars = visit_.Tween();
  // An empty disBoxXingxing compares as false, so no star is played. The stars share one timeline
  // and therefore appear one after another.
  for (int i = 0; i < std::ssize(arrNodeXingxing_) && i < param_.disBoxXingxing; ++i) {
    const Ref<Node> star = arrNodeXingxing_[i];
    stars.On(star->At("icon")).Scale(1, kStarTime).Ease(Ease::OutBack).And().Fade(1, kStarTime);
    // The star is captured by value, because the call runs after the loop has ended.
    stars.Call([star] { star->Get<ClipPlayer>().Play("burst"); });
  }
}

void GameWin::ShowStars(int count) {
  for (int i = 0; i < std::ssize(arrNodeXingxing_); ++i) {
    Node& icon = arrNodeXingxing_[i]->At("icon");
    icon.SetScale(i < count ? 1 : 0);
    icon.SetOpacity(i < count ? 1 : 0);
  }
}

void GameWin::Update() {
  if (!isMove_ || !nodeLine_->IsActive()) return;
  arrow_.Step();
  ShowMultiplier();
}

void GameWin::HideBefore() {
  visit_.CancelAll();
  isMove_ = false;
  // The cancelled timeline may have left some stars half grown, so the final picture is set
  // directly.
  ShowStars(param_.disBoxXingxing.value_or(0));
}

void GameWin::HideAfter(bool /*suspended*/) { EventManager::Instance().Emit(CConst::event_refresh_top); }

void GameWin::EventBtnNext() {
  // Later presses are ignored by TakeWayOut, so they make no sound either.
  if (phase_ == Phase::Choosing) PlayClick();
  TakeWayOut(isNext_, Payout::Free);
}

void GameWin::EventBtnExit() {
  if (phase_ == Phase::Choosing) PlayClick();
  TakeWayOut(false, Payout::Free);
}

void GameWin::EventBtnVideo() {
  if (phase_ != Phase::Choosing) return;
  isMove_ = false;
  // Nothing tells of a video that is closed early, so the arrow sets off again by itself.
  visit_.After(kArrowRest, [this] { PlayAniLine(); });
  // The arrow is copied as it stood at the press, since it may be moving again by the time the
  // video pays.
  const auto pay = [this, stopped = arrow_] { PayVideoBonus(stopped); };
  OfferVideo(*this, "win", pay, [this] { TakeWayOut(isNext_, Payout::Video); });
}

void GameWin::PayVideoBonus(const MultiplierArrow& stopped) {
  isMove_ = false;
  arrow_ = stopped;
  ShowMultiplier();
  // Pays just the difference to what was given before. At x3 that adds two more base amounts; a
  // later call with a lower factor adds nothing.
  const int total = std::max(arrow_.Multiplier() * kBaseCoins, coins_paid_);
  DataManager& state = DataManager::Instance();
  AddClamped(state.data.numCoin, total - std::exchange(coins_paid_, total));
  state.SetData();
}

void GameWin::TakeWayOut(bool next, Payout payout) {
  // The first way out wins: a press during the collecting, or a late video callback, changes
  // nothing.
  if (phase_ != Phase::Choosing) return;
  phase_ = Phase::Collecting;
  isNext_ = next;
  isMove_ = false;

  DataManager& state = DataManager::Instance();
  if (!next) {
    ++state.data.backMenuNum;
    state.SetData();
  }
  NativeCall::Instance().LogEvent(ConfigDot::dot_coinGet,
                                  {{"Value", state.data.boxData.level - 1},
                                   {"eventType", payout == Payout::Video ? "ad" : "free"},
                                   {"eventNum", coins_paid_}});
  // Behind an advert the dialog is not in the Shown state, so nothing is spawned; ShowAfter sees
  // Collecting and leaves.
  if (GetState() == State::Shown) visit_.Spawn(Collect(payout));
}

Task<> GameWin::Collect(Payout payout) {
  const JobHandle coins = visit_.Spawn(PlayAniGetCoin());
  // A hurried exit lets the coins fly on and waits just for the hold, by which time the 0.1 s
  // fade-in is over. A free one waits for the coins and then holds 0.5 s; after a video the extra
  // pause follows the fade-out instead.
  if (payout != Payout::Hurried) co_await coins;
  if (payout != Payout::Video) co_await Delay(kRewardHold);
  co_await visit_.Tween(nodeReward_).Fade(0, kRewardFadeOut).Ease(Ease::OutQuad);
  if (payout == Payout::Video) co_await Delay(kRewardFadeOut);
  nodeReward_->SetActive(false);
  Leave();
}

Task<> GameWin::PlayAniGetCoin() {
  nodeReward_->SetActive(true);
  nodeReward_->SetOpacity(0);
  if (param_.objCoin) {
    rewardCounter_->SetWorldPosition(param_.objCoin->position);
    rewardCounter_->SetScale(param_.objCoin->scale);
  }
  co_await visit_.Tween(nodeReward_).Fade(1, kRewardFadeIn).Ease(Ease::OutQuad);
  // The qualifier is needed, as the member of the same name hides the namespace's function here.
  co_await vq::PlayAniGetCoin(*rewardSign_, *rewardLabel_, {}, CoinFlight::Gather);
}

void GameWin::Leave() {
  // Set before the route is taken, so a later ShowAfter does not leave a second time.
  phase_ = Phase::Left;
  GameManager& routes = GameManager::Instance();
  isNext_ ? routes.GameWinStartGame(FromState::fromWin) : routes.BackMenuFromGame(FromState::fromWin);
}

}  // namespace vq
