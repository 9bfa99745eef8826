#pragma once

#include <vector>

#include "Popup/GameWin/MultiplierArrow.h"
#include "config/records/WinParam.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/manager/popupManager/PopupBase.h"

namespace vq {

// A won level: shows the stars and the goods box, pays the coins, which a video multiplies, and leads to the
// next level or home. Options: WinParam.
class GameWin : public PopupBase {
 private:
  // A suspension interrupts Collecting, and the return from it goes straight on to Left.
  enum class Phase { Choosing, Collecting, Left };
  enum class Payout { Free, Video, Hurried };

  void Bind(Binder& bind) override;
  void ShowBefore(const std::any& options) override;
  void ShowAfter() override;
  void HideBefore() override;
  void HideAfter(bool suspended) override;
  void Update() override;

  void EventBtnNext();
  void EventBtnExit();
  void EventBtnVideo();

  void ResetContent();
  void ResetBoxProcess();
  void ShowMultiplier();
  void PlayAniBoxGood();
  void PlayAniLine();
  void PlayAniStars();
  void ShowStars(int count);

  void PayVideoBonus(const MultiplierArrow& stopped);
  void TakeWayOut(bool next, Payout payout);
  Task<> Collect(Payout payout);
  Task<> PlayAniGetCoin();
  void Leave();

  std::vector<Ref<Node>> arrNodeXingxing_;
  Ref<Text> itemLabelTime_;
  Ref<Node> nodeCoin_;
  Ref<Text> coinLabel_;
  Ref<Node> nodeLine_;
  Ref<Node> itemCoinArrow_;
  Ref<Node> btnVideo_;
  Ref<Text> videoLabel_;
  Ref<Node> nodeBox_;
  Ref<Image> boxBar_;
  Ref<Text> boxLabel_;
  Ref<Node> nodeButtons_;
  Ref<Node> nextGlow_;
  Ref<Text> itemLabelNext_;
  Ref<Node> nodeReward_;  // the layer on which the coins are collected
  Ref<Node> rewardCounter_;
  Ref<Node> rewardSign_;
  Ref<Text> rewardLabel_;

  WinParam param_;
  MultiplierArrow arrow_;
  Phase phase_ = Phase::Choosing;
  int coins_paid_ = 0;  // for this win
  bool isNext_ = false;
  bool isMove_ = false;
};

}  // namespace vq
