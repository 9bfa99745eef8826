/*
 * Moves each box's pending gain into its count and shows it on the bar. StarBox and LevelBox
 * describe the two boxes in one form, so AdvanceBox serves both: it changes and saves the record
 * first, then plays the fill, and for a full box opens the reward dialog and runs the bar again
 * for the next one. Both processes end by waiting for the dialogs to close, so that the second box
 * does not start under the first one's reward.
 */
#include <fmt/core.h>

#include "MainMenu/HomeRules.h"
#include "MainMenu/MainMenuMidHome.h"
#include "config/CConst.h"
#include "config/state/DataManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "kit/manager/popupManager/PopupManager.h"
#include "widgets/Effects.h"

namespace vq {
namespace {

constexpr Seconds kFillTime = 0.5s;  // shared among a bar's steps
constexpr Seconds kSignTime = 1.1s;
constexpr Seconds kPauseAfterOpening = 0.75s;
constexpr Vec2 kSignStart{150, 0};  // from the star box

// Without the casts, 3 of 10 would divide as integers and give 0 instead of 0.3.
float Share(int count, int total) { return static_cast<float>(count) / static_cast<float>(total); }

void DrawBar(const Node& process, int count, int total) {
  process.At("bar").Get<Image>().SetFill(Share(count, total));
  process.At("label").Get<Text>().SetText(fmt::format("{}/{}", count, total));
}

// A Box holds these as functions, not rows, because the row must be fetched again once the level
// has gone up.
const BoxRewardType& StarBoxRow() { return DataManager::Instance().GetRewardBoxXinging(); }
const BoxRewardType& LevelBoxRow() { return DataManager::Instance().GetRewardBoxLevel(); }

}  // namespace

MainMenuMidHome::Box MainMenuMidHome::StarBox() const {
  // The progress is a reference into the record, so a change made through a Box is a change to the
  // data that gets saved.
  return {DataManager::Instance().data.boxXingxing, StarBoxRow, home_left_boxXing_,
          CConst::popup_path_openBoxXingxing};
}

MainMenuMidHome::Box MainMenuMidHome::LevelBox() const {
  return {DataManager::Instance().data.boxLevel, LevelBoxRow, home_right_boxLevel_,
          CConst::popup_path_openBoxLevel};
}

void MainMenuMidHome::ResetBox(const Box& box) {
  DrawBar(box.entry->At("process"), box.progress.count, box.row().total);
}

Task<> MainMenuMidHome::ResetBoxXingxingProcess() {
  const Box box = StarBox();
  if (box.progress.add > 0) {
    Node& sign = *home_left_boxXing_sign_;
    sign.At("label").Get<Text>().SetText(fmt::format("+{}", box.progress.add));
    sign.SetActive(true);
    PlayAniXingxing(*this, sign, kSignStart, {});
    co_await Delay(kSignTime);
    EventManager::Instance().Emit(CConst::event_scale_xingxingBox);
    co_await AdvanceBox(box);
  }
  co_await DialogsClosed();
}

Task<> MainMenuMidHome::ResetBoxLevelProcess() {
  const Box box = LevelBox();
  // Read before AdvanceBox, which raises the level of a box it fills.
  const bool first_box = box.progress.level == 1;
  const bool filled = co_await AdvanceBox(box);
  if (filled && first_box && !DataManager::Instance().data.isEvaluate) {
    PopupManager::Instance().Show(CConst::popup_path_evaluate);
  }
  co_await DialogsClosed();
}

Task<bool> MainMenuMidHome::AdvanceBox(Box box) {
  if (box.progress.add <= 0) co_return false;
  DataManager& state = DataManager::Instance();
  Params_openBox options = RewardOptions(box.row());
  const int total = options.rewards.total;
  const int before = box.progress.count;

  // One save holds both the emptied box and its reward, so the game may end at any moment after it.
  const bool filled = HomeRules::CollectGain(box.progress, total);
  if (filled) options.owed = state.OweReward(options.rewards.reward);
  state.SetData();

  box.entry->Get<ClipPlayer>().Play("gain");
  const Ref<Node> process = box.entry->At("process");
  // From 8 with a gain of 3 and a total of 10, the bar runs from 8 to 10 here; the count is
  // already 1, which the second run below draws against the next box's total.
  co_await PlayAniBox(process, before, filled ? total : box.progress.count, total);
  if (!filled) co_return false;

  PopupManager::Instance().Show(box.dialog, options, {.mode = PopupCacheMode::Frequent});
  co_await NextFrame();
  co_await PlayAniBox(process, 0, box.progress.count, box.row().total);
  co_await Delay(kPauseAfterOpening);
  co_return true;
}

Task<> MainMenuMidHome::PlayAniBox(Ref<Node> process, int from, int to, int total) {
  DrawBar(*process, from, total);
  Timeline steps = Tween(process->At("bar"));
  for (int count = from + 1; count <= to; ++count) {
    // From 8 to 10 is two steps of 0.25 s. The division is never by 0, as the loop does not run
    // when both ends are equal.
    steps.Fill(Share(count, total), kFillTime / (to - from)).Ease(Ease::OutQuad);
    steps.Call([process, count, total] { DrawBar(*process, count, total); });
  }
  co_await steps;
}

}  // namespace vq
