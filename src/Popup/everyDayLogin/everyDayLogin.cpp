/*
 * Draws the login gifts, marks which are claimed and which is today's, and hands that one out.
 * ShowBefore fills the cells from loginDaysNum. ClickGet claims first, then plays the opening and
 * closes through PlayAniHide, which pays what the claim left owing; the OwedId ties the two steps
 * together.
 */
#include "Popup/everyDayLogin/everyDayLogin.h"

#include "config/state/DataManager.h"
#include "config/tables/RewardTables.h"
#include "engine/anim/ClipPlayer.h"
#include "kit/manager/AudioManager.h"
#include "widgets/RewardFlight.h"

namespace vq {
namespace {

constexpr Seconds kPresentTime = 1.35s;

// The flags are independent: today's cell has only the first set on opening, and both once it is
// claimed.
void MarkDay(const Node& cell, bool today, bool claimed) {
  cell.At("dangtian").SetActive(today);
  cell.At("guang").SetActive(today);
  cell.At("duihao").SetActive(claimed);
  cell.At("lvqian").SetActive(claimed);
  cell.At("lanqian").SetActive(!claimed);
}

}  // namespace

void everyDayLogin::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  bind.Field("bg", bg_);
  bind.Field("nodeMid", nodeMid_);
  bind.Field("nodeReward", nodeReward_);
  bind.Handler("ClickGet", this, &everyDayLogin::ClickGet);
}

void everyDayLogin::ShowBefore(const std::any& options) {
  GetNode().SetScale(1);
  parameters_ = OptionsAs<Params_Login>(options);
  bg_->SetActive(true);
  nodeReward_->SetActive(false);
  InitData();

  DataManager& state = DataManager::Instance();
  // While there are adverts, the no-ads offer stamps the day.
  if (state.data.advert.isRemove) {
    state.data.everyDayFirstLoginTime = state.NowMs();
    state.data.evenyDayFirstLogIn = false;
  }
  state.data.firstOpeneveryDay = false;
  state.SetData();
}

void everyDayLogin::InitData() {
  const int today = DataManager::Instance().data.loginDaysNum;
  for (const auto& [day, row] : ConfigEveryDay::DailyRewards()) {
    // Days in the table count from 1, cells and loginDaysNum from 0. With loginDaysNum at 2, days
    // 1 and 2 are drawn as claimed and day 3 as today's.
    const int index = day - 1;
    const Node& cell = nodeMid_->Child(index);
    DrawReward(cell.At("jinbidui"), row.reward.front());
    MarkDay(cell, index == today, index < today);
    if (index == today) DrawReward(RewardProp(*nodeReward_, 0), row.reward.front());
  }
}

void everyDayLogin::ClickGet() {
  PlayClick();
  DataManager& state = DataManager::Instance();
  // Read before the claim, so that the mark below lands on the cell that was open, whatever the
  // claim does to the counter.
  const int today = state.data.loginDaysNum;
  const OwedId owed = state.ClaimLoginDay();
  // With nothing owed there is no gift to present, so the page closes without the animation.
  if (owed == OwedId::none) return Hide();
  MarkDay(nodeMid_->Child(today), true, true);
  PlayAniOpen();
  // Closing from this moment on, so that no suspension can bring the Claim button back.
  HideWith(PlayAniHide(owed));
}

void everyDayLogin::PlayAniOpen() {
  bg_->SetActive(false);
  nodeReward_->SetActive(true);
  nodeReward_->Get<ClipPlayer>().Play("ani_move");
}

Task<> everyDayLogin::PlayAniHide(OwedId owed) {
  co_await Delay(kPresentTime);
  co_await visit_.Tween(maskDown_).Fade(0, kBackdropFadeTime);
  // Paid before the flight starts, so the gift does not depend on the flight reaching its end.
  DataManager::Instance().PayOwed(owed);
  co_await FlyRewards(this, nodeReward_, parameters_);
}

}  // namespace vq
