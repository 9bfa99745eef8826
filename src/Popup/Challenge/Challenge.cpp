/*
 * Shows one month of daily challenges, lets the player start the playable day, and hands out
 * chests for days won. RefreshUI drives it all: it finds the month's record and the playable day
 * first, since the button and the day cells are drawn from them. Chests that have just been earned
 * are marked and queued as claims. GetReward flies and pays them one by one, and HideAfter pays
 * those still waiting when the dialog closes.
 */
#include "Popup/Challenge/Challenge.h"

#include <fmt/core.h>

#include "config/CConst.h"
#include "config/flow/GameManager.h"
#include "config/records/Options.h"
#include "config/state/DataManager.h"
#include "config/tables/LangChars.h"
#include "engine/ui/Button.h"
#include "kit/Common.h"
#include "kit/manager/AudioManager.h"
#include "kit/manager/EventManager.h"
#include "kit/manager/popupManager/PopupManager.h"

namespace vq {
namespace {

constexpr Color kMissed = Color::Hex(0xE44945);
constexpr Color kPlayable = Color::Hex(0xFFFFFF);
constexpr Color kToCome = Color::Hex(0xEDB07F);
constexpr Color kWon = Color::Hex(0x45AF1F);

// One running number for year and month, so a step of 1 crosses the year: December 2024 is 24300
// and January 2025 is 24301.
int MonthIndex(int year, int month) { return year * 12 + month; }

// Undoes MonthIndex. Taking 1 off first keeps December in its year: 24299 / 12 is 2024 with
// remainder 11, which gives month 12.
CalendarDate FirstOfMonth(int index) { return {(index - 1) / 12, (index - 1) % 12 + 1, 1}; }

std::string MonthName(CalendarDate date) {
  return DataManager::Instance().GetString(Common::GetLangCharsKeyMonth(date.month - 1));
}

// Makes `day` the one that a win marks.
void ChooseDay(int day) {
  DataManager& state = DataManager::Instance();
  ChallengeData& challenge = state.data.challengeData;
  const CalendarDate date = Calendar::DateOf(day);
  // Compared before the old date is overwritten below. The level rises only when the chosen day
  // lies in another month than the last one; a further day in the same month keeps it.
  if (MonthIndex(date.year, date.month) != MonthIndex(challenge.about.year, challenge.about.month)) {
    AddClamped(challenge.level, 1);
  }
  challenge.about = {date.year, date.month, date.day, day};
  state.SetData();
}

}  // namespace

// Maps days won to the bar in three straight pieces that meet at 5 days (0.325) and 15 days (0.65)
// and end at 28 (1.0). Ten days give 0.325 + 0.325 * 5 / 10 = 0.4875. Days beyond 28 add nothing.
float ChallengeBarFill(int days_won) {
  const auto days = static_cast<float>(std::min(days_won, 28));
  if (days <= 5) return 0.325f * days / 5;
  if (days <= 15) return 0.325f + 0.325f * (days - 5) / 10;
  return 0.65f + 0.35f * (days - 15) / 13;
}

void Challenge::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  bind.Field("btnPlay", btnPlay_);
  bind.Field("btnLeft", btnLeft_);
  bind.Field("btnRight", btnRight_);
  bind.Field("nodeGift", nodeGift_);
  bind.Field("nodeMain", nodeMain_);
  bind.Field("nodeReward", nodeReward_);
  bind.Field("bar", bar_);
  bind.Field("month", month_);
  bind.Field("chest", chests_);
  bind.Handler("EventBtnLeft", this, &Challenge::EventBtnLeft);
  bind.Handler("EventBtnRight", this, &Challenge::EventBtnRight);
  bind.Handler("EventBtnPlay", this, &Challenge::EventBtnPlay);
  bind.Handler("EventBtnHome", this, &Challenge::EventBtnHome);
}

void Challenge::ShowBefore(const std::any& /*options*/) {
  const DataManager& state = DataManager::Instance();
  nodeReward_->SetActive(false);
  today_ = state.TodayNumber();
  // Opens on the month of the last chosen day, which need not be the current month.
  viewed_ = MonthIndex(state.data.challengeData.about.year, state.data.challengeData.about.month);
  RefreshUI();
}

void Challenge::ShowAfter() {
  DataManager& state = DataManager::Instance();
  // The flag is cleared as it is read and then saved, so this hint appears once each time the flag
  // is set.
  if (!std::exchange(state.data.challengeData.guide.isTouchGift, false)) return;
  state.SetData();
  const Vec2 bar = Common::GetLocalPos(nodeGift_->Parent(), nodeGift_->Position(), GetNode());
  EventManager::Instance().Emit(
      CConst::event_guide_challenge,
      Params_gdCahllenge{"challenge2", {bar.x, 1.2f * bar.y}, {bar.x, 50}, {bar.x, -200}});
}

void Challenge::HideAfter(bool /*suspended*/) {
  while (!claims_.empty()) PayFirstClaim();
}

void Challenge::TurnMonth(int step) {
  PlayClick();
  // The range is not tested here; RefreshUI hides the arrow at either end.
  viewed_ += step;
  RefreshUI();
}

void Challenge::EventBtnPlay() {
  PlayClick();
  if (DataManager::Instance().RefreshStrength().CanPlay()) {
    // The callback holds its own copy of the day, so it needs nothing from this dialog when it is
    // called.
    GameManager::Instance().EnterGameFromChallenge(playable_ != today_,
                                                   [day = playable_] { ChooseDay(day); });
  } else {
    PopupManager::Instance().Show(CConst::popup_path_getLives, Options_getLives{.type = FromState::fromMenu},
                                  {.mode = PopupCacheMode::Frequent, .isSoon = true});
  }
}

void Challenge::EventBtnHome() {
  PlayClick();
  Hide();
}

void Challenge::RefreshUI() {
  DataManager& state = DataManager::Instance();
  const CalendarDate first = FirstOfMonth(viewed_);
  // A reference, because RefreshGift marks the chests in the record itself.
  ChallengeMonthParam& month = state.GetChallengeData(first.year, first.month);
  playable_ = DataManager::GetDayTotalCur(month, today_);
  RefreshPlay();
  RefreshGift(month);
  RefreshMonth(month);

  const CalendarDate today = Calendar::DateOf(today_);
  month_->SetText(fmt::format(fmt::runtime(state.GetString("ui_month_year")),
                              fmt::arg("month", MonthName(first)), fmt::arg("year", first.year)));
  btnLeft_->SetActive(state.data.challengeData.limit < viewed_);
  btnRight_->SetActive(viewed_ < MonthIndex(today.year, today.month));
}

void Challenge::RefreshPlay() {
  const bool open = playable_ > 0;
  btnPlay_->Get<Button>().SetInteractable(open);
  btnPlay_->Get<Image>().SetTint(open ? Color{} : kGreyed);
  btnPlay_->At("sign").SetActive(open && playable_ != today_);
  Text& label = btnPlay_->At("label").Get<Text>();
  if (!open) return label.SetKey(LangChars::challenge_no);
  const CalendarDate date = Calendar::DateOf(playable_);
  label.SetText(fmt::format("{} {} {}", DataManager::Instance().GetString(LangChars::gameBefore_play),
                            MonthName(date), date.day));
}

void Challenge::RefreshGift(ChallengeMonthParam& month) {
  DataManager& state = DataManager::Instance();
  bar_->SetFill(ChallengeBarFill(month.count));
  for (size_t i = 0; i < chests_.size(); ++i) {
    ChallengeReward& milestone = month.reward.at(i);
    Node& chest = chests_[i]->At("xiangzi");
    // The mark keeps a chest from being claimed again at the next refresh. It is saved now, before
    // the flight, and the value from OweReward is what PayFirstClaim later settles.
    if (!milestone.isGet && month.count >= milestone.total) {
      milestone.isGet = true;
      claims_.push_back({state.OweReward(milestone.props), milestone.props, chest});
      state.SetData();
    }
    chest.At("taken").SetActive(milestone.isGet);
  }
  // One routine is enough: a running one looks at the queue again after each flight and so finds
  // claims added meanwhile.
  if (!claims_.empty() && !flights_.IsActive()) flights_ = visit_.Spawn(GetReward());
}

void Challenge::RefreshMonth(const ChallengeMonthParam& month) {
  for (int number = 1; Node * cell : nodeMain_->Children()) {
    const auto found = month.objDay.find(number++);
    // Cells stand for day numbers from 1. A number without an entry is hidden, such as 31 in a
    // month of 30 days.
    cell->SetActive(found != month.objDay.end());
    if (!cell->IsActive()) continue;
    const ChallengeDayParam& day = found->second;
    const bool won = day.state == ChallengeState::already;
    // For a day not yet won: with day 100 playable, 99 counts as missed and 101 as still to come.
    // A win overrides this colour below.
    const Color open = day.dayTotal == playable_ ? kPlayable : day.dayTotal < playable_ ? kMissed : kToCome;
    cell->At("already").SetActive(won);
    cell->At("current").SetActive(day.dayTotal == playable_);
    cell->At("label").Get<Text>().SetColor(won ? kWon : open);
  }
}

// There is one reward layer, so chests that open together fly in turn.
Task<> Challenge::GetReward() {
  Node& mask = nodeReward_->At("mask");
  Node& icons = nodeReward_->At("nodeIcon");
  nodeReward_->SetActive(true);
  // Made transparent before the wait, so that the active layer shows nothing during that second.
  mask.SetOpacity(0);
  icons.SetOpacity(0);
  co_await Delay(1s);
  visit_.Tween(mask).Fade(0.7f, 0.25s);

  while (!claims_.empty()) {
    // A copy, because HideAfter may empty the queue while this routine is waiting.
    const Claim claim = claims_.front();
    for (size_t i = 0; Node * cell : icons.Children()) {
      cell->SetActive(i < claim.props.size());
      if (!cell->IsActive()) continue;
      const PropRewardType& reward = claim.props[i++];
      const RewardInfo info = DataManager::GetRewardInfo(reward.type, reward.number);
      cell->At("icon").Get<Image>().SetSprite(info.sprite);
      cell->At("label").Get<Text>().SetText(info.text);
    }
    // The icons start 100 above the chest at zero size, grow on their way to the middle, rest
    // there for 1.25 s, then rise and fade.
    icons.SetPosition(Common::GetLocalPos(claim.chest, {}, nodeReward_) + Vec2{0, 100});
    icons.SetScale(0);
    icons.SetOpacity(1);
    co_await visit_.Tween(icons).Move({0, 266}, 0.25s).And().Scale(1, 0.25s).Wait(1.25s);
    co_await visit_.Tween(icons).Move({0, 520}, 0.25s).And().Fade(0, 0.25s);
    PayFirstClaim();
  }
  nodeReward_->SetActive(false);
}

// The queue must not be empty, which both callers test first. Payment comes before the events, so
// listeners that redraw the counters read the new amounts.
void Challenge::PayFirstClaim() {
  DataManager::Instance().PayOwed(claims_.front().owed);
  claims_.pop_front();
  EventManager::Instance().Emit(CConst::event_refresh_coin);
  EventManager::Instance().Emit(CConst::event_refresh_strength);
}

}  // namespace vq
